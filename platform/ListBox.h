// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TListBox: a single-selection list of text lines. Items is the list's
/// TStrings (its OnChange is the list box's own); ItemIndex is the selected
/// line or -1. The user picks a line with the left mouse button or the
/// keyboard; other buttons select nothing, and once a line is selected the
/// user cannot empty the selection (Ctrl+click and Ctrl+Space on the selected
/// line keep it). Each pick raises OnClick, then emits picked(); writing
/// ItemIndex in code raises neither. While it has the focus, a dotted frame
/// inside the current line shows it, whatever the style draws.
///
/// The lines wrap at word boundaries and are drawn by the style as item-view
/// items; their heights are measured once for each width of the list. The
/// scroll bar moves by whole lines.

#include <colorwheel/platform/Control.h>
#include <colorwheel/platform/PlatformExport.h>
#include <colorwheel/platform/Strings.h>

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

class QStyleOptionViewItem;
class QTextLayout;

/// One line of a TListBox, with its place in the list's contents.
class CW_PLATFORM_EXPORT TListBoxItem {
public:
    /// The line's text.
    QString text() const { return fText; }

private:
    friend class TListBox;
    QString fText;
    int fTop{0};
    int fHeight{0};
    int fWidth{0}; ///< What the style needs, which may exceed the list.
    /// The text laid out for drawing, or null where the style draws it.
    std::shared_ptr<QTextLayout> fTextLayout;
    QPoint fTextPos; ///< Where fTextLayout starts in the line.
};

/// A list of text lines of which the user picks one (see the file description).
class CW_PLATFORM_EXPORT TListBox : public QAbstractScrollArea, public TControl {
    Q_OBJECT
public:
    /// An empty list in AOwner.
    explicit TListBox(QWidget* AOwner = nullptr);

    ///@{
    /// The lines; a change of the list shows at once.
    TStrings& Items() { return fItems; }
    const TStrings& Items() const { return fItems; }
    ///@}
    /// The selected line, or -1. (The current line is only the focus mark.)
    int ItemIndex() const { return fSelected; }
    /// Selects line V (-1 for none) without raising OnClick; a value outside
    /// the lines selects none.
    void SetItemIndex(int V);

    /// Raised when the user picks a line, also the line already selected.
    TNotifyEvent OnClick;

    /// \name Lines as an item view shows them
    ///@{
    /// The number of lines.
    int count() const { return static_cast<int>(fLines.size()); }
    /// Line Row, or nullptr; valid until the lines change.
    const TListBoxItem* item(int Row) const;
    /// The line with the focus mark, or -1.
    int currentRow() const { return fCurrent; }
    /// Where Item lies in the viewport (it may lie outside it).
    QRect visualItemRect(const TListBoxItem* Item) const;
    /// The line at Pos of the viewport, or -1.
    int rowAt(const QPoint& Pos) const;
    ///@}

signals:
    /// Emitted after OnClick, with the line picked.
    void picked(int ItemIndex);

protected:
    /// Shows Color as the list's background.
    void ColorChanged() override;
    /// \name Layout
    ///@{

    /// A show, a resize and a change of font or style lay the lines out
    /// again; the scroll bar shows the top line.
    bool event(QEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void scrollContentsBy(int Dx, int Dy) override;
    void timerEvent(QTimerEvent* Event) override;
    ///@}
    /// \name Focus
    ///@{

    /// The focus shows as the current line's frame; a first focus from the
    /// keyboard puts the focus mark on the first line.
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    ///@}
    /// \name Mouse
    ///@{

    /// Only the left button works the list: a press picks a line, also the
    /// line already selected; the other buttons are left to the parent.
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    ///@}
    /// The arrows, Home, End and the page keys pick a line; a typed letter
    /// picks the next line that starts with what was typed.
    void keyPressEvent(QKeyEvent* Event) override;
    /// Draws the lines, then the dotted frame of the current line while focused.
    void paintEvent(QPaintEvent* Event) override;

private:
    friend class TListBoxLineAccessible;

    void ItemsChanged();
    void Click();
    /// Measures the lines for the viewport's width and sets the scroll bar.
    void UpdateLayout();
    void RequestLayout();
    void EnsureLayout() const;
    void LayoutLines(int Width);
    int ContentsHeight() const;
    int TopLine() const;
    int PageLines() const;
    void InitViewItemOption(QStyleOptionViewItem& Option) const;
    void DrawLine(QPainter& Painter, QStyleOptionViewItem& Option, const TListBoxItem& Line);
    /// Makes Row current and selected, as the user does (OnClick if the
    /// selection changes, or always when Always), and scrolls it into view
    /// unless the mouse is dragging over the lines.
    void Pick(int Row, bool Always = false, bool Scroll = true);
    void SetCurrent(int Row);
    void ScrollTo(int Row);
    int PageMove(int Row, bool Down) const;
    void Search(const QString& Text);
    void UpdateLine(int Row);

    TStringList fItems;
    std::vector<TListBoxItem> fLines;
    int fLayoutWidth{-1};
    int fSelected{-1};
    int fCurrent{-1};
    bool fCurrentSet{false};
    int fPressed{-1};
    bool fInLayout{false};
    bool fLayoutAgain{false};
    bool fScrollToCurrent{true};
    QString fSearchText;
    QElapsedTimer fSearchTime;
    QBasicTimer fScrollToPressed;
    QBasicTimer fLayoutTimer;
};
