#include "ColorAccessibility_p.h"
#include <colorwheel/controls/ColorAccessibility.h>

#include <colorwheel/color/ColorText.h>
#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/controls/iexColorPalette.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

QHash<const QObject*, TCellNamer>& Namers() {
    static QHash<const QObject*, TCellNamer> Table;
    return Table;
}

QString CellName(const TIEColorPalette& Palette, int Index) {
    const TCellNamer Namer = Namers().value(&Palette);
    const std::string Role = Namer ? Namer(Index) : std::string();
    const std::string Name = Role.empty() ? "Color " + std::to_string(Index + 1) : Role;
    TIEColorPalette& P = const_cast<TIEColorPalette&>(Palette);
    const TRGB Shown = P.Palette()[static_cast<std::size_t>(Index)];
    return QString::fromStdString(Name + ", " + ColorToHTML(RGBRecToColor(Shown), false));
}

// One cell of a palette; valid while the palette lives and has the cell.
class TCellAccessible : public QAccessibleInterface {
public:
    TCellAccessible(TIEColorPalette* Palette, int Index) : fPalette(Palette), fIndex(Index) {}

    bool isValid() const override { return fPalette && fIndex < fPalette->ColorCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return fPalette ? fPalette->window()->windowHandle() : nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text T) const override {
        return T == QAccessible::Name && isValid() ? CellName(*fPalette, fIndex) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State S;
        if (!isValid()) return S;
        S.selectable = fPalette->Selectable();
        S.focusable = true;
        S.selected = fPalette->SelectedIndex() == fIndex;
        S.focused = S.selected && fPalette->hasFocus();
        S.invisible = !fPalette->isVisible();
        return S;
    }
    QRect rect() const override {
        if (!isValid()) return {};
        const TRect R = fPalette->ClientCellRect(fIndex);
        const TPoint Origin = fPalette->ClientOrigin();
        return {Origin.X + R.Left, Origin.Y + R.Top, R.Right - R.Left, R.Bottom - R.Top};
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
    ~TPaletteAccessible() override {
        for (QAccessible::Id Id : fCells)
            QAccessible::deleteAccessibleInterface(Id);
    }

    int childCount() const override { return Palette()->ColorCount(); }
    QAccessibleInterface* child(int Index) const override {
        if (Index < 0 || Index >= childCount()) return nullptr;
        while (static_cast<int>(fCells.size()) <= Index) {
            auto* Cell = new TCellAccessible(Palette(), static_cast<int>(fCells.size()));
            fCells.push_back(QAccessible::registerAccessibleInterface(Cell));
        }
        return QAccessible::accessibleInterface(fCells[static_cast<std::size_t>(Index)]);
    }
    int indexOfChild(const QAccessibleInterface* Child) const override {
        for (std::size_t i = 0; i < fCells.size(); ++i)
            if (QAccessible::accessibleInterface(fCells[i]) == Child)
                return static_cast<int>(i) < childCount() ? static_cast<int>(i) : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int X, int Y) const override {
        const TPoint Origin = Palette()->ClientOrigin();
        return child(Palette()->IndexAtPos(X - Origin.X, Y - Origin.Y));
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

    mutable std::vector<QAccessible::Id> fCells;
};

class TButtonAccessible : public QAccessibleWidget {
public:
    explicit TButtonAccessible(TIEColorButton* Button)
        : QAccessibleWidget(Button, QAccessible::Button) {
        addControllingSignal(QStringLiteral("colorChanged(QColor)"));
    }
    QString text(QAccessible::Text T) const override {
        const auto* Button = static_cast<const TIEColorButton*>(widget());
        if (T == QAccessible::Name && Button->accessibleName().isEmpty())
            return QStringLiteral("Color");
        if (T == QAccessible::Description || T == QAccessible::Value)
            return QString::fromStdString(ColorToHTML(Button->SelectedColor(), true));
        return QAccessibleWidget::text(T);
    }
};

QAccessibleInterface* Factory(const QString&, QObject* Object) {
    if (auto* Palette = qobject_cast<TIEColorPalette*>(Object))
        return new TPaletteAccessible(Palette);
    if (auto* Button = qobject_cast<TIEColorButton*>(Object)) return new TButtonAccessible(Button);
    return nullptr;
}

void InstallFactory() {
    static const bool Installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)Installed;
}

// Tells assistive technology that Palette's selection moved (and the focus
// with it, while the palette has the keyboard focus).
void NotifySelection(TIEColorPalette* Palette) {
    const int Index = Palette->SelectedIndex();
    if (Index < 0) return;
    QAccessibleEvent Selection(Palette, QAccessible::Selection);
    Selection.setChild(Index);
    QAccessible::updateAccessibility(&Selection);
    if (Palette->hasFocus()) {
        QAccessibleEvent Focus(Palette, QAccessible::Focus);
        Focus.setChild(Index);
        QAccessible::updateAccessibility(&Focus);
    }
}

} // namespace

void SetPaletteCellNames(TIEColorPalette* Palette, TCellNamer Namer) {
    Namers().insert(Palette, std::move(Namer));
    QObject::connect(Palette, &QObject::destroyed, [Palette] { Namers().remove(Palette); });
}

void AttachAccessibility(TIEColorPalette& Palette) {
    InstallFactory();
    QObject::connect(&Palette, &TIEColorPalette::selectedColorChanged, &Palette,
                     [palette = &Palette] { NotifySelection(palette); });
}

void AttachAccessibility(TIEColorButton& Button) {
    InstallFactory();
    QObject::connect(&Button, &TIEColorButton::colorChanged, &Button, [button = &Button] {
        QAccessibleEvent changed(button, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    });
}
