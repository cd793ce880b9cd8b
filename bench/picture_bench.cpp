// Cost of decoding one large digit picture (60 x 100): the built-in PNG, and the same digit
// over black as a JPEG.
#include "clock/built_in_data.h"
#include "runtime/picture_loader.h"

#include <benchmark/benchmark.h>

#include "tests/support/picture_encoders.h"
#include "tests/support/picture_surgery.h"

namespace {

using testing_support::Bytes;

// Copies the built-in large_8 picture into owned bytes; the copy is empty if that entry is
// missing.
Bytes digitPng() {
    const auto builtIn = clock_app::builtInData("large_8");
    return Bytes(builtIn.begin(), builtIn.end());
}

Bytes digitJpeg() {
    const auto picture = rt::decodePng(digitPng());
    // A PNG that fails to decode gives empty bytes.
    if (!picture) return {};
    Bytes rgb;
    rgb.reserve(static_cast<std::size_t>(3 * picture->width * picture->height));
    for (std::size_t i = 0; i + 3 < picture->pixels.size(); i += 4) {
        const std::uint8_t* p = &picture->pixels[i];  // B G R A, straight alpha
        // Taking channels 2, 1, 0 turns BGR into RGB, and scaling each by alpha puts the digit
        // over black; e.g. a channel of 200 at alpha 128 becomes 200 * 128 / 255 = 100.
        for (int channel : {2, 1, 0}) rgb.push_back(static_cast<std::uint8_t>(p[channel] * p[3] / 255));
    }
    return testing_support::encodeJpeg(picture->width, picture->height, 3, rgb, testing_support::JpegScan::Baseline, 90);
}

void decodeEachIteration(benchmark::State& state, const Bytes& bytes) {
    // Decodes once before timing, so a broken sample skips the run instead of timing failures.
    if (!rt::decodePicture(bytes)) {
        state.SkipWithError("the sample does not decode");
        return;
    }
    for (auto _ : state) {
        auto picture = rt::decodePicture(bytes);
        benchmark::DoNotOptimize(picture);
    }
    // One decode per iteration, so items processed equal iterations and the report shows decodes
    // per second.
    state.SetItemsProcessed(state.iterations());
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void BM_DecodeDigitPng(benchmark::State& state) {
    // Built once per process and shared by repetitions, so the encoding stays out of the timing.
    static const Bytes png = digitPng();
    decodeEachIteration(state, png);
}
BENCHMARK(BM_DecodeDigitPng);

void BM_DecodeDigitJpeg(benchmark::State& state) {
    static const Bytes jpeg = digitJpeg();
    decodeEachIteration(state, jpeg);
}
BENCHMARK(BM_DecodeDigitJpeg);

}  // namespace

// What pictures that lie cost before they are refused: a 69-byte PNG claiming 8192 x 8192, a
// JPEG claiming the same cut a few bytes into its scan, and a valid 1024 x 1024 JPEG of 694
// scans (refused after the hundredth).
void refuseEachIteration(benchmark::State& state, const Bytes& bytes) {
    // The mirror of the decode check: an empty sample, or one that decodes, means the refusal is
    // not being measured.
    if (bytes.empty() || rt::decodePicture(bytes)) {
        state.SkipWithError("the sample is not refused");
        return;
    }
    for (auto _ : state) {
        auto picture = rt::decodePicture(bytes);
        benchmark::DoNotOptimize(picture);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void BM_RefusePngClaiming8192Square(benchmark::State& state) {
    // A 1 x 1 RGB PNG stripped to its critical chunks, then rewritten to declare 8192 x 8192.
    static const Bytes png = testing_support::pngDeclaringSize(
        testing_support::pngWithCriticalChunksOnly(testing_support::encodePng(1, 1, PNG_FORMAT_RGB, {1, 2, 3})), 8192,
        8192);
    refuseEachIteration(state, png);
}
BENCHMARK(BM_RefusePngClaiming8192Square);

void BM_RefuseCutJpegClaiming8192Square(benchmark::State& state) {
    static const Bytes jpeg = [] {
        const Bytes whole = testing_support::encodeJpeg(16, 16, 1, testing_support::noise(16 * 16, 6));
        const std::size_t sos = testing_support::findJpegSegment(whole, 0xDA);
        // The two bytes at sos are the big-endian segment length, so sos plus that length is where
        // the scan data begins.
        const std::size_t scan = sos + (std::size_t{whole[sos]} << 8 | whole[sos + 1]);
        // Keeps only 8 bytes of scan data after the frame is re-declared as 8192 x 8192.
        return testing_support::prefix(testing_support::jpegDeclaringSize(whole, 8192, 8192), scan + 8);
    }();
    refuseEachIteration(state, jpeg);
}
BENCHMARK(BM_RefuseCutJpegClaiming8192Square);

void BM_RefuseJpegWith694Scans(benchmark::State& state) {
    static const Bytes jpeg =
        testing_support::encodeJpegWithScans(1024, 1024, testing_support::noise(1024 * 1024, 11), 694);
    refuseEachIteration(state, jpeg);
}
BENCHMARK(BM_RefuseJpegWith694Scans)->Unit(benchmark::kMillisecond);
