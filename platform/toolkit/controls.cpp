/*
 * Builds the Qt widgets for the controls and turns Qt's signals into the controls' handlers.
 * Create makes the widget from the design; Finish does what needs Widget(), which can't be known
 * before Create has returned. Handlers set off by Qt go through RaiseFromQt, which keeps the
 * exception of an ended program out of Qt's code. Where program code calls a control, that
 * exception must travel on, so those paths use Raise or check with LeaveIfEnded.
 */
#include "platform/toolkit/controls.h"

#include "platform/toolkit/native.h"
#include "platform/toolkit/native_window.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <array>

namespace toolkit {
namespace {

// In the order of CheckValue.
constexpr std::array CheckStates{Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};

// Left to itself, Qt would pass over an unselected option at Tab, and select one without a Click.
class NativeOption : public QRadioButton {
public:
    NativeOption(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
        setAutoExclusive(false);
    }

protected:
    // A click changes nothing by itself; it only emits clicked, and Select then sets the state of
    // the whole group.
    void nextCheckState() override {}
};

class NativePictureBox : public QFrame {
public:
    NativePictureBox(PictureBox& box, QWidget* parent) : QFrame(parent), box_(box) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Gives the key's value or 0, so Shift and Alt held together make 1 + 4 = 5.
        const auto held = [&](Qt::KeyboardModifier key, ShiftKey value) {
            return event->modifiers().testFlag(key) ? value : 0;
        };
        const int shiftState = held(Qt::ShiftModifier, ShiftHeld) +
                               held(Qt::ControlModifier, CtrlHeld) + held(Qt::AltModifier, AltHeld);
        // Pressing another button while the left one is held calls the click off.
        pressed_ = event->button() == Qt::LeftButton;
        // Qt numbers the three buttons as we do.
        if (event->button() <= Qt::MiddleButton) {
            // The values 1, 2 and 4 are left, right and middle; buttons with higher numbers raise
            // nothing.
            const auto button = static_cast<MouseButton>(event->button());
            RaiseFromQt([&] { Raise(box_.OnMouseDown, button, shiftState); });
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // The flag is cleared wherever the release falls, so a press can give no more than one
        // click.
        if (std::exchange(pressed_, false) && rect().contains(event->pos())) {
            RaiseFromQt(box_.OnClick);
        }
    }

private:
    PictureBox& box_;
    bool pressed_ = false;
};

} // namespace

QWidget* Frame::Create(QWidget* parent) {
    // A widget remembered from an earlier creation must not be given the focus later.
    focusToRestore_ = nullptr;
    return new QGroupBox(ToQt(design_.caption), parent);
}

void Frame::SetVisible(bool visible) {
    // Read before the hiding, which moves the focus elsewhere.
    QWidget* focus = Touch().focusWidget();
    Widget()->setVisible(visible);
    if (!visible) {
        focusToRestore_ = Widget()->isAncestorOf(focus) ? focus : nullptr;
    } else if (focusToRestore_ != nullptr) {
        // Forgotten as it is used, so that showing the frame again doesn't pull the focus back a
        // second time.
        std::exchange(focusToRestore_, nullptr)->setFocus();
    }
}

QWidget* CommandButton::Create(QWidget* parent) {
    auto* button = new QPushButton(ToQt(design_.caption), parent);
    // Only such a button is drawn with the outline that tells which one Enter will press.
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, [this, button, &window = Touch()] {
        // An access key clicks after a delay, by which time the button may be out of reach.
        if (window.CanPress(button)) {
            RaiseFromQt(OnClick);
        }
    });
    return button;
}

void CommandButton::Finish() {
    // The roles are given here because SetRole is handed the finished button.
    SetDefault(design_.isDefault);
    SetCancel(design_.isCancel);
}

void CommandButton::SetDefault(bool isDefault) {
    Touch().SetRole(ButtonRole::Default, static_cast<QPushButton*>(Widget()), isDefault);
}

void CommandButton::SetCancel(bool isCancel) {
    Touch().SetRole(ButtonRole::Cancel, static_cast<QPushButton*>(Widget()), isCancel);
}

QWidget* CheckBox::Create(QWidget* parent) {
    auto* box = new QCheckBox(ToQt(design_.caption), parent);
    // Not `toggled`, which misses a change between ticked and grey.
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    const auto changed = &QCheckBox::checkStateChanged;
#else
    // This older signal carries an int and the newer one a Qt::CheckState; the lambda takes no
    // argument, so it fits both.
    const auto changed = &QCheckBox::stateChanged;
#endif
    QObject::connect(box, changed, [this] { RaiseFromQt(OnClick); });
    return box;
}

