// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include "ColorAccessibility_p.h"
#include <colorwheel/controls/ColorAccessibility.h>

#include <colorwheel/color/ColorText.h>
#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/AccessibleChildren.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

// Presents color palettes and color buttons to assistive technology through Qt's accessibility
// interfaces. AttachAccessibility installs factory for the application and connects a control's
// change signal to an accessibility event. Through factory a palette becomes a list that hands out
// a TCellAccessible for each cell, and a button reports its color as text. Cell names come from
// this table, keyed by palette address, which SetPaletteCellNames fills and which drops an entry
// when its palette is destroyed.
QHash<const QObject*, TCellNamer>& namers() {
    static QHash<const QObject*, TCellNamer> table;
    return table;
}

// Joins the namer's word for the cell, or its one-based number when there is no namer or it
// returns an empty string, with the color code: index 2 holding FF8100 gives "Color 3, #FF8100".
// The index must lie within the palette, so text() checks isValid() first.
QString cellName(const TIEColorPalette& palette, int index) {
    const TCellNamer namer = namers().value(&palette);
    const std::string role = namer ? namer(index) : std::string();
    const std::string name = role.empty() ? "Color " + std::to_string(index + 1) : role;
    TIEColorPalette& p = const_cast<TIEColorPalette&>(palette);
    const TRGB shown = p.Palette()[static_cast<std::size_t>(index)];
    return QString::fromStdString(name + ", " + ColorToHTML(RGBRecToColor(shown), false));
}

// One cell of a palette; valid while the palette lives and has the cell.
class TCellAccessible : public QAccessibleInterface {
public:
    TCellAccessible(TIEColorPalette* Palette, int Index) : fPalette(Palette), fIndex(Index) {}

    // A cell interface can outlast its cell: fPalette becomes null when the palette is destroyed,
    // and fIndex falls outside the list when colors are removed.
    bool isValid() const override { return fPalette && fIndex < fPalette->ColorCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return fPalette ? fPalette->window()->windowHandle() : nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text T) const override {
        return T == QAccessible::Name && isValid() ? cellName(*fPalette, fIndex) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        s.selectable = fPalette->Selectable();
        s.focusable = true;
        s.selected = fPalette->SelectedIndex() == fIndex;
        // The keyboard focus belongs to the palette widget; its selected cell stands in for it.
        s.focused = s.selected && fPalette->hasFocus();
        s.invisible = !fPalette->isVisible();
        return s;
    }
    QRect rect() const override {
        if (!isValid()) return {};
        // The cell's rectangle is relative to the client area, while Qt expects screen
        // coordinates, so the origin is added.
        const TRect r = fPalette->ClientCellRect(fIndex);
        const TPoint origin = fPalette->ClientOrigin();
        return {origin.X + r.Left, origin.Y + r.Top, r.Right - r.Left, r.Bottom - r.Top};
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(fPalette.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    QPointer<TIEColorPalette> fPalette;
    int fIndex;
};

// The palette as a list of its cells. The cell interfaces are kept so that
// each cell has one id for as long as the list lives.
class TPaletteAccessible : public QAccessibleWidget {
public:
    explicit TPaletteAccessible(TIEColorPalette* Palette)
        : QAccessibleWidget(Palette, QAccessible::List) {}
    int childCount() const override { return Palette()->ColorCount(); }
    QAccessibleInterface* child(int Index) const override {
        // childAt and focusChild pass their index on unchecked, so a negative one, such as
        // SelectedIndex without a selection, ends here as nullptr.
        if (Index < 0 || Index >= childCount()) return nullptr;
        return fCells.At(Index, [this](int Cell) { return new TCellAccessible(Palette(), Cell); });
    }
    int indexOfChild(const QAccessibleInterface* Child) const override {
        return fCells.IndexOf(Child, childCount());
    }
    QAccessibleInterface* childAt(int X, int Y) const override {
        const TPoint origin = Palette()->ClientOrigin();
        return child(Palette()->IndexAtPos(X - origin.X, Y - origin.Y));
    }
    QAccessibleInterface* focusChild() const override {
        return Palette()->hasFocus() ? child(Palette()->SelectedIndex()) : nullptr;
    }
    QString text(QAccessible::Text T) const override {
        if (T == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QStringLiteral("Color palette");
        return QAccessibleWidget::text(T);
    }

private:
    TIEColorPalette* Palette() const { return static_cast<TIEColorPalette*>(widget()); }

    mutable TAccessibleChildren fCells;
};

class TButtonAccessible : public QAccessibleWidget {
public:
    explicit TButtonAccessible(TIEColorButton* Button)
        : QAccessibleWidget(Button, QAccessible::Button) {
        // Qt reports objects connected to a controlling signal as controlled by this button.
        addControllingSignal(QStringLiteral("colorChanged(QColor)"));
    }
    QString text(QAccessible::Text T) const override {
        const auto* button = static_cast<const TIEColorButton*>(widget());
        if (T == QAccessible::Name && button->accessibleName().isEmpty())
            return QStringLiteral("Color");
        if (T == QAccessible::Description || T == QAccessible::Value)
            return QString::fromStdString(ColorToHTML(button->SelectedColor(), true));
        return QAccessibleWidget::text(T);
    }
};

// The casts also match derived classes. Returning nullptr for other objects lets Qt go on to its
// other factories.
QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* palette = qobject_cast<TIEColorPalette*>(object))
        return new TPaletteAccessible(palette);
    if (auto* button = qobject_cast<TIEColorButton*>(object)) return new TButtonAccessible(button);
    return nullptr;
}

void installAccessibleFactory() {
    // The initializer of a local static runs once, so however many controls attach, the factory is
    // installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

// Tells assistive technology that the palette's selection moved (and the focus
// with it, while the palette has the keyboard focus).
void notifySelection(TIEColorPalette* palette) {
    const int index = palette->SelectedIndex();
    // Without a selected cell there is no child to point the events at, so clearing the selection
    // sends nothing.
    if (index < 0) return;
    QAccessibleEvent selection(palette, QAccessible::Selection);
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
    if (palette->hasFocus()) {
        QAccessibleEvent focus(palette, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace

void SetPaletteCellNames(TIEColorPalette* Palette, TCellNamer Namer) {
    namers().insert(Palette, std::move(Namer));
    // Without this removal a later palette created at the same address would inherit the old
    // names. The lambda uses the pointer just as a key, since the palette is already being
    // destroyed.
    QObject::connect(Palette, &QObject::destroyed, [Palette] { namers().remove(Palette); });
}

void AttachAccessibility(TIEColorPalette& Palette) {
    installAccessibleFactory();
    // With the palette as context object, the connection ends when the palette does.
    QObject::connect(&Palette, &TIEColorPalette::selectedColorChanged, &Palette,
                     [palette = &Palette] { notifySelection(palette); });
}

void AttachAccessibility(TIEColorButton& Button) {
    installAccessibleFactory();
    QObject::connect(&Button, &TIEColorButton::colorChanged, &Button, [button = &Button] {
        // Matches TButtonAccessible::text(), which returns the color as the description.
        QAccessibleEvent changed(button, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    });
}
