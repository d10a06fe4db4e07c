// Decides whether the user's input reaches a window. For use inside this room only.
#pragma once

#include <QTimer>
#include <QWidget>

namespace toolkit {

// Shuts out keys, the mouse and the close box while its window is disabled, without greying it.
// It also drops whatever was made before the window appeared or while it was disabled but is
// delivered only later, so that a key or click never acts on something that the user hasn't seen.
class InputGate : public QObject {
public:
    explicit InputGate(QWidget& window);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    bool IsOpen() const { return enabled_ && exposed_ && turnsToWait_ == 0; }

    // Runs when the window has come onto the screen.
    std::function<void()> OnAppeared;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void OutwaitPendingInput();
    bool Guards(const QObject* receiver) const;

    QWidget& window_;
    bool enabled_ = true;
    bool exposed_ = false;
    int turnsToWait_ = 0;
    QTimer turn_;
};

} // namespace toolkit
