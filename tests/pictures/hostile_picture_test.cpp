// Pictures that claim far more than they hold, cut short or needing endless work: each gives
// no picture, at a small cost, and the loader lets nothing escape. Each decode runs in a forked
// child: its peak address space starts at its size when forked, so the peak after decoding is
// the most the decoder ever held, counting memory it never touched.
#include "runtime/picture_loader.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include <png.h>

#include "tests/support/picture_encoders.h"
#include "tests/support/picture_surgery.h"

namespace {

using namespace testing_support;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the sanitizer's allocator dies rather than fail an allocation
#else
constexpr bool kSanitized = false;
#endif

constexpr std::uint64_t kMiB = 1024 * 1024;

#if defined(__GLIBC__)
// Large blocks get pages of their own and give them back when freed, from the start of this
// process. A child forked later would otherwise decode into a large block its parent freed
// (malloc reuses free blocks before it maps new pages), and the meter would not see it.
[[maybe_unused]] const bool kLargeBlocksMapped = mallopt(M_MMAP_THRESHOLD, 64 * 1024) == 1;
#endif

// A figure from /proc/self/status, in bytes.
std::uint64_t statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stoull(line.substr(field.size() + 1)) * 1024;
    }
    return 0;
}

struct DecodeCost {
    bool finished = false;  // the child returned from the loader and exited by itself
    bool decoded = false;
    std::uint64_t peakGrowth = 0;  // bytes of address space above the size before decoding
};

// `memoryLimit` (0 for none) caps the child's address space that much above its size.
DecodeCost decodeInChild(const Bytes& bytes, std::uint64_t memoryLimit = 0) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const std::uint64_t before = statusBytes("VmSize");
        if (memoryLimit != 0) {
            const rlimit limit{before + memoryLimit, before + memoryLimit};
            setrlimit(RLIMIT_AS, &limit);
        }
        DecodeCost cost;
        try {
            cost.decoded = rt::decodePicture(bytes).has_value();
        } catch (...) {
            _exit(2);  // not back into the test runner: this is a copy of it
        }
        cost.peakGrowth = statusBytes("VmPeak") - before;
        cost.finished = true;
        const bool sent = write(channel[1], &cost, sizeof cost) == static_cast<ssize_t>(sizeof cost);
        _exit(sent ? 0 : 1);  // no exit handlers: the parent's belong to the parent
    }
    close(channel[1]);
    DecodeCost cost;
    if (child < 0 || read(channel[0], &cost, sizeof cost) != static_cast<ssize_t>(sizeof cost)) cost = {};
    close(channel[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) cost.finished = false;
    return cost;
}

std::size_t jpegScanStart(const Bytes& jpeg) {
    const std::size_t sos = findJpegSegment(jpeg, 0xDA);
    return sos + (std::size_t{jpeg[sos]} << 8 | jpeg[sos + 1]);
}

struct Hostile {
    std::string name;
    // Made when the case runs: some take a while, and every test of the binary registers them.
    std::function<Bytes()> bytes;
    std::uint64_t budget;  // most address space decoding may take
};

