// Cost of decoding one large digit picture (60 x 100): the built-in PNG, and the same digit
// over black as a JPEG.
#include "clock/built_in_data.h"
#include "runtime/picture_loader.h"

#include <benchmark/benchmark.h>

#include "tests/support/picture_encoders.h"

namespace {

using testing_support::Bytes;

Bytes digitPng() {
    const auto builtIn = clock_app::builtInData("large_8");
    return Bytes(builtIn.begin(), builtIn.end());
}

Bytes digitJpeg() {
    const auto picture = rt::decodePng(digitPng());
    if (!picture) return {};
    Bytes rgb;
    rgb.reserve(static_cast<std::size_t>(3 * picture->width * picture->height));
    for (std::size_t i = 0; i + 3 < picture->pixels.size(); i += 4) {
        const std::uint8_t* p = &picture->pixels[i];  // B G R A, straight alpha
        for (int channel : {2, 1, 0}) rgb.push_back(static_cast<std::uint8_t>(p[channel] * p[3] / 255));
    }
    return testing_support::encodeJpeg(picture->width, picture->height, 3, rgb, testing_support::JpegScan::Baseline, 90);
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
    decodeEachIteration(state, png);
}
BENCHMARK(BM_DecodeDigitPng);

void BM_DecodeDigitJpeg(benchmark::State& state) {
    static const Bytes jpeg = digitJpeg();
    decodeEachIteration(state, jpeg);
}
BENCHMARK(BM_DecodeDigitJpeg);

}  // namespace
