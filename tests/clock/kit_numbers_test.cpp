// The clock writes the kit's properties by number and cannot include the kit, so its numbers
// are written twice; the build fails here when the two drift apart.
#include <gtest/gtest.h>

#include "clock/form_ids.h"
#include "skinkit/unit_numbers.h"

namespace {

static_assert(clock_app::kPicture == skinkit::picture_box::kPicture);
static_assert(clock_app::kPictureVisible == skinkit::picture_box::kVisible);
static_assert(clock_app::kPictureOpacity == skinkit::picture_box::kOpacity);
static_assert(clock_app::kSliderPosition == skinkit::slider::kPosition);
static_assert(clock_app::kSecondBandLength == skinkit::slider::kSecondBandLength);
static_assert(clock_app::kSliderVisible == skinkit::slider::kVisible);
static_assert(clock_app::kShowControlButtons == skinkit::skin::kShowControlButtons);
static_assert(clock_app::kSkinOpacity == skinkit::skin::kOpacity);

}  // namespace
