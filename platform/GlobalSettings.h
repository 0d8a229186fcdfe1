// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TIEGlobalSettings: the one settings object shared by the whole program. Qt-free.

#include <colorwheel/platform/PlatformExport.h>

#include <string>

/// The settings shared by every control; IEGlobalSettings gives the one object.
class CW_PLATFORM_EXPORT TIEGlobalSettings {
public:
    ///@{
    /// The sixteen custom colors of the system color dialog, "ColorA=BBGGRR"
    /// lines separated by CR LF; reading it while empty gives the default text.
    std::string ColorDialogCustomColors() const;
    void SetColorDialogCustomColors(const std::string& V) { fColorDialogCustomColors = V; }
    ///@}
    ///@{
    /// Allows themed painting and the style color lookup.
    bool EnableTheming() const { return fEnableTheming; }
    void SetEnableTheming(bool V) { fEnableTheming = V; }
    ///@}
    ///@{
    /// Hide time-out of the palette's hints, in milliseconds.
    int CustomHintTimeout() const { return fCustomHintTimeout; }
    void SetCustomHintTimeout(int V) { fCustomHintTimeout = V; }
    ///@}

    /// The text of the default sixteen custom colors, ColorA to ColorP.
    static const std::string& DefaultCustomColors();

private:
    std::string fColorDialogCustomColors;
    bool fEnableTheming{true};
    int fCustomHintTimeout{10000};
};

/// The shared settings object.
CW_PLATFORM_EXPORT TIEGlobalSettings& IEGlobalSettings();
