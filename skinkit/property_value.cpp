/*
 * Pulls one kind of value out of a runtime property value, giving nothing or null for any other
 * kind, and maps written numbers to the opacities, alphas and colours the units draw with.
 */
#include "skinkit/property_value.h"

namespace skinkit {

std::optional<std::int32_t> intOf(const rt::PropertyValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    return std::nullopt;
}

const rt::Bytes* bytesOf(const rt::PropertyValue& value) { return std::get_if<rt::Bytes>(&value); }

const std::vector<rt::Bytes>* pictureListOf(const rt::PropertyValue& value) {
    return std::get_if<std::vector<rt::Bytes>>(&value);
}

// -1 is kept, and its low byte, 0xFF, later draws as alpha 255.
std::int32_t storedOpacity(std::int32_t written) { return written > 255 || written < -1 ? 255 : written; }

std::uint8_t alphaOfStoredOpacity(std::int32_t stored) {
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(stored) & 0xFFu);
}

std::uint8_t clampedAlpha(std::int32_t value) {
    if (value <= 0) return 0;
    if (value >= 255) return 255;
    return static_cast<std::uint8_t>(value);
}

Colour colourOfPacked(std::int32_t packed) {
    const auto bits = static_cast<std::uint32_t>(packed);
    // For example, 0x80FF0000 gives red 1, green 0, blue 0 and alpha 128/255.
    const auto channel = [bits](int shift) { return static_cast<double>((bits >> shift) & 0xFFu) / 255.0; };
    return Colour{channel(16), channel(8), channel(0), channel(24)};
}

}  // namespace skinkit
