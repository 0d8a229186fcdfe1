// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The "Scheme report" dialog: WCAG contrast between every pair of the
// scheme's colors with the AA and AAA marks, and the colors as seen with
// protanopia, deuteranopia, tritanopia and achromatopsia, with the pairs that
// become hard to tell apart; above them, how far the lightness of the
// scheme's colors spreads in each color model.

#include <colorwheel/app/SchemeReport.h>

#include <QDialog>

#include <span>

class QLabel;
class QTableWidget;

class TSchemeReportDialog : public QDialog {
    Q_OBJECT
public:
    /// The report of Colors, computed in the model Shown; Lightness holds the
    /// spread of the same scheme in each model (none: no lightness line).
    TSchemeReportDialog(const TNamedColors& Colors, QWidget* Parent,
                        std::span<const TModelLightness> Lightness = {},
                        TColorModel Shown = TColorModel::HSV);

    /// One row per pair: the two colors, the ratio and the four marks.
    QTableWidget* ContrastTable() const { return fContrast; }
    /// One row per color: its role, then the color as seen normally and
    /// with each deficiency.
    QTableWidget* VisionTable() const { return fVision; }
    /// One row per pair made hard to tell apart: deficiency, the two roles
    /// and both differences.
    QTableWidget* HardPairsTable() const { return fHardPairs; }
    /// The lightest and darkest OKLab L in each model; nullptr without them.
    QLabel* LightnessLabel() const { return fLightness; }

private:
    QTableWidget* fContrast;
    QTableWidget* fVision;
    QTableWidget* fHardPairs;
    QLabel* fLightness{nullptr};
};
