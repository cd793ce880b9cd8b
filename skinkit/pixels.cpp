/*
 * Checks a decoded picture's buffer against its claimed size, then copies it row by row into a new
 * ARGB32 cairo surface, premultiplying each colour by its alpha. BGRA rows keep their alpha and
 * RGB rows become fully opaque. The surface is flushed before its data is written directly and
 * marked dirty afterwards, so that cairo sees those writes.
 */
#include "skinkit/pixels.h"

#include <cstddef>
#include <cstring>

namespace skinkit {

namespace {

std::uint32_t scaled(std::uint8_t channel, std::uint8_t alpha) {
    // Rounds to nearest: channel 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    return (static_cast<std::uint32_t>(channel) * alpha + 127u) / 255u;
}

bool bufferHolds(const rt::DecodedPicture& picture, int bytesPerPixel) {
    if (picture.width <= 0 || picture.height <= 0 || picture.stride <= 0) return false;
    if (picture.width > rt::kMaxPictureSide || picture.height > rt::kMaxPictureSide) return false;
    const auto rowBytes = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(bytesPerPixel);
    const auto stride = static_cast<std::size_t>(picture.stride);
    if (stride < rowBytes) return false;
    // The last row need only hold its pixels and not a full stride: width 10 at 4 bytes, stride 48
    // and height 3 need 48*2 + 40 = 136 bytes.
    return picture.pixels.size() >= stride * static_cast<std::size_t>(picture.height - 1) + rowBytes;
}

}  // namespace

std::uint32_t premultipliedArgb(std::uint8_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<std::uint32_t>(alpha) << 24 | scaled(red, alpha) << 16 | scaled(green, alpha) << 8 |
           scaled(blue, alpha);
}

SurfaceRef surfaceFromPicture(const rt::DecodedPicture& picture) {
    const bool bgra = picture.format == rt::DecodedPicture::Format::Bgra32;
    if (!bufferHolds(picture, bgra ? 4 : 3)) return {};
    SurfaceRef surface = SurfaceRef::createArgb(picture.width, picture.height);
    if (!surface) return {};
    cairo_surface_flush(surface.get());
    std::uint8_t* target = cairo_image_surface_get_data(surface.get());
    const int targetStride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* in = picture.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.stride);
        // cairo's ARGB32 keeps each pixel as one native-order 32-bit word, so whole words are
        // written with alpha in the top byte.
        auto* out = reinterpret_cast<std::uint32_t*>(target + static_cast<std::size_t>(y) * static_cast<std::size_t>(targetStride));
        if (bgra) {
            // B, G, R, A in memory. Most pixels of a picture are fully opaque or fully
            // transparent, and those need no arithmetic.
            for (int x = 0; x < picture.width; ++x, in += 4) {
                const std::uint8_t alpha = in[3];
                if (alpha == 255) {
                    out[x] = 0xFF000000u | std::uint32_t{in[2]} << 16 | std::uint32_t{in[1]} << 8 | in[0];
                } else if (alpha == 0) {
                    out[x] = 0;
                } else {
                    out[x] = premultipliedArgb(alpha, in[2], in[1], in[0]);
                }
            }
        } else {
            for (int x = 0; x < picture.width; ++x, in += 3) {
                // RGB rows are R, G, B in memory and take alpha 255.
                out[x] = 0xFF000000u | std::uint32_t{in[0]} << 16 | std::uint32_t{in[1]} << 8 | in[2];
            }
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

SurfaceRef decodeToSurface(std::span<const std::uint8_t> bytes) {
    // Empty bytes give an empty surface without reaching the decoder.
    if (bytes.empty()) return {};
    const auto picture = rt::decodePicture(bytes);
    if (!picture) return {};
    return surfaceFromPicture(*picture);
}

}  // namespace skinkit
