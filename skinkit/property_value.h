// Reading the runtime's property values the way the units store them. A value of the wrong
// kind for a property is ignored by the unit (the property keeps what it held).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/unit_types.h"

namespace skinkit {

std::optional<std::int32_t> intOf(const rt::PropertyValue& value);
const rt::Bytes* bytesOf(const rt::PropertyValue& value);
const std::vector<rt::Bytes>* pictureListOf(const rt::PropertyValue& value);

// The opacity of picture boxes and sliders as stored: above 255 or below -1 becomes 255.
std::int32_t storedOpacity(std::int32_t written);
// The constant alpha such an opacity draws with: its low 8 bits.
std::uint8_t alphaOfStoredOpacity(std::int32_t stored);
// An alpha that treats values above 255 as 255 and below 0 as 0.
std::uint8_t clampedAlpha(std::int32_t value);

// A colour packed as (a << 24) | (r << 16) | (g << 8) | b, as cairo components 0..1.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
};
Colour colourOfPacked(std::int32_t packed);

}  // namespace skinkit
