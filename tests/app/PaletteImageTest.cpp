// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The image step of the palette window: a small image gives exactly its
// colors, fewer asked give that many, Cancel leaves the palette as it was,
// and the work runs off the user-interface thread, with progress, and stops
// when canceled.
#include "tests/app/PaletteWindowTest.h"
#include <colorwheel/app/PaletteImageDialog.h>
#include <colorwheel/app/PaletteImageWork.h>
#include <colorwheel/controls/iexColorPalette.h>

#include <QDialogButtonBox>
#include <QFutureWatcher>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QThread>

#include <set>

namespace {

// Five colors, used 8, 6, 4, 3 and 3 times.
const QRgb FixtureColors[] = {qRgb(200, 30, 40), qRgb(10, 120, 230), qRgb(250, 250, 250),
                              qRgb(0, 0, 0), qRgb(90, 180, 60)};
// The counts add up to 24, the number of pixels in the image of 6 by 4. The last two are equal, so
// their order among the found colors is left open and only the first two places are checked.
const int FixtureCounts[] = {8, 6, 4, 3, 3};

// Lays the colors out row by row in runs. The second color starts at pixel 8, which is x = 8 % 6 =
// 2 and y = 8 / 6 = 1. Every pixel gets set, so no stray color comes in.
QImage fixtureImage() {
    QImage image(6, 4, QImage::Format_RGB32);
    int pixel = 0;
    for (int c = 0; c < 5; ++c)
        for (int n = 0; n < FixtureCounts[c]; ++n, ++pixel)
            image.setPixel(pixel % 6, pixel / 6, FixtureColors[c]);
    return image;
}

// Brings a Qt pixel into the same form as the palette's colors, so that image pixels, found colors
// and palette entries compare directly.
TColor colorOf(QRgb c) {
    return RGBRecToColor(MakeRGB(qRed(c), qGreen(c), qBlue(c)));
}

// A set, for checks where the colors matter but not their order.
std::set<TColor> fixtureColorSet() {
    std::set<TColor> colors;
    for (QRgb c : FixtureColors)
        colors.insert(colorOf(c));
    return colors;
}

class PaletteImageTest : public PaletteWindowTest {
protected:
    // The base is set up first. The image is saved as PNG, which loses nothing, so the colors read
    // back are exactly those of the fixture.
    void SetUp() override {
        PaletteWindowTest::SetUp();
        ImageFile = QString::fromStdString(Folder.File("fixture.png"));
        ASSERT_TRUE(fixtureImage().save(ImageFile));
    }
    /// The dialog of the image step, once its colors for the count are there.
    TPaletteImageDialog* OpenReady(int Count) {
        // Opening returns at once and the reading goes on in the background, so the count is set
        // while the image may not be there yet.
        TPaletteImageDialog* dialog = Window->OpenImageDialog(ImageFile);
        dialog->SetCount(Count);
        // Waits for an idle dialog that also has colors. If reading fails there are none, the wait
        // runs out and the caller gets null, which it must check before using the dialog.
        if (!QTest::qWaitFor([&] { return !dialog->IsWorking() && !dialog->Colors().empty(); }))
            return nullptr;
        return dialog;
    }
    QString ImageFile;
};

} // namespace

// Asking for 16 colors from an image of five must not invent or blend any.
TEST_F(PaletteImageTest, AnImageWithNoMoreColorsThanAskedGivesExactlyItsColorsMostUsedFirst) {
    TPaletteImageDialog* dialog = OpenReady(16);
    ASSERT_NE(dialog, nullptr);
    const TIEArrayOfTRGB found = dialog->Colors();
    ASSERT_EQ(found.size(), 5u);
    // Used 8 and 6 times, these two have distinct counts and so a fixed order.
    EXPECT_EQ(RGBRecToColor(found[0]), colorOf(FixtureColors[0]));
    EXPECT_EQ(RGBRecToColor(found[1]), colorOf(FixtureColors[1]));
    // The preview holds those colors only.
    const QImage preview = dialog->RemappedPreview();
    ASSERT_FALSE(preview.isNull());
    // Collects the color of each preview pixel. The set must equal the fixture's, so an extra
    // color shows up just as a missing one does.
    std::set<TColor> previewColors;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x) {
            previewColors.insert(colorOf(preview.pixel(x, y)));
        }
    EXPECT_EQ(previewColors, fixtureColorSet());

    // Taken into the empty palette with Enter (which the palette of the
    // colors shown once kept for itself), they replace its (no) colors.
    EXPECT_TRUE(dialog->Replaces());
    dialog->activateWindow();
    // There is a focus widget to send the key to only once the dialog is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Sent to whatever has the focus and not to the dialog, so a child that swallows Enter would
    // make the test fail.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    const std::vector<TColor> colors = Colors();
    EXPECT_EQ(std::set<TColor>(colors.begin(), colors.end()), fixtureColorSet());
    EXPECT_EQ(colors.size(), 5u);
    // One undo takes back all five colors, so taking them is a single step.
    Window->UndoStack().undo();
    EXPECT_TRUE(Colors().empty());
}

TEST_F(PaletteImageTest, FewerColorsAskedGiveThatManyAddedAfterThePalettesOwn) {
    Fill({{0x102030, "Own"}});
    TPaletteImageDialog* dialog = OpenReady(2);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Colors().size(), 2u);
    // The palette has a color of its own, so the dialog proposes adding instead of replacing. One
    // color plus two found gives the three below, with the old one first.
    EXPECT_FALSE(dialog->Replaces());
    dialog->accept();
    ASSERT_EQ(Colors().size(), 3u);
    EXPECT_EQ(Names().front(), "Own");
}

