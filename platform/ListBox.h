#pragma once
// TListBox: a single-selection list of text lines. Items is the list's
// TStrings (its OnChange is the list box's own); ItemIndex is the selected
// line or -1. The user picks a line with the left mouse button or the
// keyboard; other buttons select nothing, and once a line is selected the
// user cannot empty the selection (Ctrl+click and Ctrl+Space on the selected
// line keep it). Each pick raises OnClick, then emits picked(); writing
// ItemIndex in code raises neither. While it has the focus, a dotted frame
// inside the current line shows it, whatever the style draws.

#include <colorwheel/platform/Control.h>
#include <colorwheel/platform/PlatformExport.h>
#include <colorwheel/platform/Strings.h>

#include <QListWidget>

class CW_PLATFORM_EXPORT TListBox : public QListWidget, public TControl {
    Q_OBJECT
public:
    explicit TListBox(QWidget* AOwner = nullptr);

    TStrings& Items() { return fItems; }
    const TStrings& Items() const { return fItems; }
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
    void ColorChanged() override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& Index,
                                                         const QEvent* Event) const override;

private:
    void ItemsChanged();
    void Click();

    TStringList fItems;
    bool fSettingIndex{false};
};
