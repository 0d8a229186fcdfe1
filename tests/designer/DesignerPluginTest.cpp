// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The Qt Designer plugin as Designer loads it, and a form made in Designer
// built by QUiLoader through the plugin. Only Qt is linked here: the
// controls come from the plugin, as in Designer, and are reached through
// Qt's meta-object system.
#include <QFile>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QUiLoader>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <gtest/gtest.h>

#include <QFileInfo>

#include <memory>

namespace {

// Loads the Designer plugin library and checks what it tells Designer and what it builds. Three
// tests go through pluginPath and loadCollection, each with its own QPluginLoader, and then ask
// every widget description for its texts, its XML or a live control. The last test hands the
// plugin's directory to QUiLoader instead and inspects the form that comes out. CW_DESIGNER_PLUGIN
// and CW_DESIGNER_FORM must be defined by the build as string literals, since QStringLiteral
// accepts nothing else. No control header is included, so class names and properties are compared
// by name through the meta-object.
QString pluginPath() {
    return QStringLiteral(CW_DESIGNER_PLUGIN);
}

// Returns null in two cases: the library does not load, or its root object does not implement the
// collection interface. The result belongs to the plugin's root object, so callers must not delete
// it.
QDesignerCustomWidgetCollectionInterface* loadCollection(QPluginLoader& loader) {
    if (!loader.load()) return nullptr;
    return qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
}

// The class and the geometry of the widget that domXml puts on a new form.
struct NewWidget {
    QString className;
    QString objectName;
    // A default QSize is (-1, -1), so a width or height absent from the XML stays -1 and fails the
    // comparison with the expected size.
    QSize size;
};

// Walks the XML token by token and reacts to start elements only, at any depth. If an element
// occurs more than once, the last one wins.
NewWidget readDomXml(const QString& xml) {
    NewWidget widget;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        if (reader.name() == QLatin1String("widget")) {
            widget.className = reader.attributes().value(QLatin1String("class")).toString();
            widget.objectName = reader.attributes().value(QLatin1String("name")).toString();
        } else if (reader.name() == QLatin1String("width")) {
            // readElementText also moves the reader to the closing tag, so the next readNext goes
            // on behind this element. Text that is no number gives 0.
            widget.size.setWidth(reader.readElementText().toInt());
        } else if (reader.name() == QLatin1String("height")) {
            widget.size.setHeight(reader.readElementText().toInt());
        }
    }
    // atEnd is true after a parse error as well, so the loop ends the same way for broken and
    // complete XML; only hasError tells them apart.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return widget;
}

TEST(DesignerPlugin, OffersBothControlsInTheColorWheelGroup) {
    QPluginLoader loader(pluginPath());
    QDesignerCustomWidgetCollectionInterface* collection = loadCollection(loader);
    ASSERT_NE(collection, nullptr) << loader.errorString().toStdString();

    struct Expected {
        const char* name;
        const char* includeFile;
        bool container;
        NewWidget widget;
    };
    // The rows stand in the order in which the collection lists its widgets, because the loop
    // pairs the two by index.
    const Expected expected[] = {
        {"TIEColorPalette",
         "<colorwheel/controls/iexColorPalette.h>",
         false,
         {"TIEColorPalette", "colorPalette", QSize(200, 200)}},
        {"TIEColorButton",
         "<colorwheel/controls/iexColorButton.h>",
         true,
         {"TIEColorButton", "colorButton", QSize(50, 25)}},
    };
    const QList<QDesignerCustomWidgetInterface*> widgets = collection->customWidgets();
    // Stops the test on another count, since the loop reads widgets[0] and widgets[1] unchecked.
    ASSERT_EQ(widgets.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QDesignerCustomWidgetInterface* plugin = widgets[i];
        const Expected& e = expected[i];
        EXPECT_EQ(plugin->name(), e.name);
        EXPECT_EQ(plugin->group(), "Color Wheel") << e.name;
        EXPECT_EQ(plugin->includeFile(), e.includeFile) << e.name;
        EXPECT_FALSE(plugin->toolTip().isEmpty()) << e.name;
        EXPECT_FALSE(plugin->whatsThis().isEmpty()) << e.name;
        EXPECT_EQ(plugin->isContainer(), e.container) << e.name << ": its accepts-controls style";
        EXPECT_FALSE(plugin->icon().isNull()) << e.name;

        const NewWidget widget = readDomXml(plugin->domXml());
        EXPECT_EQ(widget.className, e.widget.className);
        EXPECT_EQ(widget.objectName, e.widget.objectName);
        EXPECT_EQ(widget.size, e.widget.size) << e.name;

        // The form owns the control created on it and deletes it at the end of each pass, so the
        // control needs no delete of its own.
        QWidget form;
        QWidget* control = plugin->createWidget(&form);
        ASSERT_NE(control, nullptr) << e.name;
        EXPECT_STREQ(control->metaObject()->className(), e.name);
        EXPECT_EQ(control->parentWidget(), &form);
    }
}

