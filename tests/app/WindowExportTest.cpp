// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The export as a person meets it: the file dialog proposes a name in the
// folder of the last export, the file holds what the window shows, a
// success is reported once the dialog has closed, a failure in a message
// box with the file and the reason, and the dialog never reads a file to
// tell its type (reading some special files blocks for good).
#include "tests/ModalAnswer.h"
#include "tests/QtPrinters.h"
#include "tests/app/SchemeWindowTest.h"
#include <colorwheel/app/SchemeActions.h>
#include <colorwheel/controls/PaletteAdobe.h>
#include <colorwheel/controls/PaletteGpl.h>

#include <QFileDialog>
#include <QFileIconProvider>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <sys/stat.h>

namespace {

class WindowExportTest : public SchemeWindowTest {
protected:
    QFileDialog* OpenExportDialog() {
        Key(Qt::Key_S);
        // A dialog closed before may still wait for its deletion.
        for (QFileDialog* dialog : Form->findChildren<QFileDialog*>("ExportDialog"))
            if (dialog->isVisible()) return dialog;
        ADD_FAILURE() << "no export dialog";
        return nullptr;
    }
    static QString ProposedName(QFileDialog& Dialog) {
        return Dialog.findChild<QLineEdit*>("fileNameEdit")->text();
    }
    // Accepts the dialog as the Save button does, with File typed in.
    static void Save(QFileDialog& Dialog, const QString& File) {
        Dialog.findChild<QLineEdit*>("fileNameEdit")->setText(File);
        static_cast<QDialog&>(Dialog).accept();
    }
    QTemporaryDir Out;
};

TEST_F(WindowExportTest, DialogProposesANameInTheFolderOfTheLastExport) {
    QFileDialog* dialog = OpenExportDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ProposedName(*dialog), "scheme-FF0000.gpl");
    // It opens over the window, as a dialog does.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QCoreApplication::processEvents();
    EXPECT_LE((dialog->geometry().center() - Form->geometry().center()).manhattanLength(), 40);
    dialog->setDirectory(Out.path());
    dialog->selectNameFilter("Adobe Swatch Exchange (*.ase)");
    Save(*dialog, Out.filePath("scheme")); // a bare name gets the filter's extension
    ASSERT_TRUE(QFileInfo::exists(Out.filePath("scheme.ase")));
    Form->activateWindow(); // as the desktop does once the dialog is gone
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));

    SetClipboardText("#FF8000");
    Key(Qt::Key_V);
    dialog = OpenExportDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(QDir(dialog->directory()).absolutePath(), QDir(Out.path()).absolutePath());
    EXPECT_EQ(ProposedName(*dialog), "scheme-FF8000.ase");
    dialog->reject();
}

TEST_F(WindowExportTest, ExportWritesWhatTheWindowShowsAndSaysWhere) {
    PickCombination(1); // "Complementary Colors": cells 0 and 6
    QFileDialog* dialog = OpenExportDialog();
    ASSERT_NE(dialog, nullptr);
    const QString file = Out.filePath("red.ase");
    Save(*dialog, file);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Actions->LastMessage(), "Scheme exported to " + file);
    auto* notice = Form->findChild<QLabel*>("Notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(Form->rect().contains(notice->geometry()));

    const TNamedSwatches back = ReadAseFile(file.toStdString());
    // The base, cell 6, the eight other harmonies, the shades of cell 0 but
    // the last, which is the base.
    ASSERT_EQ(back.Colors.size(), 18u);
    EXPECT_EQ(back.Names[0], "Original Color");
    EXPECT_EQ(back.Names[1], "Complementary Color");
    EXPECT_EQ(back.Names[2], "Analogous Color 1");
    EXPECT_EQ(back.Names[17], "Shade 8 of Original Color");
}

TEST_F(WindowExportTest, FailedExportShowsTheFileAndTheReason) {
    QFileDialog* dialog = OpenExportDialog();
    ASSERT_NE(dialog, nullptr);
    const QString file = Out.filePath("missing/scheme.gpl");
    QString text, reason;
    answerModal<QMessageBox>([&](QMessageBox& box) {
        text = box.text();
        reason = box.informativeText();
        box.accept();
    });
    Save(*dialog, file);
    EXPECT_EQ(text, "The scheme could not be written to " + file + ".");
    EXPECT_TRUE(reason.contains("No such file or directory")) << reason.toStdString();
    EXPECT_TRUE(Actions->LastMessage().isEmpty());
}

TEST_F(WindowExportTest, ExportOntoAFifoIsRefusedWithoutBlocking) {
    // Nobody reads the FIFO: opening it to write would wait for good.
    const QString fifo = Out.filePath("pipe.gpl");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    QString reason;
    answerModal<QMessageBox>([&](QMessageBox& box) {
        reason = box.informativeText();
        box.accept();
    });
    EXPECT_FALSE(Actions->ExportTo(fifo, TExportFormat::Gimp));
    EXPECT_EQ(reason, "It is not a regular file.");
    EXPECT_TRUE(QFileInfo(fifo).exists());
}

TEST_F(WindowExportTest, DialogNeverReadsAFileToTellItsType) {
    // Qt's own icon provider reads a file whose name says nothing, and
    // reading /proc/kmsg blocks for good. A PNG without extension shows it.
    const QString png = Out.filePath("picture");
    QFile file(png);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    file.close();
    ASSERT_EQ(QFileIconProvider().type(QFileInfo(png)), "PNG image"); // read to be told

    QFileDialog* dialog = OpenExportDialog();
    ASSERT_NE(dialog, nullptr);
    const QAbstractFileIconProvider* provider = dialog->iconProvider();
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->type(QFileInfo(png)), "File");
    EXPECT_EQ(provider->type(QFileInfo(Out.filePath("named.png"))), "PNG image"); // by its name
    EXPECT_EQ(provider->type(QFileInfo(Out.path())), "Folder");
    dialog->reject();
}

} // namespace
