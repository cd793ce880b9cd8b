// The picture loader against pictures made here with libpng's and libjpeg's own encoders, and
// against a table of damaged data that must give no picture (and, under the sanitizer build,
// neither crash nor leak).
#include "runtime/picture_loader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <png.h>

#include "tests/support/picture_encoders.h"
#include "tests/support/picture_surgery.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using rt::DecodedPicture;
using namespace testing_support;

Bytes concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// --- Fixtures: surgery on encoded files ----------------------------------------------------

Bytes pngWithIdatCrcFlipped(Bytes png) {
    const std::size_t idat = findPngChunk(png, "IDAT");
    png[idat + 8 + readBigEndian32(png, idat)] ^= 0x01;
    return png;
}

Bytes pngWithBrokenZlibHeader(Bytes png) {
    const std::size_t idat = findPngChunk(png, "IDAT");
    png[pngChunkDataStart(idat)] = 0x0F;  // compression method 15: reserved
    refreshPngCrc(png, idat);
    return png;
}

std::size_t pngMiddleOfIdat(const Bytes& png) {
    const std::size_t idat = findPngChunk(png, "IDAT");
    return pngChunkDataStart(idat) + readBigEndian32(png, idat) / 2;
}

// --- Shared sample pictures ----------------------------------------------------------------

const Bytes& samplePng() {
    static const Bytes png = encodePng(16, 12, PNG_FORMAT_RGBA, noise(16 * 12 * 4, 7));
    return png;
}

const Bytes& sampleJpeg() {
    static const Bytes jpeg = encodeJpeg(32, 24, 3, noise(32 * 24 * 3, 11));
    return jpeg;
}

std::span<const std::uint8_t> pixelAt(const DecodedPicture& picture, int x, int y) {
    const int channels = picture.format == DecodedPicture::Format::Bgra32 ? 4 : 3;
    const auto offset = static_cast<std::size_t>(y * picture.stride + x * channels);
    return std::span(picture.pixels).subspan(offset, static_cast<std::size_t>(channels));
}

std::string show(std::span<const std::uint8_t> pixel) {
    std::string text;
    for (auto v : pixel) text += std::to_string(v) + " ";
    return text;
}

void expectNear(std::span<const std::uint8_t> actual, std::initializer_list<int> expected, int tolerance) {
    ASSERT_EQ(actual.size(), expected.size());
    std::size_t i = 0;
    for (int e : expected) EXPECT_NEAR(int{actual[i++]}, e, tolerance) << "pixel " << show(actual);
}

// --- PNG -----------------------------------------------------------------------------------

TEST(DecodePng, GivesBgraRowsWithStraightAlpha) {
    // RGBA in the file; straight alpha, so colour under partial or zero alpha survives as-is.
    const Bytes rgba = {
        255, 0,   0,   128,  0,  255, 0,   255,  0,   0,   255, 255,  // half-transparent red, green, blue
        10,  20,  30,  0,    90, 60,  30,  200,  255, 255, 255, 255,  // invisible colour, brown, white
    };
    const auto picture = rt::decodePng(encodePng(3, 2, PNG_FORMAT_RGBA, rgba));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->format, DecodedPicture::Format::Bgra32);
    EXPECT_EQ(picture->width, 3);
    EXPECT_EQ(picture->height, 2);
    EXPECT_EQ(picture->stride, 12);
    const Bytes bgra = {
        0,  0,  255, 128, 0,  255, 0,  255, 255, 0,   0,   255,
        30, 20, 10,  0,   30, 60,  90, 200, 255, 255, 255, 255,
    };
    EXPECT_EQ(picture->pixels, bgra);
}

TEST(DecodePng, ExpandsGrayAlphaToBgra) {
    const Bytes grayAlpha = {0, 255, 77, 128, 200, 0, 255, 255};
    const auto picture = rt::decodePng(encodePng(2, 2, PNG_FORMAT_GA, grayAlpha));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->stride, 8);
    const Bytes bgra = {0, 0, 0, 255, 77, 77, 77, 128, 200, 200, 200, 0, 255, 255, 255, 255};
    EXPECT_EQ(picture->pixels, bgra);
}

