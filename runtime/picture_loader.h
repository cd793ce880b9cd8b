// Decodes pictures held in memory. PNG goes through libpng's simplified read API to 32-bit
// BGRA (straight alpha); JPEG through libjpeg to 24-bit RGB rows (grayscale too). Bytes that
// do not decode, and pictures of absurd size, give no picture: never a crash. JPEG data that
// libjpeg only warns about (cut short, stray bytes) counts as not decoding, rather than
// coming back padded with grey.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace rt {

struct DecodedPicture {
    enum class Format { Bgra32, Rgb24 };
    Format format = Format::Bgra32;
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes per row
    std::vector<std::uint8_t> pixels;
};

// Largest width or height accepted; anything larger is refused before memory is allocated.
inline constexpr int kMaxPictureSide = 8192;

// The most pixels a picture may have, whatever its shape: 16 MiB of output. A skin's pictures
// are drawn scaled into a window no larger than the screen, and the program's largest is
// 367 x 104 (38 thousand pixels); a full HD screen is two million. A header that claims more is
// refused before memory is allocated, so a small file can never cost hundreds of megabytes.
inline constexpr std::uint64_t kMaxPicturePixels = 2048 * 2048;

// Memory that runs out while decoding gives no picture as well.
std::optional<DecodedPicture> decodePng(std::span<const std::uint8_t> bytes) noexcept;
std::optional<DecodedPicture> decodeJpeg(std::span<const std::uint8_t> bytes) noexcept;
// Chooses the decoder by the data's signature.
std::optional<DecodedPicture> decodePicture(std::span<const std::uint8_t> bytes) noexcept;

}  // namespace rt
