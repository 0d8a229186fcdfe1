// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TAccessibleChildren: the accessible interfaces of the items of a list
/// control (lines, cells), made on first use and kept, so that each item has
/// one id for as long as the list's own interface lives.

#include <colorwheel/platform/PlatformExport.h>

#include <QAccessible>

#include <functional>
#include <vector>

/// The kept interfaces of a list's items, by index.
class CW_PLATFORM_EXPORT TAccessibleChildren {
public:
    TAccessibleChildren() = default;
    /// Deletes the interfaces made.
    ~TAccessibleChildren();
    TAccessibleChildren(const TAccessibleChildren&) = delete;
    TAccessibleChildren& operator=(const TAccessibleChildren&) = delete;

    /// The interface of item Index, Make(i) making those of Index and of the
    /// items before it that have none yet.
    QAccessibleInterface* At(int Index, const std::function<QAccessibleInterface*(int)>& Make);
    /// The index of Child among the first Count items, or -1.
    int IndexOf(const QAccessibleInterface* Child, int Count) const;

private:
    std::vector<QAccessible::Id> fIds;
};