TEST(DecodePng, ExpandsPaletteWithTransparencyToBgra) {
    const Bytes palette = {
        255, 0, 0, 255,  // 0: red
        0, 0, 255, 64,   // 1: faint blue
        0, 0, 0, 0,      // 2: clear
    };
    const Bytes indices = {0, 1, 2, 1, 0, 0};
    const auto png = encodePng(3, 2, PNG_FORMAT_RGBA_COLORMAP, indices, palette);
    ASSERT_EQ(png[findPngChunk(png, "IHDR") + 8 + 9], 3) << "fixture is not a palette PNG";
    const auto picture = rt::decodePng(png);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 3);
    const Bytes bgra = {
        0,   0, 255, 255, 255, 0, 0, 64,  0, 0, 0, 0,
        255, 0, 0,   64,  0,   0, 255, 255, 0, 0, 255, 255,
    };
    EXPECT_EQ(picture->pixels, bgra);
}

// --- JPEG ----------------------------------------------------------------------------------

TEST(DecodeJpeg, GivesRgbRowsOfTheRightSizeAndColour) {
    // Top half one colour, bottom half another: a wrong stride or channel order shows.
    const int width = 21, height = 16;  // width not a whole number of 8-pixel blocks
    const Bytes rgb = concat(flatPixels(width, 8, {200, 40, 90}), flatPixels(width, 8, {30, 160, 220}));
    for (JpegScan scan : {JpegScan::Baseline, JpegScan::Progressive}) {
        SCOPED_TRACE(scan == JpegScan::Baseline ? "baseline" : "progressive");
        const auto picture = rt::decodeJpeg(encodeJpeg(width, height, 3, rgb, scan));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->format, DecodedPicture::Format::Rgb24);
        EXPECT_EQ(picture->width, width);
        EXPECT_EQ(picture->height, height);
        EXPECT_EQ(picture->stride, 3 * width);
        ASSERT_EQ(picture->pixels.size(), static_cast<std::size_t>(3 * width * height));
        for (int x : {0, 10, width - 1}) {
            expectNear(pixelAt(*picture, x, 0), {200, 40, 90}, 4);
            expectNear(pixelAt(*picture, x, 7), {200, 40, 90}, 4);
            expectNear(pixelAt(*picture, x, 8), {30, 160, 220}, 4);
            expectNear(pixelAt(*picture, x, height - 1), {30, 160, 220}, 4);
        }
    }
}

TEST(DecodeJpeg, GivesThreeChannelsForGrayscale) {
    const auto picture = rt::decodeJpeg(encodeJpeg(10, 6, 1, flatPixels(10, 6, {100})));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->format, DecodedPicture::Format::Rgb24);
    EXPECT_EQ(picture->stride, 30);
    ASSERT_EQ(picture->pixels.size(), 180u);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 10; ++x) expectNear(pixelAt(*picture, x, y), {100, 100, 100}, 2);
    }
}

// --- Dispatch ------------------------------------------------------------------------------

TEST(DecodePicture, ChoosesTheDecoderBySignature) {
    const auto png = rt::decodePicture(samplePng());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->format, DecodedPicture::Format::Bgra32);
    EXPECT_EQ(png->pixels, rt::decodePng(samplePng())->pixels);

    const auto jpeg = rt::decodePicture(sampleJpeg());
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->format, DecodedPicture::Format::Rgb24);
    EXPECT_EQ(jpeg->pixels, rt::decodeJpeg(sampleJpeg())->pixels);
}

// --- Size limit ----------------------------------------------------------------------------

struct SizeCase {
    const char* name;
    Bytes bytes;
    bool accepted;
};

TEST(PictureSizeLimit, AcceptsUpToTheLimitAndRefusesBeyond) {
    constexpr int limit = rt::kMaxPictureSide;
    const SizeCase cases[] = {
        // Exactly the limit wide: still a picture.
        {"png at limit", encodePng(limit, 1, PNG_FORMAT_GA, flatPixels(limit, 1, {9, 9})), true},
        // One pixel too wide.
        {"png too wide", encodePng(limit + 1, 1, PNG_FORMAT_GA, flatPixels(limit + 1, 1, {9, 9})), false},
        // One pixel too tall.
        {"png too tall", encodePng(1, limit + 1, PNG_FORMAT_GA, flatPixels(1, limit + 1, {9, 9})), false},
        // Exactly the limit wide.
        {"jpeg at limit", encodeJpeg(limit, 8, 1, flatPixels(limit, 8, {9})), true},
        // One pixel too wide.
        {"jpeg too wide", encodeJpeg(limit + 1, 8, 1, flatPixels(limit + 1, 8, {9})), false},
        // One pixel too tall.
        {"jpeg too tall", encodeJpeg(8, limit + 1, 1, flatPixels(8, limit + 1, {9})), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.empty());
        EXPECT_EQ(rt::decodePicture(c.bytes).has_value(), c.accepted);
    }
}

