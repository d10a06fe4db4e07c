/*
 * Draws captions that may change faster than they can usefully be painted. SetCaption stores the
 * text, and CatchUp shows it at once or when the pause after the last painting is over. The label
 * then either grows around its designed centre or keeps its size and shrinks the font.
 */
#include "platform/toolkit/label.h"

#include "platform/toolkit/native.h"

#include <QLabel>
#include <QStyle>
#include <QTimer>

namespace toolkit {
namespace {

constexpr int MillisecondsPerPaint = 30;
// Keeps a growing label clear of its frame's lines.
constexpr int ContainerMargin = 6;

class NativeLabel : public QLabel {
public:
    NativeLabel(const Design& design, QWidget* parent) : QLabel(parent), design_(design) {
        setTextFormat(Qt::PlainText);
        setFrameStyle(FrameStyleOf(design.border));
        setIndent(0);
        setAlignment(Qt::AlignTop | (design.alignment == Alignment::Left     ? Qt::AlignLeft
                                     : design.alignment == Alignment::Centre ? Qt::AlignHCenter
                                                                             : Qt::AlignRight));
        pause_.setSingleShot(true);
        connect(&pause_, &QTimer::timeout, this, &NativeLabel::CatchUp);
    }

    void SetCaption(std::string caption) {
        // A newer caption replaces one still waiting: of three set at 0, 10 and 20 ms, the first
        // shows at once, the third at about 30 and the second not at all.
        waiting_ = std::move(caption);
        if (!pause_.isActive()) {
            CatchUp();
        }
    }

protected:
    void showEvent(QShowEvent*) override { CatchUp(); }

private:
    void CatchUp() {
        if (waiting_) {
            const QString text = Displayable(*waiting_);
            waiting_.reset();
            design_.autoSize ? GrowAround(text) : FitInside(text);
            // Started only after a painting, so once a pause ends with nothing waiting, the next
            // caption shows immediately.
            pause_.start(MillisecondsPerPaint);
        }
    }

    void GrowAround(const QString& text) {
        const QRect designed = ToQt(design_.bounds);
        const int centre = designed.center().x();
        // Growth is even on both sides, so the nearer edge sets the limit: in a parent 400 wide, a
        // centre at 300 leaves 2 * (100 - 6) = 188.
        const int room = 2 * (std::min(centre, parentWidget()->width() - centre) - ContainerMargin);
        setText(fontMetrics().elidedText(text, Qt::ElideMiddle, room));
        // The width follows the text; the height doesn't fall below the designed one.
        const QSize size = sizeHint().expandedTo({0, designed.height()});
        setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignTop | Qt::AlignHCenter, size, designed));
    }

    void FitInside(const QString& text) {
        // Starts from the designed font each time, so a short text after a long one regains its
        // full size.
        QFont fitting = ToQt(design_.font);
        // Where two lines fit, the text wraps and keeps its size.
        setWordWrap(contentsRect().height() >= 2 * QFontMetrics(fitting).height());
        while (!wordWrap() && fitting.pixelSize() > 1 &&
               QFontMetrics(fitting).horizontalAdvance(text) > contentsRect().width()) {
            fitting.setPixelSize(fitting.pixelSize() - 1);
        }
        setFont(fitting);
        setText(text);
    }

    Design design_;
    // An optional, so that an empty caption still counts as one to be shown.
    std::optional<std::string> waiting_;
    QTimer pause_;
};

} // namespace

QWidget* Label::Create(QWidget* parent) {
    return new NativeLabel(design_, parent);
}

void Label::Finish() {
    SetCaption(std::string(design_.caption));
}

void Label::SetCaption(std::string caption) {
    static_cast<NativeLabel*>(Widget())->SetCaption(std::move(caption));
}

} // namespace toolkit
