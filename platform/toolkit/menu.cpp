/*
 * Turns declared menus and items into Qt's, and a chosen item into OnClick, provided the window's
 * gate is open. An item adds itself to its menu's QMenu, so the menu must be built first.
 */
#include "platform/toolkit/menu.h"

#include "platform/toolkit/native.h"
#include "platform/toolkit/native_window.h"

#include <QMenu>

namespace toolkit {

Menu::Menu(Window& window, std::string_view caption) : Element(window), caption_(caption) {}

void Menu::Build() {
    menu_ = Touch().MenuBar()->addMenu(ToQt(caption_));
    menu_->setFont(ToQt(Font{}));
}

MenuItem::MenuItem(Menu& menu, std::string_view caption, Shortcut shortcut)
    : Element(menu.window_), menu_(menu), caption_(caption), shortcut_(shortcut) {}

void MenuItem::Build() {
    action_ = menu_.menu_->addAction(ToQt(caption_));
    action_->setSeparator(caption_ == "-");
    if (shortcut_ == Shortcut::F1) {
        action_->setShortcut(Qt::Key_F1);
        action_->setAutoRepeat(false);
    }
    QObject::connect(action_, &QAction::triggered, [this, &window = Touch()] {
        // Qt has just taken the mark off an item that had one.
        action_->setChecked(action_->isCheckable());
        if (window.Gate().IsOpen()) {
            RaiseFromQt(OnClick);
        }
    });
}

void MenuItem::SetEnabled(bool enabled) {
    Action()->setEnabled(enabled);
}

// An item is checkable only while it has its mark. The handler in Build relies on this:
// isCheckable() still tells it the right state after Qt has flipped the mark.
void MenuItem::SetChecked(bool checked) {
    Action()->setCheckable(checked);
    Action()->setChecked(checked);
}

QAction* MenuItem::Action() const {
    Touch();
    return action_;
}

} // namespace toolkit
