// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/ListBox.h>

#include "ListBoxAccessibility_p.h"
#include "ListBoxText_p.h"

#include <colorwheel/platform/QtColor.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextLayout>

#include <algorithm>

TListBox::TListBox(QWidget* AOwner)
    : QAbstractScrollArea(AOwner), TControl(*static_cast<QWidget*>(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MacShowFocusRect);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(1);
    SetColor(clWindow);
    fItems.OnChange = [this](TObject*) { ItemsChanged(); };
    AttachListBoxAccessibility(*this);
}

const TListBoxItem* TListBox::item(int Row) const {
    return Row >= 0 && Row < count() ? &fLines[static_cast<std::size_t>(Row)] : nullptr;
}

QRect TListBox::visualItemRect(const TListBoxItem* Item) const {
    if (!Item) return {};
    EnsureLayout();
    const int top = fLines.empty() ? 0 : fLines[static_cast<std::size_t>(TopLine())].fTop;
    return {0, Item->fTop - top, std::max(Item->fWidth, viewport()->width()), Item->fHeight};
}

int TListBox::rowAt(const QPoint& Pos) const {
    for (int row = 0; row < count(); ++row) {
        const QRect r = visualItemRect(item(row));
        if (r.contains(Pos)) return row;
    }
    return -1;
}

void TListBox::SetItemIndex(int V) {
    if (V >= 0 && V < count()) {
        const int old = fSelected;
        fSelected = V;
        SetCurrent(V);
        UpdateLine(old);
        UpdateLine(V);
    } else if (fSelected >= 0) {
        UpdateLine(fSelected);
        fSelected = -1;
    }
    NotifyListBoxSelection(*this);
}

void TListBox::ItemsChanged() {
    const int keep = fSelected;
    fLines.clear();
    fLines.reserve(fItems.Lines().size());
    for (const std::string& line : fItems.Lines()) {
        TListBoxItem item;
        item.fText = QString::fromStdString(line);
        fLines.push_back(std::move(item));
    }
    fSelected = -1;
    fCurrent = -1;
    fCurrentSet = false;
    fPressed = -1;
    fLayoutWidth = -1;
    // Emptied for a moment, the list has no scroll bar: the new lines are
    // laid out on the whole width first.
    verticalScrollBar()->setRange(0, 0);
    RequestLayout();
    NotifyListBoxLinesChanged(*this);
    SetItemIndex(keep);
    viewport()->update();
}

void TListBox::ColorChanged() {
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(Color()));
    setPalette(p);
    TControl::ColorChanged();
}

void TListBox::Click() {
    if (OnClick) OnClick(this);
    emit picked(ItemIndex());
}

void TListBox::Pick(int Row, bool Always, bool Scroll) {
    if (Row < 0 || Row >= count()) return;
    const bool changed = Row != fSelected;
    fScrollToCurrent = Scroll;
    SetItemIndex(Row);
    fScrollToCurrent = true;
    if (changed || Always) Click();
}

void TListBox::SetCurrent(int Row) {
    fCurrentSet = true;
    if (Row == fCurrent) return;
    const int old = fCurrent;
    fCurrent = Row;
    UpdateLine(old);
    UpdateLine(Row);
    if (fScrollToCurrent) ScrollTo(Row);
    NotifyListBoxFocus(*this);
}

void TListBox::UpdateLine(int Row) {
    // A hidden list paints everything when it shows.
    if (!isVisible()) return;
    if (const TListBoxItem* line = item(Row)) viewport()->update(visualItemRect(line));
}

// ---- Layout ----------------------------------------------------------------

void TListBox::InitViewItemOption(QStyleOptionViewItem& Option) const {
    Option.initFrom(this);
    Option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    if (!hasFocus()) Option.state &= ~QStyle::State_Active;
    Option.font = font();
    const int icon = style()->pixelMetric(QStyle::PM_ListViewIconSize, nullptr, this);
    Option.decorationSize = QSize(icon, icon);
    Option.decorationPosition = QStyleOptionViewItem::Left;
    Option.decorationAlignment = Qt::AlignCenter;
    Option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    Option.textElideMode = Qt::ElideRight;
    Option.showDecorationSelected =
        style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, this);
    Option.features = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDisplay;
    // The lines are plain text, so the locale has no numbers to format in them.
    Option.locale = locale();
    Option.widget = this;
}

