/*
 * Sets up Qt with a fixed look and carries the program from its first handler to its end.
 * EndProgram marks the application as ended and throws; RaiseFromQt catches that exception before
 * it can unwind Qt's code, and LeaveIfEnded throws it anew in the next yield further out, until
 * Run is left. The mark lives in the one NativeApplication, so whatever checks it needs an
 * Application to exist.
 */
#include "platform/toolkit/application.h"

#include "platform/toolkit/native.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace toolkit {
namespace {

struct ProgramEnded {};

class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle("Windows") {}

    // Left alone, these follow the desktop's theme.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        switch (hint) {
        case SH_DialogButtonLayout:
            return QDialogButtonBox::WinLayout;
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }

    // A drop-down list shortens a text that it would otherwise cut off.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // The cast gives null for an option of another type; such a call goes to the base style
        // unchanged.
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (element != CE_ComboBoxLabel || combo == nullptr) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // The option is const, so the shortened text goes into a copy.
        QStyleOptionComboBox shortened = *combo;
        const QRect field = subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget);
        shortened.currentText =
            combo->fontMetrics.elidedText(combo->currentText, Qt::ElideRight, field.width());
        QProxyStyle::drawControl(element, &shortened, painter, widget);
    }
};

QPalette ClassicPalette() {
    const QColor grey = ToQt(LightGrey);
    const QColor shadow(128, 128, 128);
    // The order is window text, button, light, dark, mid, text, bright text, base, window.
    QPalette palette(Qt::black, grey, Qt::white, shadow, shadow, Qt::black, Qt::white,
                     ToQt(SystemWindow), grey);
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, ToQt(DarkBlue));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0, 112, 0));
    // The colours above hold for enabled and disabled widgets alike, so the disabled texts are
    // greyed last.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, shadow);
    }
    return palette;
}

class NativeApplication : public QApplication {
public:
    using QApplication::QApplication;

    // The cast holds because OpenDisplay builds no other kind of application.
    static NativeApplication& Current() { return *static_cast<NativeApplication*>(instance()); }

    bool notify(QObject* receiver, QEvent* event) override {
        // True tells Qt that the event is dealt with, so a repeated Enter is dropped before a
        // widget sees it.
        return IsRepeatedEnter(receiver, event) || QApplication::notify(receiver, event);
    }

    bool ended = false;

private:
    // An Enter held a little too long would go on to press the next window's default button.
    bool IsRepeatedEnter(const QObject* receiver, const QEvent* event) {
        const bool press = event->type() == QEvent::KeyPress;
        // A key event reaches the QWindow first and the widgets after it, so each is judged once,
        // at the window.
        if (!receiver->isWindowType() || (!press && event->type() != QEvent::KeyRelease)) {
            return false;
        }
        const auto& key = *static_cast<const QKeyEvent*>(event);
        if (!IsEnter(key)) {
            return false;
        }
        if (!press) {
            // After a release stamped 5000, a press stamped 5000 is a repeat and one stamped 5080
            // is a new stroke.
            enterReleasedAt_ = key.timestamp();
            return false;
        }
        // X11 sends a repeat as a release and a press of one moment; Qt marks it only if it has
        // received both by the time it looks at the first.
        return key.isAutoRepeat() || enterReleasedAt_ == key.timestamp();
    }

    // Empty until the first release, and an empty optional equals no time stamp, so a first press
    // passes.
    std::optional<quint64> enterReleasedAt_;
};

// Qt reports a missing display in many lines, and then aborts.
void ReportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        std::fputs("dustrake: cannot open a display; start it from a graphical desktop\n", stderr);
        // Leaves at once, before Qt can abort, and runs no destructors on a half-built
        // application.
        std::_Exit(1);
    }
}

std::unique_ptr<QApplication> OpenDisplay() {
    // Only under X11 can a program place its windows.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Any other platform that the user has chosen is kept. Qt tries the listed ones in order, so
    // Wayland is the fallback.
    if (platform.isEmpty() || platform.startsWith("wayland")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
    // QApplication keeps references to the count and the arguments, so they must live as long as
    // it does.
    static char name[] = "dustrake";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    QApplication::setDesktopSettingsAware(false);
    const QtMessageHandler usual = qInstallMessageHandler(ReportMissingDisplay);
    auto application = std::make_unique<NativeApplication>(count, arguments);
    qInstallMessageHandler(usual);
    return application;
}

} // namespace

Application::Application() : native_(OpenDisplay()) {
    QApplication::setDesktopFileName("dustrake");
    // Hiding or closing the last window must not stop the event loop; EndProgram does that.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new ClassicStyle);
    QApplication::setPalette(ClassicPalette());
    QApplication::setFont(ToQt(Font{}));
}

Application::~Application() {
    // Objects given to deleteLater are deleted while the QApplication is still there; native_ goes
    // only after this body.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Application::Run(const Handler& start) {
    // If start itself ends the program, the exception skips exec. That matters, since an exit
    // called before exec would not stop it.
    RaiseFromQt([&] {
        start();
        QApplication::exec();
    });
}

void EndProgram() {
    // Set before the windows are hidden, so that a handler set off by the hiding isn't run any
    // more.
    NativeApplication::Current().ended = true;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QApplication::exit(0);
    throw ProgramEnded{};
}

void RaiseFromQt(const Handler& handler) {
    try {
        // Once the program has ended, events still in the queue start no more handlers.
        LeaveIfEnded();
        Raise(handler);
    } catch (const ProgramEnded&) {
        // Qt's own code must not be unwound. The next yield or message box further out goes on.
    }
}

void LeaveIfEnded() {
    if (NativeApplication::Current().ended) {
        throw ProgramEnded{};
    }
}

void Yield() {
    QApplication::processEvents();
    // A handler run by these events may have ended the program, but RaiseFromQt swallowed its
    // exception, so the mark has to be checked here.
    LeaveIfEnded();
}

void YieldIdly() {
    // WaitForMoreEvents blocks until something arrives; this timer is what arrives when nothing
    // else does.
    QTimer limit;
    limit.start(10);
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    LeaveIfEnded();
}

void SetMousePointer(Pointer pointer) {
    // Qt stacks override cursors. Removing the last one first keeps at most one, so Busy set twice
    // is undone by one Normal.
    QApplication::restoreOverrideCursor();
    if (pointer == Pointer::Busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

Size ScreenSize() {
    const QSize size = QApplication::primaryScreen()->size();
    return {ToTwips(size.width()), ToTwips(size.height())};
}

double SteadyClock() {
    // The starting point is arbitrary, so only the difference between two readings means anything.
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(elapsed).count();
}

std::string ThousandsSeparator() {
    const QString separator = QLocale().groupSeparator();
    // The text is UTF-8, so one separator may take several bytes.
    return separator.isEmpty() ? "," : separator.toStdString();
}

} // namespace toolkit
