#pragma once
// The "Scheme report" dialog: WCAG contrast between every pair of the
// scheme's colors with the AA and AAA marks, and the colors as seen with
// protanopia, deuteranopia, tritanopia and achromatopsia, with the pairs that
// become hard to tell apart.

#include <colorwheel/app/SchemeReport.h>

#include <QDialog>

class QTableWidget;

class TSchemeReportDialog : public QDialog {
    Q_OBJECT
public:
    TSchemeReportDialog(const TNamedColors& Colors, QWidget* Parent);

    /// One row per pair: the two colors, the ratio and the four marks.
    QTableWidget* ContrastTable() const { return fContrast; }
    /// One row per color: its role, then the color as seen normally and
    /// with each deficiency.
    QTableWidget* VisionTable() const { return fVision; }
    /// One row per pair made hard to tell apart: deficiency, the two roles
    /// and both differences.
    QTableWidget* HardPairsTable() const { return fHardPairs; }

private:
    QTableWidget* fContrast;
    QTableWidget* fVision;
    QTableWidget* fHardPairs;
};
