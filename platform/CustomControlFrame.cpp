// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The non-client frame of TCustomControl: the window styles that decide it,
// its painting around the client area, and the mapping between client,
// widget and screen coordinates.
#include <colorwheel/platform/CustomControl.h>

#include "CustomControl_p.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

void TCustomControl::Private::readCreateParams() {
    TCreateParams p;
    q.CreateParams(p);
    style = p.Style;
    exStyle = p.ExStyle;
    // Without the redraw class styles a size change repaints only what it uncovers.
    q.setAttribute(Qt::WA_StaticContents, (p.WindowClassStyle & (CS_HREDRAW | CS_VREDRAW)) == 0);
}

void TCustomControl::RecreateWnd() {
    if (!fHandleAllocated) return; // the frame is read when the window is created
    CreateWnd();
}

void TCustomControl::CreateParams(TCreateParams& Params) {
    Params = TCreateParams{};
}

void TCustomControl::CreateWnd() {
    d->readCreateParams();
    d->layoutScrollBar();
    update();
}

void TCustomControl::Private::paintFrame(QPainter& P) const {
    QRect r = q.rect();
    auto ring = [&](TColor topLeft, TColor bottomRight) {
        const QColor lt = QColor::fromRgb(TCanvas::PixelOf(topLeft));
        const QColor rb = QColor::fromRgb(TCanvas::PixelOf(bottomRight));
        P.fillRect(QRect(r.left(), r.top(), r.width(), 1), lt);
        P.fillRect(QRect(r.left(), r.top(), 1, r.height()), lt);
        P.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), rb);
        P.fillRect(QRect(r.right(), r.top(), 1, r.height()), rb);
        r.adjust(1, 1, -1, -1);
    };
    const auto [s, ex] = currentStyles();
    if (s & WS_BORDER) ring(clWindowFrame, clWindowFrame);
    if (ex & WS_EX_CLIENTEDGE) {
        TEdgeRing rings[2];
        const int n = EdgeRings(EDGE_SUNKEN, rings);
        for (int i = 0; i < n; ++i)
            ring(rings[i].TopLeft, rings[i].BottomRight);
    }
}

void TCustomControl::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    d->paintFrame(p);
    const int f = d->currentFrame();
    const QRect client(f, f, ClientWidth(), ClientHeight());
    const QRect dirty = e->rect() & client;
    if (dirty.isEmpty()) return;
    const TRect clip{dirty.left() - f, dirty.top() - f, dirty.right() + 1 - f,
                     dirty.bottom() + 1 - f};
    // A pass that fails copies nothing to the screen.
    if (d->guard([&] { d->paintPass(clip); }))
        p.drawImage(dirty.topLeft(), d->image, dirty.translated(-f, -f));
    // The pass painted all that it showed, so the image is not kept for the
    // next one: each control would hold a client-sized image for the whole
    // run (0.18 MB for a palette of the main window).
    if (!d->idleCanvas) d->image = QImage();
}

int TCustomControl::ClientWidth() const {
    const int sb = d->scrollBarShown ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    return std::max(0, width() - 2 * d->currentFrame() - sb);
}

int TCustomControl::ClientHeight() const {
    return std::max(0, height() - 2 * d->currentFrame());
}

TPoint TCustomControl::ClientOrigin() const {
    return ClientToScreen({0, 0});
}

TPoint TCustomControl::ClientToScreen(TPoint P) const {
    const int f = d->currentFrame();
    const QPoint g = mapToGlobal(QPoint(P.X + f, P.Y + f));
    return {g.x(), g.y()};
}

TPoint TCustomControl::ScreenToClient(TPoint P) const {
    const int f = d->currentFrame();
    const QPoint l = mapFromGlobal(QPoint(P.X, P.Y));
    return {l.x() - f, l.y() - f};
}
