// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The list box's wrapped lines, its drawing, its keys and how assistive
// technology sees it.
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/QtPrinters.h"
#include "tests/platform/ShownControls.h"
#include <colorwheel/platform/ListBox.h>

#include <QAccessible>
#include <QApplication>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QtTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const char* const Lines[] = {
    "All Colors",     "Complementary Colors", "Analogous Colors",     "Split Complementary Colors",
    "Triadic Colors", "Tetradic Colors",      "Less Analogous Colors"};

class ListBoxLines : public ::testing::Test {
protected:
    void SetUp() override { Fill(List); }
    static void Fill(TListBox& L, int Width = 179, int Height = 128) {
        for (const char* line : Lines)
            L.Items().Add(line);
        L.SetBounds(0, 0, Width, Height);
        showAndWait(L);
    }
    void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = {}) {
        QTest::keyClick(&List, Key, Modifiers);
    }
    int Top() const { return List.verticalScrollBar()->value(); }
    // Lets the list lay its lines out and show or hide its scroll bar.
    static void Settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    TListBox List;
};

// The style draws the items itself where the list's own drawing does not
// apply (it does not know this style); both must give the same pixels.
TEST_F(ListBoxLines, LinesLookAsTheStyleDrawsItemViewItems) {
    TListBox styled;
    auto* proxy = new QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    proxy->setParent(&styled);
    styled.setStyle(proxy);
    Fill(styled);
    for (int width : {60, 100, 140, 179, 260}) {
        for (TListBox* l : {&List, &styled}) {
            l->SetBounds(0, 0, width, 128);
            l->SetItemIndex(3);
        }
        Settle();
        for (bool enabled : {true, false}) {
            List.SetEnabled(enabled);
            styled.SetEnabled(enabled);
            EXPECT_EQ(List.grab().toImage(), styled.grab().toImage()) << width << enabled;
            QImage own(List.size() * 2, QImage::Format_RGB32);
            QImage style(own.size(), QImage::Format_RGB32);
            own.setDevicePixelRatio(2.0);
            style.setDevicePixelRatio(2.0);
            List.render(&own);
            styled.render(&style);
            EXPECT_EQ(own, style) << width << enabled;
        }
    }
}

TEST_F(ListBoxLines, NarrowLinesWrapAndTheBarScrollsByWholeLines) {
    const int oneLine = List.visualItemRect(List.item(0)).height();
    EXPECT_FALSE(List.verticalScrollBar()->isVisible());
    for (int row = 0; row < List.count(); ++row)
        EXPECT_EQ(List.visualItemRect(List.item(row)).height(), oneLine) << row;

    List.SetBounds(0, 0, 100, 128);
    Settle();
    ASSERT_TRUE(List.verticalScrollBar()->isVisible());
    const QRect split = List.visualItemRect(List.item(3));
    EXPECT_GE(split.height(), 2 * oneLine); // "Split Complementary Colors"
    for (int row = 1; row < List.count(); ++row)
        EXPECT_EQ(List.visualItemRect(List.item(row)).top(),
                  List.visualItemRect(List.item(row - 1)).bottom() + 1);

    // The bar counts lines: its end shows the last line whole.
    QScrollBar& bar = *List.verticalScrollBar();
    bar.setValue(bar.maximum());
    EXPECT_EQ(List.visualItemRect(List.item(bar.value())).top(), 0);
    EXPECT_LE(List.visualItemRect(List.item(6)).bottom(), List.viewport()->height() - 1);
    EXPECT_EQ(bar.maximum() + bar.pageStep(), List.count());
}

TEST_F(ListBoxLines, KeysMoveThePickAndScrollItIntoView) {
    List.SetBounds(0, 0, 100, 70);
    Settle();
    List.setFocus();
    List.SetItemIndex(0);
    std::vector<int> picks;
    List.OnClick = [&](TObject*) { picks.push_back(List.ItemIndex()); };
    const struct {
        Qt::Key Key;
        int Row;
    } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_End, 6},   {Qt::Key_Up, 5},
                 {Qt::Key_Home, 0}, {Qt::Key_Right, 0}, {Qt::Key_Up, 0}};
    for (const auto& step : steps) {
        Press(step.Key);
        EXPECT_EQ(List.ItemIndex(), step.Row) << step.Key;
        EXPECT_EQ(List.currentRow(), step.Row) << step.Key;
        const QRect line = List.visualItemRect(List.item(step.Row));
        EXPECT_TRUE(line.top() >= 0 && line.bottom() < List.viewport()->height()) << step.Key;
    }
    EXPECT_EQ(picks, (std::vector<int>{1, 6, 5, 0}));

    // A page down goes to the last line that ends within a viewport's height
    // of the start line's top (none when the next line does not), a page up
    // back to the first line that begins within one of its bottom.
    const int page = List.viewport()->height();
    auto contentRect = [&](int Row) {
        return List.visualItemRect(List.item(Row))
            .translated(0, -List.visualItemRect(List.item(0)).top());
    };
    for (int from = 0; from < 3; ++from) {
        List.SetItemIndex(from);
        Press(Qt::Key_PageDown);
        const int down = List.ItemIndex();
        EXPECT_GE(down, from);
        EXPECT_LT(contentRect(down).bottom(), contentRect(from).top() + page);
        if (down + 1 < List.count()) {
            EXPECT_GE(contentRect(down + 1).bottom(), contentRect(from).top() + page);
        }
        Press(Qt::Key_PageUp);
        const int up = List.ItemIndex();
        EXPECT_LE(up, down);
        EXPECT_GT(contentRect(up).top(), contentRect(down).bottom() - page);
        if (up > 0) {
            EXPECT_LE(contentRect(up - 1).top(), contentRect(down).bottom() - page);
        }
    }
}

