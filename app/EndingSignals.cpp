// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/EndingSignals.h>

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> EndingSignals{SIGHUP, SIGINT, SIGTERM};

// Set before the handler is installed; the handler only reads them.
int gWakeFd = -1;
std::array<struct sigaction, EndingSignals.size()> gEarlier{};
std::array<bool, EndingSignals.size()> gTaken{};

void restoreEarlierHandling() {
    for (std::size_t i = 0; i < EndingSignals.size(); ++i)
        if (gTaken[i]) ::sigaction(EndingSignals[i], &gEarlier[i], nullptr);
}

// Async-signal-safe: sigaction and write only.
void onEndingSignal(int signal) {
    const int savedErrno = errno;
    restoreEarlierHandling();
    const auto number = static_cast<unsigned char>(signal);
    // A full pipe holds a signal to handle already.
    [[maybe_unused]] const ssize_t written = ::write(gWakeFd, &number, 1);
    errno = savedErrno;
}

} // namespace

void HandleEndingSignalsInEventLoop(QObject* Context, std::function<void()> OnEnding) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    gWakeFd = fds[1];
    auto* notifier = new QSocketNotifier(fds[0], QSocketNotifier::Read, Context);
    QObject::connect(notifier, &QSocketNotifier::activated, Context,
                     [notifier, readFd = fds[0], onEnding = std::move(OnEnding)] {
                         unsigned char number = 0;
                         if (::read(readFd, &number, 1) != 1) return;
                         notifier->setEnabled(false);
                         onEnding();
                         // The earlier handling is back: it ends the program.
                         ::raise(number);
                     });
    // Once nothing reads the pipe (the program is ending), the signals end
    // it at once again.
    QObject::connect(notifier, &QObject::destroyed, [] { restoreEarlierHandling(); });

    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    // The user-interface thread's calls go on where the signal met them.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : EndingSignals)
        sigaddset(&action.sa_mask, signal);
    for (std::size_t i = 0; i < EndingSignals.size(); ++i) {
        if (::sigaction(EndingSignals[i], nullptr, &gEarlier[i]) != 0) continue;
        if ((gEarlier[i].sa_flags & SA_SIGINFO) == 0 && gEarlier[i].sa_handler == SIG_IGN) continue;
        gTaken[i] = true;
    }
    for (std::size_t i = 0; i < EndingSignals.size(); ++i)
        if (gTaken[i]) ::sigaction(EndingSignals[i], &action, nullptr);
}
