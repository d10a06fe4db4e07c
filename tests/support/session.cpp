#include "tests/support/session.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

namespace {

std::vector<disk::Drive> EnterDrives(const Scratch& c, const Scratch& d) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    fs::current_path(c.Root());
    return {c.As('C'), d.As('D')};
}

} // namespace

Session::Session(const toolkit::Clock& clock)
    : program(EnterDrives(c, d), clock ? clock : [now = 0.0]() mutable { return now += 1.5; }) {
    QObject::connect(&reader_, &QTimer::timeout, [this] { AnswerMessage(); });
    reader_.start(1);
    if (!clock) {
        program.StartProgram();
        Settle();
    }
}

void Session::AnswerMessage() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
        return;
    }
    const char* const icons[] = {"none", "information", "warning", "critical", "question"};
    QString facts = box->windowTitle() + " | " + box->text() + " | " + icons[box->icon()] + " | ";
    for (const QAbstractButton* button : box->buttons()) {
        facts += button == box->defaultButton() ? "[" + button->text() + "]" : button->text();
    }
    messages_.push_back(facts.toStdString());

    Qt::Key key = Qt::Key_Escape;
    if (!answers.empty()) {
        key = answers.front();
        answers.pop_front();
    }
    if (key == Qt::Key_Close) {
        Settle();
        box->windowHandle()->close();
    } else {
        Press(box, key);
    }
    // A button that is pressed by its key goes down for a moment first.
    while (box->isVisible()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void Session::SearchForTmp() {
    if (Form1.Check3.Value() == toolkit::CheckValue::Unticked) {
        Click(Form1.Check3);
    }
    Click(Form1.Command1);
}

std::string Session::Types() {
    std::string types;
    for (const FileTypeControls& row : Form1.FileTypes) {
        const bool enabled = row.checkBox.Widget()->isEnabled();
        const QAction& item = *row.menuItem.Action();
        if (item.isChecked() != row.IsTicked() || item.isEnabled() != enabled) {
            types += '?';
        } else {
            types += row.IsTicked() ? (enabled ? 'x' : 'g') : (enabled ? '.' : '?');
        }
    }
    return types;
}

void Session::ExpectBackInMainWindow() {
    EXPECT_FALSE(Form2.IsShown());
    EXPECT_TRUE(TakesInput(Form1));
    EXPECT_TRUE(Form1.Command1.Widget()->isVisible() && Form1.Command1.Widget()->isEnabled());
    EXPECT_TRUE(Form1.Clean_All.Action()->isEnabled());
    EXPECT_FALSE(Form1.Frame2.Widget()->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

bool Session::Ended() {
    return std::ranges::none_of(QApplication::topLevelWidgets(), &QWidget::isVisible);
}

void Session::AtEachYield(const std::function<void()>& action) {
    yields_.disconnect();
    QObject::connect(&yields_, &QTimer::timeout, [this, action] {
        if (Form1.Frame2.Widget()->isVisible()) {
            action();
        }
    });
    yields_.start(0);
}

void Session::AtFirstYield(const std::function<void()>& action) {
    AtEachYield([this, action] {
        yields_.stop();
        action();
    });
}
