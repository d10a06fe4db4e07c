/*
 * Wraps a Qt window around a client area of fixed size that holds the controls, with an optional
 * menu bar above it. Controls and menus are added first, then Complete fixes the size and the tab
 * order, and Present shows the window. Positions are those of the outer frame, whose thickness is
 * a guess until the gate reports that the window has appeared; AdoptFrame then corrects the place.
 * Enter, Esc and the close box end in a button's click or in the owner's handler, and closing is
 * left to that handler.
 */
#include "platform/toolkit/native_window.h"

#include "platform/toolkit/native.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSessionManager>
#include <QWindow>

namespace toolkit {
namespace {

// Assumed until the window manager has told better.
constexpr QMargins UsualFrame(3, 22, 3, 3);

Qt::WindowFlags FlagsOf(WindowKind kind) {
    constexpr auto titled = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (kind) {
    case WindowKind::Main:
        return Qt::Window | titled | Qt::WindowMinimizeButtonHint;
    case WindowKind::Dialog:
        return Qt::Dialog | titled;
    case WindowKind::Borderless:
        break;
    }
    return Qt::SplashScreen | Qt::FramelessWindowHint;
}

QPoint ScreenCorner() {
    return QApplication::primaryScreen()->geometry().topLeft();
}

} // namespace

NativeWindow::NativeWindow(const WindowDesign& design, NativeWindow* owner, Handler onCloseBox)
    : QWidget(owner, FlagsOf(design.kind)), owner_(owner), onCloseBox_(std::move(onCloseBox)),
      client_(new QWidget(this)),
      frame_(design.kind == WindowKind::Borderless ? QMargins() : UsualFrame) {
    setWindowTitle(ToQt(design.caption));
    if (!design.icon.empty()) {
        setWindowIcon(ToQt(design.icon));
    }
    client_->resize(ToPixels(design.clientSize.width), ToPixels(design.clientSize.height));
    QPalette colours = client_->palette();
    colours.setColor(QPalette::Window, ToQt(design.backColour));
    client_->setPalette(colours);
    client_->setAutoFillBackground(true);
    if (!design.picture.empty()) {
        NewPictureLabel(design.picture, client_);
    }

    gate_.OnAppeared = [this] { AdoptFrame(windowHandle()->frameMargins()); };
    // Tied to a member: the focus also changes while QWidget's destructor runs.
    connect(qApp, &QApplication::focusChanged, &gate_, [this] { MarkButtonForEnter(); });
    if (design.kind == WindowKind::Main) {
        connect(qApp, &QApplication::commitDataRequest, this, [this](QSessionManager& session) {
            if (session.allowsInteraction()) {
                onCloseBox_();
                // A window still visible after its close handler has refused to close, so the end
                // of the session is called off.
                isVisible() ? session.cancel() : session.release();
            }
        });
    }
}

QMenuBar* NativeWindow::MenuBar() {
    if (menuBar_ == nullptr) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        menuBar_->setFont(ToQt(Font{}));
    }
    return menuBar_;
}

void NativeWindow::SetTabIndex(QWidget* control, int index) {
    // Controls that Tab can't reach stay out, so they neither join the chain nor get the first
    // focus in Present.
    if ((control->focusPolicy() & Qt::TabFocus) != 0) {
        tabOrder_.emplace(index, control);
    }
}

void NativeWindow::Complete() {
    if (menuBar_ != nullptr) {
        // The menu bar adds to the window's height instead of covering the client area: 300 pixels
        // of client and 20 of menu make 320.
        menuBar_->resize(client_->width(), menuBar_->sizeHint().height());
        client_->move(0, menuBar_->height());
    }
    setFixedSize(client_->width(), client_->y() + client_->height());
    QWidget* previous = nullptr;
    for (const auto& [index, control] : tabOrder_) {
        if (previous != nullptr) {
            setTabOrder(previous, control);
        }
        previous = control;
    }
    Place(left_, top_);
}

QPoint NativeWindow::ClientCorner() const {
    // Qt's geometry leaves the frame out, so its thickness is added. At left and top 1500 twips,
    // or 100 pixels, the usual frame puts this corner at 103, 122 from the screen's corner.
    return ScreenCorner() + QPoint(ToPixels(left_) + frame_.left(), ToPixels(top_) + frame_.top());
}

