// The built-in pictures and the routine that puts a digit's picture into a display slot.
#pragma once

#include <cstdint>
#include <span>

namespace clock_app {

using PictureBytes = std::span<const std::uint8_t>;

PictureBytes smallDigitImage(int digit);  // 30 x 50, digits 0 to 9
PictureBytes largeDigitImage(int digit);  // 60 x 100, digits 0 to 9
PictureBytes emptyImage();                // no picture: length 0
PictureBytes colonImage();
PictureBytes settingsIconImage();

// Digits outside 0 to 9 give the empty picture; any non-zero `small` chooses the small set.
void setDigitImage(std::uint8_t digit, std::int32_t slot, std::int32_t small);

}  // namespace clock_app
