// Pictures made with libpng's and libjpeg's own encoders, for tests and benchmarks.
#pragma once

#include <cstdint>
#include <vector>

#include <png.h>

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

// `format` is a PNG_FORMAT_* value; `pixels` are tightly packed rows (or palette indices).
Bytes encodePng(int width, int height, png_uint_32 format, const Bytes& pixels, const Bytes& colormap = {});

enum class JpegScan { Baseline, Progressive };

// `components` is 3 (RGB) or 1 (grayscale). No chroma subsampling, so flat 8x8 blocks stay
// flat and colours can be checked tightly.
Bytes encodeJpeg(int width, int height, int components, const Bytes& pixels, JpegScan scan = JpegScan::Baseline,
                 int quality = 95);

}  // namespace testing_support
