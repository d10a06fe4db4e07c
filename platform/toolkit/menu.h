// A window's menus and their items, which stand in the order of their declaration.
#pragma once

#include "platform/toolkit/window.h"

class QAction;
class QMenu;

namespace toolkit {

class Menu : public Element {
public:
    // In a caption, "&" marks the access key.
    Menu(Window& window, std::string_view caption);

private:
    friend class MenuItem;
    void Build() override;

    std::string_view caption_;
    QMenu* menu_ = nullptr;
};

enum class Shortcut { None, F1 };

class MenuItem : public Element {
public:
    // The caption "-" makes a separator.
    MenuItem(Menu& menu, std::string_view caption, Shortcut shortcut = Shortcut::None);

    // Neither raises anything.
    void SetEnabled(bool enabled);
    void SetChecked(bool checked);

    // Choosing the item raises this and changes nothing else, not its check mark either.
    Handler OnClick;

    // For this room and the tests. Loads the window if need be.
    QAction* Action() const;

private:
    void Build() override;

    Menu& menu_;
    std::string_view caption_;
    Shortcut shortcut_;
    QAction* action_ = nullptr;
};

} // namespace toolkit