CheckValue CheckBox::Value() const {
    const Qt::CheckState state = static_cast<QCheckBox*>(Widget())->checkState();
    // The position in the table is the value. Qt numbers partly checked 1 and checked 2, the
    // reverse of Grey and Ticked, so a plain cast would mix them up.
    return static_cast<CheckValue>(std::ranges::find(CheckStates, state) - CheckStates.begin());
}

void CheckBox::SetValue(CheckValue value) {
    auto* box = static_cast<QCheckBox*>(Widget());
    // Qt emits the signal only on a change, so setting the same value raises nothing. A value
    // outside the table makes at() throw.
    box->setCheckState(CheckStates.at(static_cast<std::size_t>(value)));
    // OnClick ran inside Qt's signal, where RaiseFromQt swallowed the end of the program; this
    // passes it on to the caller.
    LeaveIfEnded();
}

QWidget* OptionButton::Create(QWidget* parent) {
    auto* option = new NativeOption(ToQt(design_.caption), parent);
    // Done before the signals are connected, so the initial selection raises no OnClick.
    option->setChecked(design_.selected);
    const auto select = [this] { RaiseFromQt([this] { Select(); }); };
    QObject::connect(option, &QRadioButton::clicked, select);
    // A screen reader toggles without a click.
    QObject::connect(option, &QRadioButton::toggled, select);
    return option;
}

void OptionButton::Select() {
    const QWidget* frame = Widget()->parentWidget();
    // A group is the options directly inside one parent; those in a nested frame form their own.
    for (auto* option : frame->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Without this, each change would emit toggled and call Select again from within itself.
        const QSignalBlocker quietly(option);
        option->setChecked(option == Widget());
    }
    Raise(OnClick);
}

QWidget* Image::Create(QWidget* parent) {
    return NewPictureLabel(design_.picture, parent);
}

QWidget* PictureBox::Create(QWidget* parent) {
    auto* box = new NativePictureBox(*this, parent);
    box->setFrameStyle(FrameStyleOf(design_.border));
    // The box takes the focus by Tab and by click.
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

void PictureBox::Finish() {
    const int border = static_cast<QFrame*>(Widget())->frameWidth();
    QLabel* picture = NewPictureLabel(design_.picture, Widget());
    // Presses on the picture must reach the box, which raises the handlers.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->move(border, border);
    if (design_.autoSize) {
        // The border is added on both sides: a picture of 32 by 32 pixels with a border of 2 makes
        // a box of 36 by 36.
        Widget()->resize(picture->size() + QSize(2 * border, 2 * border));
    }
}

DriveList::DriveList(Container& container, const disk::Drives& drives, const Design& design)
    : Control(container, design), drives_(drives) {}

QWidget* DriveList::Create(QWidget* parent) {
    auto* list = new QComboBox(parent);
    // The entries stand in the order of the table, so an index into the list is also one into the
    // table.
    for (const disk::Drive& drive : drives_.Table()) {
        list->addItem(Displayable(drive.Text()));
    }
    list->setCurrentIndex(static_cast<int>(drives_.IndexOf(drives_.CurrentDirectory())));
    // Qt emits activated for the user's picks but not for setCurrentIndex, which is why SetDrive
    // raises OnChange itself.
    QObject::connect(list, &QComboBox::activated, [this] { RaiseFromQt(OnChange); });
    return list;
}

void DriveList::Finish() {
    QAbstractItemView* dropDown = static_cast<QComboBox*>(Widget())->view();
    // Set first, since the width measured next depends on it.
    dropDown->setFont(Widget()->font());
    dropDown->setMinimumWidth(dropDown->sizeHintForColumn(0) +
                              dropDown->verticalScrollBar()->sizeHint().width());
}

std::string DriveList::Drive() const {
    const int shown = static_cast<QComboBox*>(Widget())->currentIndex();
    // Taken from the table and not from the list, whose text has been through Displayable.
    return drives_.Table()[static_cast<std::size_t>(shown)].Text();
}

void DriveList::SetDrive(std::string_view text) {
    auto* list = static_cast<QComboBox*>(Widget());
    // An unknown drive throws here, before the list is touched, so the old selection stays.
    const auto index = static_cast<int>(drives_.IndexOf(text));
    if (index != list->currentIndex()) {
        // Comes before the event, so a handler that asks for Drive gets the new one.
        list->setCurrentIndex(index);
        Raise(OnChange);
    }
}

} // namespace toolkit
