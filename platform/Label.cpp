// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/Label.h>

#include <colorwheel/platform/QtColor.h>

#include <QPainter>

TLabel::TLabel(QWidget* AOwner) : QLabel(AOwner), TControl(*static_cast<QWidget*>(this)) {
    SetParentColor(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
}

void TLabel::SetCaption(const std::string& V) {
    if (fCaption == V) return;
    fCaption = V;
    setText(QString::fromStdString(V));
}

void TLabel::SetFontStyle(TFontStyles V) {
    if (FontStyle() == V) return;
    // Only the four style attributes become the label's own; the face and
    // the size keep following the parent.
    QFont styled = WithFontStyles(font(), V);
    styled.setResolveMask(QFont::WeightResolved | QFont::StyleResolved | QFont::UnderlineResolved |
                          QFont::StrikeOutResolved);
    setFont(styled);
}

void TLabel::SetTransparent(bool V) {
    if (fTransparent == V) return;
    fTransparent = V;
    update();
}

void TLabel::paintEvent(QPaintEvent* Event) {
    if (!fTransparent) {
        QPainter p(this);
        p.fillRect(rect(), ToQColor(Color()));
    }
    QLabel::paintEvent(Event);
}
