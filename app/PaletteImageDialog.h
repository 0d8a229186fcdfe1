// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The image step of the palette window: an image beside a live preview of
// it remapped to the colors it would give, the number of colors (2 to 256)
// on a slider, and the colors themselves in a palette below. Reading the
// image and choosing its colors run off the user-interface thread, with
// their progress shown; Cancel stops them and closes the dialog, leaving
// the palette as it was.

#include <colorwheel/app/PaletteImageWork.h>

#include <QDialog>
#include <QFutureWatcher>
#include <QTimer>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QProgressBar;
class QSlider;
class QSpinBox;
class TIEColorPalette;

class TPaletteImageDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int MinColors = 2;
    static constexpr int MaxColors = 256;

    /// Starts reading ImageFile at once; Count is the number of colors
    /// proposed.
    TPaletteImageDialog(QWidget* Parent, const QString& ImageFile, int Count = 16);
    ~TPaletteImageDialog() override;

    int Count() const;
    /// Chooses the number of colors; the colors follow after a short pause.
    void SetCount(int Count);
    /// Whether the image is being read or its colors chosen.
    bool IsWorking() const;
    /// The colors for the current count, once chosen; empty before.
    const TIEArrayOfTRGB& Colors() const;
    /// Whether the colors replace the palette's, or come after them.
    bool Replaces() const;
    void SetReplaces(bool Replace);
    /// Why the image could not be read; empty while it could.
    const QString& Error() const { return fError; }
    /// The preview of the image remapped to Colors().
    QImage RemappedPreview() const;

    void accept() override;
    void reject() override;

signals:
    /// On acceptance, with the colors and whether they replace the palette's.
    void colorsChosen(const TIEArrayOfTRGB& Colors, bool Replace);

private:
    void ImageRead();
    void StartFinding();
    void ColorsFound();
    void StopWork();
    void UpdateState();

    QLabel* fImageView;
    QLabel* fPreviewView;
    QLabel* fPreviewCaption;
    TIEColorPalette* fColors;
    QSlider* fSlider;
    QSpinBox* fSpin;
    QProgressBar* fProgress;
    QCheckBox* fReplace;
    QDialogButtonBox* fButtons;
    QTimer fPause;
    QFutureWatcher<TPaletteImage> fReading;
    QFutureWatcher<TImageColors> fFinding;
    TPaletteImage fImage;
    TImageColors fFound;
    // Until the results are in: the watchers tell of them after the work
    // has ended.
    bool fReadingImage{true};
    bool fFindingColors{false};
    int fFindingCount{0};
    int fFoundCount{0};
    QString fError;
};
