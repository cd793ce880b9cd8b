#include "clock/window_creation.h"

#include <array>

#include "clock/digit_images.h"
#include "clock/form_ids.h"
#include "clock/globals.h"
#include "clock/opacity_slider.h"
#include "clock/time_digits.h"

namespace clock_app {
namespace {

struct SlotPlace {
    std::int32_t stepFromPrevious;  // added to the previous slot's left; slot 1 uses `left`
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;
};

// Each 60-wide digit box overlaps the next by 5 (the large digits leave their last 5 columns
// empty); colons and second digits abut.
constexpr std::array<SlotPlace, 8> kSlotPlaces = {{
    {0, 30, 30, 60, 90},   // 1 tens of the hour
    {55, 0, 30, 60, 90},   // 2 units of the hour
    {55, 0, 30, 30, 90},   // 3 first colon
    {30, 0, 30, 60, 90},   // 4 tens of the minute
    {55, 0, 30, 60, 90},   // 5 units of the minute
    {55, 0, 30, 30, 90},   // 6 second colon
    {30, 0, 60, 30, 50},   // 7 tens of the second
    {30, 0, 60, 30, 50},   // 8 units of the second
}};

void writePicture(rt::ControlRef unit, PictureBytes picture) {
    rt::writeProperty(unit.window, unit.unit, kPicture, kWholeProperty, picture);
}

void createDisplaySlots() {
    for (std::int32_t k = 1; k <= 8; ++k) {
        rt::cloneControl(kDigitTemplate, rt::UnitType::PictureEx, slotTable->at(k));
        const SlotPlace& place = kSlotPlaces[static_cast<std::size_t>(k - 1)];
        std::int32_t left = place.left;
        if (k > 1) {
            const double previousLeft = read(slotTable->at(k - 1), kLeft);
            left = static_cast<std::int32_t>(previousLeft + place.stepFromPrevious);
        }
        rt::moveControl(slotTable->at(k), rt::UnitType::PictureEx, left, place.top, place.width, place.height);
        write(slotTable->at(k), kPictureVisible, 1);
    }
}

}  // namespace

void onWindowCreated() {
    writePicture(kSettingsIcon, settingsIconImage());
    write(kSettingsIcon, kPictureOpacity, 100);

    createDisplaySlots();

    writePicture(slotTable->atConstant(3), colonImage());
    writePicture(slotTable->atConstant(6), colonImage());
    colonVisible = 1;

    currentTimeValue = rt::currentTime();
    for (const DigitStep& step : kDigitSteps) storedDigit(step) = digitOf(step, currentTimeValue);
    // All six, unlike the update: the display starts complete.
    for (const DigitStep& step : kDigitSteps) showStoredDigit(step);

    write(kSecondTimer, kTimerPeriod, 1000);
    write(kBlinkTimer, kTimerPeriod, 500);

    write(kOpacitySlider, kSliderPosition, 127);
    applySliderValue();

    // Raises the size change at once, so the layout runs before the window is first shown.
    rt::moveControl(kWindowSelf, rt::UnitType::Window, std::nullopt, std::nullopt, 410, 150);
}

}  // namespace clock_app