// --- Damaged data --------------------------------------------------------------------------

struct BadInput {
    std::string name;
    Bytes bytes;
};

std::vector<BadInput> badInputs() {
    const Bytes& png = samplePng();
    const Bytes& jpeg = sampleJpeg();
    const Bytes pngSignature = prefix(png, 8);
    const Bytes soi = {0xFF, 0xD8};
    return {
        // Nothing at all.
        {"empty", {}},
        // Noise with no signature.
        {"random_bytes", noise(256, 1)},
        // A PNG signature and nothing after it.
        {"png_signature_only", pngSignature},
        // A PNG signature followed by noise.
        {"png_signature_then_noise", concat(pngSignature, noise(256, 2))},
        // Cut right after the header chunk: no image data.
        {"png_cut_after_ihdr", prefix(png, 33)},
        // Cut inside the header chunk.
        {"png_cut_inside_ihdr", prefix(png, 20)},
        // Cut half way through the image data.
        {"png_cut_inside_idat", prefix(png, pngMiddleOfIdat(png))},
        // Cut one byte short of the image data chunk's CRC.
        {"png_cut_before_idat_crc_end", prefix(png, findPngChunk(png, "IEND") - 1)},
        // Image data intact but its CRC wrong.
        {"png_idat_crc_wrong", pngWithIdatCrcFlipped(png)},
        // A zlib stream that cannot start, with a matching CRC so zlib itself must refuse.
        {"png_zlib_header_broken", pngWithBrokenZlibHeader(png)},
        // A valid header that declares 100000 x 100000: refused before allocating 40 GB.
        {"png_declares_100000_square", pngDeclaringSize(png, 100000, 100000)},
        // A header that declares no width.
        {"png_declares_zero_width", pngDeclaringSize(png, 0, 12)},
        // SOI alone.
        {"jpeg_soi_only", soi},
        // SOI followed by noise.
        {"jpeg_soi_then_noise", concat(soi, noise(256, 3))},
        // SOI, noise, then the rest of a valid JPEG: libjpeg would skip the noise with a warning.
        {"jpeg_noise_before_first_marker",
         concat(concat(soi, Bytes(40, 0x55)), Bytes(jpeg.begin() + 2, jpeg.end()))},
        // Cut inside the headers.
        {"jpeg_cut_in_headers", prefix(jpeg, 40)},
        // Cut half way through the scan data; libjpeg would pad the rest with grey.
        {"jpeg_cut_in_scan", prefix(jpeg, (findJpegSegment(jpeg, 0xDA) + jpeg.size()) / 2)},
        // Only the final EOI marker missing.
        {"jpeg_cut_before_eoi", prefix(jpeg, jpeg.size() - 2)},
        // Noise where the final EOI marker belongs.
        {"jpeg_noise_in_place_of_eoi", concat(prefix(jpeg, jpeg.size() - 2), Bytes(2, 0x55))},
        // A frame header that declares 60000 x 60000 (within libjpeg's own limit).
        {"jpeg_declares_60000_square", jpegDeclaringSize(jpeg, 60000, 60000)},
    };
}

void PrintTo(const BadInput& input, std::ostream* out) {
    *out << input.name << " (" << input.bytes.size() << " bytes)";
}

class DamagedPicture : public testing::TestWithParam<BadInput> {};

TEST_P(DamagedPicture, GivesNoPictureFromAnyDecoder) {
    const Bytes& bytes = GetParam().bytes;
    EXPECT_FALSE(rt::decodePicture(bytes));
    EXPECT_FALSE(rt::decodePng(bytes));
    EXPECT_FALSE(rt::decodeJpeg(bytes));
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedPicture, testing::ValuesIn(badInputs()),
                         [](const testing::TestParamInfo<BadInput>& row) { return row.param.name; });

}  // namespace
