// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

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

/// A click on cell Index of color aColor with Button; setting Allow to false
/// keeps the selection as it is.
using TIECellClickEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int Index,
                       TColor aColor, bool& Allow)>;
/// Asks for the hint of cell Index of color AColor: HintStr comes filled
/// from HintFormat and may be changed; an empty text shows no hint.
using TIEGetHintTextEvent =
    std::function<void(TObject* Sender, TColor AColor, int Index, std::string& HintStr)>;
/// Paints cell Index (before or after the control's own painting); setting
/// Handled skips the control's painting of the cell. CellRect is in client
/// coordinates; aStyle is the control's own
/// TransparentCellStyle, so a write lasts for all later painting.
using TIEPaintCellEvent =
    std::function<void(TObject* Sender, TCanvas& ACanvas, TRect CellRect, TColor aColor, int Index,
                       TIEColorCellState aState, TIETransparentStyle& aStyle, bool& Handled)>;

/// A grid of color cells to pick from (see the file description): a list of
/// colors, at most one selected, drawn in rows that wrap and scroll.
class CW_CONTROLS_EXPORT TIEColorPalette : public TCustomControl {
    Q_OBJECT
    // The published properties in Qt's types, in the order a form applies
    // them: the colors before the selection in them.
    /// BorderStyle(), as a Qt property.
    Q_PROPERTY(ColorWheel::BorderStyle borderStyle READ borderStyle WRITE setBorderStyle NOTIFY
                   borderStyleChanged)
    /// Ctl3D(), as a Qt property.
    Q_PROPERTY(bool ctl3D READ ctl3D WRITE setCtl3D NOTIFY ctl3DChanged)
    /// CellSize(), as a Qt property.
    Q_PROPERTY(int cellSize READ cellSize WRITE setCellSize NOTIFY cellSizeChanged)
    /// HorzMargin(), as a Qt property.
    Q_PROPERTY(int horzMargin READ horzMargin WRITE setHorzMargin NOTIFY horzMarginChanged)
    /// VertMargin(), as a Qt property.
    Q_PROPERTY(int vertMargin READ vertMargin WRITE setVertMargin NOTIFY vertMarginChanged)
    /// CellStyle(), as a Qt property.
    Q_PROPERTY(
        ColorWheel::CellStyle cellStyle READ cellStyle WRITE setCellStyle NOTIFY cellStyleChanged)
    /// TransparentCellStyle(), as a Qt property.
    Q_PROPERTY(ColorWheel::TransparentCellStyle transparentCellStyle READ transparentCellStyle WRITE
                   setTransparentCellStyle NOTIFY transparentCellStyleChanged)
    /// Selectable(), as a Qt property.
    Q_PROPERTY(bool selectable READ selectable WRITE setSelectable NOTIFY selectableChanged)
    /// HintFormat(), as a Qt property.
    Q_PROPERTY(QString hintFormat READ hintFormat WRITE setHintFormat NOTIFY hintFormatChanged)
    /// RightClickSelection(), as a Qt property.
    Q_PROPERTY(bool rightClickSelection READ rightClickSelection WRITE setRightClickSelection NOTIFY
                   rightClickSelectionChanged)
    /// MinColors(), as a Qt property.
    Q_PROPERTY(int minColors READ minColors WRITE setMinColors NOTIFY minColorsChanged)
    /// MaxColors(), as a Qt property.
    Q_PROPERTY(int maxColors READ maxColors WRITE setMaxColors NOTIFY maxColorsChanged)
    /// SortMethod(), as a Qt property.
    Q_PROPERTY(ColorWheel::SortMethod sortMethod READ sortMethod WRITE setSortMethod NOTIFY
                   sortMethodChanged)
    /// SortOrder(), as a Qt property.
    Q_PROPERTY(
        ColorWheel::SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    /// DefaultColors(), as a Qt property.
    Q_PROPERTY(
        bool defaultColors READ defaultColors WRITE setDefaultColors NOTIFY defaultColorsChanged)
    /// Colors(), as a Qt property.
    Q_PROPERTY(QStringList colors READ colors WRITE setColors NOTIFY colorsChanged)
    /// SelectedColor(), as a Qt property.
    Q_PROPERTY(QColor selectedColor READ selectedColor WRITE setSelectedColor NOTIFY
                   selectedColorChanged USER true)
    /// FocusFrame(), as a Qt property.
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
    /// Appends one color as AddColor(RGBRecToColor(Color)).
    void AddColor(TRGB Color);
    /// Swaps two entries; raises EIEException "Index out of bounds (%d)".
    void ExchangeColors(int Index1, int Index2);

    /// The number of colors in the list.
    int ColorCount() const { return static_cast<int>(fColorList.size()); }
    /// While the default palette is on, regenerates it with N hues.
    void SetColorCount(int N);
    /// The index of the selected color, -1 for none.
    int SelectedIndex() const { return fSelectedIndex; }
    /// Selects (or clears with an index outside the list), scrolls into view,
    /// repaints and raises OnSelectedColorChange every time.
    void SetSelectedIndex(int V);
    /// The selected color, clNone without a selection.
    TColor SelectedColor() const;
    /// Selects the first entry equal to C (no selection when there is none)
    /// and raises OnSelectedColorChange every time.
    void SetSelectedColor(TColor C);
    /// The color of the cell under the mouse, clNone for none.
    TColor ColorUnderCursor() const;
    /// The index of the cell under the mouse, -1 for none.
    int IndexUnderCursor() const { return fHoverIndex; }
    /// The colors as RGB triples, system colors resolved.
    TIEArrayOfTRGB Palette() const;
    /// AssignPalette(Value, false).
    void SetPalette(const TIEArrayOfTRGB& Value);
    /// Whether the list is the default palette of evenly spaced hues.
    bool DefaultColors() const { return fDefaultColors; }
    /// Turned on, the list becomes the 80-hue default palette; turned off,
    /// the list is emptied.
    void SetDefaultColors(bool V);
    /// The fewest cells shown: a shorter list is padded with clNone.
    int MinColors() const { return fMinColors; }
    /// Sets MinColors (at most MaxColors when that is set) and pads the list.
    void SetMinColors(int V);
    /// The most colors kept, 0 for no limit: a longer list is cut.
    int MaxColors() const { return fMaxColors; }
    /// Sets MaxColors (a negative value is 0) and cuts the list.
    void SetMaxColors(int V);

    // Bulk assignment; every one switches the default palette off and ends in
    // the colors pipeline with OnColorsChange, then OnSelectedColorChange.

    ///@{
    /// Replaces the colors with Palette, or with Append adds them after the
    /// current ones.
    void AssignPalette(const TIEArrayOfTRGB& Palette, bool Append);
    void AssignPalette(std::span<const TRGB> Palette, bool Append);
    void AssignPalette(std::span<const TColor> Palette, bool Append);
    ///@}
    /// A TStrings (as Colors), or an image; anything else raises
    /// EIEException "Invalid Source".
    void AssignPalette(TObject* Source, bool Append, bool UsedColorsOnly);

    /// The colors as palette text lines, one per color; empty while the
    /// default palette is on. Editing the returned list reassigns the colors.
    TStrings& Colors();
    /// Replaces the colors with those of the palette text lines of Value.
    void SetColors(const TStrings& Value);

    // Generated runs, appended after the current colors.

    /// Appends ColorCount shades of Color from lightness MinL to MaxL (0..255
    /// scale; see MakeLuminancePalette).
    void AppendColorLuminancePalette(TColor Color, int ColorCount, int MinL, int MaxL);
    /// Appends ColorCount hues from MinHue toward MaxHue at the given HSV
    /// saturation and value (see MakeHuePalette).
    void AppendHuePalette(int ColorCount, int MinHue, int MaxHue, int Saturation, int Value);
    /// Appends ColorCount colors from Color1 to Color2 (see MakeGradientPalette).
    void AppendGradientPalette(TColor Color1, TColor Color2, int ColorCount);

    // Sorting and nearest color.

    ///@{
    /// The key the colors are kept sorted by (iesmNone: as assigned); a
    /// change sorts at once, and the selected color stays selected.
    TIESortMethod SortMethod() const { return fSortMethod; }
    void SetSortMethod(TIESortMethod Value);
    ///@}
    ///@{
    /// Ascending or descending order of the sort; a change sorts at once.
    TIESortOrder SortOrder() const { return fSortOrder; }
    void SetSortOrder(TIESortOrder Value);
    ///@}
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
    /// The cells in a row.
    int ColCount() const { return fColCount; }
    /// The rows the colors take.
    int RowCount() const;
    /// The whole rows the client area shows, at most RowCount.
    int VisibleRowCount() const;
    /// The horizontal scroll offset: always 0, rows wrap instead.
    int ViewX() const { return 0; }
    ///@{
    /// The vertical scroll offset in pixels: the content row at the client's top.
    int ViewY() const { return fViewY; }
    void SetViewY(int V);
    ///@}
    /// The width of the content, margins included.
    int ExtentX() const { return fExtentX; }
    /// The height of the content, margins included.
    int ExtentY() const { return fExtentY; }
    /// How the scroll bar steps: its line and page sizes.
    TIEScrollBarParams& ScrollBarParams() { return fScrollBarParams; }
    /// The side of a square cell in pixels (22 by default).
    int CellSize() const { return fCellSize; }
    /// Sizes of 2 and below are ignored; the layout runs in every case.
    void SetCellSize(int V);
    /// The space left and right of the grid in pixels (3 by default).
    int HorzMargin() const { return fHorzMargin; }
    /// -1 centers the grid horizontally.
    void SetHorzMargin(int V);
    /// The space above and below the grid in pixels (3 by default).
    int VertMargin() const { return fVertMargin; }
    /// -1 centers the grid vertically.
    void SetVertMargin(int V);
    ///@{
    /// The control's frame (bsSingle by default); a change recreates the window.
    TBorderStyle BorderStyle() const { return fBorderStyle; }
    void SetBorderStyle(TBorderStyle V);
    ///@}
    using TCustomControl::Ctl3D;
    /// Stores the value and recreates the window so that the frame follows.
    void SetCtl3D(bool V);

    // Looks and behaviour.

    ///@{
    /// Whether a click selects a cell and the selection is drawn (on by default).
    bool Selectable() const { return fSelectable; }
    void SetSelectable(bool V);
    ///@}
    ///@{
    /// The marker drawn in clTransparent cells (checkers by default).
    TIETransparentStyle TransparentCellStyle() const { return fTransparentStyle; }
    void SetTransparentCellStyle(TIETransparentStyle V);
    ///@}
    ///@{
    /// How the cells are framed (iecsDefault by default).
    TIECellStyle CellStyle() const { return fCellStyle; }
    void SetCellStyle(TIECellStyle V);
    ///@}
    /// The hint text with tokens that each cell fills in (see HintFormat.h).
    const std::string& HintFormat() const { return fHintFormat; }
    /// Takes effect at the next move onto another cell; empty turns hints off.
    void SetHintFormat(const std::string& V);
    ///@{
    /// Whether every mouse button selects, not only the left (off by default).
    bool RightClickSelection() const { return fRightClickSelection; }
    void SetRightClickSelection(bool V);
    ///@}
    ///@{
    /// While the control has the focus, a dotted frame inside the selected
    /// cell (around the control without a selection) shows where the keys
    /// act. Off by default: the palette then paints as it always has.
    bool FocusFrame() const { return fFocusFrame; }
    void SetFocusFrame(bool V);
    ///@}
    /// How far the focus frame lies inside the selected cell's rectangle.
    static constexpr int FocusFrameInset = 4;

    // Events, raised only when assigned; each is followed by its Qt signal.

    /// The selection was set: by a click, a key or the program.
    TNotifyEvent OnSelectedColorChange;
    /// The list of colors was replaced or changed.
    TNotifyEvent OnColorsChange;
    /// Before a cell is painted; may paint it instead of the control.
    TIEPaintCellEvent OnPaintCell;
    /// After a cell is painted; may paint over it.
    TIEPaintCellEvent OnAfterPaintCell;
    /// A cell was clicked; may refuse the selection.
    TIECellClickEvent OnCellClick;
    /// A cell's hint is about to show; may change its text.
    TIEGetHintTextEvent OnGetHintText;

    // The Qt interface: the published properties above in Qt's types, for
    // Qt Designer, uic and the property system. Colors cross as QColor: an
    // invalid QColor is clNone, a fully transparent one clTransparent;
    // system colors are read resolved.

    ///@{
    /// BorderStyle() and SetBorderStyle() in Qt's types.
    ColorWheel::BorderStyle borderStyle() const;
    void setBorderStyle(ColorWheel::BorderStyle style);
    ///@}
    ///@{
    /// Ctl3D() and SetCtl3D() in Qt's types.
    bool ctl3D() const { return Ctl3D(); }
    void setCtl3D(bool on) { SetCtl3D(on); }
    ///@}
    ///@{
    /// CellSize() and SetCellSize() in Qt's types.
    int cellSize() const { return fCellSize; }
    void setCellSize(int size) { SetCellSize(size); }
    ///@}
    ///@{
    /// HorzMargin() and SetHorzMargin() in Qt's types.
    int horzMargin() const { return fHorzMargin; }
    void setHorzMargin(int margin) { SetHorzMargin(margin); }
    ///@}
    ///@{
    /// VertMargin() and SetVertMargin() in Qt's types.
    int vertMargin() const { return fVertMargin; }
    void setVertMargin(int margin) { SetVertMargin(margin); }
    ///@}
    ///@{
    /// CellStyle() and SetCellStyle() in Qt's types.
    ColorWheel::CellStyle cellStyle() const;
    void setCellStyle(ColorWheel::CellStyle style);
    ///@}
    ///@{
    /// TransparentCellStyle() and SetTransparentCellStyle() in Qt's types.
    ColorWheel::TransparentCellStyle transparentCellStyle() const;
    void setTransparentCellStyle(ColorWheel::TransparentCellStyle style);
    ///@}
    ///@{
    /// Selectable() and SetSelectable() in Qt's types.
    bool selectable() const { return fSelectable; }
    void setSelectable(bool on) { SetSelectable(on); }
    ///@}
    ///@{
    /// HintFormat() and SetHintFormat() in Qt's types.
    QString hintFormat() const { return QString::fromStdString(fHintFormat); }
    void setHintFormat(const QString& format) { SetHintFormat(format.toStdString()); }
    ///@}
    ///@{
    /// RightClickSelection() and SetRightClickSelection() in Qt's types.
    bool rightClickSelection() const { return fRightClickSelection; }
    void setRightClickSelection(bool on) { SetRightClickSelection(on); }
    ///@}
    ///@{
    /// MinColors() and SetMinColors() in Qt's types.
    int minColors() const { return fMinColors; }
    void setMinColors(int count) { SetMinColors(count); }
    ///@}
    ///@{
    /// MaxColors() and SetMaxColors() in Qt's types.
    int maxColors() const { return fMaxColors; }
    void setMaxColors(int count) { SetMaxColors(count); }
    ///@}
    ///@{
    /// SortMethod() and SetSortMethod() in Qt's types.
    ColorWheel::SortMethod sortMethod() const;
    void setSortMethod(ColorWheel::SortMethod method);
    ///@}
    ///@{
    /// SortOrder() and SetSortOrder() in Qt's types.
    ColorWheel::SortOrder sortOrder() const;
    void setSortOrder(ColorWheel::SortOrder order);
    ///@}
    ///@{
    /// DefaultColors() and SetDefaultColors() in Qt's types.
    bool defaultColors() const { return fDefaultColors; }
    void setDefaultColors(bool on) { SetDefaultColors(on); }
    ///@}
    ///@{
    /// FocusFrame() and SetFocusFrame() in Qt's types.
    bool focusFrame() const { return fFocusFrame; }
    void setFocusFrame(bool on) { SetFocusFrame(on); }
    ///@}
    ///@{
    /// The Colors text lines, one per color.
    QStringList colors() const;
    void setColors(const QStringList& lines);
    ///@}
    ///@{
    /// SelectedColor() and SetSelectedColor() in Qt's types.
    QColor selectedColor() const;
    void setSelectedColor(const QColor& color);
    ///@}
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
    /// BorderStyle() changed to style.
    void borderStyleChanged(ColorWheel::BorderStyle style);
    /// Ctl3D() changed to on.
    void ctl3DChanged(bool on);
    /// CellSize() changed to size.
    void cellSizeChanged(int size);
    /// HorzMargin() changed to margin.
    void horzMarginChanged(int margin);
    /// VertMargin() changed to margin.
    void vertMarginChanged(int margin);
    /// CellStyle() changed to style.
    void cellStyleChanged(ColorWheel::CellStyle style);
    /// TransparentCellStyle() changed to style.
    void transparentCellStyleChanged(ColorWheel::TransparentCellStyle style);
    /// Selectable() changed to on.
    void selectableChanged(bool on);
    /// HintFormat() changed to format.
    void hintFormatChanged(const QString& format);
    /// RightClickSelection() changed to on.
    void rightClickSelectionChanged(bool on);
    /// MinColors() changed to count.
    void minColorsChanged(int count);
    /// MaxColors() changed to count.
    void maxColorsChanged(int count);
    /// SortMethod() changed to method.
    void sortMethodChanged(ColorWheel::SortMethod method);
    /// SortOrder() changed to order.
    void sortOrderChanged(ColorWheel::SortOrder order);
    /// DefaultColors() changed to on.
    void defaultColorsChanged(bool on);
    /// FocusFrame() changed to on.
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
