/*
 * Copies the frame a headless window last presented into a cairo ARGB32 image, one 32-bit pixel at
 * a time, and writes it as a PNG file, returning whether cairo reported success.
 */
#include "tests/support/frame_png.h"

#include <cairo.h>

namespace testing_support {

bool saveFramePng(const platform::headless::HeadlessWindow& window, const std::string& path) {
    const int w = window.frameWidth();
    const int h = window.frameHeight();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Flushed before the data is written directly, and marked dirty after, so cairo sees the new
    // pixels when it encodes.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) row[x] = window.pixel(x, y);
    }
    cairo_surface_mark_dirty(surface);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace testing_support
