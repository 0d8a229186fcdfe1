// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TIEColorButton: a small focusable control that shows one color as a filled
/// swatch. A click (any mouse button) or Enter or Space on key-up opens a color
/// dialog just below it and takes the confirmed color; with EnableTransparency
/// on, the same gestures with Shift switch between clNone and the last real
/// color. The dialog is the system color dialog, or the palette dialog when
/// OnGetPalette supplies a palette. The color-dialog helpers are declared in
/// ColorDialogs.h.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/controls/ColorDialogs.h>
#include <colorwheel/controls/ControlsExport.h>
#include <colorwheel/platform/CustomControl.h>
#include <colorwheel/platform/Strings.h>

#include <QColor>
#include <QStringList>

#include <functional>

/// Asks the owner for a palette before a dialog opens: Palette points to a
/// caller-owned run of NumCol entries; leaving it unset or NumCol <= 0 keeps
/// the system color dialog.
using TGetPaletteEvent = std::function<void(TObject* Sender, PRGBROW& Palette, int& NumCol)>;

/// A button that shows a color and lets the user pick another (see the file
/// description).
class CW_CONTROLS_EXPORT TIEColorButton : public TCustomControl {
    Q_OBJECT
    // The published properties in Qt's types, the color last, as a form
    // applies them.
    /// EnableTransparency.
    Q_PROPERTY(bool enableTransparency READ enableTransparency WRITE setEnableTransparency NOTIFY
                   enableTransparencyChanged)
    /// FrameColor; an invalid color is clNone (no frame).
    Q_PROPERTY(QColor frameColor READ frameColor WRITE setFrameColor NOTIFY frameColorChanged)
    /// DisabledColor; an invalid color is clNone (the selected color).
    Q_PROPERTY(
        QColor disabledColor READ disabledColor WRITE setDisabledColor NOTIFY disabledColorChanged)
    /// CustomColors as "ColorA=BBGGRR" lines.
    Q_PROPERTY(
        QStringList customColors READ customColors WRITE setCustomColors NOTIFY customColorsChanged)
    /// PriorColor, read-only.
    Q_PROPERTY(QColor priorColor READ priorColor NOTIFY priorColorChanged)
    /// SelectedColor, the property a form edits; an invalid color is clNone.
    Q_PROPERTY(QColor selectedColor READ selectedColor WRITE setSelectedColor NOTIFY colorChanged
                   USER true)

public:
    /// A 50 x 25 white button with TabStop on.
    explicit TIEColorButton(QWidget* AOwner = nullptr);

    /// The color shown (white by default); clNone while transparent.
    TColor SelectedColor() const { return fSelectedColor; }
    /// Equal value: nothing. Else stores it (and, unless clNone, as PriorColor),
    /// repaints and raises OnChange.
    void SetSelectedColor(TColor Value);
    /// The last selected color that was not clNone.
    TColor PriorColor() const { return fPriorColor; }
    /// Whether Shift with a click or key switches to clNone and back (off by default).
    bool EnableTransparency() const { return fEnableTransparency; }
    /// Turning it off while the color is clNone returns to PriorColor.
    void SetEnableTransparency(bool Value);
    /// The color of the frame around the swatch (cl3DDkShadow by default).
    TColor FrameColor() const { return fFrameColor; }
    /// Stores and repaints, also when unchanged; clNone means no frame.
    void SetFrameColor(TColor Value);
    /// The fill while disabled (clBtnFace by default).
    TColor DisabledColor() const { return fDisabledColor; }
    /// Fill while disabled (clNone: the selected color). No repaint.
    void SetDisabledColor(TColor Value);
    /// The sixteen custom colors of the system color dialog, "ColorA=BBGGRR".
    TStrings& CustomColors() { return fCustomColors; }
    /// The custom colors, read-only.
    const TStrings& CustomColors() const { return fCustomColors; }
    /// Copies the lines of Value.
    void SetCustomColors(const TStrings& Value);

    /// Raised when the color changes; colorChanged follows.
    TNotifyEvent OnChange;
    /// Raised when the user has picked or toggled a color, after OnChange;
    /// colorSelected follows.
    TNotifyEvent OnSelectColor;
    /// Asked for a palette before a dialog opens.
    TGetPaletteEvent OnGetPalette;

    /// The reaction to a click or to Enter/Space: the Shift toggle, or the dialog.
    void HandleClick(TShiftState Shift);
    /// Opens the dialog (below the button unless Centered) and takes the
    /// confirmed color, raising OnChange then OnSelectColor even when the color
    /// is unchanged. Repaints in every case; true when a color was confirmed.
    bool PromptForColor(bool Centered);

    // The Qt interface: the published properties above in Qt's types, for
    // Qt Designer, uic and the property system. Colors cross as QColor: an
    // invalid QColor is clNone, a fully transparent one clTransparent;
    // system colors are read resolved.

    ///@{
    /// EnableTransparency and SetEnableTransparency.
    bool enableTransparency() const { return fEnableTransparency; }
    void setEnableTransparency(bool on) { SetEnableTransparency(on); }
    ///@}
    ///@{
    /// FrameColor and SetFrameColor as QColor.
    QColor frameColor() const;
    void setFrameColor(const QColor& color);
    ///@}
    ///@{
    /// DisabledColor and SetDisabledColor as QColor.
    QColor disabledColor() const;
    void setDisabledColor(const QColor& color);
    ///@}
    ///@{
    /// CustomColors and SetCustomColors as a list of lines.
    QStringList customColors() const;
    void setCustomColors(const QStringList& lines);
    ///@}
    /// PriorColor as QColor.
    QColor priorColor() const;
    ///@{
    /// SelectedColor and SetSelectedColor as QColor.
    QColor selectedColor() const;
    void setSelectedColor(const QColor& color);
    ///@}
    // A TColor goes to the setters of the system's names: QColor would read
    // it as 0xAARRGGBB.
    void setFrameColor(TColor) = delete;
    void setDisabledColor(TColor) = delete;
    void setSelectedColor(TColor) = delete;

signals:
    // Each signal carries the new value. Those of the events follow the
    // event every time it is raised, the others follow each real change.

    /// After OnChange, with SelectedColor.
    void colorChanged(const QColor& color);
    /// After OnSelectColor, with SelectedColor.
    void colorSelected(const QColor& color);
    /// EnableTransparency changed to on.
    void enableTransparencyChanged(bool on);
    /// FrameColor changed to color.
    void frameColorChanged(const QColor& color);
    /// DisabledColor changed to color.
    void disabledColorChanged(const QColor& color);
    /// CustomColors changed to lines.
    void customColorsChanged(const QStringList& lines);
    /// PriorColor changed to color.
    void priorColorChanged(const QColor& color);

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyUp(int& Key, TShiftState Shift) override;
    void CMEnabledChanged() override;
    void CMFocusChanged() override;
    /// A right press has opened the dialog already: the mouse's context
    /// menu would be a second reaction to one press, so it is taken here.
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    void DoChange();
    void DoSelectColor();
    /// Stores a new PriorColor and emits priorColorChanged when it differs.
    void SetPriorColor(TColor Value);

    TStringList fCustomColors;
    TColor fSelectedColor{clWhite};
    TColor fPriorColor{clWhite};
    TColor fDisabledColor{clBtnFace};
    TColor fFrameColor{cl3DDkShadow};
    bool fEnableTransparency{false};
};
