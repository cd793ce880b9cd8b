// How a slider looks: a track, two bands along it and a thumb, drawn with cairo.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "platform/platform.h"

namespace skinkit {

struct SliderBand {
    std::int32_t start = 0;   // position units
    std::int32_t length = 0;  // position units
    std::int32_t thickness = 3;
};

struct SliderState {
    std::int32_t position = 0;
    std::int32_t minimum = 0;
    std::int32_t maximum = 100;
    bool vertical = false;
    std::int32_t trackThickness = 10;
    SliderBand firstBand;
    SliderBand secondBand;
};

void paintSlider(cairo_t* cr, const SliderState& state, platform::Size box);

}  // namespace skinkit
