#include "tests/support/session.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

using namespace toolkit;

namespace {

struct Sample : Window {
    Sample() : Window({.clientSize = {4500, 3000}}) {
        Default.OnClick = [this] { events += "default "; };
        Other.OnClick = [this] { events += "other "; };
        Item.OnClick = [this] { events += "item "; };
        List.OnClick = [this] { events += "list "; };
    }

    ListBox List{*this, {.bounds = {0, 600, 4500, 1200}, .tabIndex = 0}};
    CommandButton Default{
        *this, {.caption = "&Go", .bounds = {0, 0, 900, 450}, .tabIndex = 2, .isDefault = true}};
    CommandButton Other{*this, {.bounds = {1500, 0, 900, 450}, .tabIndex = 1, .isCancel = true}};
    Menu Bar{*this, "&Menu"};
    MenuItem Item{Bar, "&Item", Shortcut::F1};
    std::string events;
};

struct Toolkit : testing::Test {
    Session session;
    Sample window;

    void Open() {
        window.Show();
        Settle();
    }

    void PostEnter(bool repeated = false) {
        QApplication::postEvent(window.Native().windowHandle(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}, {}, repeated));
    }
};

TEST_F(Toolkit, AWindowLoadsAtItsFirstTouchAndAnewAfterAnUnload) {
    bool keep = true;
    window.OnLoad = [&] { window.events += "load "; };
    window.OnCloseRequest = [&](bool& cancel) {
        window.events += "close ";
        window.Unload();
        cancel = keep;
    };
    window.Other.OnClick = [&] { window.Unload(); };

    window.List.Add("entry");
    EXPECT_FALSE(window.IsShown());
    Open();
    ClickCloseBox(window);
    EXPECT_TRUE(window.IsShown());
    keep = false;
    Click(window.Other);
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(window.List.Count(), 0U);
    EXPECT_EQ(window.events, "load close close load ");
}

TEST_F(Toolkit, ADisabledWindowIgnoresTheUserWithoutBeingGreyed) {
    Open();
    const QImage before = window.Default.Widget()->grab().toImage();
    Press(window, Qt::Key_M, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    window.SetEnabled(false);

    Click(window.Default);
    Choose(window.Item);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_F1}) {
        Press(window, key);
    }
    Press(window, Qt::Key_M, Qt::AltModifier);
    ClickCloseBox(window);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(window.events, "");
    ASSERT_TRUE(window.IsShown());
    EXPECT_EQ(window.Default.Widget()->grab().toImage(), before);

    window.SetEnabled(true);
    Press(window, Qt::Key_F1);
    EXPECT_EQ(window.events, "item ");
}

TEST_F(Toolkit, EnterPressesTheFocusedButtonBeforeTheDefaultOne) {
    Open();
    Press(window, Qt::Key_Return);
    Press(window, Qt::Key_Escape);
    Press(window, Qt::Key_Tab);
    Press(window, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(window.events, "default other other ");
}

TEST_F(Toolkit, InputThatTheUserCannotHaveMeantPressesNothing) {
    window.Show();
    PostEnter();
    Settle();
    EXPECT_EQ(window.events, "") << "made before the window appeared";

    PostEnter(true);
    Settle();
    EXPECT_EQ(window.events, "") << "repeated";

    window.SetEnabled(false);
    PostEnter();
    window.SetEnabled(true);
    Settle();
    EXPECT_EQ(window.events, "") << "made while it was disabled";

    Press(window, Qt::Key_G, Qt::AltModifier);
    window.events.clear();
    window.SetEnabled(false);
    QTest::qWait(150);
    window.SetEnabled(true);
    Settle();
    EXPECT_EQ(window.events, "") << "an access key's delayed click";

    PostEnter();
    Settle();
    EXPECT_EQ(window.events, "default ");
}

TEST_F(Toolkit, AMenuItemNeverTogglesItsOwnMark) {
    Open();
    for (const bool checked : {false, true}) {
        window.Item.SetChecked(checked);
        Choose(window.Item);
        EXPECT_EQ(window.Item.Action()->isChecked(), checked);
    }
    EXPECT_EQ(window.events, "item item ");
}

TEST_F(Toolkit, AListSortsWithoutRegardToCaseAndFlagsStayWithTheirEntries) {
    Open();
    window.List.Add("b");
    window.List.SetSelected(0, true);
    for (const char* text :
         {"a", "\xff", "B", "é", "Ab", "_", "‹\u0085\x85", "<b>&x\n\u202e\xc0\xaf\u202c"}) {
        window.List.Add(text);
    }
    EXPECT_EQ(window.List.Text(5), "b");
    EXPECT_EQ(RowsOf(window.List), (Texts{"<b>&x‹0A›‹202E›‹C0›‹AF›‹202C›", "_", "a", "Ab", "B",
                                          "+b", "é", "‹2039›‹0085›‹85›", "‹FF›"}));
}

TEST_F(Toolkit, AListTogglesOneEntryAtATimeAndScrollsToTheEndOfTheLongest) {
    const std::string longest(8000, 'w');
    for (const std::string& text : Texts{"a", "b", "c", longest}) {
        window.List.Add(text);
    }
    Open();
    QAbstractItemView& view = ViewOf(window.List);
    const auto placeOf = [&](int row) {
        return view.viewport()->mapTo(&window.Native(),
                                      view.visualRect(view.model()->index(row, 0)).topLeft() +
                                          QPoint(5, 5));
    };
    QWindow* handle = window.Native().windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, Qt::ShiftModifier, placeOf(2));
    QTest::mouseMove(handle, placeOf(1));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, placeOf(1));
    QTest::mouseDClick(handle, Qt::LeftButton, {}, placeOf(0));
    Press(window, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(RowsOf(window.List), (Texts{"a", "b", "+c", longest}));
    EXPECT_EQ(window.events, "list list list ");

    EXPECT_GE(view.horizontalScrollBar()->maximum() + view.viewport()->width(),
              view.fontMetrics().horizontalAdvance(QString::fromStdString(longest)));
}

} // namespace
