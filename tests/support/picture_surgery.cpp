/*
 * Reads and rewrites fields in encoded PNG and JPEG bytes by walking their chunk and segment
 * structure. PNG edits find a chunk by type from just after the signature and then recompute its
 * CRC; JPEG edits find a segment by marker, walking from SOI until a byte that is not FF. A lookup
 * that finds nothing records a non-fatal gtest failure and returns a fixed offset, so the test
 * goes on.
 */
#include "tests/support/picture_surgery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace testing_support {

std::uint32_t readBigEndian32(const Bytes& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

void writeBigEndian32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

namespace {

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // Bitwise reflected CRC-32 as PNG chunks carry it; 0u - (crc & 1u) is all ones when the
        // low bit is set and zero otherwise.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

}  // namespace

std::size_t findPngChunk(const Bytes& png, std::string_view type) {
    // Past the 8-byte signature. A chunk is length, type, data and CRC, so it spans 12 bytes plus
    // its length: a 13-byte IHDR spans 25.
    std::size_t at = 8;
    while (at + 8 <= png.size()) {
        if (std::memcmp(png.data() + at + 4, type.data(), 4) == 0) return at;
        at += 12 + readBigEndian32(png, at);
    }
    ADD_FAILURE() << "no " << type << " chunk";
    return 8;
}

void refreshPngCrc(Bytes& png, std::size_t chunk) {
    const std::uint32_t length = readBigEndian32(png, chunk);
    // The CRC covers type and data, length + 4 bytes from chunk + 4, and is stored right after the
    // data.
    writeBigEndian32(png, chunk + 8 + length, crc32(png.data() + chunk + 4, length + 4));
}

Bytes pngDeclaringSize(Bytes png, std::uint32_t width, std::uint32_t height) {
    const std::size_t ihdr = findPngChunk(png, "IHDR");
    writeBigEndian32(png, pngChunkDataStart(ihdr), width);
    writeBigEndian32(png, pngChunkDataStart(ihdr) + 4, height);
    refreshPngCrc(png, ihdr);
    return png;
}

namespace {

// Offset past the FF xx of the first of these markers, 0 if none is there.
std::size_t segmentOf(const Bytes& jpeg, std::initializer_list<std::uint8_t> markers) {
    std::size_t at = 2;  // past SOI
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        for (std::uint8_t marker : markers) {
            if (jpeg[at + 1] == marker) return at + 2;
        }
        // A segment's two-byte length counts itself but not the marker: at FF E0 with length 16,
        // the next marker is at at + 18.
        at += 2 + (std::size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]);
    }
    return 0;
}

}  // namespace

Bytes pngWithCriticalChunksOnly(const Bytes& png) {
    Bytes out = prefix(png, 8);
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t end = at + 12 + readBigEndian32(png, at);
        // Bit 5 of the type's first byte marks an ancillary chunk; a last chunk that runs past the
        // end is copied only up to the end.
        const bool critical = (png[at + 4] & 0x20) == 0;  // an upper-case first letter
        if (critical) out.insert(out.end(), png.begin() + static_cast<std::ptrdiff_t>(at),
                                 png.begin() + static_cast<std::ptrdiff_t>(std::min(end, png.size())));
        at = end;
    }
    return out;
}

std::size_t findJpegSegment(const Bytes& jpeg, std::uint8_t marker) {
    const std::size_t at = segmentOf(jpeg, {marker});
    if (at != 0) return at;
    ADD_FAILURE() << "no marker " << int{marker};
    return 2;
}

Bytes jpegDeclaringSize(Bytes jpeg, std::uint16_t width, std::uint16_t height) {
    // Baseline, extended, progressive; then the arithmetic-coded ones.
    const std::size_t sof = segmentOf(jpeg, {0xC0, 0xC1, 0xC2, 0xC9, 0xCA});  // length(2) precision(1) height(2) width(2)
    if (sof == 0) {
        ADD_FAILURE() << "no frame header";
        return jpeg;
    }
    // sof points at the length field: precision is at sof + 2, then height and width, each two
    // bytes big-endian.
    jpeg[sof + 3] = static_cast<std::uint8_t>(height >> 8);
    jpeg[sof + 4] = static_cast<std::uint8_t>(height);
    jpeg[sof + 5] = static_cast<std::uint8_t>(width >> 8);
    jpeg[sof + 6] = static_cast<std::uint8_t>(width);
    return jpeg;
}

Bytes prefix(const Bytes& bytes, std::size_t count) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace testing_support
