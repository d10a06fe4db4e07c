// The pictures that are compiled into the program, each as the bytes of a PNG file.
#pragma once

#include <span>

namespace resources {

extern const std::span<const unsigned char> SplashPicture;
extern const std::span<const unsigned char> Banner;
extern const std::span<const unsigned char> MainBackground;
extern const std::span<const unsigned char> ResultBackground;
extern const std::span<const unsigned char> Logo;
extern const std::span<const unsigned char> Icon;

} // namespace resources
