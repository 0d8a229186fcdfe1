// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TStringList: lines, CR LF text, name=value access and one change
// notification per change or per update block.
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/platform/Strings.h>

#include <gtest/gtest.h>

namespace {

// Wraps a list whose OnChange counts notifications and remembers the sender, so tests can check
// the contents and the number of notifications together. The handler captures this, so an instance
// has to stay where it was built. Tests that care only about contents use a plain TStringList.
struct CountingList {
    TStringList list;
    int changes{0};
    TObject* sender{nullptr};
    CountingList() {
        list.OnChange = [this](TObject* s) {
            ++changes;
            sender = s;
        };
    }
};

TEST(StringList, EachChangeNotifiesOnceWithTheListAsSender) {
    CountingList c;
    EXPECT_EQ(c.list.Add("a"), 0);
    EXPECT_EQ(c.list.Add("b"), 1);
    // The list goes from a, b to z, a, b, then Put makes it z, A, b and Delete(2) leaves z, A:
    // five calls, five notifications.
    c.list.Insert(0, "z");
    c.list.Put(1, "A");
    c.list.Delete(2);
    EXPECT_EQ(c.changes, 5);
    EXPECT_EQ(c.sender, &c.list);
    EXPECT_EQ(c.list.Lines(), (std::vector<std::string>{"z", "A"}));
}

TEST(StringList, UpdateBlockNotifiesOnceAtTheEndAndOnlyWhenSomethingChanged) {
    CountingList c;
    c.list.BeginUpdate();
    c.list.BeginUpdate();
    c.list.Add("a");
    c.list.Add("b");
    c.list.EndUpdate();
    EXPECT_EQ(c.changes, 0) << "nested block still open";
    c.list.EndUpdate();
    EXPECT_EQ(c.changes, 1);

    c.list.BeginUpdate();
    c.list.EndUpdate();
    EXPECT_EQ(c.changes, 1) << "an empty block is no change";
    c.list.EndUpdate(); // unbalanced: ignored
    // Had the extra EndUpdate pushed the nesting count below zero, this Add could miss its own
    // notification.
    c.list.Add("c");
    EXPECT_EQ(c.changes, 2);
}

TEST(StringList, ClearOfAnEmptyListIsNoChange) {
    CountingList c;
    c.list.Clear();
    EXPECT_EQ(c.changes, 0);
    c.list.Add("x");
    c.list.Clear();
    // One for the Add and one for clearing a list that now has a line.
    EXPECT_EQ(c.changes, 2);
    EXPECT_EQ(c.list.Count(), 0);
}

TEST(StringList, AssignCopiesAsOneChange) {
    TStringList source;
    source.SetText("one\r\ntwo\r\nthree");
    CountingList c;
    c.list.Add("old");
    // Drops the notification from adding "old", so the count below belongs to Assign alone.
    c.changes = 0;
    c.list.Assign(source);
    EXPECT_EQ(c.changes, 1);
    EXPECT_EQ(c.list.Lines(), source.Lines());
}

TEST(StringList, TextJoinsWithCrLfAfterEveryLine) {
    TStringList l;
    EXPECT_EQ(l.Text(), "");
    l.Add("ColorA=D670DA");
    l.Add("");
    l.Add("x");
    // The last line gets a break too, and an empty line is just its break. An empty list therefore
    // differs from a list with one empty line.
    EXPECT_EQ(l.Text(), "ColorA=D670DA\r\n\r\nx\r\n");
}

TEST(StringList, SetTextSplitsAtEveryLineBreakKind) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    // Only CR directly followed by LF counts as one break; in the opposite order each ends a line,
    // leaving an empty one between.
    const Case cases[] = {
        {"crlf", "a\r\nb", {"a", "b"}},
        {"final break adds no line", "a\r\nb\r\n", {"a", "b"}},
        {"lf and cr", "a\nb\rc", {"a", "b", "c"}},
        {"empty lines kept", "a\r\n\r\nb", {"a", "", "b"}},
        {"lf cr is two breaks", "a\n\rb", {"a", "", "b"}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        TStringList l;
        int changes = 0;
        l.OnChange = [&](TObject*) { ++changes; };
        l.SetText(c.text);
        EXPECT_EQ(l.Lines(), c.lines) << c.name;
        // Setting empty text on an empty list also notifies, unlike Clear.
        EXPECT_EQ(changes, 1) << c.name;
    }
}

TEST(StringList, NameValueLines) {
    TStringList l;
    // The split is at the first equals sign, so the value of ColorB keeps its second one.
    l.SetText("ColorA=D670DA\r\nplain\r\nColorB=8B3D48=x");
    EXPECT_EQ(l.Names(0), "ColorA");
    EXPECT_EQ(l.ValueFromIndex(0), "D670DA");
    EXPECT_EQ(l.Names(1), "");
    EXPECT_EQ(l.Values("ColorB"), "8B3D48=x");
    // A missing name and a name with an empty value both read as an empty string here; IndexOfName
    // tells them apart.
    EXPECT_EQ(l.Values("ColorC"), "");
    EXPECT_EQ(l.IndexOfName("ColorB"), 2);
    EXPECT_EQ(l.IndexOf("plain"), 1);
    EXPECT_EQ(l.IndexOf("none"), -1);
}

TEST(StringList, IndexOutOfBoundsRaisesWithTheIndex) {
    CountingList c;
    c.list.Add("a");
    try {
        (void)c.list[5];
        FAIL() << "no error";
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (5)");
    }
    EXPECT_THROW(c.list.Delete(-1), EStringListError);
    // With one line, index 1 equals Count: Put rejects it, while Insert accepts it and rejects
    // only what lies beyond, such as 2.
    EXPECT_THROW(c.list.Put(1, "x"), EStringListError);
    EXPECT_THROW(c.list.Insert(2, "x"), EStringListError);
    c.list.Insert(1, "end"); // inserting at Count appends
    EXPECT_EQ(c.list.Count(), 2);
    EXPECT_EQ(c.changes, 2) << "failed calls change nothing";
}

} // namespace
