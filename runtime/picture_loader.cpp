#include "runtime/picture_loader.h"

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <cstring>
#include <new>

#include <jpeglib.h>
#include <png.h>

namespace rt {
namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kJpegSignature[] = {0xFF, 0xD8, 0xFF};

bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

bool acceptableSize(unsigned width, unsigned height) {
    constexpr auto limit = static_cast<unsigned>(kMaxPictureSide);
    return width > 0 && height > 0 && width <= limit && height <= limit &&
           std::uint64_t{width} * height <= kMaxPicturePixels;
}

std::uint32_t bigEndian32(const std::uint8_t* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | std::uint32_t{at[3]};
}

// --- PNG -------------------------------------------------------------------------------------

// png_image_free is safe at any time, also after libpng already released the image itself.
struct PngImage {
    png_image image{};
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

// Deflate packs at most 1032 bytes into one (a 258-byte match in two bits), so image data
// that could not inflate to the pixels its header claims is refused before the output is
// allocated: a few bytes claiming the largest size cost nothing.
bool pngDataCanHoldItsPixels(std::span<const std::uint8_t> bytes, std::uint32_t width, std::uint32_t height) {
    // IHDR is the first chunk (libpng checked it): bit depth and colour type follow the size.
    constexpr std::size_t kDepthAt = 24, kColourTypeAt = 25;
    if (bytes.size() <= kColourTypeAt) return false;
    std::uint64_t samples = 0;
    switch (bytes[kColourTypeAt]) {
        case 0: samples = 1; break;  // grey
        case 2: samples = 3; break;  // RGB
        case 3: samples = 1; break;  // palette
        case 4: samples = 2; break;  // grey and alpha
        case 6: samples = 4; break;  // RGBA
        default: return false;
    }
    // Interlaced or not, the inflated rows hold at least every pixel's bits.
    const std::uint64_t leastInflated = std::uint64_t{width} * height * samples * bytes[kDepthAt] / 8;

    std::uint64_t imageData = 0;
    std::uint64_t at = 8;
    while (at + 8 <= bytes.size()) {
        const std::uint64_t length = bigEndian32(bytes.data() + at);
        const std::uint8_t* type = bytes.data() + at + 4;
        if (std::memcmp(type, "IDAT", 4) == 0) imageData += std::min<std::uint64_t>(length, bytes.size() - at - 8);
        if (std::memcmp(type, "IEND", 4) == 0) break;
        at += 12 + length;
    }
    return imageData * 1032 >= leastInflated;
}

// --- JPEG ------------------------------------------------------------------------------------
// libjpeg reports errors through a callback that must not return, so failures longjmp back to
// the setjmp in the function that started the libjpeg call. The functions holding a setjmp
// own no C++ objects, so longjmp never skips a destructor; everything that outlives a jump
// lives in JpegJob, which the caller owns and destroys on every path.

struct JpegErrors {
    jpeg_error_mgr manager{};  // first member: libjpeg hands back a pointer to it
    std::jmp_buf failed{};
};

[[noreturn]] void jumpBackOnError(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    std::longjmp(errors->failed, 1);
}

// Level -1 is a corrupt-data warning (a premature end of data among them, which libjpeg
// would otherwise pad with grey); such data gives no picture. Trace levels are ignored.
void failOnCorruptData(j_common_ptr cinfo, int msgLevel) {
    if (msgLevel < 0) jumpBackOnError(cinfo);
}

// The default prints to stderr; a clock has no console to speak to.
void stayQuiet(j_common_ptr) {}

// libjpeg's own memory: a progressive picture keeps all its coefficients (128 bytes per 8x8
// block and component), so this admits some 11 megapixels in full colour, 33 in grey. Beyond
// it libjpeg would need a backing store, which it lacks, and fails.
constexpr long kJpegWorkingMemory = 64L * 1024 * 1024;

// Every scan passes over the whole picture, and a valid file may hold thousands of nearly empty
// ones. Encoders write about ten.
constexpr int kMaxJpegScans = 100;

void refuseEndlessScans(j_common_ptr common) {
    auto* cinfo = reinterpret_cast<j_decompress_ptr>(common);
    if (cinfo->input_scan_number > kMaxJpegScans) jumpBackOnError(common);
}

struct JpegJob {
    JpegErrors errors;
    jpeg_progress_mgr progress{};
    jpeg_decompress_struct cinfo{};  // zeroed, so destroying it is safe even if never created

