#include "clock/layout.h"

#include "clock/form_ids.h"
#include "clock/globals.h"

namespace clock_app {
namespace {

constexpr double kHalfBlockWidth = 170;
constexpr double kHalfBlockHeight = 45;
constexpr std::int32_t kLargeStep = 55;  // a digit box overlaps the next by 5
constexpr std::int32_t kSmallStep = 30;
constexpr std::int32_t kSecondsDrop = 30;
constexpr std::int32_t kIconMargin = 10;
constexpr std::int32_t kSliderLeft = 5;
constexpr std::int32_t kSliderBottomGap = 3;
constexpr std::int32_t kTallSliderHeight = 160;
constexpr std::int32_t kTallWindow = 190;
constexpr std::int32_t kShortSliderTop = 30;

std::int32_t truncated(double value) { return static_cast<std::int32_t>(value); }

rt::ControlRef slot(std::int32_t k) { return slotTable->atConstant(k); }

void moveTo(rt::ControlRef unit, rt::UnitType type, std::optional<std::int32_t> left, std::optional<std::int32_t> top,
            std::optional<std::int32_t> height = std::nullopt) {
    rt::moveControl(unit, type, left, top, std::nullopt, height);
}

// Places slot k after slot `previous`, `step` to its right, at slot `topFrom`'s top plus `drop`.
void placeAfter(std::int32_t k, std::int32_t previous, std::int32_t step, std::int32_t topFrom, std::int32_t drop) {
    const double left = read(slot(previous), kLeft);
    const double top = read(slot(topFrom), kTop);
    moveTo(slot(k), rt::UnitType::PictureEx, truncated(left + step), truncated(top + drop));
}

}  // namespace

void layoutClock() {
    // The window's height is read again before each use, not kept from here: every unit is
    // placed against the window as the runtime reports it at that moment. Nothing in the layout
    // resizes the window, so the readings agree now; one early reading would leave the later
    // units on a stale height the day a move did.
    const double w = read(kWindowSelf, kWidth);
    const double h = read(kWindowSelf, kHeight);

    moveTo(slot(1), rt::UnitType::PictureEx, truncated(w / 2 - kHalfBlockWidth), truncated(h / 2 - kHalfBlockHeight));
    placeAfter(2, 1, kLargeStep, 1, 0);
    placeAfter(3, 2, kLargeStep, 1, 0);
    placeAfter(4, 3, kSmallStep, 1, 0);
    placeAfter(5, 4, kLargeStep, 1, 0);
    placeAfter(6, 5, kLargeStep, 1, 0);
    placeAfter(7, 6, kSmallStep, 1, kSecondsDrop);
    placeAfter(8, 7, kSmallStep, 7, 0);

    const double heightForIcon = read(kWindowSelf, kHeight);
    const double iconHeight = read(kSettingsIcon, kHeight);
    moveTo(kSettingsIcon, rt::UnitType::PictureEx, kIconMargin, truncated(heightForIcon - kIconMargin - iconHeight));

    if (read(kWindowSelf, kHeight) > kTallWindow) {
        // The top comes from the height this very move sets, so the slider's bottom always
        // lies just above the window's bottom.
        const double height = read(kWindowSelf, kHeight);
        moveTo(kOpacitySlider, rt::UnitType::SliderbarEx, kSliderLeft,
               truncated(height - kSliderBottomGap - kTallSliderHeight), kTallSliderHeight);
    } else {
        const double height = read(kWindowSelf, kHeight);
        moveTo(kOpacitySlider, rt::UnitType::SliderbarEx, kSliderLeft, kShortSliderTop,
               truncated(height - kShortSliderTop - kSliderBottomGap));
    }
}

}  // namespace clock_app
