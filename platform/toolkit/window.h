// Windows, and what all of their controls have in common.
//
// A Window and its controls are declared once and outlive what is on the screen. The first touch
// of any of them loads the window: it is created hidden, from its design, and OnLoad runs. After
// an unload the next touch creates it anew.
#pragma once

#include "platform/toolkit/design.h"

#include <memory>
#include <vector>

class QWidget;

namespace toolkit {

class NativeWindow;
class Window;

// Anything that is created with its window, in the order of declaration.
class Element {
public:
    explicit Element(Window& window);
    Element(const Element&) = delete;
    virtual ~Element() = default;

protected:
    // Loads the window if need be.
    NativeWindow& Touch() const;

    Window& window_;

private:
    friend class Window;
    virtual void Build() = 0;
};

// A window or a frame.
class Container {
public:
    virtual Window& HomeWindow() = 0;
    virtual QWidget* Surface() = 0;

protected:
    ~Container() = default;
};

enum class WindowKind {
    // Fixed frame with minimise and close boxes; in the taskbar.
    Main,
    // Fixed frame with a close box; not in the taskbar, and so kept in front of its owner.
    Dialog,
    // No frame; not in the taskbar.
    Borderless
};

struct WindowDesign {
    std::string_view caption{};
    WindowKind kind = WindowKind::Main;
    // Below the menu bar.
    Size clientSize{};
    Colour backColour = LightGrey;
    // Drawn unscaled from the client area's top left corner.
    Picture picture{};
    Picture icon{};
};

enum class Activation {
    Always,
    // While the user is in the help or in another program, the window only asks for attention.
    UnlessUserIsElsewhere
};

class Window : public Container {
public:
    explicit Window(const WindowDesign& design, Window* owner = nullptr);
    virtual ~Window();

    // Of the outer frame, on the screen. The window manager tells a frame's size only once a window
    // is up; where it is not the size assumed until then, the window keeps its centre.
    Twips Left();
    Twips Top();
    Twips Width();
    Twips Height();
    void SetLeft(Twips left);
    void SetTop(Twips top);

    // Makes the window visible, brings it to the front, activates it, raises OnShow and returns.
    void Show(Activation activation = Activation::Always);
    // The one question that doesn't load the window. One that is being unloaded isn't shown.
    bool IsShown() const;

    // A disabled window ignores keys, mouse, menus and its close box. It isn't greyed.
    void SetEnabled(bool enabled);

    // Raises OnCloseRequest and, unless that cancels, destroys the window. Adds nothing for a
    // window that isn't loaded or is being unloaded. May be called from the window's own handlers.
    void Unload();

    Handler OnLoad;
    Handler OnShow;
    // Also raised by the close box and, for the main window, by the end of the desktop session.
    std::function<void(bool& cancel)> OnCloseRequest;

    Window& HomeWindow() override { return *this; }
    QWidget* Surface() override;
    // For this room and the tests. Loads the window if need be.
    NativeWindow& Native();

private:
    friend class Element;

    WindowDesign design_;
    Window* owner_;
    std::vector<Element*> elements_;
    std::unique_ptr<NativeWindow> native_;
    bool unloading_ = false;
};

enum class Placement { HWND_TOPMOST = -1 };

// Keeps a shown window above all that are not topmost, with its place and size unchanged. A window
// manager may decline, in silence.
void SetWindowPos(Window& window, Placement insertAfter);

class Control : public Element {
public:
    Control(Container& container, const Design& design);

    // A disabled control is greyed and keeps its value. Raises nothing.
    void SetEnabled(bool enabled);

    // For this room and the tests. Loads the window if need be.
    QWidget* Widget() const;

protected:
    const Design design_;

private:
    void Build() final;
    // Makes the widget, which then gets the design's bounds, font, colours and tab index.
    virtual QWidget* Create(QWidget* parent) = 0;
    // Whatever depends on those.
    virtual void Finish() {}

    Container& container_;
    QWidget* widget_ = nullptr;
};

} // namespace toolkit
