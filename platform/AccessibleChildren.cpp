// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/AccessibleChildren.h>

// Keeps the Qt registration ids of a list's item interfaces in one vector, where the position is
// the item index: At extends it, IndexOf searches it, and the destructor deletes the interfaces
// through their ids.
TAccessibleChildren::~TAccessibleChildren() {
    for (QAccessible::Id id : fIds)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface*
TAccessibleChildren::At(int Index, const std::function<QAccessibleInterface*(int)>& Make) {
    // Index must not be negative. Gaps fill in order: with two ids kept, At(4) makes items 2, 3
    // and 4.
    while (static_cast<int>(fIds.size()) <= Index)
        fIds.push_back(
            QAccessible::registerAccessibleInterface(Make(static_cast<int>(fIds.size()))));
    return QAccessible::accessibleInterface(fIds[static_cast<std::size_t>(Index)]);
}

int TAccessibleChildren::IndexOf(const QAccessibleInterface* Child, int Count) const {
    // A kept interface whose index has reached Count gives -1.
    for (std::size_t i = 0; i < fIds.size(); ++i)
        if (QAccessible::accessibleInterface(fIds[i]) == Child)
            return static_cast<int>(i) < Count ? static_cast<int>(i) : -1;
    return -1;
}
