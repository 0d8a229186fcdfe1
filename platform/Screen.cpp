#include "platform/Screen.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

TMonitor toMonitor(const QScreen* Screen) {
    if (!Screen) return {};
    const QRect g = Screen->geometry();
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

void MoveWindow(QWidget& Window, int X, int Y) {
    Window.move(X, Y);
}
