/*
 * Maps digits to the built-in small and large digit pictures and writes a chosen picture into a
 * display slot's picture property. setDigitImage finds the slot in the shared slotTable, which
 * allocateGlobals must have created first, and passes a runtime-allocated copy of the bytes that
 * it frees after the write.
 */
#include "clock/digit_images.h"

#include <array>
#include <cstring>

#include "clock/built_in_data.h"
#include "clock/form_ids.h"
#include "clock/globals.h"

namespace clock_app {
namespace {

constexpr std::array<const char*, 10> kSmallNames = {"small_0", "small_1", "small_2", "small_3", "small_4",
                                                     "small_5", "small_6", "small_7", "small_8", "small_9"};
constexpr std::array<const char*, 10> kLargeNames = {"large_0", "large_1", "large_2", "large_3", "large_4",
                                                     "large_5", "large_6", "large_7", "large_8", "large_9"};

}  // namespace

// The .at call throws std::out_of_range for a digit outside 0 to 9.
PictureBytes smallDigitImage(int digit) { return builtInData(kSmallNames.at(static_cast<std::size_t>(digit))); }
PictureBytes largeDigitImage(int digit) { return builtInData(kLargeNames.at(static_cast<std::size_t>(digit))); }
PictureBytes emptyImage() { return {}; }
PictureBytes colonImage() { return builtInData("colon"); }
PictureBytes settingsIconImage() { return builtInData("settings_icon"); }

void setDigitImage(std::uint8_t digit, std::int32_t slot, std::int32_t small) {
    PictureBytes chosen = emptyImage();
    // A digit of 10 or more keeps the empty picture, so the slot is blanked; e.g. digit 255 writes
    // a zero-length picture.
    if (digit <= 9) chosen = small != 0 ? smallDigitImage(digit) : largeDigitImage(digit);

    // The call owns a copy of the picture until the write has handed it to the unit.
    const auto size = static_cast<std::int32_t>(chosen.size());
    auto* copy = static_cast<std::uint8_t*>(rt::allocateMemory(size));
    if (size > 0) std::memcpy(copy, chosen.data(), chosen.size());

    const rt::ControlRef unit = slotTable->at(slot);  // both bounds tested before anything is written
    rt::writeProperty(unit.window, unit.unit, kPicture, kWholeProperty,
                      std::span<const std::uint8_t>(copy, static_cast<std::size_t>(size)));
    rt::freeMemory(copy);
}

}  // namespace clock_app
