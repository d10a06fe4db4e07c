#include "platform/toolkit/input_gate.h"

#include "platform/toolkit/native.h"

#include <QApplication>
#include <QWindow>

namespace toolkit {

InputGate::InputGate(QWidget& window) : window_(window) {
    connect(&turn_, &QTimer::timeout, this, [this] {
        if (--turnsToWait_ == 0) {
            turn_.stop();
        }
    });
    qApp->installEventFilter(this);
}

void InputGate::SetEnabled(bool enabled) {
    if (enabled && !enabled_) {
        OutwaitPendingInput();
    }
    enabled_ = enabled;
    while (!enabled && Guards(QApplication::activePopupWidget())) {
        QApplication::activePopupWidget()->close();
    }
}

// A timer may fire before or after the input of its turn of the event loop, so only the second
// firing proves that all that is pending now has been delivered.
void InputGate::OutwaitPendingInput() {
    turnsToWait_ = 2;
    turn_.start(0);
}

bool InputGate::Guards(const QObject* receiver) const {
    // A click that got as far as a widget would move the focus, even if it were stopped there.
    if (receiver != nullptr && receiver == window_.windowHandle()) {
        return true;
    }
    // Menus and drop-down lists belong to the window that opened them.
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    while (widget != nullptr && (!widget->isWindow() || widget->windowType() == Qt::Popup)) {
        widget = widget->parentWidget();
    }
    return widget == &window_;
}

bool InputGate::eventFilter(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::Expose:
        if (!exposed_ && receiver == window_.windowHandle() &&
            window_.windowHandle()->isExposed()) {
            exposed_ = true;
            OutwaitPendingInput();
            Raise(OnAppeared);
        }
        return false;
    case QEvent::Close:
        if (receiver != &window_) {
            return false;
        }
        [[fallthrough]];
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        if (IsOpen() || !Guards(receiver)) {
            return false;
        }
        // Accepted, a key sets off no shortcut; not accepted, a close keeps the window.
        event->setAccepted(event->type() != QEvent::Close);
        return true;
    default:
        return false;
    }
}

} // namespace toolkit