// Relies on the palette being the first widget of the collection. Cell number 3 * row + column has
// the hue 40 times that number: row 1, column 1 is cell 4, hue 160.
TEST(DesignerPlugin, PaletteIconShowsNineHues) {
    QPluginLoader loader(pluginPath());
    QDesignerCustomWidgetCollectionInterface* collection = loadCollection(loader);
    ASSERT_NE(collection, nullptr) << loader.errorString().toStdString();
    const QImage icon = collection->customWidgets()[0]->icon().pixmap(24, 24).toImage();
    // Cells of 7 in three rows of three, centered: hue 0, 40, ... 320.
    const auto hueAt = [&](int row, int column) {
        // Three cells of 7 take 21 of the 24 pixels, which leaves a margin of 1 at the left and
        // top. Adding 3 and 4 lands well inside the cell: row 0, column 1 is read at (11, 5).
        return icon.pixelColor(1 + 7 * column + 3, 1 + 7 * row + 4).hsvHue();
    };
    EXPECT_NEAR(hueAt(0, 0), 0, 3);
    EXPECT_NEAR(hueAt(0, 1), 40, 3);
    EXPECT_NEAR(hueAt(1, 1), 160, 3);
    EXPECT_NEAR(hueAt(2, 2), 320, 3);
}

TEST(DesignerPlugin, EveryQtPropertyOfTheControlsIsInTheEditor) {
    QPluginLoader loader(pluginPath());
    QDesignerCustomWidgetCollectionInterface* collection = loadCollection(loader);
    ASSERT_NE(collection, nullptr) << loader.errorString().toStdString();
    for (QDesignerCustomWidgetInterface* plugin : collection->customWidgets()) {
        // Created without a parent, so the unique_ptr is the only owner.
        const std::unique_ptr<QWidget> control(plugin->createWidget(nullptr));
        const QMetaObject* meta = control->metaObject();
        // Starting at propertyOffset skips what is inherited, such as QWidget's geometry, and
        // leaves the properties that the control's own class declares.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            EXPECT_TRUE(property.isDesignable()) << property.name();
            // The types Designer's property editor has an editor for.
            const int type = property.metaType().id();
            // An enumeration has a type id of its own, which matches none of the listed ids, so it
            // is asked for separately.
            const bool editable = property.isEnumType() || type == QMetaType::Bool ||
                                  type == QMetaType::Int || type == QMetaType::QColor ||
                                  type == QMetaType::QString || type == QMetaType::QStringList;
            EXPECT_TRUE(editable) << meta->className() << "::" << property.name();
        }
    }
}

TEST(DesignerPlugin, QUiLoaderBuildsAFormMadeInDesigner) {
    QUiLoader loader;
    // Drops the default search directories, so that the two controls can only come from the
    // directory added next.
    loader.clearPluginPaths();
    // QUiLoader searches directories, so it gets the folder of the plugin and not the library
    // file.
    loader.addPluginPath(QFileInfo(pluginPath()).absolutePath());
    EXPECT_TRUE(loader.availableWidgets().contains("TIEColorPalette"));
    EXPECT_TRUE(loader.availableWidgets().contains("TIEColorButton"));

    QFile file(QStringLiteral(CW_DESIGNER_FORM));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Loaded without a parent, the form belongs to the caller; the palette and the button found
    // below are its children and go with it.
    const std::unique_ptr<QWidget> form(loader.load(&file));
    ASSERT_NE(form, nullptr) << loader.errorString().toStdString();

    QWidget* palette = form->findChild<QWidget*>("colorPalette");
    ASSERT_NE(palette, nullptr);
    EXPECT_STREQ(palette->metaObject()->className(), "TIEColorPalette");
    EXPECT_EQ(palette->geometry(), QRect(100, 10, 309, 128));
    EXPECT_EQ(palette->property("cellSize"), 60);
    EXPECT_EQ(palette->property("ctl3D"), true);
    // The enumeration types are unknown here, so the value is compared through its key as text.
    EXPECT_EQ(palette->property("cellStyle").toString(), "FlatGridCells");
    EXPECT_EQ(palette->property("sortMethod").toString(), "SortByHsvHue");
    EXPECT_EQ(palette->property("hintFormat"), "%HTML%");
    EXPECT_EQ(palette->property("colors").toStringList(),
              (QStringList{"clRed", "clDarkorange", "clLime", "clBlue"}));
    // The selection corresponds to clLime, the third entry of the colors above.
    EXPECT_EQ(palette->property("selectedColor").value<QColor>(), QColor(0, 255, 0));
    EXPECT_EQ(palette->property("defaultColors"), false);

    QWidget* button = form->findChild<QWidget*>("colorButton");
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->metaObject()->className(), "TIEColorButton");
    EXPECT_EQ(button->size(), QSize(73, 73));
    EXPECT_EQ(button->property("selectedColor").value<QColor>(), QColor(255, 128, 0));
    EXPECT_EQ(button->property("priorColor").value<QColor>(), QColor(255, 128, 0));
    EXPECT_EQ(button->property("frameColor").value<QColor>(), QColor(0, 0, 128));
    EXPECT_EQ(button->property("enableTransparency"), true);
}

} // namespace
