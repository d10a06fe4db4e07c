// The values with which windows and controls are laid out.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace toolkit {

// 15 to a pixel at 96 dots per inch.
using Twips = float;

struct Size {
    Twips width = 0;
    Twips height = 0;
};

struct Bounds {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour White{255, 255, 255};
inline constexpr Colour Red{255, 0, 0};
inline constexpr Colour DarkBlue{0, 0, 128};
inline constexpr Colour LightGrey{192, 192, 192};
inline constexpr Colour SystemWindow = White;
inline constexpr Colour SystemWindowText = Black;

inline constexpr std::string_view SansSerif = "MS Sans Serif";
inline constexpr std::string_view TimesNewRoman = "Times New Roman";

enum class Emphasis { Regular, Bold, Italic };

struct Font {
    std::string_view name = SansSerif;
    float points = 8.25F;
    Emphasis emphasis = Emphasis::Regular;
};

// The bytes of a PNG file; empty for no picture.
using Picture = std::span<const unsigned char>;

enum class Alignment { Left, Centre, Right };

// A line is one pixel wide, a sunken border two.
enum class Border { None, Line, Sunken };

// The state in which a control is created. Each kind of control reads what applies to it.
struct Design {
    // In a button's caption, "&" marks the access key.
    std::string_view caption{};
    // Within the window's client area, or within the frame that holds the control.
    Bounds bounds{};
    int tabIndex = 0;
    Font font{};
    Colour textColour = Black;
    // Without one, a label is transparent and other controls have their usual colour.
    std::optional<Colour> backColour{};
    Alignment alignment = Alignment::Left;
    Border border = Border::None;
    Picture picture{};
    bool autoSize = false;
    bool visible = true;
    bool selected = false;
    bool isDefault = false;
    bool isCancel = false;
};

// A handler runs at once and to its end, inside the step that raised its event. It may be empty.
using Handler = std::function<void()>;

} // namespace toolkit
