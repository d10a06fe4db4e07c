// A loaded window. For use inside this room only.
#pragma once

#include "platform/toolkit/input_gate.h"
#include "platform/toolkit/window.h"

#include <QMenuBar>
#include <QPushButton>

#include <map>

namespace toolkit {

enum class ButtonRole { Default, Cancel };

class NativeWindow : public QWidget {
public:
    NativeWindow(const WindowDesign& design, NativeWindow* owner, Handler onCloseBox);

    QWidget* Client() { return client_; }
    QMenuBar* MenuBar();
    InputGate& Gate() { return gate_; }
    // Has to precede Complete, which links the controls in the order of their indices.
    void SetTabIndex(QWidget* control, int index);
    // Once all controls and menus are there.
    void Complete();

    Bounds Outer() const;
    void Place(Twips left, Twips top);
    void Present(Activation activation);

    void SetRole(ButtonRole role, QPushButton* button, bool holdsIt);
    // Whether the user could press the button now.
    bool CanPress(const QAbstractButton* button) const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPoint ClientCorner() const;
    void AdoptFrame(const QMargins& frame);
    QPushButton* ButtonForEnter();
    void MarkButtonForEnter();
    void ActivateUsableDialog();

    // Null for a window that stands by itself.
    NativeWindow* owner_;
    Handler onCloseBox_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    InputGate gate_{*this};
    // Controls with the same index keep the order in which they were added.
    std::multimap<int, QWidget*> tabOrder_;
    // A role that nobody holds reads as null, which CanPress accepts and answers with false.
    std::map<ButtonRole, QPushButton*> roles_;
    QMargins frame_;
    // The outer corner last asked for, counted from the primary screen's corner. It isn't updated
    // when the user moves the window; Outer notices that by comparing with ClientCorner.
    Twips left_ = 0;
    Twips top_ = 0;
};

} // namespace toolkit
