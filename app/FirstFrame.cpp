// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/FirstFrame.h>

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// Waits for the first paint event of its window; the zero timer then runs
// the work after that pass has been flushed to the display.
class TFirstFrameWatcher : public QObject {
public:
    TFirstFrameWatcher(QWidget& window, std::function<void()> work)
        : QObject(&window), fWork(std::move(work)) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                fWork();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> fWork;
};

} // namespace

void AfterFirstFrame(QWidget& Window, std::function<void()> Work) {
    new TFirstFrameWatcher(Window, std::move(Work));
}
