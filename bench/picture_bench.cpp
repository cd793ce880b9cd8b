// Cost of decoding one large digit picture (60 x 100), as PNG and as JPEG. The PNG is the
// built-in "large_8" when the program carries it, else one drawn here of the same kind.
#include "runtime/picture_loader.h"
#include "runtime/program_data.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kDigitWidth = 60;
constexpr int kDigitHeight = 100;

// An antialiased "8" of two rings on a transparent background, like the artwork.
cairo_surface_t* drawDigit() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kDigitWidth, kDigitHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, kDigitHeight);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0.95, 0.97, 1.0, 1.0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0.55, 0.65, 0.85, 0.9);
    cairo_set_source(cr, shade);
    cairo_set_line_width(cr, 9);
    cairo_arc(cr, 30, 27, 19, 0, 6.2832);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 30, 72, 22, 0, 6.2832);
    cairo_stroke(cr);
    cairo_pattern_destroy(shade);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

cairo_status_t appendToBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<Bytes*>(closure)->insert(static_cast<Bytes*>(closure)->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

Bytes digitPng() {
    if (const auto builtIn = rt::programData("large_8"); !builtIn.empty()) {
        return Bytes(builtIn.begin(), builtIn.end());
    }
    cairo_surface_t* surface = drawDigit();
    Bytes png;
    cairo_surface_write_to_png_stream(surface, appendToBytes, &png);
    cairo_surface_destroy(surface);
    return png;
}

// The drawn digit over black, as a baseline JPEG of quality 90.
Bytes digitJpeg() {
    cairo_surface_t* surface = drawDigit();
    const unsigned char* argb = cairo_image_surface_get_data(surface);
    const int argbStride = cairo_image_surface_get_stride(surface);
    Bytes rgb;
    rgb.reserve(3 * kDigitWidth * kDigitHeight);
    for (int y = 0; y < kDigitHeight; ++y) {
        for (int x = 0; x < kDigitWidth; ++x) {
            const unsigned char* p = argb + y * argbStride + 4 * x;  // premultiplied B G R A
            rgb.insert(rgb.end(), {p[2], p[1], p[0]});
        }
    }
    cairo_surface_destroy(surface);

    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = kDigitWidth;
    cinfo.image_height = kDigitHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = rgb.data() + cinfo.next_scanline * 3 * kDigitWidth;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes jpeg(out, out + outSize);
    std::free(out);
    return jpeg;
}

void decodeEachIteration(benchmark::State& state, const Bytes& bytes) {
    if (!rt::decodePicture(bytes)) {
        state.SkipWithError("the sample does not decode");
        return;
    }
    for (auto _ : state) {
        auto picture = rt::decodePicture(bytes);
        benchmark::DoNotOptimize(picture);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void BM_DecodeDigitPng(benchmark::State& state) {
    static const Bytes png = digitPng();
    state.SetLabel(rt::programData("large_8").empty() ? "drawn 60x100 RGBA" : "built-in large_8");
    decodeEachIteration(state, png);
}
BENCHMARK(BM_DecodeDigitPng);

void BM_DecodeDigitJpeg(benchmark::State& state) {
    static const Bytes jpeg = digitJpeg();
    state.SetLabel("drawn 60x100 RGB");
    decodeEachIteration(state, jpeg);
}
BENCHMARK(BM_DecodeDigitJpeg);

}  // namespace
