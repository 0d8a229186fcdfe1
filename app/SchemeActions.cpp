#include <colorwheel/app/SchemeActions.h>

#include <colorwheel/app/ColorMime.h>
#include <colorwheel/app/CopyFormatDialog.h>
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

QIcon SwatchIcon(TColor Color) {
    QPixmap Pixmap(16, 16);
    Pixmap.fill(ToQColor(Color));
    QPainter(&Pixmap).drawRect(0, 0, 15, 15);
    return QIcon(Pixmap);
}

} // namespace

TSchemeActions::TSchemeActions(TForm1* Form)
    : QObject(Form), fForm(Form), fSettings(OpenWindowSettings()) {
    setObjectName(QStringLiteral("SchemeActions"));
    fHistory = new TSchemeHistory(Form, *fSettings);
    fNotice = new TWindowNotice(Form);

    const int Count = fSettings->beginReadArray(UserCopyFormatsKey);
    for (int i = 0; i < Count; ++i) {
        fSettings->setArrayIndex(i);
        TCopyFormat Format{fSettings->value("Name").toString().toStdString(),
                           fSettings->value("Template").toString().toStdString()};
        if (!Format.Name.empty()) fUserFormats.push_back(std::move(Format));
    }
    fSettings->endArray();
    fCurrentFormat = BuiltInCopyFormats().front().Name;
    SetCurrentCopyFormat(fSettings->value(CopyFormatKey).toString().toStdString());
    // The model of the last run; anything else (none yet) is the classic HSV.
    Form->SetColorModel(ColorModelOfName(fSettings->value(ColorModelKey).toString().toStdString())
                            .value_or(TColorModel::HSV));

    fCopy = AddAction(tr("Copy"), {QKeySequence::Copy});
    connect(fCopy, &QAction::triggered, this, [this] { CopyColor(ColorToCopy()); });
    fPaste = AddAction(tr("Paste"), {QKeySequence::Paste});
    connect(fPaste, &QAction::triggered, this, [this] { Paste(); });
    QUndoStack& Stack = fHistory->UndoStack();
    fUndo = AddAction(tr("Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    connect(fUndo, &QAction::triggered, &Stack, &QUndoStack::undo);
    fRedo = AddAction(tr("Redo"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                   QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(fRedo, &QAction::triggered, &Stack, &QUndoStack::redo);
    auto UpdateUndo = [this, &Stack] {
        fUndo->setEnabled(Stack.canUndo());
        fRedo->setEnabled(Stack.canRedo());
    };
    connect(&Stack, &QUndoStack::indexChanged, this, UpdateUndo);
    UpdateUndo();
    fReport = AddAction(tr("Scheme report..."), {QKeySequence(Qt::Key_F2)});
    connect(fReport, &QAction::triggered, this, &TSchemeActions::ShowReport);
    fExport = AddAction(tr("Export scheme..."), {QKeySequence(Qt::CTRL | Qt::Key_S)});
    connect(fExport, &QAction::triggered, this, &TSchemeActions::ShowExportDialog);

    Form->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Form, &QWidget::customContextMenuRequested, this, &TSchemeActions::ShowContextMenu);

    SetPaletteCellNames(Form->ColorPalette1, [](int Index) { return CellRoleName(Index); });
    SetPaletteCellNames(Form->ColorPaletteShades,
                        [](int Index) { return "Shade " + std::to_string(Index + 1); });
    for (TIEColorPalette* Palette : {Form->ColorPalette1, Form->ColorPaletteShades}) {
        // The palettes' right click comes first (at the release); the
        // window's menu follows it, so the press must not open it.
        Palette->installEventFilter(this);
        Palette->OnMouseUp = [this, Palette](TObject*, TMouseButton Button, TShiftState, int X,
                                             int Y) { PaletteMouseUp(Palette, Button, X, Y); };
    }
    Form->ColorPalette1->setAccessibleName(tr("Color wheel"));
    Form->ColorPaletteShades->setAccessibleName(tr("Shades of selected color"));
    Form->btnColor->setAccessibleName(tr("Base color"));

    Form->btnColor->setAcceptDrops(true);
    Form->btnColor->installEventFilter(this);
    for (int h = 0; h < HarmonyCount; ++h)
        Form->SwatchLabel(static_cast<THarmony>(h))->installEventFilter(this);
}

TSchemeActions::~TSchemeActions() = default;

QAction* TSchemeActions::AddAction(const QString& Text, const QList<QKeySequence>& Keys) {
    auto* Action = new QAction(Text, this);
    Action->setShortcuts(Keys);
    Action->setShortcutContext(Qt::WindowShortcut);
    fForm->addAction(Action);
    return Action;
}

TColor TSchemeActions::ColorToCopy() const {
    for (const TIEColorPalette* Palette : {fForm->ColorPalette1, fForm->ColorPaletteShades})
        if (Palette->IndexUnderCursor() >= 0) return Palette->ColorUnderCursor();
    // Where the mouse really is: a popup or a dialog that took the mouse
    // leaves Qt's under-mouse mark on the widget it was over.
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    for (int h = 0; h < HarmonyCount; ++h) {
        const TLabel* swatch = fForm->SwatchLabel(static_cast<THarmony>(h));
        if (under == swatch) return swatch->Color();
    }
    for (const TIEColorPalette* Palette : {fForm->ColorPalette1, fForm->ColorPaletteShades})
        if (Palette->hasFocus() && Palette->SelectedIndex() >= 0) return Palette->SelectedColor();
    return fForm->btnColor->SelectedColor();
}

void TSchemeActions::CopyColor(TColor Color) {
    std::string Template = BuiltInCopyFormats().front().Template;
    for (const TCopyFormat& Format : CopyFormats())
        if (Format.Name == fCurrentFormat) Template = Format.Template;
    QGuiApplication::clipboard()->setMimeData(NewColorMimeData(Color, CopyText(Template, Color)));
}

bool TSchemeActions::Paste() {
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    if (const std::optional<TColor> Color = Data ? ColorOfMimeData(*Data) : std::nullopt) {
        fForm->btnColor->SetSelectedColor(*Color);
        return true;
    }
    QString Text = Data ? Data->text().simplified() : QString();
    if (Text.size() > 40) Text = Text.left(40) + QStringLiteral("...");
    ShowMessage(Text.isEmpty() ? tr("The clipboard holds no color.")
                               : tr("Not a color: %1").arg(Text));
    return false;
}

void TSchemeActions::ShowMessage(const QString& Text) {
    fLastMessage = Text;
    fNotice->Show(Text);
}

std::vector<TCopyFormat> TSchemeActions::CopyFormats() const {
    std::vector<TCopyFormat> All(BuiltInCopyFormats().begin(), BuiltInCopyFormats().end());
    All.insert(All.end(), fUserFormats.begin(), fUserFormats.end());
    return All;
}

void TSchemeActions::SetCurrentCopyFormat(const std::string& Name) {
    const std::vector<TCopyFormat> All = CopyFormats();
    if (std::none_of(All.begin(), All.end(), [&](const TCopyFormat& F) { return F.Name == Name; }))
        return;
    fCurrentFormat = Name;
    fSettings->setValue(CopyFormatKey, QString::fromStdString(Name));
}

bool TSchemeActions::AddCopyFormat(const TCopyFormat& Format) {
    const auto tooLong = [](const std::string& Text) {
        return QString::fromStdString(Text).size() > MaxCopyTemplateLength;
    };
    if (Format.Name.empty() || tooLong(Format.Name) || tooLong(Format.Template)) return false;
    const auto Same = [&](const TCopyFormat& F) { return F.Name == Format.Name; };
    if (auto It = std::find_if(fUserFormats.begin(), fUserFormats.end(), Same);
        It != fUserFormats.end())
        It->Template = Format.Template;
    else if (fUserFormats.size() >= MaxUserCopyFormats)
        return false;
    else
        fUserFormats.push_back(Format);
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
    if (dialog.exec() == QDialog::Accepted && !dialog.Format().Template.empty() &&
        !AddCopyFormat(dialog.Format()))
        ShowMessage(tr("At most %1 copy formats can be added.").arg(MaxUserCopyFormats));
}

QMenu* TSchemeActions::NewContextMenu() {
    return NewContextMenu(ColorToCopy());
}

QMenu* TSchemeActions::NewContextMenu(TColor Target) {
    auto* Menu = new QMenu(fForm);
    Menu->setObjectName(QStringLiteral("SchemeContextMenu"));
    QAction* Copy = Menu->addAction(tr("Copy"), this, [this, Target] { CopyColor(Target); });
    Copy->setShortcut(fCopy->shortcut());
    Copy->setIcon(SwatchIcon(Target));

    QMenu* Formats = Menu->addMenu(tr("Copy format"));
    auto* Group = new QActionGroup(Formats);
    for (const TCopyFormat& Format : CopyFormats()) {
        QAction* Item = Formats->addAction(QString::fromStdString(Format.Name), this,
                                           [this, Name = Format.Name, Target] {
                                               SetCurrentCopyFormat(Name);
                                               CopyColor(Target);
                                           });
        Item->setCheckable(true);
        Item->setChecked(Format.Name == fCurrentFormat);
        Item->setToolTip(QString::fromStdString(CopyText(Format.Template, Target)));
        Group->addAction(Item);
    }
    Formats->addSeparator();
    Formats->addAction(tr("Add copy format..."), this, &TSchemeActions::AskForCopyFormat);

    Menu->addAction(fPaste);
    Menu->addSeparator();
    Menu->addAction(fUndo);
    Menu->addAction(fRedo);
    QMenu* Recent = Menu->addMenu(tr("Recent colors"));
    Menu->addSeparator();
    QMenu* Models = Menu->addMenu(tr("Color model"));
    auto* ModelGroup = new QActionGroup(Models);
    for (TColorModel Model : ColorModels) {
        QAction* Item =
            Models->addAction(QString::fromStdString(std::string(ColorModelChoiceText(Model))),
                              this, [this, Model] { SetColorModel(Model); });
        Item->setCheckable(true);
        Item->setChecked(Model == fForm->ColorModel());
        ModelGroup->addAction(Item);
    }
    Menu->addAction(fReport);
    Menu->addAction(fExport);
    Recent->setEnabled(!fHistory->RecentColors().empty());
    for (TColor Color : fHistory->RecentColors())
        Recent->addAction(SwatchIcon(Color), QString::fromStdString(CopyText("%HTML%", Color)),
                          this, [this, Color] { fForm->btnColor->SetSelectedColor(Color); });
    return Menu;
}

TNamedColors TSchemeActions::SchemeColors(TSchemeColorSet Set) const {
    std::vector<TColor> Shades;
    for (const TRGB& C : fForm->ColorPaletteShades->Palette())
        Shades.push_back(RGBRecToColor(C));
    const TColor Base = fForm->btnColor->SelectedColor();
    const int cell = fForm->ShadesCell();
    const TColorModel model = fForm->ColorModel();
    return Set == TSchemeColorSet::Report
               ? ReportColors(Base, cell, Shades, model)
               : ExportColors(Base, fForm->ColorCombinations(), cell, Shades, model);
}

void TSchemeActions::SetColorModel(TColorModel Model) {
    fForm->SetColorModel(Model);
    fSettings->setValue(ColorModelKey, QString::fromStdString(std::string(ColorModelName(Model))));
}

std::vector<TModelLightness> TSchemeActions::LightnessOfModels() const {
    std::vector<TModelLightness> models;
    for (TColorModel Model : ColorModels)
        models.push_back({Model, LightnessSpread(ModelReportColors(fForm->btnColor->SelectedColor(),
                                                                   fForm->ColorCombinations(),
                                                                   fForm->ShadesCell(), Model))});
    return models;
}

void TSchemeActions::ShowReport() {
    auto* Dialog = new TSchemeReportDialog(SchemeColors(TSchemeColorSet::Report), fForm,
                                           LightnessOfModels(), fForm->ColorModel());
    Dialog->setAttribute(Qt::WA_DeleteOnClose);
    Dialog->open();
}

void TSchemeActions::ShowContextMenu(const QPoint& Pos) {
    PopupContextMenu(ColorToCopy(), fForm->mapToGlobal(Pos));
}

void TSchemeActions::PopupContextMenu(TColor Target, const QPoint& GlobalPos) {
    QMenu* menu = NewContextMenu(Target);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(GlobalPos);
}

void TSchemeActions::PaletteMouseUp(TIEColorPalette* Palette, TMouseButton Button, int X, int Y) {
    if (Button != mbRight) return;
    const int index = Palette->IndexAtPos(X, Y);
    const TColor target = index >= 0 && index < Palette->ColorCount()
                              ? RGBRecToColor(Palette->Palette()[std::size_t(index)])
                              : ColorToCopy();
    const TPoint at = Palette->ClientToScreen({X, Y});
    PopupContextMenu(target, QPoint(at.X, at.Y));
}

void TSchemeActions::PaletteMenuKey(TIEColorPalette* Palette) {
    const int index = Palette->SelectedIndex();
    const TColor target = index >= 0 ? Palette->SelectedColor() : ColorToCopy();
    const TRect cell = Palette->GetCellRect(std::max(index, 0));
    const TPoint at = Palette->ClientToScreen(
        {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2 - Palette->ViewY()});
    PopupContextMenu(target, QPoint(at.X, at.Y));
}

void TSchemeActions::ShowExportDialog() {
    const QString base = QString::fromStdString(
        ColorToHTML(ColorToRGB(fForm->btnColor->SelectedColor()), false).substr(1));
    const QString folder =
        fSettings
            ->value(ExportFolderKey,
                    QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .toString();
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
    QString failure;
    // A FIFO, a device or a socket is never a palette file, and opening a
    // FIFO that nobody reads would block the window for good.
    std::error_code error;
    const std::filesystem::file_status target =
        std::filesystem::status(FileName.toStdString(), error);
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
    fSettings->setValue(ExportFolderKey, QFileInfo(FileName).absolutePath());
    for (const TExportFormatInfo& f : ExportFormats())
        if (f.Format == Format) fSettings->setValue(ExportFormatKey, QLatin1String(f.Name));
    ShowMessage(tr("Scheme exported to %1").arg(QDir::toNativeSeparators(FileName)));
    return true;
}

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
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return Watched == fForm->btnColor && ButtonDrop(Event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        if (auto* swatch = dynamic_cast<TLabel*>(Watched)) return SwatchDrag(swatch, Event);
        return false;
    default:
        return false;
    }
}

bool TSchemeActions::ButtonDrop(QEvent* Event) {
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* Drag = static_cast<QDragMoveEvent*>(Event);
        if (Drag->mimeData() && ColorOfMimeData(*Drag->mimeData()))
            Drag->acceptProposedAction();
        else
            Drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* Drop = static_cast<QDropEvent*>(Event);
        const QMimeData* Data = Drop->mimeData();
        const std::optional<TColor> Color = Data ? ColorOfMimeData(*Data) : std::nullopt;
        if (!Color) {
            Drop->ignore();
            if (Data) ShowMessage(tr("Not a color: %1").arg(Data->text().left(40)));
            return true;
        }
        Drop->acceptProposedAction();
        fForm->btnColor->SetSelectedColor(*Color);
        return true;
    }
    default:
        return false;
    }
}

bool TSchemeActions::SwatchDrag(TLabel* Label, QEvent* Event) {
    if (Event->type() == QEvent::MouseButtonPress) {
        auto* Mouse = static_cast<QMouseEvent*>(Event);
        if (Mouse->button() == Qt::LeftButton) fDragStart = Mouse->position().toPoint();
        return false;
    }
    if (Event->type() != QEvent::MouseMove) return false;
    auto* Mouse = static_cast<QMouseEvent*>(Event);
    if (!(Mouse->buttons() & Qt::LeftButton) ||
        (Mouse->position().toPoint() - fDragStart).manhattanLength() <
            QApplication::startDragDistance())
        return false;
    const TColor Color = Label->Color();
    auto* Drag = new QDrag(Label);
    Drag->setMimeData(NewColorMimeData(Color, CopyText("%HTML%", Color)));
    QPixmap Pixmap(24, 24);
    Pixmap.fill(ToQColor(Color));
    Drag->setPixmap(Pixmap);
    Drag->exec(Qt::CopyAction);
    return true;
}