    JpegJob() {
        cinfo.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = jumpBackOnError;
        errors.manager.emit_message = failOnCorruptData;
        errors.manager.output_message = stayQuiet;
        progress.progress_monitor = refuseEndlessScans;
    }
    ~JpegJob() { jpeg_destroy_decompress(&cinfo); }
    JpegJob(const JpegJob&) = delete;
    JpegJob& operator=(const JpegJob&) = delete;
};

bool readJpegHeader(JpegJob& job, std::span<const std::uint8_t> bytes) {
    if (setjmp(job.errors.failed)) return false;
    jpeg_create_decompress(&job.cinfo);
    job.cinfo.mem->max_memory_to_use = kJpegWorkingMemory;
    job.cinfo.progress = &job.progress;
    jpeg_mem_src(&job.cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&job.cinfo, TRUE) != JPEG_HEADER_OK) return false;
    job.cinfo.out_color_space = JCS_RGB;  // grayscale comes out as three equal channels too
    return true;
}

// Huffman coding spends at least one bit on every 8x8 block of every component, so data too
// short for the blocks its header claims is refused before libjpeg allocates for them.
// Arithmetic coding can spend less; only the pixel budget and libjpeg's memory limit guard it.
bool jpegDataCanHoldItsBlocks(const jpeg_decompress_struct& cinfo, std::size_t dataBytes) {
    if (cinfo.arith_code) return true;
    std::uint64_t blocks = 0;
    for (int c = 0; c < cinfo.num_components; ++c) {
        blocks += std::uint64_t{cinfo.comp_info[c].width_in_blocks} * cinfo.comp_info[c].height_in_blocks;
    }
    return std::uint64_t{dataBytes} * 8 >= blocks;
}

// A progressive picture is read whole here, so data that fails to decode fails before the
// output is allocated.
bool startJpegDecompress(JpegJob& job) {
    if (setjmp(job.errors.failed)) return false;
    if (!jpeg_start_decompress(&job.cinfo)) return false;
    return job.cinfo.output_components == 3 && job.cinfo.output_width == job.cinfo.image_width &&
           job.cinfo.output_height == job.cinfo.image_height;
}

// `rows` holds the whole output already: nothing is allocated between the jumps.
bool readJpegRows(JpegJob& job, std::uint8_t* rows, std::size_t stride) {
    if (setjmp(job.errors.failed)) return false;
    while (job.cinfo.output_scanline < job.cinfo.output_height) {
        JSAMPROW row = rows + job.cinfo.output_scanline * stride;
        if (jpeg_read_scanlines(&job.cinfo, &row, 1) != 1) return false;
    }
    return jpeg_finish_decompress(&job.cinfo) == TRUE;
}

}  // namespace

std::optional<DecodedPicture> decodePng(std::span<const std::uint8_t> bytes) noexcept try {
    if (bytes.empty()) return std::nullopt;
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) return std::nullopt;
    if (!acceptableSize(png.image.width, png.image.height)) return std::nullopt;
    if (!pngDataCanHoldItsPixels(bytes, png.image.width, png.image.height)) return std::nullopt;

    png.image.format = PNG_FORMAT_BGRA;
    DecodedPicture picture;
    picture.format = DecodedPicture::Format::Bgra32;
    picture.width = static_cast<int>(png.image.width);
    picture.height = static_cast<int>(png.image.height);
    picture.stride = 4 * picture.width;
    picture.pixels.resize(static_cast<std::size_t>(picture.stride) * png.image.height);
    if (!png_image_finish_read(&png.image, nullptr, picture.pixels.data(), picture.stride, nullptr)) {
        return std::nullopt;
    }
    return picture;
} catch (const std::bad_alloc&) {
    return std::nullopt;
}

std::optional<DecodedPicture> decodeJpeg(std::span<const std::uint8_t> bytes) noexcept try {
    if (bytes.empty()) return std::nullopt;
    JpegJob job;
    if (!readJpegHeader(job, bytes)) return std::nullopt;
    if (!acceptableSize(job.cinfo.image_width, job.cinfo.image_height)) return std::nullopt;
    if (!jpegDataCanHoldItsBlocks(job.cinfo, bytes.size())) return std::nullopt;

    DecodedPicture picture;
    picture.format = DecodedPicture::Format::Rgb24;
    picture.width = static_cast<int>(job.cinfo.image_width);
    picture.height = static_cast<int>(job.cinfo.image_height);
    picture.stride = 3 * picture.width;
    if (!startJpegDecompress(job)) return std::nullopt;
    picture.pixels.resize(static_cast<std::size_t>(picture.stride) * job.cinfo.output_height);
    if (!readJpegRows(job, picture.pixels.data(), static_cast<std::size_t>(picture.stride))) return std::nullopt;
    return picture;
} catch (const std::bad_alloc&) {
    return std::nullopt;
}

std::optional<DecodedPicture> decodePicture(std::span<const std::uint8_t> bytes) noexcept {
    if (startsWith(bytes, kPngSignature)) return decodePng(bytes);
    if (startsWith(bytes, kJpegSignature)) return decodeJpeg(bytes);
    return std::nullopt;
}

}  // namespace rt
