// Pictures made with libpng's and libjpeg's own encoders, for tests and benchmarks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <png.h>

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

// Every pixel the same: `colour` repeated width x height times.
Bytes flatPixels(int width, int height, std::initializer_list<std::uint8_t> colour);
// Deterministic noise, the same on every platform.
Bytes noise(std::size_t count, std::uint32_t seed);

// `format` is a PNG_FORMAT_* value; `pixels` are tightly packed rows (or palette indices).
Bytes encodePng(int width, int height, png_uint_32 format, const Bytes& pixels, const Bytes& colormap = {});

// Every pixel black, one bit each: the most pixels a PNG's bytes can truly hold (some 8 KiB
// for 8192 x 8192).
Bytes encodeOneBitPng(int width, int height);

enum class JpegScan { Baseline, Progressive };

// `components` is 3 (RGB) or 1 (grayscale). No chroma subsampling, so flat 8x8 blocks stay
// flat and colours can be checked tightly.
Bytes encodeJpeg(int width, int height, int components, const Bytes& pixels, JpegScan scan = JpegScan::Baseline,
                 int quality = 95);

// A valid progressive grayscale JPEG of exactly `scans` scans (64 to 694): one per coefficient,
// and successive-approximation refinements for the rest.
Bytes encodeJpegWithScans(int width, int height, const Bytes& gray, int scans);

// A valid JPEG with arithmetic coding in place of Huffman coding.
Bytes encodeArithmeticJpeg(int width, int height, int components, const Bytes& pixels, JpegScan scan);
// A grey picture of one shade, arithmetic-coded: a hundred-odd bytes whatever its size. Made a
// row at a time, so a large one needs no buffer of its pixels.
Bytes encodeFlatArithmeticJpeg(int width, int height, std::uint8_t gray);

}  // namespace testing_support
