// Modal message boxes.
#pragma once

#include <string_view>

namespace toolkit {

// Joined with |.
enum class Style {
    OkOnly = 0,
    YesNo = 4,
    Critical = 16,
    Question = 32,
    Information = 64,
    SecondIsDefault = 256
};

constexpr Style operator|(Style a, Style b) {
    return static_cast<Style>(static_cast<int>(a) | static_cast<int>(b));
}

enum class Answer { Ok = 1, Yes = 6, No = 7 };

// Waits for the user, who can use no other window meanwhile. The text is plain; LF followed by CR
// is one line break. Esc and the close box of a Yes/No box answer No.
Answer MessageBox(std::string_view text, Style style, std::string_view title);

} // namespace toolkit