void TListBox::LayoutLines(int Width) {
    if (Width == fLayoutWidth) return;
    fLayoutWidth = Width;
    QStyleOptionViewItem option;
    InitViewItemOption(option);
    option.rect = QRect(0, 0, Width, maximumViewportSize().height());
    // Where this code lays the text out as the style does, it keeps the
    // layout for painting; elsewhere the style measures each line.
    const bool ownText = LineTextMatchesStyle(*style(), *this);
    int top = 0;
    for (TListBoxItem& line : fLines) {
        QSize size;
        line.fTextLayout.reset();
        if (ownText) {
            const TLineText text = LayOutLineText(line.fText, font(), Width, *style(), *this);
            size = text.Size;
            line.fTextLayout = text.Layout;
            line.fTextPos = QPoint(text.Left, text.Top);
        } else {
            option.text = line.fText;
            size = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, this);
        }
        line.fTop = top;
        line.fHeight = size.height();
        line.fWidth = size.width();
        top += size.height();
    }
}

int TListBox::ContentsHeight() const {
    return fLines.empty() ? 0 : fLines.back().fTop + fLines.back().fHeight;
}

// How many of the last lines fit in the viewport, at least one; all of them
// and one more when the whole list fits.
int TListBox::PageLines() const {
    const int height = viewport()->height();
    if (fLines.empty() || ContentsHeight() <= height) return count() + 1;
    int room = height;
    int lines = 0;
    for (auto line = fLines.rbegin(); line != fLines.rend(); ++line) {
        room -= line->fHeight;
        if (room < 0) break;
        ++lines;
    }
    return std::max(lines, 1);
}

int TListBox::TopLine() const {
    return std::clamp(verticalScrollBar()->value(), 0, std::max(count() - 1, 0));
}

void TListBox::RequestLayout() {
    fLayoutTimer.start(0, this);
}

// The layout waits for the event loop, so that a run of changes (lines added
// one by one, a resize and the scroll bar it shows) lays the lines out once;
// whatever needs their places first lays them out at once.
void TListBox::EnsureLayout() const {
    if (!fLayoutTimer.isActive()) return;
    auto& self = const_cast<TListBox&>(*this);
    self.fLayoutTimer.stop();
    self.UpdateLayout();
}

void TListBox::UpdateLayout() {
    if (fInLayout) {
        fLayoutAgain = true;
        return;
    }
    fInLayout = true;
    // Showing or hiding the scroll bar changes the width the lines have; a
    // few rounds settle it.
    for (int round = 0; round < 3; ++round) {
        fLayoutAgain = false;
        // The bar shows while its range is not empty, as soon as the scroll
        // area lays its children out.
        QScrollBar& bar = *verticalScrollBar();
        int width = maximumViewportSize().width();
        if (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && bar.maximum() > bar.minimum())
            width -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &bar);
        LayoutLines(width);
        const int page = PageLines();
        bar.setPageStep(page);
        bar.setRange(0, std::max(count() - page, 0));
        if (!fLayoutAgain) break;
    }
    fInLayout = false;
    viewport()->update();
}

// ---- Events ----------------------------------------------------------------

bool TListBox::event(QEvent* Event) {
    if (Event->type() == QEvent::Show) RequestLayout();
    return QAbstractScrollArea::event(Event);
}

bool TListBox::viewportEvent(QEvent* Event) {
    if (Event->type() == QEvent::Resize) RequestLayout();
    return QAbstractScrollArea::viewportEvent(Event);
}

void TListBox::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange) {
        fLayoutWidth = -1;
        RequestLayout();
    }
    QAbstractScrollArea::changeEvent(Event);
}

void TListBox::resizeEvent(QResizeEvent* Event) {
    QAbstractScrollArea::resizeEvent(Event);
    RequestLayout();
}

void TListBox::scrollContentsBy(int, int) {
    viewport()->update();
}

void TListBox::timerEvent(QTimerEvent* Event) {
    if (Event->timerId() == fLayoutTimer.timerId()) {
        EnsureLayout();
        return;
    }
    if (Event->timerId() == fScrollToPressed.timerId()) {
        fScrollToPressed.stop();
        if (fPressed >= 0 && fPressed == fCurrent) ScrollTo(fPressed);
        return;
    }
    QAbstractScrollArea::timerEvent(Event);
}

