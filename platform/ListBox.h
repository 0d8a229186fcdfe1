#pragma once
// TListBox: a single-selection list of text lines. Items is the list's
// TStrings (its OnChange is the list box's own); ItemIndex is the selected
// line or -1. OnClick is raised when the user picks a line, by mouse or
// keyboard, never when code writes ItemIndex.

#include "platform/Control.h"
#include "platform/Strings.h"

#include <QListWidget>

class TListBox : public QListWidget, public TControl {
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

    TNotifyEvent OnClick;

protected:
    void ColorChanged() override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    void ItemsChanged();
    void Click();

    TStringList fItems;
    bool fSettingIndex{false};
};
