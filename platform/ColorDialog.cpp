// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/ColorDialog.h>

#include <colorwheel/color/SysColors.h>
#include <colorwheel/platform/Application.h>
#include <colorwheel/platform/CustomColorsText.h>
#include <colorwheel/platform/QtColor.h>

#include <QApplication>
#include <QColorDialog>
#include <QShowEvent>

TColorDialog::TAnswer TColorDialog::TestAnswer;

namespace {

// Raises the show notification from the first show event: the window has been
// created by then and is not yet mapped, so a move there is the first
// position the user sees.
class NotifyingColorDialog final : public QColorDialog {
public:
    NotifyingColorDialog(QWidget* Parent, TObject* Owner, std::function<void()> OnFirstShow)
        : QColorDialog(Parent), fOwner(Owner), fOnFirstShow(std::move(OnFirstShow)) {}

protected:
    void showEvent(QShowEvent* e) override {
        QColorDialog::showEvent(e);
        if (fNotified || e->spontaneous()) return;
        fNotified = true;
        // Exceptions must not cross Qt's event dispatch; after a failing
        // handler the dialog stays where the system placed it.
        try {
            fOnFirstShow();
        } catch (const std::exception& e) {
            Application().HandleException(fOwner, e);
        }
    }

private:
    TObject* fOwner;
    std::function<void()> fOnFirstShow;
    bool fNotified{false};
};

// The custom colors live in QColorDialog's process-wide table; every Execute
// loads all sixteen so that nothing leaks from an earlier dialog.
void loadCustomColors(const TStrings& lines) {
    const TCustomColorSlots colorSlots = ReadCustomColors(lines.Text());
    for (int i = 0; i < CustomColorCount; ++i)
        QColorDialog::setCustomColor(i,
                                     colorSlots[i] ? ToQColor(*colorSlots[i]) : QColor(Qt::white));
}

std::string customColorsText() {
    TCustomColorSlots colorSlots;
    for (int i = 0; i < CustomColorCount; ++i)
        colorSlots[i] = FromQColor(QColorDialog::customColor(i));
    return WriteCustomColors(colorSlots);
}

} // namespace

TColorDialog::TColorDialog() = default;

TColorDialog::~TColorDialog() = default;

bool TColorDialog::Execute() {
    Q_ASSERT(QColorDialog::customCount() == CustomColorCount);
    loadCustomColors(fCustomColors);

    NotifyingColorDialog dialog(QApplication::activeWindow(), this, [this] {
        if (OnShow) OnShow(this);
    });
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(ToQColor(fColor));
    fWindow = &dialog;
    struct ClearWindow {
        QColorDialog*& Window;
        ~ClearWindow() { Window = nullptr; }
    } clearWindow{fWindow};

    bool confirmed = false;
    if (TestAnswer) {
        dialog.show();
        confirmed = TestAnswer(dialog);
        if (confirmed)
            dialog.accept();
        else
            dialog.reject();
    } else {
        confirmed = dialog.exec() == QDialog::Accepted;
    }

    if (confirmed) {
        fColor = FromQColor(dialog.currentColor());
        fCustomColors.SetText(customColorsText());
    }
    return confirmed;
}
