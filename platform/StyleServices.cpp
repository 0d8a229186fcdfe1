// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/StyleServices.h>

#include <colorwheel/platform/Canvas.h>
#include <colorwheel/platform/CustomControl.h>
#include <colorwheel/platform/GlobalSettings.h>
#include <colorwheel/platform/SysColorsQt.h>

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

// Styles keep what they draw in the pixmap cache under the palette's cache
// key, and each widget's resolved palette has a key of its own even when it
// holds the same colors as another's. Drawing with one shared copy of equal
// palettes lets a control reuse what another control drew.
const QPalette& sharedPalette(const QPalette& palette) {
    static QPalette shared;
    if (!(shared == palette)) shared = palette;
    return shared;
}

} // namespace

bool StyleServicesEnabled(const TCustomControl& Control) {
    return IEGlobalSettings().EnableTheming() && Control.style() != nullptr;
}

bool IsThemed(const TCustomControl& Control, TStyleElement Element) {
    return StyleServicesEnabled(Control) && (Control.StyleElements() & Element) != 0;
}

void DrawToolBarElement(TCanvas& Canvas, const TCustomControl& Control, TThemedToolBar Element,
                        const TRect& R) {
    // A flat toolbar button: auto-raised, so that a style may draw nothing
    // for its plain and disabled states.
    QStyle::State state = QStyle::State_AutoRaise;
    switch (Element) {
    case ttbButtonNormal:
        state |= QStyle::State_Enabled | QStyle::State_Raised;
        break;
    case ttbButtonHot:
        state |= QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_MouseOver;
        break;
    case ttbButtonPressed:
        state |= QStyle::State_Enabled | QStyle::State_Sunken | QStyle::State_MouseOver;
        break;
    case ttbButtonDisabled:
        break;
    case ttbButtonChecked:
        state |= QStyle::State_Enabled | QStyle::State_On;
        break;
    case ttbButtonCheckedHot:
        state |= QStyle::State_Enabled | QStyle::State_On | QStyle::State_MouseOver;
        break;
    }
    QStyleOption opt;
    opt.initFrom(&Control);
    opt.palette = sharedPalette(opt.palette);
    opt.state = state;
    opt.rect = QRect(R.Left, R.Top, R.Width(), R.Height());
    opt.direction = Qt::LeftToRight;
    QPainter& p = Canvas.BeginPainter();
    Control.style()->drawPrimitive(QStyle::PE_PanelButtonTool, &opt, &p, &Control);
    Canvas.EndPainter();
}

void DrawParentBackground(TCanvas& Canvas, const TCustomControl& Control) {
    QWidget* parent = Control.parentWidget();
    if (!parent) return;
    // The parent's own background (no children, so not this control) under
    // the client area.
    const TPoint origin = Control.ClientOrigin();
    const QPoint topLeft = parent->mapFromGlobal(QPoint(origin.X, origin.Y));
    const QRegion source(QRect(topLeft, QSize(Control.ClientWidth(), Control.ClientHeight())));
    QPainter& p = Canvas.BeginPainter();
    parent->render(&p, QPoint(0, 0), source, QWidget::DrawWindowBackground);
    Canvas.EndPainter();
}

TColor StyleColor(const TCustomControl& Control, TColor Color, TStyleElement Element) {
    if (!IsThemed(Control, Element)) return Color;
    return PaletteSysColor(QApplication::palette(), Color).value_or(Color);
}
