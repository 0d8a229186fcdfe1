#include <colorwheel/platform/Application.h>

#include <QtGlobal>

void TApplication::HandleException(TObject* Sender, const std::exception& E) {
    if (OnException)
        OnException(Sender, E);
    else
        qWarning("%s", E.what());
}

TApplication& Application() {
    static TApplication app;
    return app;
}
