// Frames, buttons, pictures and the drive list. Touching any of them loads its window.
#pragma once

#include "platform/disk/drives.h"
#include "platform/toolkit/window.h"

#include <string>

namespace toolkit {

// Holds other controls. With no caption and no room inside, it shows as a rule.
class Frame : public Control, public Container {
public:
    using Control::Control;

    // A hidden frame hides its controls, which keep their values and take no input. The one that
    // had the focus gets it back with the frame.
    void SetVisible(bool visible);

    Window& HomeWindow() override { return window_; }
    QWidget* Surface() override { return Widget(); }

private:
    QWidget* Create(QWidget* parent) override;

    QWidget* focusToRestore_ = nullptr;
};

// Enter presses the button that has the focus, and otherwise the default button; a repeated Enter
// presses nothing. Esc presses the cancel button. Giving a role takes it from its holder.
class CommandButton : public Control {
public:
    using Control::Control;

    void SetDefault(bool isDefault);
    void SetCancel(bool isCancel);

    Handler OnClick;

private:
    QWidget* Create(QWidget* parent) override;
    void Finish() override;
};

enum class CheckValue : std::int16_t { Unticked = 0, Ticked = 1, Grey = 2 };

class CheckBox : public Control {
public:
    using Control::Control;

    CheckValue Value() const;
    // Raises OnClick if the value changes, as the user's toggling does.
    void SetValue(CheckValue value);

    Handler OnClick;

private:
    QWidget* Create(QWidget* parent) override;
};

class OptionButton : public Control {
public:
    using Control::Control;

    // Deselects the other options of its frame and raises OnClick, even if it was selected already.
    void Select();

    Handler OnClick;

private:
    QWidget* Create(QWidget* parent) override;
};

// A picture that takes no input.
class Image : public Control {
public:
    using Control::Control;

private:
    QWidget* Create(QWidget* parent) override;
};

enum class MouseButton : std::int16_t { Left = 1, Right = 2, Middle = 4 };

// A shift state is the sum of the keys held.
enum ShiftKey : std::int16_t { ShiftHeld = 1, CtrlHeld = 2, AltHeld = 4 };

// A picture with a border, which takes the focus and the mouse.
class PictureBox : public Control {
public:
    using Control::Control;

    // The left button, pressed and released over the box.
    Handler OnClick;
    std::function<void(MouseButton button, int shiftState)> OnMouseDown;

private:
    QWidget* Create(QWidget* parent) override;
    void Finish() override;
};

// Shows the drive of the current directory until set.
class DriveList : public Control {
public:
    DriveList(Container& container, const disk::Drives& drives, const Design& design);

    // A text whose first character is the drive's letter.
    std::string Drive() const;
    // Selects the drive whose letter begins the text and raises OnChange, unless that drive is
    // shown already. Throws disk::Failure if there is no such drive.
    void SetDrive(std::string_view text);

    // The user raises it with every pick, also of the drive that is shown.
    Handler OnChange;

private:
    QWidget* Create(QWidget* parent) override;
    void Finish() override;

    const disk::Drives& drives_;
};

} // namespace toolkit
