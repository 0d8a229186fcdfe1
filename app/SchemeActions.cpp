// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/SchemeActions.h>

#include <colorwheel/app/ColorMime.h>
#include <colorwheel/app/CopyFormatDialog.h>
#include <colorwheel/app/PaletteDragDrop.h>
#include <colorwheel/app/PaletteWindows.h>
#include <colorwheel/app/SchemeExportDialog.h>
#include <colorwheel/app/SchemeHistory.h>
#include <colorwheel/app/SchemeReportDialog.h>
#include <colorwheel/app/Unit1.h>
#include <colorwheel/app/WindowNotice.h>
#include <colorwheel/app/WindowSettings.h>
#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/SysColors.h>
#include <colorwheel/controls/ColorAccessibility.h>
#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/Label.h>
#include <colorwheel/platform/Panel.h>
#include <colorwheel/platform/QtColor.h>
#include <colorwheel/platform/Screen.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>

namespace {

// Carries out the scheme window's commands: copying and pasting colors, undo, the context menu,
// drag and drop, the report and the export. The constructor restores the settings, makes the
// actions and then hooks this object into the window as event filter and mouse handler. A command
// that needs a color takes the clicked cell or asks ColorToCopy, while a color coming in by paste,
// drop or recent list is set on btnColor. Copy formats are known by name: fCurrentFormat is looked
// up among the built-in and the user's formats when a color is copied.
QIcon swatchIcon(TColor color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(ToQColor(color));
    // A one-pixel outline reaches one pixel past the given width and height, so 15 frames all 16
    // pixels. The temporary painter is gone at the end of the statement, before the pixmap goes
    // into the icon.
    QPainter(&pixmap).drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

} // namespace

// The order matters: the history takes the settings by reference, the undo actions need the
// history's stack, and the stored copy format can be found only once the user's formats are
// loaded.
TSchemeActions::TSchemeActions(TForm1* Form)
    : QObject(Form), fForm(Form), fSettings(OpenWindowSettings()) {
    setObjectName(QStringLiteral("SchemeActions"));
    fHistory = new TSchemeHistory(Form, *fSettings);
    fNotice = new TWindowNotice(Form);

    // The count is 0 when no array has been stored. Entries without a name are passed over, since
    // a format is found by its name.
    const int count = fSettings->beginReadArray(UserCopyFormatsKey);
    for (int i = 0; i < count; ++i) {
        fSettings->setArrayIndex(i);
        TCopyFormat format{fSettings->value("Name").toString().toStdString(),
                           fSettings->value("Template").toString().toStdString()};
        if (!format.Name.empty()) fUserFormats.push_back(std::move(format));
    }
    fSettings->endArray();
    // The first built-in format is set beforehand, because SetCurrentCopyFormat ignores a name it
    // does not know, such as the empty one of a first run.
    fCurrentFormat = BuiltInCopyFormats().front().Name;
    SetCurrentCopyFormat(fSettings->value(CopyFormatKey).toString().toStdString());
    // The model of the last run; anything else (none yet) is the classic HSV.
    Form->SetColorModel(ColorModelOfName(fSettings->value(ColorModelKey).toString().toStdString())
                            .value_or(TColorModel::HSV));

    fCopy = AddAction(tr("Copy"), {QKeySequence::Copy});
    // The color is looked up when the action fires, so the shortcut copies what the mouse or the
    // focus is on at that moment.
    connect(fCopy, &QAction::triggered, this, [this] { CopyColor(ColorToCopy()); });
    fPaste = AddAction(tr("Paste"), {QKeySequence::Paste});
    connect(fPaste, &QAction::triggered, this, [this] { Paste(); });
    QUndoStack& stack = fHistory->UndoStack();
    fUndo = AddAction(tr("Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    connect(fUndo, &QAction::triggered, &stack, &QUndoStack::undo);
    fRedo = AddAction(tr("Redo"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                   QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(fRedo, &QAction::triggered, &stack, &QUndoStack::redo);
    // indexChanged follows a push as well as an undo or redo, so both actions keep up with the
    // stack. The direct call below sets their state before a first signal has come.
    auto updateUndo = [this, &stack] {
        fUndo->setEnabled(stack.canUndo());
        fRedo->setEnabled(stack.canRedo());
    };
    connect(&stack, &QUndoStack::indexChanged, this, updateUndo);
    updateUndo();
    fPalettes = new TPaletteWindows(Form, *this);
    fPalette = AddAction(tr("Palette..."), {QKeySequence(Qt::CTRL | Qt::Key_P)});
    connect(fPalette, &QAction::triggered, this, [this] { fPalettes->ShowWindow(); });
    fReport = AddAction(tr("Scheme report..."), {QKeySequence(Qt::Key_F2)});
    connect(fReport, &QAction::triggered, this, &TSchemeActions::ShowReport);
    fExport = AddAction(tr("Export scheme..."), {QKeySequence(Qt::CTRL | Qt::Key_S)});
    connect(fExport, &QAction::triggered, this, &TSchemeActions::ShowExportDialog);

    Form->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Form, &QWidget::customContextMenuRequested, this, &TSchemeActions::ShowContextMenu);

    SetPaletteCellNames(Form->ColorPalette1, [](int index) { return CellRoleName(index); });
    SetPaletteCellNames(Form->ColorPaletteShades,
                        [](int index) { return "Shade " + std::to_string(index + 1); });
    for (TIEColorPalette* palette : {Form->ColorPalette1, Form->ColorPaletteShades}) {
        // The palettes' right click comes first (at the release); the
        // window's menu follows it, so the press must not open it.
        palette->installEventFilter(this);
        // The handler captures its palette, so PaletteMouseUp knows which of the two was clicked.
        palette->OnMouseUp = [this, palette](TObject*, TMouseButton button, TShiftState, int x,
                                             int y) { PaletteMouseUp(palette, button, x, y); };
    }
    // The colors of the wheel and the shades drag out, to a palette window or
    // another program; a blank wheel cell stands for no color.
    new TPaletteDragSource(
        Form->ColorPalette1, [](int index) { return CellRoleName(index); },
        [Form](int index) { return CellInSet(Form->ColorCombinations(), index); });
    new TPaletteDragSource(Form->ColorPaletteShades,
                           [Form](int index) { return ShadeName(Form->ShadesCell(), index); });
    Form->ColorPalette1->setAccessibleName(tr("Color wheel"));
    Form->ColorPaletteShades->setAccessibleName(tr("Shades of selected color"));
    Form->btnColor->setAccessibleName(tr("Base color"));

    // Qt sends drag events only to widgets that accept drops. The filter installed next gets them
    // before the button does and hands them to ButtonDrop.
    Form->btnColor->setAcceptDrops(true);
    Form->btnColor->installEventFilter(this);
    // Presses and moves on the harmony swatches pass through eventFilter to SwatchDrag, which
    // makes colors of plain labels draggable.
    for (int h = 0; h < HarmonyCount; ++h)
        Form->SwatchLabel(static_cast<THarmony>(h))->installEventFilter(this);
}

TSchemeActions::~TSchemeActions() = default;

// The action belongs to this object, but is added to the form so that its shortcuts work without a
// menu being open. Where several keys are given, shortcut() returns the first.
QAction* TSchemeActions::AddAction(const QString& Text, const QList<QKeySequence>& Keys) {
    auto* action = new QAction(Text, this);
    action->setShortcuts(Keys);
    action->setShortcutContext(Qt::WindowShortcut);
    fForm->addAction(action);
    return action;
}

// Looks in a fixed order: the palette cell under the mouse, the harmony swatch under it, the
// selected cell of the palette with the keyboard focus, and at last the base color. There is thus
// a color to copy in every case.
TColor TSchemeActions::ColorToCopy() const {
    for (const TIEColorPalette* palette : {fForm->ColorPalette1, fForm->ColorPaletteShades})
        if (palette->IndexUnderCursor() >= 0) return palette->ColorUnderCursor();
    // Where the mouse really is: a popup or a dialog that took the mouse
    // leaves Qt's under-mouse mark on the widget it was over.
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    for (int h = 0; h < HarmonyCount; ++h) {
        const TLabel* swatch = fForm->SwatchLabel(static_cast<THarmony>(h));
        if (under == swatch) return swatch->Color();
    }
    // Reached when the mouse points at none of the colors. A selection counts only in the palette
    // that has the focus, as both can have one.
    for (const TIEColorPalette* palette : {fForm->ColorPalette1, fForm->ColorPaletteShades})
        if (palette->hasFocus() && palette->SelectedIndex() >= 0) return palette->SelectedColor();
    return fForm->btnColor->SelectedColor();
}

void TSchemeActions::CopyColor(TColor Color) {
    // The first built-in template serves if the current name is not found. The loop runs to the
    // end, so when a user's format shares its name with a built-in one, the user's, listed later,
    // is taken.
    std::string copyTemplate = BuiltInCopyFormats().front().Template;
    for (const TCopyFormat& format : CopyFormats())
        if (format.Name == fCurrentFormat) copyTemplate = format.Template;
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(
        NewColorMimeData(Color, CopyText(copyTemplate, Color)));
}

bool TSchemeActions::Paste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // A clipboard without data is treated like one without a color. The base color changes only
    // when a color has been recognized.
    if (const std::optional<TColor> color = data ? ColorOfMimeData(*data) : std::nullopt) {
        fForm->btnColor->SetSelectedColor(*color);
        return true;
    }
    // Line breaks and runs of spaces become single spaces to fit the notice. A text of 50
    // characters is cut to 40 and gets three dots; data without text leads to the other message.
    QString text = data ? data->text().simplified() : QString();
    if (text.size() > 40) text = text.left(40) + QStringLiteral("...");
    ShowMessage(text.isEmpty() ? tr("The clipboard holds no color.")
                               : tr("Not a color: %1").arg(text));
    return false;
}

void TSchemeActions::ShowMessage(const QString& Text) {
    fLastMessage = Text;
    fNotice->Show(Text);
}

std::vector<TCopyFormat> TSchemeActions::CopyFormats() const {
    std::vector<TCopyFormat> all(BuiltInCopyFormats().begin(), BuiltInCopyFormats().end());
    all.insert(all.end(), fUserFormats.begin(), fUserFormats.end());
    return all;
}

// An unknown name changes neither the current format nor the stored setting. A new format must
// therefore be in fUserFormats before it can be chosen.
void TSchemeActions::SetCurrentCopyFormat(const std::string& Name) {
    const std::vector<TCopyFormat> all = CopyFormats();
    if (std::none_of(all.begin(), all.end(), [&](const TCopyFormat& f) { return f.Name == Name; }))
        return;
    fCurrentFormat = Name;
    fSettings->setValue(CopyFormatKey, QString::fromStdString(Name));
}

// Adds a user's format or, if the user already has one of that name, replaces its template; then
// makes it the current one. False means that nothing was changed or stored.
bool TSchemeActions::AddCopyFormat(const TCopyFormat& Format) {
    const auto tooLong = [](const std::string& text) {
        // Counts QString's UTF-16 units, not the bytes of the UTF-8 text: an "é" counts as one,
        // although it takes two bytes.
        return QString::fromStdString(text).size() > MaxCopyTemplateLength;
    };
    if (Format.Name.empty() || tooLong(Format.Name) || tooLong(Format.Template)) return false;
    const auto same = [&](const TCopyFormat& f) { return f.Name == Format.Name; };
    // Replacing comes before the limit is checked, so a known format can still be changed when the
    // list is full.
    if (auto it = std::find_if(fUserFormats.begin(), fUserFormats.end(), same);
        it != fUserFormats.end())
        it->Template = Format.Template;
    else if (fUserFormats.size() >= MaxUserCopyFormats)
        return false;
    else
        fUserFormats.push_back(Format);
    // The whole array is written again with its size, which is the count the constructor reads
    // back.
    fSettings->beginWriteArray(UserCopyFormatsKey, static_cast<int>(fUserFormats.size()));
    for (int i = 0; i < static_cast<int>(fUserFormats.size()); ++i) {
        fSettings->setArrayIndex(i);
        fSettings->setValue("Name", QString::fromStdString(fUserFormats[std::size_t(i)].Name));
        fSettings->setValue("Template",
                            QString::fromStdString(fUserFormats[std::size_t(i)].Template));
    }
    fSettings->endArray();
    SetCurrentCopyFormat(Format.Name);
    return true;
}

void TSchemeActions::AskForCopyFormat() {
    TCopyFormatDialog dialog(ColorToCopy(), fForm);
    KeepOnScreen(dialog);
    // An accepted dialog with an empty template adds nothing and shows no message, because
    // AddCopyFormat is then not called.
    if (dialog.exec() == QDialog::Accepted && !dialog.Format().Template.empty() &&
        !AddCopyFormat(dialog.Format()))
        ShowMessage(tr("At most %1 copy formats can be added.").arg(MaxUserCopyFormats));
}

QMenu* TSchemeActions::NewContextMenu() {
    return NewContextMenu(ColorToCopy());
}

// Target is fixed while the menu is built. Once it is open the mouse is over the menu, and asking
// ColorToCopy again could give another color than the one clicked.
QMenu* TSchemeActions::NewContextMenu(TColor Target) {
    auto* menu = new QMenu(fForm);
    menu->setObjectName(QStringLiteral("SchemeContextMenu"));
    // A separate action, not fCopy, which would look up the color anew when triggered.
    QAction* copy = menu->addAction(tr("Copy"), this, [this, Target] { CopyColor(Target); });
    copy->setShortcut(fCopy->shortcut());
    copy->setIcon(swatchIcon(Target));

    QMenu* formats = menu->addMenu(tr("Copy format"));
    auto* group = new QActionGroup(formats);
    for (const TCopyFormat& format : CopyFormats()) {
        // Choosing a format also copies the color in it at once. The name is captured by value, as
        // the list returned by CopyFormats() is gone when the item is chosen.
        QAction* item = formats->addAction(QString::fromStdString(format.Name), this,
                                           [this, name = format.Name, Target] {
                                               SetCurrentCopyFormat(name);
                                               CopyColor(Target);
                                           });
        item->setCheckable(true);
        item->setChecked(format.Name == fCurrentFormat);
        item->setToolTip(QString::fromStdString(CopyText(format.Template, Target)));
        group->addAction(item);
    }
    formats->addSeparator();
    formats->addAction(tr("Add copy format..."), this, &TSchemeActions::AskForCopyFormat);

    // These are the window's own actions, so their enabled state is up to date here. The menu does
    // not own them, and they survive its deletion.
    menu->addAction(fPaste);
    menu->addSeparator();
    menu->addAction(fUndo);
    menu->addAction(fRedo);
    // Created here for its place in the menu; its colors are filled in at the end.
    QMenu* recent = menu->addMenu(tr("Recent colors"));
    menu->addSeparator();
    QMenu* models = menu->addMenu(tr("Color model"));
    auto* modelGroup = new QActionGroup(models);
    for (TColorModel model : ColorModels) {
        QAction* item =
            models->addAction(QString::fromStdString(std::string(ColorModelChoiceText(model))),
                              this, [this, model] { SetColorModel(model); });
        item->setCheckable(true);
        item->setChecked(model == fForm->ColorModel());
        modelGroup->addAction(item);
    }
    menu->addAction(fPalette);
    menu->addAction(fReport);
    menu->addAction(fExport);
    // An empty history leaves the entry visible but disabled.
    recent->setEnabled(!fHistory->RecentColors().empty());
    for (TColor color : fHistory->RecentColors())
        recent->addAction(swatchIcon(color), QString::fromStdString(CopyText("%HTML%", color)),
                          this, [this, color] { fForm->btnColor->SetSelectedColor(color); });
    return menu;
}

// Takes the shades from the palette as it stands and converts them to TColor. Only the export set
// depends on the wheel cells in use; the report is made without them.
TNamedColors TSchemeActions::SchemeColors(TSchemeColorSet Set) const {
    std::vector<TColor> shades;
    for (const TRGB& c : fForm->ColorPaletteShades->Palette())
        shades.push_back(RGBRecToColor(c));
    const TColor base = fForm->btnColor->SelectedColor();
    const int cell = fForm->ShadesCell();
    const TColorModel model = fForm->ColorModel();
    return Set == TSchemeColorSet::Report
               ? ReportColors(base, cell, shades, model)
               : ExportColors(base, fForm->ColorCombinations(), cell, shades, model);
}

// The constructor sets the stored model on the form directly; this method serves a choice by the
// user, which is also stored for the next run.
void TSchemeActions::SetColorModel(TColorModel Model) {
    fForm->SetColorModel(Model);
    fSettings->setValue(ColorModelKey, QString::fromStdString(std::string(ColorModelName(Model))));
}

// Computes the report colors once for each model from the same base color, cells and shades cell,
// so the spreads differ by the model alone.
std::vector<TModelLightness> TSchemeActions::LightnessOfModels() const {
    std::vector<TModelLightness> models;
    for (TColorModel model : ColorModels)
        models.push_back({model, LightnessSpread(ModelReportColors(fForm->btnColor->SelectedColor(),
                                                                   fForm->ColorCombinations(),
                                                                   fForm->ShadesCell(), model))});
    return models;
}

void TSchemeActions::ShowReport() {
    // The dialog gets colors computed now. It lives on the heap and deletes itself on closing,
    // since open() returns at once.
    auto* dialog = new TSchemeReportDialog(SchemeColors(TSchemeColorSet::Report), fForm,
                                           LightnessOfModels(), fForm->ColorModel());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void TSchemeActions::ShowContextMenu(const QPoint& Pos) {
    // Pos is relative to the form, while a popup is placed in screen coordinates.
    PopupContextMenu(ColorToCopy(), fForm->mapToGlobal(Pos));
}

void TSchemeActions::PopupContextMenu(TColor Target, const QPoint& GlobalPos) {
    QMenu* menu = NewContextMenu(Target);
    // popup() does not wait for a choice, so the menu has to delete itself. A fresh one is built
    // each time, with the formats, recent colors and check marks of that moment.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(GlobalPos);
}

// Opens the menu for the cell at the point of release. Other buttons are left alone.
void TSchemeActions::PaletteMouseUp(TIEColorPalette* Palette, TMouseButton Button, int X, int Y) {
    if (Button != mbRight) return;
    const int index = Palette->IndexAtPos(X, Y);
    // The index is checked at both ends before it reads the palette; a click that hits no color
    // falls back to ColorToCopy.
    const TColor target = index >= 0 && index < Palette->ColorCount()
                              ? RGBRecToColor(Palette->Palette()[std::size_t(index)])
                              : ColorToCopy();
    const TPoint at = Palette->ClientToScreen({X, Y});
    PopupContextMenu(target, QPoint(at.X, at.Y));
}

// The keyboard has no click position, so the menu opens over the selected cell. Without a
// selection it opens over the first cell, and the color comes from ColorToCopy.
void TSchemeActions::PaletteMenuKey(TIEColorPalette* Palette) {
    const int index = Palette->SelectedIndex();
    const TColor target = index >= 0 ? Palette->SelectedColor() : ColorToCopy();
    const TRect cell = Palette->GetCellRect(std::max(index, 0));
    // Aims at the middle of the cell, with the scroll position taken off: for a cell from 100 to
    // 120 in a view scrolled by 40, y is 110 - 40 = 70.
    const TPoint at = Palette->ClientToScreen(
        {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2 - Palette->ViewY()});
    PopupContextMenu(target, QPoint(at.X, at.Y));
}

void TSchemeActions::ShowExportDialog() {
    // The file name proposed ends in the base color's HTML notation without its first character.
    const QString base = QString::fromStdString(
        ColorToHTML(ColorToRGB(fForm->btnColor->SelectedColor()), false).substr(1));
    const QString folder =
        fSettings
            ->value(ExportFolderKey,
                    QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .toString();
    // Stays GIMP when the stored name matches none of the formats, as when nothing has been
    // exported yet.
    TExportFormat format = TExportFormat::Gimp;
    for (const TExportFormatInfo& f : ExportFormats())
        if (fSettings->value(ExportFormatKey).toString() == QLatin1String(f.Name))
            format = f.Format;
    auto* dialog = new TSchemeExportDialog(fForm, folder, QStringLiteral("scheme-") + base, format);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    KeepOnScreen(*dialog);
    // Written once the dialog is gone, so that what follows (a notice, a
    // message box) is not hidden with it.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const QString file = dialog->ChosenFile();
        if (!file.isEmpty()) ExportTo(file, dialog->ChosenFormat());
    });
    dialog->open();
}

bool TSchemeActions::ExportTo(const QString& FileName, TExportFormat Format) {
    const std::string title =
        SchemeExportTitle(fForm->btnColor->SelectedColor(), fForm->ColorModel());
    // Collects the reason from either check, the kind of file or the exception thrown while
    // writing; still empty afterwards, it means success.
    QString failure;
    // A FIFO, a device or a socket is never a palette file, and opening a
    // FIFO that nobody reads would block the window for good.
    std::error_code error;
    const std::filesystem::file_status target =
        std::filesystem::status(FileName.toStdString(), error);
    // A file that does not exist yet passes, and so does a path whose status cannot be read:
    // ExportScheme then tries to write and reports its own error.
    if (!error && std::filesystem::exists(target) && !std::filesystem::is_regular_file(target)) {
        failure = tr("It is not a regular file.");
    } else {
        try {
            ExportScheme(FileName.toStdString(), Format, SchemeColors(TSchemeColorSet::Export),
                         title);
        } catch (const std::exception& e) {
            failure = QString::fromStdString(e.what());
        }
    }
    if (!failure.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, tr("Export failed"),
                        tr("The scheme could not be written to %1.").arg(FileName), QMessageBox::Ok,
                        fForm);
        box.setObjectName(QStringLiteral("ExportFailedBox"));
        box.setInformativeText(failure);
        KeepOnScreen(box);
        box.exec();
        return false;
    }
    // Folder and format are remembered only after a successful export; ShowExportDialog offers
    // them the next time.
    fSettings->setValue(ExportFolderKey, QFileInfo(FileName).absolutePath());
    for (const TExportFormatInfo& f : ExportFormats())
        if (f.Format == Format) fSettings->setValue(ExportFormatKey, QLatin1String(f.Name));
    ShowMessage(tr("Scheme exported to %1").arg(QDir::toNativeSeparators(FileName)));
    return true;
}

// Returning true ends the event here, false passes it on to the widget.
bool TSchemeActions::eventFilter(QObject* Watched, QEvent* Event) {
    // The type is checked first: while the window is destroyed its children
    // still receive events, and those are none of these.
    switch (Event->type()) {
    case QEvent::ContextMenu: {
        auto* palette = dynamic_cast<TIEColorPalette*>(Watched);
        if (!palette) return false;
        // The mouse's menu opens at the release, after the palette's click.
        if (static_cast<QContextMenuEvent*>(Event)->reason() != QContextMenuEvent::Mouse)
            PaletteMenuKey(palette);
        // Ends both kinds of request here, so the press of the right button does not also open the
        // form's own menu.
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Drag events of other watched widgets give false and take their normal way.
        return Watched == fForm->btnColor && ButtonDrop(Event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        if (auto* swatch = dynamic_cast<TLabel*>(Watched)) return SwatchDrag(swatch, Event);
        return false;
    default:
        return false;
    }
}

// Answers in place of the button. It returns true for a refused drag too, so that the button's own
// handling does not change the answer.
bool TSchemeActions::ButtonDrop(QEvent* Event) {
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast fits both events.
        auto* drag = static_cast<QDragMoveEvent*>(Event);
        if (drag->mimeData() && ColorOfMimeData(*drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(Event);
        const QMimeData* data = drop->mimeData();
        const std::optional<TColor> color = data ? ColorOfMimeData(*data) : std::nullopt;
        if (!color) {
            // A refused drop leaves the base color as it was; the notice shows at most the first
            // 40 characters of the dropped text.
            drop->ignore();
            if (data) ShowMessage(tr("Not a color: %1").arg(data->text().left(40)));
            return true;
        }
        drop->acceptProposedAction();
        fForm->btnColor->SetSelectedColor(*color);
        return true;
    }
    default:
        return false;
    }
}

bool TSchemeActions::SwatchDrag(TLabel* Label, QEvent* Event) {
    if (Event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        // Remembers where a drag could begin. The press itself is passed on, as it may turn out to
        // be a plain click.
        if (mouse->button() == Qt::LeftButton) fDragStart = mouse->position().toPoint();
        return false;
    }
    if (Event->type() != QEvent::MouseMove) return false;
    auto* mouse = static_cast<QMouseEvent*>(Event);
    // A drag starts only with the left button held and enough movement, taken as the sum of both
    // directions: with a start distance of 10, moving by 4 and 5 is too little, by 6 and 4 enough.
    if (!(mouse->buttons() & Qt::LeftButton) ||
        (mouse->position().toPoint() - fDragStart).manhattanLength() <
            QApplication::startDragDistance())
        return false;
    const TColor color = Label->Color();
    std::string name;
    // Finds the harmony the label stands for, so that the color travels with its role as a name;
    // for a label outside the table the name stays empty.
    for (const THarmonyInfo& h : HarmonyTable)
        if (fForm->SwatchLabel(h.Harmony) == Label) name = CellRoleName(h.Cell);
    auto* drag = new QDrag(Label);
    drag->setMimeData(NewColorMimeData(color, CopyText("%HTML%", color), name));
    QPixmap pixmap(24, 24);
    pixmap.fill(ToQColor(color));
    drag->setPixmap(pixmap);
    // Runs until the drag has ended. Qt deletes the QDrag object itself, and the mime data belongs
    // to it.
    drag->exec(Qt::CopyAction);
    return true;
}