TEST_F(PaletteImageTest, AnotherCountStartsTheProgressOverAndOffersItsColorsOnlyWhenFound) {
    TPaletteImageDialog* dialog = OpenReady(8);
    ASSERT_NE(dialog, nullptr);
    auto* progress = dialog->findChild<QProgressBar*>(QStringLiteral("Progress"));
    auto* take = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_EQ(progress->value(), 100);
    EXPECT_TRUE(take->isEnabled());
    // The eight colors already found no longer fit the count. They are withdrawn at once and the
    // button is disabled, so that nobody can take a result for the old number.
    dialog->SetCount(3);
    EXPECT_EQ(progress->value(), 0);
    EXPECT_FALSE(take->isEnabled());
    EXPECT_TRUE(dialog->Colors().empty());
    // The checks above ran before events were processed again; this wait lets the new search
    // report its end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->IsWorking(); }));
    EXPECT_EQ(dialog->Colors().size(), 3u);
    EXPECT_EQ(progress->value(), 100);
    EXPECT_TRUE(take->isEnabled());
}

TEST_F(PaletteImageTest, CancelLeavesThePaletteAsItWasWhetherReadyOrStillWorking) {
    Fill({{0x102030, "Own"}});
    const TPaletteEntries before = Window->Entries();
    TPaletteImageDialog* ready = OpenReady(8);
    ASSERT_NE(ready, nullptr);
    // Refusing a finished result must not touch the entries, although the colors were ready to be
    // taken.
    ready->reject();
    EXPECT_EQ(Window->Entries(), before);

    // At once, while the image is still being read.
    QPointer<TPaletteImageDialog> working = Window->OpenImageDialog(ImageFile);
    // The dialog goes while its background work may still run, so a late result must not reach a
    // deleted dialog or the palette.
    working->reject();
    QTest::qWait(50);
    // Delivers a pending deletion by hand. The QPointer turns null once the dialog is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(working.isNull());
    EXPECT_EQ(Window->Entries(), before);
    // The one step is that of Fill; neither canceled dialog recorded anything.
    EXPECT_EQ(Window->UndoStack().count(), 1);
}

TEST_F(PaletteImageTest, AnImageThatCannotBeReadSaysWhyAndOffersNothing) {
    // The text begins with the signature of a PNG file but ends there, so the file looks like an
    // image and fails when decoded.
    const QString bad = QString::fromStdString(Folder.Write("bad.png", "\x89PNG\r\n\x1a\n cut"));
    TPaletteImageDialog* dialog = Window->OpenImageDialog(bad);
    // Waits for the end of the work alone: after a failure no colors will come, so OpenReady would
    // only time out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->IsWorking(); }));
    EXPECT_TRUE(dialog->Error().startsWith(QStringLiteral("Cannot read image")))
        << dialog->Error().toStdString();
    EXPECT_TRUE(dialog->Colors().empty());
    // With no colors to take, accepting is refused and the dialog stays open with its message.
    dialog->accept();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Colors().empty());
}

TEST(PaletteImageWork, ColorsAreFoundOffTheCallingThreadWithProgress) {
    TPaletteImage image;
    // The search gets its pixels as BGR888, so the fixture is converted here. The preview can be
    // the same image because it is small.
    image.Pixels = fixtureImage().convertToFormat(QImage::Format_BGR888);
    image.Preview = image.Pixels;
    QThread* worker = nullptr;
    QFutureWatcher<TImageColors> watcher;
    std::vector<int> progress;
    QObject::connect(&watcher, &QFutureWatcher<TImageColors>::progressValueChanged,
                     [&](int value) { progress.push_back(value); });
    watcher.setFuture(RunInBackground<TImageColors>([&](QPromise<TImageColors>& promise) {
        // Written by the worker and read only after the future has finished, so the two threads do
        // not touch it at the same time.
        worker = QThread::currentThread();
        FindImageColors(promise, image, 16);
    }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.isFinished(); }));
    // Progress reaches the watcher as events; any still waiting are delivered before the last
    // value is checked.
    QCoreApplication::processEvents();
    EXPECT_NE(worker, QThread::currentThread());
    EXPECT_EQ(watcher.result().Colors.size(), 5u);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
}

TEST(PaletteImageWork, ACanceledSearchStopsWithoutAResult) {
    TPaletteImage image;
    image.Pixels = QImage(512, 512, QImage::Format_BGR888);
    image.Pixels.fill(Qt::red);
    image.Preview = image.Pixels;
    // Holds the worker back until the cancel has been made. The search then always starts on a
    // canceled promise, and the outcome does not depend on which thread is faster.
    QSemaphore canceled;
    QFuture<TImageColors> future =
        RunInBackground<TImageColors>([&](QPromise<TImageColors>& promise) {
            canceled.acquire();
            FindImageColors(promise, image, 16);
        });
    future.cancel();
    canceled.release();
    // The worker uses the image and the semaphore by reference, so it must end before these locals
    // are destroyed.
    future.waitForFinished();
    EXPECT_TRUE(future.isCanceled());
    EXPECT_EQ(future.resultCount(), 0);
}

TEST(PaletteImageWork, RemappingPutsTheNearestColorInEveryPixel) {
    QImage image(3, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(250, 10, 10));
    image.setPixel(1, 0, qRgb(10, 10, 240));
    image.setPixel(2, 0, qRgb(100, 100, 100));
    // Red, blue and black. The gray of 100 goes to black: its squared distance is 3 * 100 * 100 =
    // 30000, against 155 * 155 + 2 * 100 * 100 = 44025 to either of the others.
    const TRGB colors[] = {{0, 0, 255}, {255, 0, 0}, {0, 0, 0}};
    const QImage out = RemapToColors(image, colors);
    EXPECT_EQ(out.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(out.pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(out.pixel(2, 0), qRgb(0, 0, 0));
}
