// Turns picture bytes into surfaces that cairo draws: the loader gives straight-alpha BGRA
// or RGB rows, cairo wants premultiplied ARGB32 in native byte order.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/picture_loader.h"
#include "skinkit/surface_ref.h"

namespace skinkit {

// One straight-alpha pixel as a premultiplied ARGB32 word.
std::uint32_t premultipliedArgb(std::uint8_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// Empty when the picture's buffer does not hold what its size claims or cairo cannot make a surface.
SurfaceRef surfaceFromPicture(const rt::DecodedPicture& picture);

// Empty for empty bytes and for bytes that do not decode.
SurfaceRef decodeToSurface(std::span<const std::uint8_t> bytes);

}  // namespace skinkit
