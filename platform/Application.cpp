// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/Application.h>

#include <colorwheel/color/TerminalText.h>

#include <QtGlobal>

// Hands an error to OnException if that is set and otherwise logs its text as a Qt warning, on the
// shared object that Application creates on its first call.
void TApplication::HandleException(TObject* Sender, const std::exception& E) {
    if (OnException)
        OnException(Sender, E);
    else
        qWarning("%s", cw::terminalText(E.what()).c_str());
}

TApplication& Application() {
    static TApplication app;
    return app;
}
