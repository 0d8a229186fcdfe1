// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TColorDialog: the system color dialog, a QColorDialog (never the native
/// one) with the toolkit's Color, CustomColors, Tag, show notification and
/// Execute.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/platform/PlatformExport.h>
#include <colorwheel/platform/Strings.h>
#include <colorwheel/platform/TObject.h>

#include <functional>

class QColorDialog;
class QWidget;

/// The system color dialog (QColorDialog) with the toolkit's interface:
/// Color, CustomColors and Tag, a show notification and Execute.
class CW_PLATFORM_EXPORT TColorDialog : public TObject {
public:
    /// A dialog that starts at black with no custom colors.
    TColorDialog();
    ~TColorDialog() override;
    TColorDialog(const TColorDialog&) = delete;
    TColorDialog& operator=(const TColorDialog&) = delete;

    /// The start color before Execute; the chosen plain RGB color after a
    /// confirmation. System colors are resolved when the dialog opens.
    TColor Color() const { return fColor; }
    /// Sets the color the dialog starts at.
    void SetColor(TColor V) { fColor = V; }

    /// The sixteen custom colors as "ColorA=BBGGRR" lines. Loaded into the
    /// dialog when it opens (a slot without a valid line shows white) and
    /// rewritten with all sixteen slots only when the user confirms.
    TStrings& CustomColors() { return fCustomColors; }
    /// The custom colors, read-only.
    const TStrings& CustomColors() const { return fCustomColors; }

    /// A free integer for the owner's use.
    int Tag() const { return fTag; }
    /// Sets Tag.
    void SetTag(int V) { fTag = V; }

    /// Raised once per Execute, when the dialog window exists and before the
    /// user works with it; Window() is valid there.
    TNotifyEvent OnShow;

    /// Runs the dialog modally over the active window; true when the user
    /// confirmed.
    bool Execute();

    /// The dialog window while Execute runs, else nullptr.
    QColorDialog* Window() const { return fWindow; }

    /// Test seam: when set, Execute shows the dialog without a modal loop and
    /// calls this instead; it may work the dialog (its color, its widgets,
    /// the custom colors) and returns true to confirm, false to cancel.
    using TAnswer = std::function<bool(QColorDialog& Dialog)>;
    /// The test answer; empty (the default) for the real modal dialog.
    static TAnswer TestAnswer;

private:
    TColor fColor{clBlack};
    TStringList fCustomColors;
    int fTag{0};
    QColorDialog* fWindow{nullptr};
};
