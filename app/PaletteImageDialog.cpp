// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/PaletteImageDialog.h>

#include <colorwheel/controls/iexColorPalette.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The size the image and its preview are shown at.
constexpr QSize PreviewSize(320, 240);
// The pause after a change of the count before the colors are chosen again,
// so that a dragged slider does not start a search at every step.
constexpr int PauseMilliseconds = 150;

// The fixed size keeps the dialog's layout still when a picture, or the error text that stands in
// for it, arrives; pictures smaller than the frame are centered in it.
QLabel* newView(QWidget* parent, const QString& name) {
    auto* view = new QLabel(parent);
    view->setObjectName(name);
    view->setFixedSize(PreviewSize);
    view->setAlignment(Qt::AlignCenter);
    view->setFrameShape(QFrame::StyledPanel);
    return view;
}

} // namespace

// Builds the widgets, wires them, and ends by starting the read in the background, so the
// constructor returns before any pixel is known. From there ImageRead() leads to StartFinding(),
// and that to ColorsFound(); each change of the count enters the chain again at StartFinding()
// through the pause timer.
TPaletteImageDialog::TPaletteImageDialog(QWidget* Parent, const QString& ImageFile, int Count)
    : QDialog(Parent) {
    setObjectName(QStringLiteral("PaletteImageDialog"));
    setWindowTitle(tr("Colors from %1").arg(QFileInfo(ImageFile).fileName()));

    fImageView = newView(this, QStringLiteral("ImageView"));
    fPreviewView = newView(this, QStringLiteral("PreviewView"));
    fPreviewCaption = new QLabel(this);
    fColors = new TIEColorPalette(this);
    fColors->setObjectName(QStringLiteral("ImageColors"));
    fColors->Clear();
    fColors->SetCellSize(18);
    fColors->setMinimumHeight(2 * 18 + 8);
    fColors->setAccessibleName(tr("Colors of the image"));
    // It shows the colors only; Enter is the dialog's, not the palette's.
    fColors->setFocusPolicy(Qt::NoFocus);

    fSlider = new QSlider(Qt::Horizontal, this);
    fSlider->setObjectName(QStringLiteral("CountSlider"));
    fSpin = new QSpinBox(this);
    fSpin->setObjectName(QStringLiteral("CountSpin"));
    fSlider->setRange(MinColors, MaxColors);
    fSpin->setRange(MinColors, MaxColors);
    // Set before valueChanged is connected, so the proposed count starts no pause and does not
    // reach fProgress, which is created further down.
    fSlider->setValue(std::clamp(Count, MinColors, MaxColors));
    fSpin->setValue(fSlider->value());
    // Slider and spin box drive each other without looping, because setValue() with the value
    // already held emits no valueChanged.
    connect(fSlider, &QSlider::valueChanged, fSpin, &QSpinBox::setValue);
    connect(fSpin, &QSpinBox::valueChanged, fSlider, &QSlider::setValue);
    connect(fSlider, &QSlider::valueChanged, this, [this] {
        // The colors shown are not those of the new count: the work starts over.
        fProgress->setValue(0);
        fPause.start();
        UpdateState();
    });
    fPause.setSingleShot(true);
    fPause.setInterval(PauseMilliseconds);
    connect(&fPause, &QTimer::timeout, this, &TPaletteImageDialog::StartFinding);

    fProgress = new QProgressBar(this);
    fProgress->setObjectName(QStringLiteral("Progress"));
    fReplace = new QCheckBox(tr("&Replace the palette's colors"), this);
    fReplace->setObjectName(QStringLiteral("ReplaceBox"));
    fButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    fButtons->button(QDialogButtonBox::Ok)->setText(tr("&Take Colors"));
    connect(fButtons, &QDialogButtonBox::accepted, this, &TPaletteImageDialog::accept);
    connect(fButtons, &QDialogButtonBox::rejected, this, &TPaletteImageDialog::reject);
    fSlider->setFocus();

    auto* views = new QGridLayout;
    views->addWidget(new QLabel(tr("Image"), this), 0, 0);
    views->addWidget(fPreviewCaption, 0, 1);
    views->addWidget(fImageView, 1, 0);
    views->addWidget(fPreviewView, 1, 1);
    auto* count = new QHBoxLayout;
    auto* countLabel = new QLabel(tr("&Colors:"), this);
    countLabel->setBuddy(fSpin);
    count->addWidget(countLabel);
    count->addWidget(fSlider, 1);
    count->addWidget(fSpin);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(views);
    layout->addWidget(fColors);
    layout->addLayout(count);
    layout->addWidget(fProgress);
    layout->addWidget(fReplace);
    layout->addWidget(fButtons);

    // Connected before setFuture(), so that work which ends very quickly cannot finish unheard.
    connect(&fReading, &QFutureWatcher<TPaletteImage>::finished, this,
            &TPaletteImageDialog::ImageRead);
    connect(&fFinding, &QFutureWatcher<TImageColors>::progressValueChanged, fProgress,
            &QProgressBar::setValue);
    connect(&fFinding, &QFutureWatcher<TImageColors>::finished, this,
            &TPaletteImageDialog::ColorsFound);
    // The work captures its own copy of the encoded name and nothing of the dialog, so it may go
    // on running after the dialog is destroyed.
    const std::string file = QFile::encodeName(ImageFile).toStdString();
    fReading.setFuture(RunInBackground<TPaletteImage>([file](QPromise<TPaletteImage>& promise) {
        promise.addResult(ReadPaletteImage(file, PreviewSize));
    }));
    UpdateState();
}