void TListBox::focusInEvent(QFocusEvent* Event) {
    QAbstractScrollArea::focusInEvent(Event);
    // The keyboard finds a focus mark on the first line.
    if (!fCurrentSet && fCurrent < 0 && count() > 0 && Event->reason() != Qt::MouseFocusReason) {
        fCurrent = 0;
        fCurrentSet = true;
    }
    viewport()->update();
}

void TListBox::focusOutEvent(QFocusEvent* Event) {
    QAbstractScrollArea::focusOutEvent(Event);
    viewport()->update();
}

// ---- Mouse -----------------------------------------------------------------

void TListBox::mousePressEvent(QMouseEvent* Event) {
    // Other buttons do not even move the focus mark.
    if (Event->button() != Qt::LeftButton) {
        Event->ignore();
        return;
    }
    const int row = rowAt(Event->position().toPoint());
    fPressed = row;
    if (row < 0) return; // beside the lines the selection stays
    fCurrentSet = true;
    if (fCurrent != row) {
        // The line stays where it is under the pointer; it scrolls into view
        // once the press is surely no double click.
        const int old = fCurrent;
        fCurrent = row;
        UpdateLine(old);
        UpdateLine(row);
        NotifyListBoxFocus(*this);
    }
    // A click on the line that is already selected is a pick as well.
    Pick(row, true);
    fScrollToPressed.start(QApplication::doubleClickInterval() + 100, this);
}

void TListBox::mouseMoveEvent(QMouseEvent* Event) {
    if (Event->buttons() & ~Qt::LeftButton) {
        Event->ignore();
        return;
    }
    if (!(Event->buttons() & Qt::LeftButton)) return;
    // Dragging picks each line the pointer crosses.
    const int row = rowAt(Event->position().toPoint());
    if (row < 0) return;
    Pick(row, false, false);
}

void TListBox::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) Event->ignore();
}

void TListBox::mouseDoubleClickEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) {
        Event->ignore();
        return;
    }
    // The second press of a double click on the pressed line picks nothing more.
    const int row = rowAt(Event->position().toPoint());
    if (row < 0 || row != fPressed) mousePressEvent(Event);
}

// ---- Painting --------------------------------------------------------------

// Draws a line as the style draws an item-view item: the panel, then the text
// laid out once; the style draws lines whose text it shortens, and the
// current line with its focus frame, itself.
void TListBox::DrawLine(QPainter& Painter, QStyleOptionViewItem& Option, const TListBoxItem& Line) {
    if (!Line.fTextLayout || (Option.state & QStyle::State_HasFocus) ||
        Option.rect.width() != fLayoutWidth) {
        style()->drawControl(QStyle::CE_ItemViewItem, &Option, &Painter, this);
        return;
    }
    Painter.save();
    Painter.setClipRect(Option.rect);
    style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &Option, &Painter, this);
    QPalette::ColorGroup group =
        Option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(Option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    Painter.setPen(Option.palette.color(
        group, Option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    Line.fTextLayout->draw(&Painter, Option.rect.topLeft() + Line.fTextPos);
    Painter.restore();
}

void TListBox::paintEvent(QPaintEvent* Event) {
    EnsureLayout();
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    InitViewItemOption(option);
    const QStyle::State state = option.state;
    const bool focus = hasFocus() && fCurrent >= 0;
    const int width = viewport()->width();
    for (int row = TopLine(); row < count(); ++row) {
        const TListBoxItem& line = fLines[static_cast<std::size_t>(row)];
        QRect rect = visualItemRect(&line);
        if (rect.top() > Event->rect().bottom()) break;
        if (!rect.intersects(Event->rect())) continue;
        rect.setWidth(std::min(width, rect.width()));
        option.rect = rect;
        option.text = line.fText;
        option.state = state;
        if (row == fSelected) option.state |= QStyle::State_Selected;
        if (state & QStyle::State_Enabled) option.palette.setCurrentColorGroup(QPalette::Normal);
        if (focus && row == fCurrent) option.state |= QStyle::State_HasFocus;
        DrawLine(painter, option, line);
    }
    if (!focus) return;
    painter.setPen(
        QPen(palette().color(fCurrent == fSelected ? QPalette::HighlightedText : QPalette::Text), 1,
             Qt::DotLine));
    painter.drawRect(visualItemRect(item(fCurrent)).adjusted(1, 1, -2, -2));
}
