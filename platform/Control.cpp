// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/Control.h>

#include <QCoreApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QWidget>

namespace {

// A window hears of its new size at once, shown or not; Qt keeps the resize
// of a hidden widget for its first show, so it is delivered here.
void deliverPendingResize(QWidget& w, QSize old) {
    // Qt sets this flag when it resizes a hidden widget; a visible one has already had its event.
    // A pure move leaves here too, so an older pending event still waits for the show.
    if (!w.testAttribute(Qt::WA_PendingResizeEvent) || w.size() == old) return;
    // Cleared before sending, or the first show would deliver the same resize again.
    w.setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent e(w.size(), old);
    QCoreApplication::sendEvent(&w, &e);
}

} // namespace

TControl::TControl(QWidget& Self) : fSelf(Self) {}

TControl::~TControl() = default;

TControl* TControl::Parent() const {
    // A cross cast from the widget base to the mixin: null without a parent, and also when the
    // parent is a plain Qt widget.
    return dynamic_cast<TControl*>(fSelf.parentWidget());
}

bool TControl::HasParent() const {
    return fSelf.parentWidget() != nullptr;
}

int TControl::Left() const {
    return fSelf.x();
}
int TControl::Top() const {
    return fSelf.y();
}
int TControl::Width() const {
    return fSelf.width();
}
int TControl::Height() const {
    return fSelf.height();
}
void TControl::SetWidth(int V) {
    SetBounds(Left(), Top(), V, Height());
}
void TControl::SetHeight(int V) {
    SetBounds(Left(), Top(), Width(), V);
}
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Must be read before setGeometry() overwrites it; it serves as the event's old size and as
    // the test for a real change.
    const QSize old = fSelf.size();
    fSelf.setGeometry(ALeft, ATop, AWidth, AHeight);
    deliverPendingResize(fSelf, old);
}

void TControl::AlignChanged() {
    fSelf.updateGeometry();
    // updateGeometry() does nothing for an explicitly hidden control, so the parent's layout is
    // also invalidated directly.
    if (QWidget* p = fSelf.parentWidget(); p && p->layout()) p->layout()->invalidate();
}

void TControl::SetAlign(TAlign V) {
    if (V == fAlign) return;
    fAlign = V;
    AlignChanged();
}

void TControl::SetAlignWithMargins(bool V) {
    if (V == fAlignWithMargins) return;
    fAlignWithMargins = V;
    AlignChanged();
}

void TControl::SetMargins(const TMargins& V) {
    if (V == fMargins) return;
    fMargins = V;
    AlignChanged();
}

void TControl::SetAnchors(TAnchors V) {
    if (V == fAnchors) return;
    fAnchors = V;
    AlignChanged();
}

TColor TControl::Color() const {
    // Climbs until an ancestor has its own color. Where the direct parent is not a TControl, the
    // climb ends and the stored fColor is used, even with ParentColor on.
    if (fParentColor)
        if (const TControl* p = Parent()) return p->Color();
    return fColor;
}

void TControl::SetColor(TColor V) {
    // An equal color still goes through while ParentColor is on, because the call must also detach
    // the control from its parent.
    if (V == fColor && !fParentColor) return;
    fColor = V;
    fParentColor = false;
    ColorChanged();
}

void TControl::SetParentColor(bool V) {
    if (V == fParentColor) return;
    // Has to run before the flag changes: Color() consults fParentColor to decide whether to ask
    // the parent.
    if (!V) fColor = Color(); // keeps the color it had from the parent
    fParentColor = V;
    ColorChanged();
}

void TControl::ColorChanged() {
    Invalidate();
    // Recurses down the tree and stops at a child with its own color. Direct children only,
    // matching Parent(), which looks up just one level.
    for (QWidget* child : fSelf.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* c = dynamic_cast<TControl*>(child); c && c->fParentColor) c->ColorChanged();
}

// The control's own switch: a control inside a disabled parent keeps Enabled true.
bool TControl::Enabled() const {
    return !fSelf.testAttribute(Qt::WA_ForceDisabled);
}
void TControl::SetEnabled(bool V) {
    fSelf.setEnabled(V);
}

void TControl::SetHint(const std::string& V) {
    fHint = V;
}

bool TControl::ShowHint() const {
    if (fParentShowHint)
        if (const TControl* p = Parent()) return p->ShowHint();
    return fShowHint;
}

void TControl::SetShowHint(bool V) {
    fShowHint = V;
    fParentShowHint = false;
}

void TControl::SetParentShowHint(bool V) {
    if (V == fParentShowHint) return;
    // Freezes the inherited value while fParentShowHint is still true; afterwards ShowHint() would
    // return the old stored one.
    if (!V) fShowHint = ShowHint();
    fParentShowHint = V;
}

TBiDiMode TControl::BiDiMode() const {
    if (fParentBiDiMode)
        if (const TControl* p = Parent()) return p->BiDiMode();
    return fBiDiMode;
}

void TControl::SetBiDiMode(TBiDiMode V) {
    // Compares with the effective mode, before either field changes. Setting bdRightToLeft on a
    // control that already inherits it only detaches it, without a repaint.
    const bool changed = V != BiDiMode();
    fBiDiMode = V;
    fParentBiDiMode = false;
    if (changed) Invalidate();
}

void TControl::SetParentBiDiMode(bool V) {
    if (V == fParentBiDiMode) return;
    if (!V) fBiDiMode = BiDiMode();
    fParentBiDiMode = V;
    Invalidate();
}

void TControl::Invalidate() {
    fSelf.update();
}