// Canceling does not wait. A read under way runs to its end, since it does not look at its
// promise, and its result is then dropped; a search stops at its next check.
TPaletteImageDialog::~TPaletteImageDialog() {
    StopWork();
}

int TPaletteImageDialog::Count() const {
    return fSlider->value();
}

// The slider clamps Count to MinColors..MaxColors. A changed value starts the pause through
// valueChanged; the value already set starts nothing.
void TPaletteImageDialog::SetCount(int Count) {
    fSlider->setValue(Count);
}

// The pause counts as work too: while it runs, a new search is due and the colors shown may belong
// to another count.
bool TPaletteImageDialog::IsWorking() const {
    return fReadingImage || fFindingColors || fPause.isActive();
}

// fFoundCount starts at 0, below MinColors, so nothing is returned before the first search ends.
// With 16 colors found, moving the slider to 20 makes this empty at once. The reference points
// into fFound, whose colors the next finished search replaces.
const TIEArrayOfTRGB& TPaletteImageDialog::Colors() const {
    static const TIEArrayOfTRGB none;
    return fFoundCount == Count() ? fFound.Colors : none;
}

bool TPaletteImageDialog::Replaces() const {
    return fReplace->isChecked();
}

void TPaletteImageDialog::SetReplaces(bool Replace) {
    fReplace->setChecked(Replace);
}

// Comes from the last finished search and, unlike Colors(), is not held back when the count has
// changed since; a null image before the first result.
QImage TPaletteImageDialog::RemappedPreview() const {
    return fFound.Remapped;
}

// Runs on the dialog's thread when the read has ended, whether with an image, an exception or a
// cancellation. The flag is cleared first so that UpdateState() sees the reading as over. After an
// error fImage stays null, which keeps StartFinding() from doing anything later.
void TPaletteImageDialog::ImageRead() {
    fReadingImage = false;
    QFuture<TPaletteImage> future = fReading.future();
    try {
        // Raises what the reading raised.
        future.waitForFinished();
    } catch (const std::exception& e) {
        fError = QString::fromLocal8Bit(e.what());
        fImageView->setText(fError);
        fImageView->setWordWrap(true);
        UpdateState();
        return;
    }
    // Canceled: the dialog is going.
    if (future.resultCount() == 0) return;
    fImage = future.result();
    fImageView->setPixmap(QPixmap::fromImage(fImage.Preview));
    StartFinding();
}

void TPaletteImageDialog::StartFinding() {
    // The pause can run out while the image is still being read. Nothing is lost then: ImageRead()
    // calls this again and takes the count set by that time.
    if (fImage.Pixels.isNull()) return;
    // ImageRead() may come here during a pause; left running, the timer would start the same
    // search a second time.
    fPause.stop();
    // The search for another count, if one runs, ends at its next look at
    // its promise; its result would come too late to be shown.
    fFinding.cancel();
    const int count = Count();
    // Remembered apart from the slider, which may move on before ColorsFound() has to tell which
    // count the result is for.
    fFindingCount = count;
    fFindingColors = true;
    // QImage shares its pixels between copies, so this is cheap, and the work keeps them alive by
    // itself.
    const TPaletteImage image = fImage;
    fFinding.setFuture(
        RunInBackground<TImageColors>([image, count](QPromise<TImageColors>& promise) {
            FindImageColors(promise, image, count);
        }));
    UpdateState();
}

// A result is shown even if the slider has moved during the search: colors found for 16 appear
// while the slider says 20, but fFoundCount then differs from Count(), so they cannot be taken.
void TPaletteImageDialog::ColorsFound() {
    fFindingColors = false;
    const QFuture<TImageColors> future = fFinding.future();
    // Canceled: the dialog is going.
    if (future.resultCount() == 0) return;
    fFound = future.result();
    fFoundCount = fFindingCount;
    fColors->AssignPalette(fFound.Colors, false);
    fPreviewView->setPixmap(QPixmap::fromImage(fFound.Remapped));
    // Counts the colors found, not those asked for: an image of 3 colors at a count of 16 reads
    // "With 3 colors".
    fPreviewCaption->setText(fFound.Colors.size() == 1
                                 ? tr("With 1 color")
                                 : tr("With %1 colors").arg(fFound.Colors.size()));
    UpdateState();
}

void TPaletteImageDialog::UpdateState() {
    const bool ready =
        !IsWorking() && fError.isEmpty() && fFoundCount == Count() && !fImage.Pixels.isNull();
    fButtons->button(QDialogButtonBox::Ok)->setEnabled(ready);
    if (fReadingImage) {
        // Reading tells no progress: the bar runs to and fro.
        fProgress->setRange(0, 0);
    } else {
        fProgress->setRange(0, 100);
        // Comes after setRange(), since a progress bar ignores a value outside its range. While a
        // search runs the value is left to the watcher's progress signal.
        if (ready || !fError.isEmpty()) fProgress->setValue(fError.isEmpty() ? 100 : 0);
    }
}

// Stopping the timer keeps a pending pause from starting a new search. Repeating the call does no
// harm, as happens when reject() is followed by the destructor.
void TPaletteImageDialog::StopWork() {
    fPause.stop();
    fReading.cancel();
    fFinding.cancel();
}

void TPaletteImageDialog::accept() {
    // Checked here as well as on the button, because accept() is public and can be called without
    // it.
    if (IsWorking() || Colors().empty()) return;
    emit colorsChosen(Colors(), Replaces());
    QDialog::accept();
}

// Cancel, Escape and closing the window all arrive here.
void TPaletteImageDialog::reject() {
    StopWork();
    QDialog::reject();
}
