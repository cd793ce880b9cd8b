#include "runtime/picture_loader.h"

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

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
    return width > 0 && height > 0 && width <= limit && height <= limit;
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

struct JpegJob {
    JpegErrors errors;
    jpeg_decompress_struct cinfo{};  // zeroed, so destroying it is safe even if never created

    JpegJob() {
        cinfo.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = jumpBackOnError;
        errors.manager.emit_message = failOnCorruptData;
        errors.manager.output_message = stayQuiet;
    }
    ~JpegJob() { jpeg_destroy_decompress(&cinfo); }
    JpegJob(const JpegJob&) = delete;
    JpegJob& operator=(const JpegJob&) = delete;
};

bool readJpegHeader(JpegJob& job, std::span<const std::uint8_t> bytes) {
    if (setjmp(job.errors.failed)) return false;
    jpeg_create_decompress(&job.cinfo);
    jpeg_mem_src(&job.cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&job.cinfo, TRUE) != JPEG_HEADER_OK) return false;
    job.cinfo.out_color_space = JCS_RGB;  // grayscale comes out as three equal channels too
    return true;
}

// `rows` holds image_height rows of `stride` bytes, allocated by the caller after the header
// proved the size sane.
bool readJpegRows(JpegJob& job, std::uint8_t* rows, std::size_t stride) {
    if (setjmp(job.errors.failed)) return false;
    if (!jpeg_start_decompress(&job.cinfo)) return false;
    if (job.cinfo.output_components != 3 || job.cinfo.output_width != job.cinfo.image_width ||
        job.cinfo.output_height != job.cinfo.image_height) {
        return false;
    }
    while (job.cinfo.output_scanline < job.cinfo.output_height) {
        JSAMPROW row = rows + job.cinfo.output_scanline * stride;
        if (jpeg_read_scanlines(&job.cinfo, &row, 1) != 1) return false;
    }
    return jpeg_finish_decompress(&job.cinfo) == TRUE;
}

}  // namespace

std::optional<DecodedPicture> decodePng(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) return std::nullopt;
    if (!acceptableSize(png.image.width, png.image.height)) return std::nullopt;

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
}

std::optional<DecodedPicture> decodeJpeg(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    JpegJob job;
    if (!readJpegHeader(job, bytes)) return std::nullopt;
    if (!acceptableSize(job.cinfo.image_width, job.cinfo.image_height)) return std::nullopt;

    DecodedPicture picture;
    picture.format = DecodedPicture::Format::Rgb24;
    picture.width = static_cast<int>(job.cinfo.image_width);
    picture.height = static_cast<int>(job.cinfo.image_height);
    picture.stride = 3 * picture.width;
    const auto stride = static_cast<std::size_t>(picture.stride);
    picture.pixels.resize(stride * job.cinfo.image_height);
    if (!readJpegRows(job, picture.pixels.data(), stride)) return std::nullopt;
    return picture;
}

std::optional<DecodedPicture> decodePicture(std::span<const std::uint8_t> bytes) {
    if (startsWith(bytes, kPngSignature)) return decodePng(bytes);
    if (startsWith(bytes, kJpegSignature)) return decodeJpeg(bytes);
    return std::nullopt;
}

}  // namespace rt