std::vector<Hostile> hostilePictures() {
    const Bytes onePixelPng = pngWithCriticalChunksOnly(encodePng(1, 1, PNG_FORMAT_RGB, {1, 2, 3}));
    const Bytes noisyPng = encodePng(64, 64, PNG_FORMAT_RGBA, noise(64 * 64 * 4, 5));
    const Bytes grayJpeg = encodeJpeg(16, 16, 1, noise(16 * 16, 6));
    const Bytes colourJpeg = encodeJpeg(64, 64, 3, noise(64 * 64 * 3, 7));
    const Bytes progressiveJpeg = encodeJpeg(16, 16, 3, noise(16 * 16 * 3, 8), JpegScan::Progressive);
    const Bytes arithmeticJpeg = encodeArithmeticJpeg(16, 16, 1, noise(16 * 16, 9), JpegScan::Baseline);
    const Bytes arithmeticProgressive = encodeArithmeticJpeg(16, 16, 1, noise(16 * 16, 10), JpegScan::Progressive);
    return {
        // The whole file is 69 bytes; its pixels would take 256 MiB.
        {"png_69_bytes_claiming_8192_square", [=] { return pngDeclaringSize(onePixelPng, 8192, 8192); }, 2 * kMiB},
        // 16 KiB of image data cannot inflate to 8192 x 8192 x 4 bytes.
        {"png_16k_of_data_claiming_8192_square", [=] { return pngDeclaringSize(noisyPng, 8192, 8192); }, 2 * kMiB},
        // A header and no image data at all.
        {"png_cut_after_header_claiming_8192_square",
         [=] { return prefix(pngDeclaringSize(onePixelPng, 8192, 8192), 33); }, 2 * kMiB},
        // Valid and 8 KiB: one bit a pixel inflates honestly to 8 MiB, and would decode to 256 MiB.
        {"png_1_bit_8192_square", [] { return encodeOneBitPng(8192, 8192); }, 2 * kMiB},
        // Headers and a few bytes of scan, as the cut file that took 200 MB.
        {"jpeg_cut_in_scan_claiming_8192_square",
         [=] { return prefix(jpegDeclaringSize(grayJpeg, 8192, 8192), jpegScanStart(grayJpeg) + 8); }, 2 * kMiB},
        // A whole small picture under a frame header ten thousand times its size.
        {"jpeg_claiming_8192_square", [=] { return jpegDeclaringSize(colourJpeg, 8192, 8192); }, 2 * kMiB},
        // Progressive: libjpeg would keep coefficients for 8192 x 8192 x 3 (384 MiB).
        {"progressive_jpeg_claiming_8192_square", [=] { return jpegDeclaringSize(progressiveJpeg, 8192, 8192); },
         2 * kMiB},
        // Coefficients for 2048 x 2048 x 3 (24 MiB) would fit libjpeg's memory; 1 KiB of data
        // cannot hold that many blocks.
        {"progressive_jpeg_claiming_2048_square", [=] { return jpegDeclaringSize(progressiveJpeg, 2048, 2048); },
         2 * kMiB},
        // Arithmetic coding can pack much into few bytes, so only the limits guard these.
        {"arithmetic_jpeg_cut_in_scan_claiming_8192_square",
         [=] { return prefix(jpegDeclaringSize(arithmeticJpeg, 8192, 8192), jpegScanStart(arithmeticJpeg) + 4); },
         2 * kMiB},
        {"arithmetic_progressive_jpeg_claiming_8192_square",
         [=] { return jpegDeclaringSize(arithmeticProgressive, 8192, 8192); }, 2 * kMiB},
        {"arithmetic_progressive_jpeg_claiming_4096_square",
         [=] { return jpegDeclaringSize(arithmeticProgressive, 4096, 4096); }, 2 * kMiB},
        // At the budget: coefficients for 2048 x 2048 (8 MiB) fit libjpeg's memory, and the data
        // ends before any output is allocated.
        {"arithmetic_progressive_jpeg_claiming_2048_square",
         [=] { return jpegDeclaringSize(arithmeticProgressive, 2048, 2048); }, 8 * kMiB + 2 * kMiB},
        // Valid and 125 bytes: every block of one grey costs arithmetic coding next to nothing.
        {"arithmetic_jpeg_8192_square", [] { return encodeFlatArithmeticJpeg(8192, 8192, 128); }, 2 * kMiB},
        // Valid, but with 694 scans, each a pass over every block.
        {"jpeg_with_694_scans", [] { return encodeJpegWithScans(64, 64, noise(64 * 64, 11), 694); }, 2 * kMiB},
    };
}

void PrintTo(const Hostile& input, std::ostream* out) { *out << input.name; }

class HostilePicture : public testing::TestWithParam<Hostile> {};

TEST_P(HostilePicture, GivesNoPictureCheaplyAndNeverEndsTheProcess) {
    const Bytes bytes = GetParam().bytes();
    ASSERT_FALSE(bytes.empty());
    const DecodeCost cost = decodeInChild(bytes);
    EXPECT_TRUE(cost.finished) << "the loader did not return";
    EXPECT_FALSE(cost.decoded);
    EXPECT_LE(cost.peakGrowth, GetParam().budget) << "peak growth " << cost.peakGrowth / kMiB << " MiB";
}

INSTANTIATE_TEST_SUITE_P(Table, HostilePicture, testing::ValuesIn(hostilePictures()),
                         [](const testing::TestParamInfo<Hostile>& row) { return row.param.name; });

TEST(HostilePicture, TheFixturesSayWhatTheyClaim) {
    const Bytes onePixelPng = pngWithCriticalChunksOnly(encodePng(1, 1, PNG_FORMAT_RGB, {1, 2, 3}));
    EXPECT_TRUE(rt::decodePicture(onePixelPng));
    EXPECT_EQ(pngDeclaringSize(onePixelPng, 8192, 8192).size(), 69u);
    // The same pictures as they were made decode, so only the lie is at fault.
    EXPECT_TRUE(rt::decodePicture(encodeJpeg(64, 64, 3, noise(64 * 64 * 3, 7))));
    EXPECT_TRUE(rt::decodePicture(encodeArithmeticJpeg(16, 16, 1, noise(16 * 16, 10), JpegScan::Progressive)));
    // The two valid files of the largest size are as small as they are said to be, and the same
    // kind of file within the budget decodes.
    EXPECT_LE(encodeOneBitPng(8192, 8192).size(), 9000u);
    EXPECT_LE(encodeFlatArithmeticJpeg(8192, 8192, 128).size(), 130u);
    EXPECT_TRUE(rt::decodePicture(encodeOneBitPng(64, 64)));
    EXPECT_TRUE(rt::decodePicture(encodeFlatArithmeticJpeg(64, 64, 128)));
}