TEST_F(ListBoxLines, TypedTextPicksTheNextLineStartingWithIt) {
    List.setFocus();
    List.SetItemIndex(0);
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(60000);
    QTest::keyClicks(&List, "sp");
    EXPECT_EQ(List.ItemIndex(), 3); // "Split Complementary Colors"
    QTest::keyClicks(&List, "x");   // "spx" starts no line
    EXPECT_EQ(List.ItemIndex(), 3);
    // After a pause each key starts a new search; the same letter steps on,
    // from the end back to the start.
    QApplication::setKeyboardInputInterval(1);
    const auto type = [&](Qt::Key Key) {
        QTest::qWait(5);
        QTest::keyClick(&List, Key);
        return List.ItemIndex();
    };
    EXPECT_EQ(type(Qt::Key_T), 4);
    EXPECT_EQ(type(Qt::Key_T), 5);
    EXPECT_EQ(type(Qt::Key_T), 4);
    EXPECT_EQ(type(Qt::Key_L), 6);
    EXPECT_EQ(type(Qt::Key_A), 0);
    QApplication::setKeyboardInputInterval(interval);
}

TEST_F(ListBoxLines, DraggingPicksTheLinesThePointerCrosses) {
    std::vector<int> picks;
    List.OnClick = [&](TObject*) { picks.push_back(List.ItemIndex()); };
    const QPoint first = List.visualItemRect(List.item(0)).center();
    const QPoint third = List.visualItemRect(List.item(2)).center();
    QTest::mousePress(List.viewport(), Qt::LeftButton, {}, first);
    for (int y = first.y(); y <= third.y(); y += 3) {
        QMouseEvent move(QEvent::MouseMove, QPointF(first.x(), y),
                         List.viewport()->mapToGlobal(QPointF(first.x(), y)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(List.viewport(), &move);
    }
    QTest::mouseRelease(List.viewport(), Qt::LeftButton, {}, third);
    EXPECT_EQ(picks, (std::vector<int>{0, 1, 2}));
}

TEST_F(ListBoxLines, AssistiveTechnologySeesAListOfItsLines) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&List);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 7);
    QAccessibleInterface* line = list->child(3);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::ListItem);
    EXPECT_EQ(line->text(QAccessible::Name), "Split Complementary Colors");
    EXPECT_EQ(line->parent(), list);
    EXPECT_EQ(list->indexOfChild(line), 3);
    EXPECT_EQ(list->childAt(line->rect().center().x(), line->rect().center().y()), line);
    EXPECT_EQ(line->rect().size(), List.visualItemRect(List.item(3)).size());

    List.setFocus();
    List.SetItemIndex(3);
    EXPECT_TRUE(line->state().selected);
    EXPECT_TRUE(line->state().focused);
    EXPECT_FALSE(list->child(0)->state().selected);
    EXPECT_EQ(list->focusChild(), line);

    // Its action picks the line as the user does, and never empties the list.
    std::vector<int> picks;
    List.OnClick = [&](TObject*) { picks.push_back(List.ItemIndex()); };
    QAccessibleActionInterface* action = list->child(5)->actionInterface();
    ASSERT_NE(action, nullptr);
    action->doAction(QAccessibleActionInterface::toggleAction());
    action->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(List.ItemIndex(), 5);
    EXPECT_EQ(picks, (std::vector<int>{5}));

    // As a table it has one column; selecting a row picks it, unselecting
    // is refused.
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 7);
    EXPECT_EQ(table->columnCount(), 1);
    EXPECT_EQ(table->cellAt(3, 0), line);
    EXPECT_EQ(line->tableCellInterface()->rowIndex(), 3);
    EXPECT_EQ(table->selectedRows(), QList<int>{5});
    EXPECT_TRUE(table->selectRow(2));
    EXPECT_FALSE(table->unselectRow(2));
    EXPECT_EQ(List.ItemIndex(), 2);
    EXPECT_EQ(picks, (std::vector<int>{5, 2}));
    EXPECT_EQ(list->actionInterface(), nullptr);

    QAccessibleInterface* last = list->child(6);
    List.Items().Delete(6);
    EXPECT_FALSE(last->isValid());
    EXPECT_EQ(list->childCount(), 6);
    EXPECT_EQ(list->child(6), nullptr);
}

} // namespace
