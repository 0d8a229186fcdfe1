// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TForm: a top-level window. Its children are placed by Align and Anchors
/// inside the Padding; it fills itself with Color (clBtnFace), carries the
/// default font "Tahoma" at 13 pixels with clWindowText for every control on
/// it, and centres itself on its screen when first shown.

#include <colorwheel/platform/Control.h>
#include <colorwheel/platform/CustomPanel.h>
#include <colorwheel/platform/PlatformExport.h>

#include <QWidget>

#include <string>

/// A top-level window of the toolkit (see the file description).
class CW_PLATFORM_EXPORT TForm : public QWidget, public TControl {
    Q_OBJECT
public:
    /// A window; with AOwner, a window of its own over AOwner.
    explicit TForm(QWidget* AOwner = nullptr);

    ///@{
    /// The window title.
    std::string Caption() const { return windowTitle().toStdString(); }
    void SetCaption(const std::string& V);
    ///@}
    ///@{
    /// The client area is the whole widget: a window frame is the desktop's.
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void SetClientWidth(int V) { resize(V, height()); }
    void SetClientHeight(int V) { resize(width(), V); }
    ///@}
    ///@{
    /// The space kept free inside the window by aligned controls (none by default).
    const TPadding& Padding() const { return fPadding; }
    void SetPadding(const TPadding& V);
    ///@}

    /// Raised by DoCreate, once the window's controls exist.
    TNotifyEvent OnCreate;

protected:
    /// Raises OnCreate; a window class calls it at the end of its construction.
    void DoCreate();
    /// Fills the window with Color.
    void paintEvent(QPaintEvent* Event) override;
    /// Centres the window on its screen the first time it shows.
    void showEvent(QShowEvent* Event) override;

private:
    TPadding fPadding;
    bool fCentred{false};
};
