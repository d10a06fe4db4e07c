/*
 * Converts the toolkit's measures, colours, fonts, pictures and texts to Qt's. Lengths are in
 * twips on one side and whole pixels on the other, so a trip to pixels and back can lose a
 * fraction. Text goes one of two ways: ToQt decodes it as it is, while Displayable takes it apart
 * character by character and spells out what would be invisible or misleading.
 */
#include "platform/toolkit/native.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <bit>

namespace toolkit {
namespace {

constexpr Twips TwipsPerPixel = 15;
constexpr Twips TwipsPerPoint = 20;

QString StandIn(char32_t code, int digits) {
    return QString("‹%1›").arg(QString::number(code, 16).toUpper(), digits, '0');
}

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x061C || code == 0x200E ||
           code == 0x200F || (code >= 0x2028 && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

struct Character {
    char32_t code;
    std::size_t bytes;
};

// The UTF-8 character with which a text begins, if it begins with one.
std::optional<Character> FirstCharacter(std::string_view text) {
    // The text must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
        return Character{lead, 1};
    }
    // The leading one bits of the first byte give the length: 0xE2 is 11100010, so 3 bytes. A
    // stray continuation byte gives 1 and is refused.
    const auto bytes = static_cast<std::size_t>(std::countl_one(lead));
    if (bytes < 2 || bytes > 4 || bytes > text.size()) {
        return std::nullopt;
    }
    // For E2 80 B9 the mask is 0x7F >> 3 = 0x0F, which leaves 2; two steps of six bits then make
    // 0x2039, "‹".
    char32_t code = lead & (0x7FU >> bytes);
    for (const char next : text.substr(1, bytes - 1)) {
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = code << 6 | (static_cast<unsigned char>(next) & 0x3FU);
    }
    // The least code that needs 2, 3 or 4 bytes. A longer spelling than necessary, such as C0 80
    // for 0, is refused, so that it can't pass for the short one.
    constexpr char32_t least[] = {0x80, 0x800, 0x10000};
    if (code < least[bytes - 2] || code > QChar::LastValidCodePoint || QChar::isSurrogate(code)) {
        return std::nullopt;
    }
    return Character{code, bytes};
}

} // namespace

int ToPixels(Twips twips) {
    return qRound(twips / TwipsPerPixel);
}

Twips ToTwips(int pixels) {
    return static_cast<Twips>(pixels) * TwipsPerPixel;
}

QRect ToQt(const Bounds& bounds) {
    return {ToPixels(bounds.left), ToPixels(bounds.top), ToPixels(bounds.width),
            ToPixels(bounds.height)};
}

QColor ToQt(Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

QFont ToQt(const Font& font) {
    QFont result;
    result.setFamilies(
        {ToQt(font.name), font.name == TimesNewRoman ? "Liberation Serif" : "Liberation Sans"});
    // 11.25 points are 225 twips, which makes 15 pixels.
    result.setPixelSize(ToPixels(font.points * TwipsPerPoint));
    result.setBold(font.emphasis == Emphasis::Bold);
    result.setItalic(font.emphasis == Emphasis::Italic);
    return result;
}

QPixmap ToQt(Picture picture) {
    return QPixmap::fromImage(QImage::fromData(picture.data(), static_cast<int>(picture.size())));
}

int FrameStyleOf(Border border) {
    switch (border) {
    case Border::Line:
        return QFrame::Box | int{QFrame::Plain};
    case Border::Sunken:
        return QFrame::WinPanel | int{QFrame::Sunken};
    case Border::None:
        break;
    }
    return QFrame::NoFrame;
}

QString ToQt(std::string_view text) {
    return QString::fromUtf8(QByteArrayView(text));
}

QString Displayable(std::string_view text) {
    if (std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; })) {
        return ToQt(text);
    }
    QString shown;
    while (!text.empty()) {
        const auto character = FirstCharacter(text);
        if (!character) {
            shown += StandIn(static_cast<unsigned char>(text.front()), 2);
        } else if (IsControl(character->code) || character->code == U'‹') {
            // The digits tell a character from a bare byte: U+0085 shows as ‹0085›, a stray byte
            // 0x85 as ‹85›.
            shown += StandIn(character->code, character->bytes == 1 ? 2 : 4);
        } else {
            shown += QStringView(QChar::fromUcs4(character->code));
        }
        // After a bad byte only that byte is dropped, so a good character right behind it is still
        // read.
        text.remove_prefix(character ? character->bytes : 1);
    }
    return shown;
}

QLabel* NewPictureLabel(Picture picture, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(ToQt(picture));
    label->setScaledContents(true);
    label->resize(label->pixmap().size());
    return label;
}

bool IsEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace toolkit
