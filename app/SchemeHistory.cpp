// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/SchemeHistory.h>

#include <colorwheel/app/Unit1.h>
#include <colorwheel/app/WindowSettings.h>
#include <colorwheel/color/ColorText.h>
#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/platform/ListBox.h>

#include <QSettings>
#include <QStringList>

#include <algorithm>

// One step: the base color or the combination from Old to New. The change
// has already happened when the command is pushed, so its first redo does
// nothing.
class TSchemeHistory::TChangeCommand : public QUndoCommand {
public:
    enum class TKind { BaseColor, Combination };

    // Old and New are colors or list indices, as Kind says; both travel as int.
    TChangeCommand(TSchemeHistory& History, TKind Kind, int Old, int New)
        : fHistory(History), fKind(Kind), fOld(Old), fNew(New) {
        setText(Kind == TKind::BaseColor ? QStringLiteral("base color")
                                         : QStringLiteral("combination"));
    }
    void undo() override { Set(fOld); }
    void redo() override {
        // QUndoStack::push calls redo at once; fPushed lets that first call pass and makes later
        // ones apply fNew.
        if (fPushed) Set(fNew);
        fPushed = true;
    }

private:
    void Set(int Value) {
        if (fKind == TKind::BaseColor)
            fHistory.ApplyBaseColor(Value);
        else
            fHistory.ApplyCombination(Value);
    }

    TSchemeHistory& fHistory;
    TKind fKind;
    int fOld, fNew;
    bool fPushed{false};
};

// fBase and fCombination start at what the window shows, so the first change has a value to go
// back to. As a QObject child of Form, the history is deleted with it.
TSchemeHistory::TSchemeHistory(TForm1* Form, QSettings& Settings)
    : QObject(Form), fForm(Form), fSettings(Settings), fBase(Form->btnColor->SelectedColor()),
      fCombination(Form->lstColorCombinations->ItemIndex()) {
    for (const QString& text : fSettings.value(RecentColorsKey).toStringList()) {
        TColor color = clBlack;
        // Text that does not parse is skipped and takes no place among the RecentColorCount
        // entries.
        if (TryStringToColor(text.toStdString(), color) &&
            static_cast<int>(fRecent.size()) < RecentColorCount)
            fRecent.push_back(color);
    }
    connect(Form->btnColor, &TIEColorButton::colorChanged, this, &TSchemeHistory::BaseColorChanged);
    // The list emits picked() after its OnClick, so the window has rebuilt
    // before the step is recorded.
    connect(Form->lstColorCombinations, &TListBox::picked, this,
            &TSchemeHistory::CombinationClicked);
}

void TSchemeHistory::ApplyBaseColor(TColor Color) {
    // If setting the color raises colorChanged, BaseColorChanged would push a new step in the
    // middle of an undo; the flag makes it return early. That return also skips its update of
    // fBase, so fBase is set here.
    fApplying = true;
    fForm->btnColor->SetSelectedColor(Color);
    fApplying = false;
    fBase = Color;
}

void TSchemeHistory::ApplyCombination(int ItemIndex) {
    fApplying = true;
    fForm->lstColorCombinations->SetItemIndex(ItemIndex);
    // The click handler is called directly, so that the wheel and the harmonies are rebuilt for
    // the restored item.
    fForm->lstColorCombinationsClick(fForm->lstColorCombinations);
    fApplying = false;
    fCombination = ItemIndex;
}

void TSchemeHistory::BaseColorChanged() {
    const TColor newColor = fForm->btnColor->SelectedColor();
    // Choosing the current color again records no step and leaves the recent colors alone.
    if (fApplying || newColor == fBase) return;
    const TColor old = fBase;
    fBase = newColor;
    fStack.push(new TChangeCommand(*this, TChangeCommand::TKind::BaseColor, old, newColor));
    RememberRecent(newColor);
}

void TSchemeHistory::CombinationClicked() {
    const int newItem = fForm->lstColorCombinations->ItemIndex();
    if (fApplying || newItem == fCombination) return;
    const int old = fCombination;
    fCombination = newItem;
    // The stack owns the command, and a push after an undo drops the steps that could have been
    // redone.
    fStack.push(new TChangeCommand(*this, TChangeCommand::TKind::Combination, old, newItem));
}

void TSchemeHistory::RememberRecent(TColor Color) {
    // Erasing first moves a color chosen again to the front instead of listing it twice. With 16
    // kept, a new color makes 17 and the resize drops the oldest.
    std::erase(fRecent, Color);
    fRecent.insert(fRecent.begin(), Color);
    if (static_cast<int>(fRecent.size()) > RecentColorCount) fRecent.resize(RecentColorCount);
    QStringList texts;
    for (TColor c : fRecent)
        texts << QString::fromStdString(ColorToHTML(c, false));
    fSettings.setValue(RecentColorsKey, texts);
}
