// The clock window's units as its form names them, and the property and event numbers the
// clock uses.
#pragma once

#include <cstdint>

#include "runtime/runtime.h"

namespace clock_app {

inline constexpr std::int32_t kClockWindow = 1375797249;  // 窗口

inline constexpr rt::ControlRef kWindowSelf{kClockWindow, 100728832};       // 窗口, as its own unit
inline constexpr rt::ControlRef kSettingsIcon{kClockWindow, 369175078};     // 图片框EX2
inline constexpr rt::ControlRef kOpacitySlider{kClockWindow, 369175042};    // 滑块条EX1
inline constexpr rt::ControlRef kBlinkTimer{kClockWindow, 369172250};       // 时钟2
inline constexpr rt::ControlRef kSecondTimer{kClockWindow, 369172248};      // 时钟1
inline constexpr rt::ControlRef kDigitTemplate{kClockWindow, 369172152};    // 图片框EX1
inline constexpr rt::ControlRef kSkinLayer{kClockWindow, 369164290};        // 窗口EX1

inline constexpr std::int32_t kWholeProperty = -1;

// Every unit, and the timer: the runtime's own numbers
using rt::kLeft;
using rt::kTop;
using rt::kWidth;
using rt::kHeight;
using rt::kTimerPeriod;
// PictureEx
inline constexpr std::int32_t kPicture = 12;
inline constexpr std::int32_t kPictureVisible = 14;
inline constexpr std::int32_t kPictureOpacity = 15;
// SliderbarEx
inline constexpr std::int32_t kSliderPosition = 8;
inline constexpr std::int32_t kSecondBandLength = 15;
inline constexpr std::int32_t kSliderVisible = 23;
// WindowEx
inline constexpr std::int32_t kShowControlButtons = 17;
inline constexpr std::int32_t kSkinOpacity = 27;

// Shorthands over the runtime's numbered access, for a unit named by its reference.
inline std::int32_t read(rt::ControlRef unit, std::int32_t property) {
    return rt::readProperty(unit.window, unit.unit, property, kWholeProperty);
}
inline void write(rt::ControlRef unit, std::int32_t property, std::int32_t value) {
    rt::writeProperty(unit.window, unit.unit, property, kWholeProperty, value);
}

}  // namespace clock_app
