#pragma once
// TIEColorPalette: a focusable grid of square color cells with at most one
// selected, hot tracking, keyboard navigation, vertical scrolling, token-based
// hints, generated palettes, sorting and palette files.
//
// The implementation is split by concern:
//   ColorPaletteModel.cpp       creation, color list, selection, colors pipeline
//   ColorPaletteLayout.cpp      columns, extents, cell geometry, scrolling, frame
//   ColorPalettePaint.cpp       the paint pass, cell states, frames and markers
//   ColorPaletteInput.cpp       mouse, focus and keyboard
//   ColorPaletteHints.cpp       hint text updates and the hint time-out
//   ColorPaletteColorLines.cpp  the Colors text lines
//   ColorPaletteAssign.cpp      AssignPalette and the Palette write
//   ColorPaletteSort.cpp        SortMethod, SortOrder, sorting, nearest color
//   ColorPaletteFiles.cpp       LoadFromFile, SaveToFile
//   ColorPaletteGenerators.cpp  the Append...Palette runs
//   ColorPaletteQt.cpp          the published properties in Qt's types

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/controls/ControlsExport.h>
#include <colorwheel/controls/HintFormat.h>
#include <colorwheel/controls/PaletteTypes.h>
#include <colorwheel/controls/QtEnums.h>
#include <colorwheel/platform/CustomControl.h>
#include <colorwheel/platform/ScrollBarParams.h>
#include <colorwheel/platform/Strings.h>

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <string>
#include <vector>

class TIEBitmap;

/// The colors of a palette, in display order.
using TIEIntegerList = std::vector<TColor>;

using TIECellClickEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int Index,
                       TColor aColor, bool& Allow)>;
using TIEGetHintTextEvent =
    std::function<void(TObject* Sender, TColor AColor, int Index, std::string& HintStr)>;
/// CellRect is in client coordinates; aStyle is the control's own
/// TransparentCellStyle, so a write lasts for all later painting.
using TIEPaintCellEvent =
    std::function<void(TObject* Sender, TCanvas& ACanvas, TRect CellRect, TColor aColor, int Index,
                       TIEColorCellState aState, TIETransparentStyle& aStyle, bool& Handled)>;

