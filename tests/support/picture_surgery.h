// Edits on encoded PNG and JPEG files, for pictures that lie about themselves: each edit
// changes one thing and keeps the rest valid (a PNG chunk's CRC is renewed after an edit).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/support/picture_encoders.h"

namespace testing_support {

std::uint32_t readBigEndian32(const Bytes& bytes, std::size_t at);
void writeBigEndian32(Bytes& bytes, std::size_t at, std::uint32_t value);

// Offset of the chunk's length field; the file must hold such a chunk.
std::size_t findPngChunk(const Bytes& png, std::string_view type);
inline std::size_t pngChunkDataStart(std::size_t chunk) { return chunk + 8; }
// Makes the chunk's CRC match its (edited) contents again, so only the edit is at fault.
void refreshPngCrc(Bytes& png, std::size_t chunk);
Bytes pngDeclaringSize(Bytes png, std::uint32_t width, std::uint32_t height);
// The file without its ancillary chunks (sRGB and the like): the least a PNG can be.
Bytes pngWithCriticalChunksOnly(const Bytes& png);

// Offset of the first byte after the marker's FF xx, for a marker that must be present.
std::size_t findJpegSegment(const Bytes& jpeg, std::uint8_t marker);
// The frame header (baseline or progressive) declares this size.
Bytes jpegDeclaringSize(Bytes jpeg, std::uint16_t width, std::uint16_t height);

Bytes prefix(const Bytes& bytes, std::size_t count);

}  // namespace testing_support
