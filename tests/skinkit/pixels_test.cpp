// The loader's pictures as cairo surfaces: premultiplied ARGB in native order, from BGRA with
// straight alpha and from RGB rows; buffers that do not hold what they claim give nothing.
#include <gtest/gtest.h>

#include <cstring>

#include "skinkit/pixels.h"

namespace skinkit {
namespace {

// One pixel given with straight alpha and separate channels, and the packed 0xAARRGGBB word that
// premultipliedArgb must return for it.
struct PremultiplyCase {
    std::uint8_t a, r, g, b;
    std::uint32_t expected;
};

TEST(Pixels, Premultiplies) {
    // Each colour channel is scaled by alpha/255. For example, half red is 255·128/255 = 128 =
    // 0x80, and the grey is 128·100/255 ≈ 50.2, which becomes 0x32.
    const PremultiplyCase cases[] = {
        {255, 10, 20, 30, 0xFF0A141Eu},   // opaque: unchanged
        {0, 255, 255, 255, 0x00000000u},  // transparent: all zero
        {128, 255, 0, 0, 0x80800000u},    // half red
        {100, 128, 128, 128, 0x64323232u}, // the skin's grey
    };
    for (const auto& c : cases) EXPECT_EQ(premultipliedArgb(c.a, c.r, c.g, c.b), c.expected);
}

// Reads one pixel through the surface's own stride, so any row padding cairo adds is skipped. The
// word is read with memcpy in native byte order, so it compares directly with the packed ARGB
// values the tests expect.
std::uint32_t surfacePixel(const SurfaceRef& surface, int x, int y) {
    std::uint32_t p;
    const std::uint8_t* data = cairo_image_surface_get_data(surface.get());
    std::memcpy(&p, data + y * cairo_image_surface_get_stride(surface.get()) + x * 4, 4);
    return p;
}

TEST(Pixels, BgraRowsWithPadding) {
    rt::DecodedPicture picture;
    picture.format = rt::DecodedPicture::Format::Bgra32;
    picture.width = 2;
    picture.height = 2;
    // Two pixels take 8 bytes, so the four 9s at the end of each row are padding and must never
    // reach the surface.
    picture.stride = 12;  // four bytes of padding per row
    // The bytes of each pixel come in B, G, R, A order. So 30,20,10,255 becomes 0xFF0A141E, and
    // 0,0,255,128 is red at alpha 128, which becomes 0x80800000. Alpha 0 zeroes even the white
    // pixel.
    picture.pixels = {30, 20, 10, 255, 0, 0, 255, 128, 9, 9, 9, 9,  // row 0: opaque, half red
                      0, 0, 0, 0, 255, 255, 255, 0, 9, 9, 9, 9};    // row 1: transparent
    const SurfaceRef surface = surfaceFromPicture(picture);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surfacePixel(surface, 0, 0), 0xFF0A141Eu);
    EXPECT_EQ(surfacePixel(surface, 1, 0), 0x80800000u);
    EXPECT_EQ(surfacePixel(surface, 0, 1), 0u);
    EXPECT_EQ(surfacePixel(surface, 1, 1), 0u);
}

TEST(Pixels, RgbRowsAreOpaque) {
    rt::DecodedPicture picture;
    picture.format = rt::DecodedPicture::Format::Rgb24;
    picture.width = 2;
    picture.height = 1;
    picture.stride = 6;
    // Three bytes per pixel in R, G, B order with no alpha byte, so each pixel comes out with
    // alpha 0xFF.
    picture.pixels = {10, 20, 30, 255, 0, 0};
    const SurfaceRef surface = surfaceFromPicture(picture);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surfacePixel(surface, 0, 0), 0xFF0A141Eu);
    EXPECT_EQ(surfacePixel(surface, 1, 0), 0xFFFF0000u);
}

TEST(Pixels, BuffersThatDoNotHoldTheirSizeGiveNothing) {
    struct Bad {
        const char* why;
        int width, height, stride;
        std::size_t bytes;
    };
    // At width 4, a row needs 16 bytes and four rows need 64 bytes. The first two cases fall one
    // byte short or use a stride below 16. The last case is one past the side limit with an empty
    // buffer.
    const Bad cases[] = {
        {"short buffer", 4, 4, 16, 63},
        {"stride below a row", 4, 4, 12, 64},
        {"no width", 0, 4, 16, 64},
        {"negative height", 4, -1, 16, 64},
        {"absurd size", rt::kMaxPictureSide + 1, 1, (rt::kMaxPictureSide + 1) * 4, 0},
    };
    for (const Bad& c : cases) {
        rt::DecodedPicture picture;
        picture.width = c.width;
        picture.height = c.height;
        picture.stride = c.stride;
        // The bytes are zero-filled. Only their count matters, because the sizes alone must make
        // surfaceFromPicture return nothing.
        picture.pixels.resize(c.bytes);
        EXPECT_FALSE(surfaceFromPicture(picture)) << c.why;
    }
}

TEST(Pixels, BytesThatDoNotDecodeGiveNothing) {
    EXPECT_FALSE(decodeToSurface({}));
    // Six bytes that begin like a PNG header but stop there. Both this and an empty span must give
    // a null surface.
    const std::uint8_t garbage[] = {0x89, 'P', 'N', 'G', 0, 0};
    EXPECT_FALSE(decodeToSurface(garbage));
}

}  // namespace
}  // namespace skinkit