class CW_CONTROLS_EXPORT TIEColorPalette : public TCustomControl {
    Q_OBJECT
    // The published properties in Qt's types, in the order a form applies
    // them: the colors before the selection in them.
    Q_PROPERTY(ColorWheel::BorderStyle borderStyle READ borderStyle WRITE setBorderStyle NOTIFY
                   borderStyleChanged)
    Q_PROPERTY(bool ctl3D READ ctl3D WRITE setCtl3D NOTIFY ctl3DChanged)
    Q_PROPERTY(int cellSize READ cellSize WRITE setCellSize NOTIFY cellSizeChanged)
    Q_PROPERTY(int horzMargin READ horzMargin WRITE setHorzMargin NOTIFY horzMarginChanged)
    Q_PROPERTY(int vertMargin READ vertMargin WRITE setVertMargin NOTIFY vertMarginChanged)
    Q_PROPERTY(
        ColorWheel::CellStyle cellStyle READ cellStyle WRITE setCellStyle NOTIFY cellStyleChanged)
    Q_PROPERTY(ColorWheel::TransparentCellStyle transparentCellStyle READ transparentCellStyle WRITE
                   setTransparentCellStyle NOTIFY transparentCellStyleChanged)
    Q_PROPERTY(bool selectable READ selectable WRITE setSelectable NOTIFY selectableChanged)
    Q_PROPERTY(QString hintFormat READ hintFormat WRITE setHintFormat NOTIFY hintFormatChanged)
    Q_PROPERTY(bool rightClickSelection READ rightClickSelection WRITE setRightClickSelection NOTIFY
                   rightClickSelectionChanged)
    Q_PROPERTY(int minColors READ minColors WRITE setMinColors NOTIFY minColorsChanged)
    Q_PROPERTY(int maxColors READ maxColors WRITE setMaxColors NOTIFY maxColorsChanged)
    Q_PROPERTY(ColorWheel::SortMethod sortMethod READ sortMethod WRITE setSortMethod NOTIFY
                   sortMethodChanged)
    Q_PROPERTY(
        ColorWheel::SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(
        bool defaultColors READ defaultColors WRITE setDefaultColors NOTIFY defaultColorsChanged)
    Q_PROPERTY(QStringList colors READ colors WRITE setColors NOTIFY colorsChanged)
    Q_PROPERTY(QColor selectedColor READ selectedColor WRITE setSelectedColor NOTIFY
                   selectedColorChanged USER true)
    Q_PROPERTY(bool focusFrame READ focusFrame WRITE setFocusFrame NOTIFY focusFrameChanged)

public:
    /// A 200 × 200 control holding the 80-hue default palette.
    explicit TIEColorPalette(QWidget* AOwner = nullptr);
    ~TIEColorPalette() override;

    // Color list and selection.

    /// Empties the list and switches the default palette off.
    void Clear();
    /// Appends one color without layout, repaint or event.
    void AddColor(TColor Color);
    void AddColor(TRGB Color);
    /// Swaps two entries; raises EIEException "Index out of bounds (%d)".
    void ExchangeColors(int Index1, int Index2);

    int ColorCount() const { return static_cast<int>(fColorList.size()); }
    /// While the default palette is on, regenerates it with N hues.
    void SetColorCount(int N);
    int SelectedIndex() const { return fSelectedIndex; }
    /// Selects (or clears with an index outside the list), scrolls into view,
    /// repaints and raises OnSelectedColorChange every time.
    void SetSelectedIndex(int V);
    /// The selected color, clNone without a selection.
    TColor SelectedColor() const;
    /// Selects the first entry equal to C (no selection when there is none)
    /// and raises OnSelectedColorChange every time.
    void SetSelectedColor(TColor C);
    TColor ColorUnderCursor() const;
    int IndexUnderCursor() const { return fHoverIndex; }
    /// The colors as RGB triples, system colors resolved.
    TIEArrayOfTRGB Palette() const;
    /// AssignPalette(Value, false).
    void SetPalette(const TIEArrayOfTRGB& Value);
    bool DefaultColors() const { return fDefaultColors; }
    void SetDefaultColors(bool V);
    int MinColors() const { return fMinColors; }
    void SetMinColors(int V);
    int MaxColors() const { return fMaxColors; }
    void SetMaxColors(int V);

    // Bulk assignment; every one switches the default palette off and ends in
    // the colors pipeline with OnColorsChange, then OnSelectedColorChange.

    void AssignPalette(const TIEArrayOfTRGB& Palette, bool Append);
    void AssignPalette(std::span<const TRGB> Palette, bool Append);
    void AssignPalette(std::span<const TColor> Palette, bool Append);
    /// A TStrings (as Colors), or an image; anything else raises
    /// EIEException "Invalid Source".
    void AssignPalette(TObject* Source, bool Append, bool UsedColorsOnly);

    /// The colors as palette text lines, one per color; empty while the
    /// default palette is on. Editing the returned list reassigns the colors.
    TStrings& Colors();
    void SetColors(const TStrings& Value);

    // Generated runs, appended after the current colors.

    void AppendColorLuminancePalette(TColor Color, int ColorCount, int MinL, int MaxL);
    void AppendHuePalette(int ColorCount, int MinHue, int MaxHue, int Saturation, int Value);
    void AppendGradientPalette(TColor Color1, TColor Color2, int ColorCount);

    // Sorting and nearest color.

    TIESortMethod SortMethod() const { return fSortMethod; }
    void SetSortMethod(TIESortMethod Value);
    TIESortOrder SortOrder() const { return fSortOrder; }
    void SetSortOrder(TIESortOrder Value);
    /// Negative when A sorts before B under Method, positive after, 0 equal.
    static int CompareColors(TColor A, TColor B, TIESortMethod Method);
    /// Selects the entry nearest to V in RGB distance, the first on a tie.
    void SelectNearestColor(TColor V);

    // Palette files.

    /// Format -1 by extension, 0 JASC-PAL, 1 ACT, 2 ACO.
    void LoadFromFile(const std::string& FileName, int Format = -1);
    /// Writes JASC-PAL; with Truncate at most the first 256 colors.
    void SaveToFile(const std::string& FileName, bool Truncate = true);

    // Layout and geometry.

    /// Cell rectangle in content space; empty for a negative index.
    TRect GetCellRect(int idx) const;
    /// The same rectangle in client space, where the cell is painted and
    /// where IndexAtPos finds it: GetCellRect moved up by ViewY.
    TRect ClientCellRect(int idx) const;
    /// The cell at a client point; -1 (or another negative value) for none.
    int IndexAtPos(int X, int Y) const;
    int ColCount() const { return fColCount; }
    int RowCount() const;
    int VisibleRowCount() const;
    int ViewX() const { return 0; }
    int ViewY() const { return fViewY; }
    void SetViewY(int V);
    int ExtentX() const { return fExtentX; }
    int ExtentY() const { return fExtentY; }
    TIEScrollBarParams& ScrollBarParams() { return fScrollBarParams; }
    int CellSize() const { return fCellSize; }
    /// Sizes of 2 and below are ignored; the layout runs in every case.
    void SetCellSize(int V);
    int HorzMargin() const { return fHorzMargin; }
    /// -1 centers the grid horizontally.
    void SetHorzMargin(int V);
    int VertMargin() const { return fVertMargin; }
    /// -1 centers the grid vertically.
    void SetVertMargin(int V);
    TBorderStyle BorderStyle() const { return fBorderStyle; }
    void SetBorderStyle(TBorderStyle V);
    using TCustomControl::Ctl3D;
    /// Stores the value and recreates the window so that the frame follows.
    void SetCtl3D(bool V);

    // Looks and behaviour.

    bool Selectable() const { return fSelectable; }
    void SetSelectable(bool V);
    TIETransparentStyle TransparentCellStyle() const { return fTransparentStyle; }
    void SetTransparentCellStyle(TIETransparentStyle V);
    TIECellStyle CellStyle() const { return fCellStyle; }
    void SetCellStyle(TIECellStyle V);
    const std::string& HintFormat() const { return fHintFormat; }
    /// Takes effect at the next move onto another cell; empty turns hints off.
    void SetHintFormat(const std::string& V);
    bool RightClickSelection() const { return fRightClickSelection; }
    void SetRightClickSelection(bool V);
    /// While the control has the focus, a dotted frame inside the selected
    /// cell (around the control without a selection) shows where the keys
    /// act. Off by default: the palette then paints as it always has.
    bool FocusFrame() const { return fFocusFrame; }
    void SetFocusFrame(bool V);
    /// How far the focus frame lies inside the selected cell's rectangle.
    static constexpr int FocusFrameInset = 4;

    // Events, raised only when assigned; each is followed by its Qt signal.

    TNotifyEvent OnSelectedColorChange;
    TNotifyEvent OnColorsChange;
    TIEPaintCellEvent OnPaintCell;
    TIEPaintCellEvent OnAfterPaintCell;
    TIECellClickEvent OnCellClick;
    TIEGetHintTextEvent OnGetHintText;

    // The Qt interface: the published properties above in Qt's types, for
    // Qt Designer, uic and the property system. Colors cross as QColor: an
    // invalid QColor is clNone, a fully transparent one clTransparent;
    // system colors are read resolved.

    ColorWheel::BorderStyle borderStyle() const;
    void setBorderStyle(ColorWheel::BorderStyle style);
    bool ctl3D() const { return Ctl3D(); }
    void setCtl3D(bool on) { SetCtl3D(on); }
    int cellSize() const { return fCellSize; }
    void setCellSize(int size) { SetCellSize(size); }
    int horzMargin() const { return fHorzMargin; }
    void setHorzMargin(int margin) { SetHorzMargin(margin); }
    int vertMargin() const { return fVertMargin; }
    void setVertMargin(int margin) { SetVertMargin(margin); }
    ColorWheel::CellStyle cellStyle() const;
    void setCellStyle(ColorWheel::CellStyle style);
    ColorWheel::TransparentCellStyle transparentCellStyle() const;
    void setTransparentCellStyle(ColorWheel::TransparentCellStyle style);
    bool selectable() const { return fSelectable; }
    void setSelectable(bool on) { SetSelectable(on); }
    QString hintFormat() const { return QString::fromStdString(fHintFormat); }
    void setHintFormat(const QString& format) { SetHintFormat(format.toStdString()); }
    bool rightClickSelection() const { return fRightClickSelection; }
    void setRightClickSelection(bool on) { SetRightClickSelection(on); }
    int minColors() const { return fMinColors; }
    void setMinColors(int count) { SetMinColors(count); }
    int maxColors() const { return fMaxColors; }
    void setMaxColors(int count) { SetMaxColors(count); }
    ColorWheel::SortMethod sortMethod() const;
    void setSortMethod(ColorWheel::SortMethod method);
    ColorWheel::SortOrder sortOrder() const;
    void setSortOrder(ColorWheel::SortOrder order);
    bool defaultColors() const { return fDefaultColors; }
    void setDefaultColors(bool on) { SetDefaultColors(on); }
    bool focusFrame() const { return fFocusFrame; }
    void setFocusFrame(bool on) { SetFocusFrame(on); }
    /// The Colors text lines, one per color.
    QStringList colors() const;
    void setColors(const QStringList& lines);
    QColor selectedColor() const;
    void setSelectedColor(const QColor& color);
    /// A TColor goes to SetSelectedColor: QColor would read it as 0xAARRGGBB.
    void setSelectedColor(TColor) = delete;

signals:
    // Each signal carries the new value. Those of the events follow the
    // event every time it is raised, the others follow each real change.

    /// After OnSelectedColorChange, with SelectedColor.
    void selectedColorChanged(const QColor& color);
    /// After OnColorsChange.
    void colorsChanged();
    /// After OnCellClick, with its Index, aColor and Button.
    void cellClicked(int index, const QColor& color, Qt::MouseButton button);
    void borderStyleChanged(ColorWheel::BorderStyle style);
    void ctl3DChanged(bool on);
    void cellSizeChanged(int size);
    void horzMarginChanged(int margin);
    void vertMarginChanged(int margin);
    void cellStyleChanged(ColorWheel::CellStyle style);
    void transparentCellStyleChanged(ColorWheel::TransparentCellStyle style);
    void selectableChanged(bool on);
    void hintFormatChanged(const QString& format);
    void rightClickSelectionChanged(bool on);
    void minColorsChanged(int count);
    void maxColorsChanged(int count);
    void sortMethodChanged(ColorWheel::SortMethod method);
    void sortOrderChanged(ColorWheel::SortOrder order);
    void defaultColorsChanged(bool on);
    void focusFrameChanged(bool on);

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Paint() override;
    void Resize() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void CMMouseEnter() override;
    void CMMouseLeave() override;
    void CMEnter() override;
    void CMExit() override;
    void CMEnabledChanged() override;
    void CNKeyDown(TWMKey& Message) override;
    void WMVScroll(TWMScroll& Message) override;
    void WMMouseWheel(TWMMouseWheel& Message) override;
    void CMHintShow(THintInfo& HintInfo) override;

private:
    /// Test access to the layout fields that have no property.
    friend struct TIEColorPaletteProbe;

    // Model.
    void DoAssignPalette(const TIEArrayOfTRGB& Palette, bool Append);
    /// Starts replacing the colors: unless Append, empties the list and
    /// drops the selection.
    void BeginReplace(bool Append);
    /// Ends a replacement: runs the colors pipeline, then raises
    /// OnColorsChange and OnSelectedColorChange.
    void EndReplace();
    /// The colors-changed pipeline: pad to MinColors, trim to MaxColors,
    /// layout, sort, repaint. Raises no event itself.
    void UpdateColors();
    void SelectIndex(int Index, bool MakeVisible, bool Redraw);
    void StrColorsChange(TObject* Sender);
    /// The image steps of AssignPalette(Source, ...): its palette entries,
    /// or with UsedColorsOnly at most MaxColors representative colors.
    void AssignImageColors(const TIEBitmap& Image, bool Append, bool UsedColorsOnly);
    void SortColors();
    void DoSelectedColorChange();
    void DoColorsChange();
    void DoCellClick(TMouseButton Button, TShiftState Shift, int Index, TColor aColor, bool& Allow);
    /// Marks the Colors lines out of date after a change of the list.
    void ColorListChanged() { fColorsPropValid = false; }
    /// The color of cell I, clNone outside the list.
    TColor ColorAt(int I) const;

    // Layout.
    void UpdateLayout();
    void ScrollIntoView();
    void SetScrollBar();

    // Painting.
    void PaintBackground(TCanvas& ACanvas);
    void PaintFocusFrame(TCanvas& ACanvas);
    void PaintCell(TCanvas& ACanvas, int Index, const TRect& R);
    TIEColorCellState CellState(int Index) const;
    void PaintCellFrame(TCanvas& ACanvas, const TRect& R, int Index, TIEColorCellState State);
    void PaintCellColor(TCanvas& ACanvas, TRect R, TColor Color, TIEColorCellState State);
    void PaintTransparentCell(TCanvas& ACanvas, TRect R, TIEColorCellState State);
    void PaintGridLines(TCanvas& ACanvas, const TRect& R, int Index, TColor LineColor);

    // Input and hints.
    bool IsSelectingButton(TMouseButton Button) const;
    void UpdateHint(int I);

    TIEMouseLocation fMouseLocation{mlNone};
    bool fMouseOver{false};
    bool fMouseDown{false};
    int fColCount{0};
    int fRowCount{0};
    int fHoverIndex{-1};
    int fSelectedIndex{-1};
    int fLastHintIndex{-1};
    int fCellSize{22};
    bool fDefaultColors{false};
    TStringList fStrColors;
    std::string fHintFormat{DefaultHintFormat};
    int fMinColors{0};
    int fMaxColors{0};
    TIESortMethod fSortMethod{iesmNone};
    TIESortOrder fSortOrder{iesoAscending};
    TIETransparentStyle fTransparentStyle{ietsCheckers};
    int fOldIndex{0};
    TIECellStyle fCellStyle{iecsDefault};
    int fViewY{0};
    int fExtentX{0};
    int fExtentY{0};
    double fRYScroll{1.0};
    TIEScrollBarParams fScrollBarParams;
    TBorderStyle fBorderStyle{bsSingle};
    bool fSelectable{true};
    bool fColorsPropValid{false};
    TIEIntegerList fColorList;
    bool fInternalChange{false};
    int fHorzMargin{3};
    int fVertMargin{3};
    int fCurrHorzMargin{0};
    int fCurrVertMargin{0};
    bool fRightClickSelection{false};
    bool fFocusFrame{false};
};
