// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/GlobalSettings.h>

// Builds the default color text once and hands it out whenever the stored text is empty, so
// storing an empty string brings the defaults back.
const std::string& TIEGlobalSettings::DefaultCustomColors() {
    static const std::string text = "ColorA=D670DA\r\nColorB=8B3D48\r\nColorC=FF901E\r\n"
                                    "ColorD=ED9564\r\nColorE=EBCE87\r\nColorF=908070\r\n"
                                    "ColorG=4F4F2F\r\nColorH=2F6B55\r\nColorI=008080\r\n"
                                    "ColorJ=7FFF00\r\nColorK=00FC7C\r\nColorL=32CD9A\r\n"
                                    "ColorM=B9DAFF\r\nColorN=00D7FF\r\nColorO=20A5DA\r\n"
                                    "ColorP=1E69D2";
    return text;
}

std::string TIEGlobalSettings::ColorDialogCustomColors() const {
    return fColorDialogCustomColors.empty() ? DefaultCustomColors() : fColorDialogCustomColors;
}

TIEGlobalSettings& IEGlobalSettings() {
    // Constructed on the first call, which C++ makes thread-safe; later reads and writes of the
    // object take no lock.
    static TIEGlobalSettings settings;
    return settings;
}
