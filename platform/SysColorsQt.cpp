// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/SysColorsQt.h>

#include <QApplication>
#include <QPalette>

#include <array>

namespace {

struct RoleOf {
    int Index;
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// System color index <- palette role. The 3D colors follow the way Qt's own
// Windows theme builds its palette from the system colors (Light from the
// button highlight, Midlight from the 3D light, Dark from the button shadow,
// Shadow from the dark shadow), so the two directions agree.
constexpr std::array<RoleOf, 23> roles{{
    {0, QPalette::Active, QPalette::Button},           // scroll bar track
    {4, QPalette::Active, QPalette::Window},           // menu
    {5, QPalette::Active, QPalette::Base},             // window
    {6, QPalette::Active, QPalette::Shadow},           // window frame
    {7, QPalette::Active, QPalette::WindowText},       // menu text
    {8, QPalette::Active, QPalette::Text},             // window text
    {10, QPalette::Active, QPalette::Window},          // active border
    {11, QPalette::Active, QPalette::Window},          // inactive border
    {12, QPalette::Active, QPalette::Dark},            // application workspace
    {13, QPalette::Active, QPalette::Highlight},       // highlight
    {14, QPalette::Active, QPalette::HighlightedText}, // highlight text
    {15, QPalette::Active, QPalette::Button},          // button face
    {16, QPalette::Active, QPalette::Dark},            // button shadow
    {17, QPalette::Disabled, QPalette::Text},          // gray text
    {18, QPalette::Active, QPalette::ButtonText},      // button text
    {20, QPalette::Active, QPalette::Light},           // button highlight
    {21, QPalette::Active, QPalette::Shadow},          // 3D dark shadow
    {22, QPalette::Active, QPalette::Midlight},        // 3D light
    {23, QPalette::Active, QPalette::ToolTipText},     // info text
    {24, QPalette::Active, QPalette::ToolTipBase},     // info background
    {26, QPalette::Active, QPalette::Link},            // hot-tracked item
    {29, QPalette::Active, QPalette::Highlight},       // menu highlight
    {30, QPalette::Active, QPalette::Window},          // menu bar
}};

TColor toColor(const QColor& c) {
    return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

class PaletteFollower : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::ApplicationPaletteChange &&
            Watched == QCoreApplication::instance())
            SetSysColors(SysColorsFromPalette(QApplication::palette()));
        return false;
    }
};

} // namespace

std::optional<TColor> PaletteSysColor(const QPalette& Palette, TColor SysColor) {
    if (SysColor >= 0) return std::nullopt;
    const int index = SysColor & 0xFF;
    for (const auto& r : roles)
        if (r.Index == index) return toColor(Palette.color(r.Group, r.Role));
    return std::nullopt;
}

TSysColorTable SysColorsFromPalette(const QPalette& Palette) {
    TSysColorTable table = ClassicSysColors();
    for (const auto& r : roles)
        table[static_cast<std::size_t>(r.Index)] = toColor(Palette.color(r.Group, r.Role));
    return table;
}

void LoadSysColorsFromApplication() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    SetSysColors(SysColorsFromPalette(QApplication::palette()));
    static PaletteFollower* follower = nullptr;
    if (!follower) {
        follower = new PaletteFollower(app);
        app->installEventFilter(follower);
    }
}
