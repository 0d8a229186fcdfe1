// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include "ListBoxText_p.h"

#include <QStyle>
#include <QTextLayout>
#include <QWidget>

#include <cmath>

bool LineTextMatchesStyle(const QStyle& Style, const QWidget& Widget) {
    return Style.name() == QLatin1String("fusion") && Widget.layoutDirection() == Qt::LeftToRight;
}

TLineText LayOutLineText(const QString& Text, const QFont& Font, int Width, const QStyle& Style,
                         const QWidget& Widget) {
    // The style keeps a margin beside the text; the lines wrap at word
    // boundaries and stack from the top.
    const int margin = Style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &Widget) + 1;
    const int lineWidth = Width - 2 * margin;
    auto layout = std::make_shared<QTextLayout>(Text, Font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal height = 0;
    qreal widest = 0;
    bool overflows = false;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
        overflows = overflows || line.naturalTextWidth() > lineWidth;
    }
    layout->endLayout();

    TLineText text;
    text.Size = QSize(static_cast<int>(std::ceil(widest)) + 2 * margin,
                      static_cast<int>(std::ceil(height)));
    // The text is centred in the item's height, which it fills.
    text.Left = margin;
    text.Top = (text.Size.height() - qRound(height)) / 2;
    // A word wider than the line, or a line that would not show whole, is
    // shortened by the style.
    const int count = layout->lineCount();
    bool shortened = overflows || Text.isEmpty() || lineWidth <= 0;
    qreal bottom = 0;
    for (int i = 0; i + 1 < count && !shortened; ++i) {
        bottom += layout->lineAt(i).height();
        const qreal next = layout->lineAt(i + 1).height();
        shortened = bottom + layout->lineAt(i).height() > text.Size.height() ||
                    static_cast<int>(bottom + next / 2) + text.Top > text.Size.height() ||
                    bottom + text.Top >= text.Size.height() - 1;
    }
    if (!shortened) text.Layout = std::move(layout);
    return text;
}
