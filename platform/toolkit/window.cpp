/*
 * Creates a window's native counterpart when it is first needed and gives it up on unload, while
 * the Window and its elements live on. Native() is the one place that creates it: it loads the
 * owner, then builds the elements in the order in which they registered, and then raises OnLoad.
 * Controls come back through Touch(), so asking for a widget loads the window too.
 */
#include "platform/toolkit/window.h"

#include "platform/toolkit/native.h"
#include "platform/toolkit/native_window.h"

#include <QWindow>

namespace toolkit {

Element::Element(Window& window) : window_(window) {
    // The pointer is not owned and is never taken out, so an element must last as long as its
    // window can be loaded.
    window.elements_.push_back(this);
}

NativeWindow& Element::Touch() const {
    return window_.Native();
}

Window::Window(const WindowDesign& design, Window* owner) : design_(design), owner_(owner) {}

Window::~Window() = default;

NativeWindow& Window::Native() {
    if (!native_) {
        NativeWindow* owner = owner_ != nullptr ? &owner_->Native() : nullptr;
        // Set before the elements are built, because Build and OnLoad call Native() again and must
        // find it there instead of starting a second load.
        native_ = std::make_unique<NativeWindow>(design_, owner,
                                                 [this] { RaiseFromQt([this] { Unload(); }); });
        for (Element* element : elements_) {
            element->Build();
        }
        native_->Complete();
        Raise(OnLoad);
    }
    return *native_;
}

QWidget* Window::Surface() {
    return Native().Client();
}

Twips Window::Left() {
    return Native().Outer().left;
}

Twips Window::Top() {
    return Native().Outer().top;
}

Twips Window::Width() {
    return Native().Outer().width;
}

Twips Window::Height() {
    return Native().Outer().height;
}

// Place takes both coordinates, so the other one is read back and passed on unchanged.
void Window::SetLeft(Twips left) {
    Native().Place(left, Top());
}

void Window::SetTop(Twips top) {
    Native().Place(Left(), top);
}

void Window::Show(Activation activation) {
    Native().Present(activation);
    Raise(OnShow);
}

bool Window::IsShown() const {
    return native_ && native_->isVisible() && !unloading_;
}

void Window::SetEnabled(bool enabled) {
    Native().Gate().SetEnabled(enabled);
}

void Window::Unload() {
    if (!native_ || unloading_) {
        return;
    }
    bool cancel = false;
    // A handler may itself call Unload, as ResultWindow's does through ReturnToMainWindow; the
    // flag turns that inner call into a no-op.
    unloading_ = true;
    Raise(OnCloseRequest, cancel);
    unloading_ = false;
    if (!cancel) {
        native_->Gate().SetEnabled(false);
        native_->hide();
        // Freed later: this may run inside one of the window's own handlers.
        native_.release()->deleteLater();
    }
}

void SetWindowPos(Window& window, Placement insertAfter) {
    // Not through the widget, which would hide the window to change a flag.
    if (QWindow* handle = window.Native().windowHandle()) {
        handle->setFlag(Qt::WindowStaysOnTopHint, insertAfter == Placement::HWND_TOPMOST);
    }
}

Control::Control(Container& container, const Design& design)
    : Element(container.HomeWindow()), design_(design), container_(container) {}

void Control::SetEnabled(bool enabled) {
    Widget()->setEnabled(enabled);
}

QWidget* Control::Widget() const {
    // Must come first: after an unload widget_ still holds the old pointer until loading runs
    // Build again.
    Touch();
    return widget_;
}

void Control::Build() {
    widget_ = Create(container_.Surface());
    widget_->setGeometry(ToQt(design_.bounds));
    widget_->setFont(ToQt(design_.font));
    QPalette palette = widget_->palette();
    // The Disabled group keeps its own text colour, so a disabled control still looks greyed.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, ToQt(design_.textColour));
    }
    if (design_.backColour) {
        palette.setColor(widget_->backgroundRole(), ToQt(*design_.backColour));
        widget_->setAutoFillBackground(true);
    }
    widget_->setPalette(palette);
    widget_->setVisible(design_.visible);
    Touch().SetTabIndex(widget_, design_.tabIndex);
    Finish();
}

} // namespace toolkit
