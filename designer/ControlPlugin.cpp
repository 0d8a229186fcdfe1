// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include "ControlPlugin.h"

#include <colorwheel/platform/CustomControl.h>

#include <QPixmap>

#include <memory>
#include <utility>

TControlPlugin::TControlPlugin(TControlDescription Description)
    : fDescription(std::move(Description)) {}

QString TControlPlugin::group() const {
    return QStringLiteral("Color Wheel");
}

QIcon TControlPlugin::icon() const {
    if (!fIcon) {
        // Laid out and painted as on a form: a control lays out once it has
        // a parent.
        QWidget host;
        auto* control = dynamic_cast<TCustomControl*>(fDescription.Create(&host));
        control->SetBounds(0, 0, IconSize, IconSize);
        fDescription.LookOfIcon(*control);
        fIcon = QIcon(QPixmap::fromImage(control->RenderClient()));
    }
    return *fIcon;
}

bool TControlPlugin::isContainer() const {
    if (!fContainer) {
        const std::unique_ptr<QWidget> widget(fDescription.Create(nullptr));
        const auto* control = dynamic_cast<const TControl*>(widget.get());
        fContainer = control && (control->ControlStyle() & csAcceptsControls);
    }
    return *fContainer;
}

void TControlPlugin::initialize(QDesignerFormEditorInterface*) {
    fInitialized = true;
}

QString TControlPlugin::domXml() const {
    // The object name of a new control: "colorPalette1" and so on, as
    // Designer numbers them.
    QString objectName = fDescription.ClassName.mid(3);
    objectName[0] = objectName[0].toLower();
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"%1\" name=\"%2\">\n"
                          "  <property name=\"geometry\">\n"
                          "   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>\n"
                          "  </property>\n"
                          " </widget>\n"
                          "</ui>\n")
        .arg(fDescription.ClassName, objectName)
        .arg(fDescription.Size.width())
        .arg(fDescription.Size.height());
}
