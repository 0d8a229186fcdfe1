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

#include <colorwheel/platform/Control.h>
#include <colorwheel/platform/PlatformExport.h>
#include <colorwheel/platform/Strings.h>

#include <QListWidget>

/// A list of text lines of which the user picks one (see the file description).
class CW_PLATFORM_EXPORT TListBox : public QListWidget, public TControl {
    Q_OBJECT
public:
    /// An empty list in AOwner.
    explicit TListBox(QWidget* AOwner = nullptr);

    ///@{
    /// The lines; a change of the list shows at once.
    TStrings& Items() { return fItems; }
    const TStrings& Items() const { return fItems; }
    ///@}
    /// The selected line, or -1. (Qt's current row is only the focus mark.)
    int ItemIndex() const;
    /// Selects line V (-1 for none) without raising OnClick; a value outside
    /// the lines selects none.
    void SetItemIndex(int V);

    /// Raised when the user picks a line, also the line already selected.
    TNotifyEvent OnClick;

signals:
    /// Emitted after OnClick, with the line picked.
    void picked(int ItemIndex);

protected:
    /// Shows Color as the list's background.
    void ColorChanged() override;
    /// \name Mouse
    ///@{

    /// Only the left button works the list: a press picks a line, also the
    /// line already selected; the other buttons are left to the parent.
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    ///@}
    /// Draws the list, then the dotted frame of the current line while focused.
    void paintEvent(QPaintEvent* Event) override;
    /// A line is replaced by another, never toggled off; a press beside the
    /// lines keeps the selection.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& Index,
                                                         const QEvent* Event) const override;

private:
    void ItemsChanged();
    void Click();

    TStringList fItems;
    bool fSettingIndex{false};
};
