// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/Screen.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <QWidget>
#include <algorithm>

namespace {

TMonitor toMonitor(const QScreen* screen) {
    if (!screen) return {};
    const QRect g = screen->geometry();
    return {g.left(), g.top(), g.width(), g.height()};
}

QPointer<QWidget>& mainForm() {
    static QPointer<QWidget> form;
    return form;
}

} // namespace

TMonitor MonitorOf(const QWidget& Form) {
    return toMonitor(Form.screen());
}

TMonitor FirstMonitor() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.isEmpty() ? TMonitor{} : toMonitor(screens.first());
}

TMonitor PrimaryScreen() {
    return toMonitor(QGuiApplication::primaryScreen());
}

QWidget* ActiveForm() {
    return QApplication::activeWindow();
}

QWidget* MainForm() {
    return mainForm().data();
}

void SetMainForm(QWidget* Form) {
    mainForm() = Form;
}

TRect WindowRect(const QWidget& Window) {
    const QRect r = Window.frameGeometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

namespace {

// Moves a window so that the top-left corner of its frame is At, from the
// frame that the platform window knows: the widget's own frame geometry
// follows it only at the next move or resize.
void placeFrame(QWidget& window, QPoint at) {
    const QMargins frame = window.windowHandle()->frameMargins();
    const QPoint client = at + QPoint(frame.left(), frame.top());
    if (window.geometry().topLeft() != client) window.setGeometry(QRect(client, window.size()));
}

// Until a window manager has framed a new window, Qt places its client area
// where the frame was meant to go, and some window managers (openbox for a
// dialog with a parent) then put the title bar above that point. A window
// manager shows the window once it has framed and placed it: at its first
// exposure the frame is moved to the point, once. Moves and frames seen
// before that can be passing states of the window manager's work.
class TFramePlacer final : public QObject {
public:
    TFramePlacer(QWidget& Window, QWindow& Handle, QPoint At)
        : QObject(&Window), fWindow(Window), fHandle(&Handle), fAt(At) {
        Window.installEventFilter(this);
        Handle.installEventFilter(this);
    }
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (fDone) return false;
        if (Watched == fHandle && Event->type() == QEvent::Expose && fHandle->isExposed()) {
            fDone = true;
            if (fWindow.windowHandle() == fHandle) placeFrame(fWindow, fAt);
            deleteLater();
        } else if (Watched == &fWindow && Event->type() == QEvent::Hide) {
            fDone = true;
            deleteLater();
        }
        return false;
    }

private:
    QWidget& fWindow;
    QPointer<QWindow> fHandle;
    QPoint fAt;
    bool fDone{false};
};

} // namespace

void MoveWindow(QWidget& Window, int X, int Y) {
    // A check left from an earlier move must not undo this one.
    for (QObject* child : Window.children())
        if (auto* placer = dynamic_cast<TFramePlacer*>(child)) delete placer;
    QWindow* handle = Window.windowHandle();
    if (handle && handle->isExposed()) {
        placeFrame(Window, {X, Y});
        return;
    }
    // Not on screen yet: the client area goes to the point for now, the
    // frame once the window manager has framed the window.
    Window.move(X, Y);
    if (handle) new TFramePlacer(Window, *handle, {X, Y});
}

namespace {

// The frame the window manager puts around Window: its own once known, else
// that of another framed window of the program, else none.
QMargins frameMargins(const QWidget& window) {
    if (const QWindow* handle = window.windowHandle()) {
        const QMargins own = handle->frameMargins();
        if (!own.isNull()) return own;
    }
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && other->windowHandle() &&
            other->windowType() != Qt::Popup && other->windowType() != Qt::ToolTip)
            if (const QMargins m = other->windowHandle()->frameMargins(); !m.isNull()) return m;
    return {};
}

} // namespace

void FitOnScreen(QWidget& Window) {
    const QScreen* screen = Window.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameMargins(Window);
    const QSize room(area.width() - frame.left() - frame.right(),
                     area.height() - frame.top() - frame.bottom());
    const QSize size = Window.size().boundedTo(room).expandedTo(Window.minimumSize());
    if (size != Window.size()) Window.resize(size);
    // The frame as it is, or as it will be around the client area.
    QRect outer = Window.frameGeometry();
    if (outer == Window.geometry()) outer = outer.marginsAdded(frame);
    const QPoint before = outer.topLeft();
    if (outer.right() > area.right()) outer.moveRight(area.right());
    if (outer.bottom() > area.bottom()) outer.moveBottom(area.bottom());
    if (outer.left() < area.left()) outer.moveLeft(area.left());
    if (outer.top() < area.top()) outer.moveTop(area.top());
    if (outer.topLeft() != before) MoveWindow(Window, outer.x(), outer.y());
}

namespace {

// Fits its window once it has been shown, and again at its first exposure
// after that, which is when the window manager has framed and placed it.
class TScreenKeeper final : public QObject {
public:
    explicit TScreenKeeper(QWidget& Window) : QObject(&Window), fWindow(Window) {
        Window.installEventFilter(this);
    }
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched == &fWindow && Event->type() == QEvent::Show) {
            // After the window's own show handling, which places a dialog
            // over its parent; a move made before would stop that.
            QMetaObject::invokeMethod(
                this, [this] { FitOnScreen(fWindow); }, Qt::QueuedConnection);
            fFramePending = true;
            if (QWindow* handle = fWindow.windowHandle(); handle && handle != fHandle) {
                fHandle = handle;
                handle->installEventFilter(this);
            }
        } else if (Watched == fHandle && Event->type() == QEvent::Expose && fFramePending &&
                   fHandle->isExposed() && fWindow.windowHandle() == fHandle) {
            fFramePending = false;
            FitOnScreen(fWindow);
        }
        return false;
    }

private:
    QWidget& fWindow;
    QPointer<QWindow> fHandle;
    bool fFramePending{false};
};

} // namespace

void KeepOnScreen(QWidget& Window) {
    const QObjectList& children = Window.children();
    if (std::none_of(children.begin(), children.end(),
                     [](const QObject* c) { return dynamic_cast<const TScreenKeeper*>(c); }))
        new TScreenKeeper(Window);
}
