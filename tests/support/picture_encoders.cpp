/*
 * Builds test pictures: raw pixel buffers (flat colour or seeded noise), PNG files through
 * libpng's simplified and low-level writers, and JPEG files through libjpeg. Every JPEG path goes
 * through compress, which fixes 1x1 sampling and then lets each caller adjust parameters in a
 * callback; rows come from a callback too, so a flat picture can reuse one row. The PNG encoders
 * return an empty vector when libpng fails.
 */
#include "tests/support/picture_encoders.h"

#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <functional>

#include <jpeglib.h>

namespace testing_support {

Bytes flatPixels(int width, int height, std::initializer_list<std::uint8_t> colour) {
    Bytes pixels;
    pixels.reserve(static_cast<std::size_t>(width * height) * colour.size());
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), colour);
    return pixels;
}

Bytes noise(std::size_t count, std::uint32_t seed) {
    Bytes bytes(count);
    for (auto& b : bytes) {
        // Xorshift steps with shifts 13, 17 and 5, each byte taken from the top of the state; a
        // seed of 0 stays 0 and gives all zero bytes.
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        b = static_cast<std::uint8_t>(seed >> 24);
    }
    return bytes;
}

Bytes encodePng(int width, int height, png_uint_32 format, const Bytes& pixels, const Bytes& colormap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    if (!colormap.empty()) image.colormap_entries = static_cast<png_uint_32>(colormap.size() / 4);
    const void* map = colormap.empty() ? nullptr : colormap.data();
    png_alloc_size_t size = 0;
    // The first call, with no buffer, only reports the size needed; the second writes into a
    // buffer of that size. A row stride of 0 lets libpng derive each row's length from width and
    // format.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, map)) return {};
    Bytes png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, map)) return {};
    png.resize(size);
    return png;
}

namespace {

// Encodes with no chroma subsampling; `configure` adjusts the parameters after the defaults.
// `rowAt` gives each row's pixels in turn.
Bytes compress(int width, int height, int components, const std::function<const JSAMPLE*(JDIMENSION)>& rowAt,
               int quality, const std::function<void(jpeg_compress_struct&)>& configure) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    // libjpeg allocates the output itself and sets outSize when compression finishes; the buffer
    // is copied into a vector and freed below.
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    // Quality is applied after jpeg_set_defaults, which would otherwise reset the tables; TRUE
    // keeps the tables within baseline limits.
    jpeg_set_quality(&cinfo, quality, TRUE);
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    // Runs last, so a scan script or arithmetic coding set by the caller is not overwritten by the
    // defaults above.
    configure(cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        auto* row = const_cast<JSAMPLE*>(rowAt(cinfo.next_scanline));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes jpeg(out, out + outSize);
    std::free(out);
    return jpeg;
}

std::function<const JSAMPLE*(JDIMENSION)> rowsOf(const Bytes& pixels, int width, int components) {
    const auto stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(components);
    // The lambda holds a reference to pixels, so the buffer must outlive every call; each caller
    // uses it only inside compress. Row y starts at y * width * components bytes.
    return [&pixels, stride](JDIMENSION y) { return pixels.data() + y * stride; };
}

// libpng's write callback: appends each piece of output to the vector passed as the io pointer.
void appendToBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// libpng reports errors by longjmp, so this frame owns no C++ objects; `out` is the caller's.
bool writeOneBitPng(png_structp png, png_infop info, int width, int height, Bytes* out, png_const_bytep blackRow) {
    // A libpng error jumps back here and the write is reported as failed; whatever was already
    // appended to out is then discarded by the caller.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, appendToBytes, nullptr);
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    // Bit depth 1, gray, no filtering: an all-zero row of (width + 7) / 8 bytes is a black row, so
    // 9 pixels need 2 bytes.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 1, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, blackRow);
    png_write_end(png, info);
    return true;
}

}  // namespace

Bytes encodeOneBitPng(int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const Bytes blackRow((static_cast<std::size_t>(width) + 7) / 8, 0);
    Bytes out;
    // The writer runs only when both libpng structures were made; otherwise the result is empty.
    const bool written = info && writeOneBitPng(png, info, width, height, &out, blackRow.data());
    png_destroy_write_struct(&png, &info);
    return written ? out : Bytes{};
}

Bytes encodeJpeg(int width, int height, int components, const Bytes& pixels, JpegScan scan, int quality) {
    return compress(width, height, components, rowsOf(pixels, width, components), quality,
                    [&](jpeg_compress_struct& cinfo) {
                        if (scan == JpegScan::Progressive) jpeg_simple_progression(&cinfo);
                    });
}

Bytes encodeJpegWithScans(int width, int height, const Bytes& gray, int scans) {
    // libjpeg keeps a pointer to the script until the end of compression.
    std::vector<jpeg_scan_info> script;
    // Entries are components in scan, component index, Ss, Se, Ah, Al. One DC scan and a first
    // scan for each of the 63 AC coefficients give the minimum of 64.
    script.push_back({1, {0}, 0, 0, 0, 0});  // DC
    int refinements = scans - 64;
    for (int k = 1; k < 64; ++k) {
        // Example: 70 scans leaves 6 refinements, all on coefficient 1: its first scan drops 6
        // bits (Al 6), then six scans send bits 5 down to 0, for 1 + 63 + 6 = 70. At 10 per
        // coefficient the most is 64 + 630 = 694.
        const int bits = std::clamp(refinements, 0, 10);  // dropped low bits, sent back one scan each
        refinements -= bits;
        script.push_back({1, {0}, k, k, 0, bits});
        for (int al = bits - 1; al >= 0; --al) script.push_back({1, {0}, k, k, al + 1, al});
    }
    return compress(width, height, 1, rowsOf(gray, width, 1), 95, [&](jpeg_compress_struct& cinfo) {
        cinfo.scan_info = script.data();
        cinfo.num_scans = static_cast<int>(script.size());
    });
}

Bytes encodeArithmeticJpeg(int width, int height, int components, const Bytes& pixels, JpegScan scan) {
    return compress(width, height, components, rowsOf(pixels, width, components), 95, [&](jpeg_compress_struct& cinfo) {
        if (scan == JpegScan::Progressive) jpeg_simple_progression(&cinfo);
        cinfo.arith_code = TRUE;
    });
}

Bytes encodeFlatArithmeticJpeg(int width, int height, std::uint8_t gray) {
    const Bytes row(static_cast<std::size_t>(width), gray);
    // Every row call returns the same buffer, so a picture of any height holds only one row.
    return compress(width, height, 1, [&row](JDIMENSION) { return row.data(); }, 95, [](jpeg_compress_struct& cinfo) {
        cinfo.arith_code = TRUE;
    });
}

}  // namespace testing_support