TEST(HostilePicture, TheMeterSeesWhatARealPictureTakes) {
    // 2048 x 2048 grey decodes to 16 MiB of BGRA.
    const DecodeCost cost = decodeInChild(encodePng(2048, 2048, PNG_FORMAT_GRAY, flatPixels(2048, 2048, {90})));
    EXPECT_TRUE(cost.finished);
    EXPECT_TRUE(cost.decoded);
    EXPECT_GE(cost.peakGrowth, 16 * kMiB);
}

// A picture of as many pixels as allowed decodes into its output allocated once, so the peak is
// the output and little more; one row or column more is refused before anything is allocated.
TEST(PictureBudget, TheMostPixelsDecodeInOneAllocationAndOneLineMoreIsRefused) {
    constexpr int side = 2048;
    static_assert(std::uint64_t{side} * side == rt::kMaxPicturePixels);
    struct Case {
        const char* what;
        Bytes bytes;
        bool decoded;
        std::uint64_t output;  // bytes of decoded pixels
    };
    const Case cases[] = {
        {"png at the budget", encodePng(side, side, PNG_FORMAT_GRAY, flatPixels(side, side, {90})), true,
         16 * kMiB},
        {"png at the budget and the widest", encodePng(8192, 512, PNG_FORMAT_GRAY, flatPixels(8192, 512, {90})), true,
         16 * kMiB},
        {"png one row past", encodePng(side, side + 1, PNG_FORMAT_GRAY, flatPixels(side, side + 1, {90})), false, 0},
        {"jpeg at the budget", encodeJpeg(side, side, 1, flatPixels(side, side, {90})), true, 12 * kMiB},
        {"jpeg one column past", encodeJpeg(side + 1, side, 1, flatPixels(side + 1, side, {90})), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.bytes.empty());
        const DecodeCost cost = decodeInChild(c.bytes);
        EXPECT_TRUE(cost.finished);
        EXPECT_EQ(cost.decoded, c.decoded);
        EXPECT_GE(cost.peakGrowth, c.output);
        EXPECT_LE(cost.peakGrowth, c.output + 2 * kMiB) << "peak growth " << cost.peakGrowth / kMiB << " MiB";
    }
}

TEST(JpegScans, UpToAHundredDecodeAndMoreAreRefused) {
    const Bytes gray = noise(32 * 32, 12);
    for (int scans : {64, 100}) {
        EXPECT_TRUE(rt::decodeJpeg(encodeJpegWithScans(32, 32, gray, scans))) << scans << " scans";
    }
    for (int scans : {101, 300}) {
        EXPECT_FALSE(rt::decodeJpeg(encodeJpegWithScans(32, 32, gray, scans))) << scans << " scans";
    }
}

TEST(PictureMemory, RunningOutWhileDecodingGivesNoPicture) {
    if (kSanitized) GTEST_SKIP() << "the sanitizer ends the process on a failed allocation by design";
    struct Case {
        const char* what;
        Bytes bytes;
        std::uint64_t limit;  // address space the child may add
    };
    const Case cases[] = {
        // The 16 MiB of output cannot be had.
        {"png output", encodePng(2048, 2048, PNG_FORMAT_GRAY, flatPixels(2048, 2048, {90})), 8 * kMiB},
        // The 12 MiB of rows cannot be had.
        {"jpeg rows", encodeJpeg(2048, 2048, 1, flatPixels(2048, 2048, {90})), 6 * kMiB},
        // libjpeg's own coefficient memory (12 MiB) cannot be had.
        {"progressive jpeg coefficients",
         encodeJpeg(2048, 1024, 3, flatPixels(2048, 1024, {90, 10, 200}), JpegScan::Progressive), 6 * kMiB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DecodeCost plenty = decodeInChild(c.bytes);
        EXPECT_TRUE(plenty.finished && plenty.decoded) << "the picture itself is fine";
        const DecodeCost starved = decodeInChild(c.bytes, c.limit);
        EXPECT_TRUE(starved.finished) << "the loader did not return";
        EXPECT_FALSE(starved.decoded);
    }
}

}  // namespace
