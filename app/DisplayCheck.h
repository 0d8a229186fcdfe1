// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Whether the program can open a window at all. Qt aborts the process when
// its platform plugin cannot reach a display; this check runs first so that
// the program can say so in one line and exit instead.

#include <string>

struct xcb_connection_t;

/// The check of the display that the window will go to. On X11 it keeps its
/// connection open until Close(), which the program calls once its
/// application has connected: an X server may drop a connection that arrives
/// while it is still closing the one before, as Xvfb often does, and Qt
/// aborts when its own connection is dropped.
class TDisplayCheck {
public:
    /// Platform and Display are Qt's -platform and -display options (empty
    /// when not given); the environment is read as Qt reads it.
    TDisplayCheck(const std::string& Platform, const std::string& Display);
    ~TDisplayCheck();
    TDisplayCheck(const TDisplayCheck&) = delete;
    TDisplayCheck& operator=(const TDisplayCheck&) = delete;

    /// Empty when a window can be shown; otherwise the reason, as one line.
    const std::string& NoDisplayReason() const { return fReason; }
    /// Closes the check's connection.
    void Close();

private:
    std::string fReason;
    xcb_connection_t* fConnection{nullptr};
};
