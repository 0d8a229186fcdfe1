// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The ending signals (SIGHUP, SIGINT, SIGTERM: the end of a session without
// a session manager, a closed terminal, Ctrl+C) handed to the user-interface
// thread, which keeps what must not be lost before the program ends.

#include <functional>

class QObject;

/// From now on the first ending signal calls OnEnding in the event loop of
/// Context's thread, then ends the program by that signal through the
/// handling it had before (which removes unfinished saves). A second ending
/// signal that comes before the event loop took the first goes to that
/// handling at once. A signal that is ignored (nohup) stays ignored.
void HandleEndingSignalsInEventLoop(QObject* Context, std::function<void()> OnEnding);
