#include "tests/support/user.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTest>

void Settle() {
    for (int turn = 0; turn < 5; ++turn) {
        QApplication::processEvents();
    }
}

void ClickAt(QWidget* widget, QPoint place, Qt::MouseButton button, Qt::KeyboardModifiers held) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), button, held, widget->mapTo(window, place));
    Settle();
}

void Click(const toolkit::Control& control) {
    ClickAt(control.Widget(), {6, control.Widget()->height() / 2});
}

void ClickEntry(const toolkit::ListBox& list, int row) {
    QAbstractItemView& view = ViewOf(list);
    const QModelIndex index = view.model()->index(row, 0);
    view.scrollTo(index);
    ClickAt(view.viewport(), {5, view.visualRect(index).center().y()});
}

void Choose(const toolkit::MenuItem& item) {
    auto* menu = static_cast<QMenu*>(item.Action()->parent());
    auto* bar = static_cast<QMenuBar*>(menu->parent());
    ClickAt(bar, bar->actionGeometry(menu->menuAction()).center());
    if (menu->isVisible()) {
        const QPoint place = menu->actionGeometry(item.Action()).center();
        QTest::mouseMove(menu->windowHandle(), place);
        ClickAt(menu, place);
        menu->close();
    }
}

void PickDrive(const toolkit::DriveList& list, int row) {
    Click(list);
    QWidget* dropDown = static_cast<QComboBox*>(list.Widget())->view()->window();
    Press(dropDown, Qt::Key_Home);
    for (int i = 0; i < row; ++i) {
        Press(dropDown, Qt::Key_Down);
    }
    Press(dropDown, Qt::Key_Return);
}

void ClickCloseBox(toolkit::Window& window) {
    QCloseEvent close;
    QApplication::sendEvent(window.Native().windowHandle(), &close);
    Settle();
}

void Press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers held) {
    window->activateWindow();
    Settle();
    // Two presses of one moment would be a repeat.
    QTest::qSleep(2);
    QTest::keyClick(window->windowHandle(), key, held);
    Settle();
}

void Press(toolkit::Window& window, Qt::Key key, Qt::KeyboardModifiers held) {
    Press(&window.Native(), key, held);
}

std::string CaptionOf(const toolkit::Label& label) {
    QTest::qSleep(50);
    Settle();
    return static_cast<QLabel*>(label.Widget())->text().toStdString();
}

QAbstractItemView& ViewOf(const toolkit::ListBox& list) {
    return *static_cast<QAbstractItemView*>(list.Widget());
}

std::vector<std::string> RowsOf(const toolkit::ListBox& list) {
    const QAbstractItemModel& model = *ViewOf(list).model();
    std::vector<std::string> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        const bool selected = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        rows.push_back(index.data().toString().prepend(selected ? "+" : "").toStdString());
    }
    return rows;
}

bool TakesInput(toolkit::Window& window) {
    Settle();
    return window.IsShown() && window.Native().Gate().IsOpen();
}

int DistanceOfCentres(toolkit::Window& a, toolkit::Window& b) {
    return (a.Native().frameGeometry().center() - b.Native().frameGeometry().center())
        .manhattanLength();
}
