#include "platform/toolkit/message_box.h"

#include "platform/toolkit/input_gate.h"
#include "platform/toolkit/native.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>

namespace toolkit {
namespace {

bool Has(Style style, Style flag) {
    return (style | flag) == style;
}

QMessageBox::Icon IconOf(Style style) {
    return Has(style, Style::Critical)      ? QMessageBox::Critical
           : Has(style, Style::Question)    ? QMessageBox::Question
           : Has(style, Style::Information) ? QMessageBox::Information
                                            : QMessageBox::NoIcon;
}

// The box has no taskbar entry, so it belongs to a window that it can't get lost behind.
QWidget* WindowInFront() {
    QWidget* front = QApplication::activeWindow();
    if (front != nullptr && front->isVisible()) {
        return front;
    }
    front = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && (window->windowType() == Qt::Dialog ||
                                    (window->windowType() == Qt::Window && front == nullptr))) {
            front = window;
        }
    }
    return front;
}

// Qt allows for less than a window manager's bold title, icon and buttons take.
void MakeRoomForTitle(QMessageBox& box) {
    constexpr int iconAndButtons = 130;
    const QFontMetrics title(ToQt(Font{.points = 11.25F, .emphasis = Emphasis::Bold}));
    auto* grid = static_cast<QGridLayout*>(box.layout());
    grid->addItem(new QSpacerItem(title.horizontalAdvance(box.windowTitle()) + iconAndButtons, 0,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

Answer MessageBox(std::string_view text, Style style, std::string_view title) {
    const bool asks = Has(style, Style::YesNo);
    QMessageBox box(IconOf(style), ToQt(title), ToQt(text).replace("\n\r", "\n"),
                    asks ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, WindowInFront());
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.setFont(ToQt(Font{}));
    if (asks) {
        box.setDefaultButton(Has(style, Style::SecondIsDefault) ? QMessageBox::No
                                                                : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setDefaultButton(QMessageBox::Ok);
    }
    MakeRoomForTitle(box);
    InputGate gate(box);

    // The box waits for the user, however busy the program is.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int pressed = box.exec();
    QApplication::restoreOverrideCursor();
    LeaveIfEnded();
    // Without a window manager, nothing else would hand the focus back.
    if (QWidget* parent = box.parentWidget()) {
        parent->activateWindow();
    }
    if (!asks) {
        return Answer::Ok;
    }
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace toolkit
