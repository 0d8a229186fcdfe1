// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The text of a TListBox line, laid out once as the Fusion style lays out and
// draws an item-view item's word-wrapped text, so that the list can size its
// lines and draw their text without laying each out again for every paint.

#include <QSize>
#include <QString>

#include <memory>

class QFont;
class QPainter;
class QPointF;
class QStyle;
class QTextLayout;
class QWidget;

struct TLineText {
    /// The size the style gives the item (text plus its side margins).
    QSize Size;
    /// The laid-out text, or null where the style shortens it with an
    /// ellipsis and must draw it itself.
    std::shared_ptr<QTextLayout> Layout;
    /// Where the text starts, from the item's top left.
    int Left{0};
    int Top{0};
};

/// Whether LayOutLineText matches what Style draws for Widget's items.
bool LineTextMatchesStyle(const QStyle& Style, const QWidget& Widget);
/// Text in Font in an item Width pixels wide.
TLineText LayOutLineText(const QString& Text, const QFont& Font, int Width, const QStyle& Style,
                         const QWidget& Widget);
