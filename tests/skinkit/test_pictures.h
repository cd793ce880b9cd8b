// PNG bytes for tests, encoded with cairo: solid pictures and pictures split into two halves.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "runtime/unit_types.h"

namespace skinkit::testing {

struct Rgba {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
};

inline cairo_status_t appendToBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<rt::Bytes*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

inline void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgba c) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source_rgba(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
    cairo_fill(cr);
}

// The top half (rounded down) in one colour, the rest in another.
inline rt::Bytes splitPng(int width, int height, Rgba top, Rgba bottom) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    fillRect(cr, 0, 0, width, height / 2, top);  // whole rows, so that no row is blended
    fillRect(cr, 0, height / 2, width, height - height / 2, bottom);
    cairo_destroy(cr);
    rt::Bytes bytes;
    cairo_surface_write_to_png_stream(surface, appendToBytes, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

inline rt::Bytes solidPng(int width, int height, Rgba colour) { return splitPng(width, height, colour, colour); }

// Premultiplied ARGB as the frame holds it, from straight components.
inline std::uint32_t premultiplied(Rgba c) {
    const auto scale = [&](std::uint8_t v) { return static_cast<std::uint32_t>((v * c.alpha + 127) / 255); };
    return static_cast<std::uint32_t>(c.alpha) << 24 | scale(c.red) << 16 | scale(c.green) << 8 | scale(c.blue);
}

inline std::int32_t packedArgb(Rgba c) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(c.alpha) << 24 | static_cast<std::uint32_t>(c.red) << 16 |
                                     static_cast<std::uint32_t>(c.green) << 8 | c.blue);
}

}  // namespace skinkit::testing
