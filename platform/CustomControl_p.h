// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The state behind TCustomControl, shared by its sources: the control itself
// (CustomControl.cpp), the non-client frame (CustomControlFrame.cpp), the
// scroll-bar facade (CustomControlScrollBar.cpp) and the translation of Qt's
// events into the toolkit's messages (CustomControlEvents.cpp).

#include <colorwheel/platform/Application.h>
#include <colorwheel/platform/CustomControl.h>

#include <QImage>
#include <QScrollBar>
#include <QSet>

#include <cmath>
#include <exception>
#include <memory>
#include <utility>

class QPainter;
class QKeyEvent;

struct TCustomControl::Private {
    // Watches the scroll bar child: its wheel turns go to the control, as a
    // window's own bar sends them to the window, and the mouse over the bar
    // is outside the client area.
    class ScrollBarFilter : public QObject {
    public:
        explicit ScrollBarFilter(Private& D) : fD(D) {}
        bool eventFilter(QObject* Watched, QEvent* Event) override;

    private:
        Private& fD;
    };

    // Watches the application while the mouse is inside: a popup or a modal
    // window that opens takes the mouse without a leave event reaching the
    // control, so the control is told that the mouse has left. A real move
    // over it afterwards brings it back.
    class GrabFilter : public QObject {
    public:
        explicit GrabFilter(Private& D) : fD(D) {}
        bool eventFilter(QObject* Watched, QEvent* Event) override;

    private:
        Private& fD;
    };

    explicit Private(TCustomControl& Q);
    /// Creates the hidden bar child and connects its actions to WMVScroll.
    void createScrollBar();

    TCustomControl& q;
    ScrollBarFilter filter{*this};
    GrabFilter grabFilter{*this};
    QScrollBar* vbar{nullptr};
    TScrollInfo scrollInfo;
    bool scrollBarShown{false};
    bool settingScrollInfo{false};
    // The window styles read from CreateParams when the window was created.
    unsigned style{0};
    unsigned exStyle{0};
    QImage image; // client-sized backing image of the paint passes
    TCanvas* canvas{nullptr};
    std::unique_ptr<TCanvas> idleCanvas;
    bool mouseInside{false};
    bool captured{false};
    bool clickPending{false};
    bool entered{false};
    bool keyLeftToDialog{false};
    bool tabInEvent{false};
    // Keys pressed while the control had the focus, so that a release can be
    // told from one whose press went elsewhere.
    QSet<int> keysDown;
    int wheelAccumulator{0};
    QMetaObject::Connection focusConnection;

    /// The window styles in effect: read at creation, or what CreateParams
    /// says before the window exists.
    std::pair<unsigned, unsigned> currentStyles() const {
        if (q.fHandleAllocated) return {style, exStyle};
        TCreateParams p;
        const_cast<TCustomControl&>(q).CreateParams(p);
        return {p.Style, p.ExStyle};
    }
    /// Width of the frame around the client area and the scroll bar.
    int currentFrame() const {
        const auto [s, ex] = currentStyles();
        return ((s & WS_BORDER) ? GetSystemMetrics(SM_CXBORDER) : 0) +
               ((ex & WS_EX_CLIENTEDGE) ? GetSystemMetrics(SM_CXEDGE) : 0);
    }
    void readCreateParams();
    void layoutScrollBar();
    TPoint toClient(const QPointF& P) const {
        const int f = currentFrame();
        return {static_cast<int>(std::floor(P.x())) - f, static_cast<int>(std::floor(P.y())) - f};
    }
    bool inClient(TPoint P) const {
        return P.X >= 0 && P.Y >= 0 && P.X < q.ClientWidth() && P.Y < q.ClientHeight();
    }
    void setMouseInside(bool Inside);
    void paintFrame(QPainter& P) const;
    void paintPass(const TRect& Clip);
    void scrollAction(int Action);
    /// Puts the bar back at the position the control set last.
    void restoreScrollPos() {
        settingScrollInfo = true;
        vbar->setValue(scrollInfo.Pos);
        settingScrollInfo = false;
    }
    void sendScroll(int Code, int Pos);
    /// Runs CNKeyDown; false when the key was left to the dialog and focus chain.
    bool keyDown(QKeyEvent* E);

    /// Runs F; an error raised inside goes to the application object, since
    /// it must not unwind through Qt's event delivery.
    template <class F> bool guard(F&& f) {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            Application().HandleException(&q, e);
        }
        return false;
    }
};
