// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// One control of ours in Qt Designer's widget box: its class, header, texts,
// icon and the size a new one gets on a form.

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QSize>

#include <functional>
#include <optional>

/// The edge of a widget box icon.
inline constexpr int IconSize = 24;

struct TControlDescription {
    QString ClassName;
    /// As a program includes it, in angle brackets.
    QString IncludeFile;
    QString ToolTip;
    QString WhatsThis;
    /// The size a new control has on a form.
    QSize Size;
    std::function<QWidget*(QWidget* Parent)> Create;
    /// Gives a control of IconSize x IconSize pixels the look of its icon.
    std::function<void(QWidget& Control)> LookOfIcon;
};

class TControlPlugin final : public QDesignerCustomWidgetInterface {
public:
    explicit TControlPlugin(TControlDescription Description);

    QString name() const override { return fDescription.ClassName; }
    /// "Color Wheel".
    QString group() const override;
    QString toolTip() const override { return fDescription.ToolTip; }
    QString whatsThis() const override { return fDescription.WhatsThis; }
    QString includeFile() const override { return fDescription.IncludeFile; }
    /// The control itself, drawn small.
    QIcon icon() const override;
    /// A control whose style accepts controls takes child widgets on a form.
    bool isContainer() const override;
    QWidget* createWidget(QWidget* Parent) override { return fDescription.Create(Parent); }
    bool isInitialized() const override { return fInitialized; }
    void initialize(QDesignerFormEditorInterface* Core) override;
    QString domXml() const override;

private:
    TControlDescription fDescription;
    bool fInitialized{false};
    mutable std::optional<QIcon> fIcon;
    mutable std::optional<bool> fContainer;
};
