// The hover state lives in the units themselves (the icon's visibility and opacity, the
// slider's visibility, the skin's control-button strip); these handlers keep none of their own.
#include "clock/hover_controls.h"

#include "clock/form_ids.h"
#include "clock/globals.h"
#include "clock/pointer_over.h"

namespace clock_app {
namespace {

constexpr std::int32_t kDimOpacity = 100;
constexpr std::int32_t kFullOpacity = 255;

bool skinIsInvisible() { return read(kSkinLayer, kSkinOpacity) == 0; }

}  // namespace

void showHoverControls(std::int32_t, std::int32_t) {
    write(kSettingsIcon, kPictureVisible, 1);
    write(kSkinLayer, kShowControlButtons, 1);
}

void hideHoverControlsIfOutside(std::int32_t, std::int32_t) {
    // The slider's box holds the icon's, so moving from the skin onto the icon stops at the
    // first test, hidden though the slider may be.
    if (isPointerOverUnit(kOpacitySlider, rt::UnitType::SliderbarEx)) return;
    for (std::int32_t k = 1; k <= 8; ++k) {
        if (isPointerOverUnit(slotTable->atConstant(k), rt::UnitType::PictureEx)) return;
    }
    if (isPointerOverUnit(kSettingsIcon, rt::UnitType::PictureEx)) return;
    write(kSettingsIcon, kPictureVisible, 0);
    write(kSkinLayer, kShowControlButtons, 0);
}

void highlightOpacityIcon(std::int32_t, std::int32_t) {
    write(kSettingsIcon, kPictureOpacity, kFullOpacity);
    write(kOpacitySlider, kSliderVisible, 1);
}

void dimOpacityIcon(std::int32_t, std::int32_t) {
    write(kSettingsIcon, kPictureOpacity, kDimOpacity);
    if (!isPointerOverUnit(kOpacitySlider, rt::UnitType::SliderbarEx)) write(kOpacitySlider, kSliderVisible, 0);
}

void onSliderMouseEntered(std::int32_t, std::int32_t) {}

void hideSlider(std::int32_t, std::int32_t) {
    if (skinIsInvisible()) {
        // Over an invisible skin the pointer never enters the skin to put the icon away later.
        write(kOpacitySlider, kSliderVisible, 0);
        write(kSettingsIcon, kPictureVisible, 0);
    } else {
        write(kSettingsIcon, kPictureOpacity, kDimOpacity);
        write(kOpacitySlider, kSliderVisible, 0);
    }
}

void revealControlsFromDigits(std::int32_t, std::int32_t) {
    // Over an invisible skin the pointer cannot enter it, so the digits are the way back.
    if (!skinIsInvisible()) return;
    write(kSettingsIcon, kPictureVisible, 1);
    write(kSkinLayer, kShowControlButtons, 1);
}

}  // namespace clock_app