Bounds NativeWindow::Outer() const {
    const QRect outer = geometry().marginsAdded(frame_).translated(-ScreenCorner());
    // Until the user moves the window, its place keeps the fractions that it was given.
    const bool moved = geometry().topLeft() != ClientCorner();
    return {moved ? ToTwips(outer.left()) : left_, moved ? ToTwips(outer.top()) : top_,
            ToTwips(outer.width()), ToTwips(outer.height())};
}

void NativeWindow::Place(Twips left, Twips top) {
    left_ = left;
    top_ = top;
    setGeometry({ClientCorner(), size()});
}

void NativeWindow::AdoptFrame(const QMargins& frame) {
    // The window keeps its centre when the frame turns out thicker. From margins 3, 22, 3, 3 to 5,
    // 30, 5, 5 it grows by 4 by 10 pixels, so it moves 30 twips left and 75 up.
    const QSize growth = size().grownBy(frame) - size().grownBy(frame_);
    frame_ = frame;
    Place(left_ - ToTwips(growth.width()) / 2, top_ - ToTwips(growth.height()) / 2);
}

void NativeWindow::Present(Activation activation) {
    const bool userIsElsewhere =
        activation == Activation::UnlessUserIsElsewhere &&
        dynamic_cast<NativeWindow*>(QApplication::activeWindow()) == nullptr;
    setAttribute(Qt::WA_ShowWithoutActivating, userIsElsewhere);
    if (!isVisible()) {
        // The owner's frame is a better guess than the usual one and spares a new dialog a visible
        // jump when its own is known.
        if (owner_ != nullptr) {
            AdoptFrame(owner_->frame_);
        }
        for (const auto& [index, control] : tabOrder_) {
            // The window isn't shown yet, so isVisible() would be false for every control;
            // isVisibleTo tells whether it will show with the window.
            if (control->isEnabled() && control->isVisibleTo(this)) {
                control->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    showNormal();
    if (userIsElsewhere) {
        QApplication::alert(owner_ != nullptr ? owner_ : this);
    } else {
        raise();
        activateWindow();
    }
}

void NativeWindow::SetRole(ButtonRole role, QPushButton* button, bool holdsIt) {
    if (holdsIt) {
        roles_[role] = button;
    } else if (roles_[role] == button) {
        roles_[role] = nullptr;
    }
    MarkButtonForEnter();
}

bool NativeWindow::CanPress(const QAbstractButton* button) const {
    return button != nullptr && button->isVisible() && button->isEnabled() && gate_.IsOpen() &&
           QApplication::activeModalWidget() == nullptr;
}

// A button that has the focus comes before the default one, which may be the one that deletes.
QPushButton* NativeWindow::ButtonForEnter() {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    return focused != nullptr ? focused : roles_[ButtonRole::Default];
}

void NativeWindow::MarkButtonForEnter() {
    for (QPushButton* button : client_->findChildren<QPushButton*>()) {
        // This keeps the highlight on the button that keyPressEvent would press for Enter, which
        // is why each change of focus or role comes here.
        button->setDefault(button == ButtonForEnter());
    }
}

// A window manager activates a disabled window like any other, where the keys would then be lost.
void NativeWindow::ActivateUsableDialog() {
    for (QObject* child : children()) {
        const auto* dialog = dynamic_cast<NativeWindow*>(child);
        if (dialog != nullptr && dialog->isVisible() && dialog->gate_.Enabled()) {
            dialog->windowHandle()->requestActivate();
        }
    }
}

bool NativeWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !gate_.Enabled() &&
        QApplication::activeModalWidget() == nullptr) {
        ActivateUsableDialog();
    }
    return QWidget::event(event);
}

void NativeWindow::keyPressEvent(QKeyEvent* event) {
    QPushButton* button = nullptr;
    // The Enter key of the number pad brings KeypadModifier with it, which is no reason to refuse
    // it; Enter with Ctrl, Alt or Shift presses nothing here.
    if (IsEnter(*event) && (event->modifiers() & ~Qt::KeypadModifier) == 0) {
        button = ButtonForEnter();
    } else if (event->key() == Qt::Key_Escape) {
        button = roles_[ButtonRole::Cancel];
    }
    if (CanPress(button)) {
        button->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void NativeWindow::closeEvent(QCloseEvent* event) {
    // Otherwise Qt would hide the window by itself; now it stays unless the handler takes it away.
    event->ignore();
    onCloseBox_();
}

} // namespace toolkit
