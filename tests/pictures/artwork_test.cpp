// The pictures built into the program: where they are stored, how their PNG files are made up
// and what they show.

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clock/built_in_data.h"

namespace {

using Bytes = std::span<const std::uint8_t>;

// ---------------------------------------------------------------------------------------------
// Reading PNG chunks by hand

std::uint32_t bigEndian32(const std::uint8_t* p) {
    // Reads four bytes most significant first, as PNG stores its lengths and sizes; for example,
    // the bytes 00 00 00 0D give 13.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// Computes the CRC-32 that PNG chunks carry, one bit at a time with no lookup table; readChunks
// compares the result with each chunk's stored CRC.
std::uint32_t crc32(Bytes bytes) {
    // The register starts all ones, and the result is inverted on the way out; both are part of
    // the CRC-32 definition, so leaving either out would make every chunk look damaged.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t byte : bytes) {
        crc ^= byte;
        // Subtracting the low bit from zero gives all ones when that bit is set and zero when it
        // is clear, so the polynomial is XORed in only after a set bit shifts out, without a
        // branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// One chunk as stored. The data span points into the bytes that were parsed, so those bytes must
// outlive the chunk.
struct Chunk {
    std::string type;
    Bytes data;
    // False when the stored CRC differs from the one computed over type and data; parsing carries
    // on either way, and the chunk test reports the mismatch.
    bool crcMatches = false;
};

// The fixed eight-byte signature that every PNG file starts with.
constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Every chunk in file order; nothing when the signature is wrong or a chunk runs past the end.
std::optional<std::vector<Chunk>> readChunks(Bytes png) {
    if (png.size() < kPngSignature.size() ||
        !std::equal(kPngSignature.begin(), kPngSignature.end(), png.begin())) {
        return std::nullopt;
    }
    // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so it takes 12
    // bytes more than its data.
    std::vector<Chunk> chunks;
    std::size_t at = kPngSignature.size();
    // The loop has to land exactly on the end of the input; any trailing bytes shorter than a
    // chunk header make the whole read fail.
    while (at < png.size()) {
        // Checking for 12 bytes first keeps the next subtraction from wrapping below zero.
        if (png.size() - at < 12) return std::nullopt;
        const std::size_t length = bigEndian32(&png[at]);
        // Compared by subtraction so that a huge stored length cannot overflow at + 12 + length.
        // For example, with 20 bytes left and a length of 9, 20 - 12 = 8 is less than 9, so the
        // chunk is truncated.
        if (png.size() - at - 12 < length) return std::nullopt;
        Chunk chunk;
        chunk.type.assign(reinterpret_cast<const char*>(&png[at + 4]), 4);
        chunk.data = png.subspan(at + 8, length);
        // The CRC covers the type and the data (length + 4 bytes from at + 4), but not the length
        // field.
        chunk.crcMatches =
            crc32(png.subspan(at + 4, length + 4)) == bigEndian32(&png[at + 8 + length]);
        chunks.push_back(chunk);
        at += 12 + length;
    }
    return chunks;
}

// Returns the first chunk of the type, or null. The pointer points into the vector and stays valid
// only while the vector does.
const Chunk* findChunk(const std::vector<Chunk>& chunks, std::string_view type) {
    for (const Chunk& chunk : chunks) {
        if (chunk.type == type) return &chunk;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Decoding through cairo (premultiplied alpha)

struct Pixels {
    // Width and height stay 0 when decodeStored fails, so the pixel loops that follow do nothing.
    int width = 0;
    int height = 0;
    // One 32-bit word per pixel as cairo lays it out: alpha in the top byte, then red, green and
    // blue, with the colours premultiplied by alpha.
    std::vector<std::uint32_t> argb;

    // No bounds check; only alpha guards against coordinates outside the picture.
    std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y * width + x)]; }
    // Clear outside the picture, so edge pixels have clear neighbours.
    int alpha(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return static_cast<int>(at(x, y) >> 24);
    }
    int red(int x, int y) const { return static_cast<int>((at(x, y) >> 16) & 0xFF); }
    int green(int x, int y) const { return static_cast<int>((at(x, y) >> 8) & 0xFF); }
    int blue(int x, int y) const { return static_cast<int>(at(x, y) & 0xFF); }
    // Straight colour, rounded back from premultiplied.
    int straight(int premultiplied, int x, int y) const {
        const int a = alpha(x, y);
        // Divides by alpha and rounds to the nearest value; for example, premultiplied 60 at alpha
        // 100 gives (15300 + 50) / 100 = 153. A clear pixel has no colour, so it returns 0.
        return a == 0 ? 0 : (premultiplied * 255 + a / 2) / a;
    }
};

// Tracks how far cairo's read callback has got through an in-memory PNG.
struct ReadCursor {
    Bytes bytes;
    std::size_t at = 0;
};

cairo_status_t readFromMemory(void* closure, unsigned char* data, unsigned int length) {
    auto* cursor = static_cast<ReadCursor*>(closure);
    // cairo asks for an exact number of bytes, so a request that runs past the end fails and the
    // decode reports an error instead of reading out of bounds. The subtraction cannot wrap,
    // because at never passes the size.
    if (cursor->bytes.size() - cursor->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, cursor->bytes.data() + cursor->at, length);
    cursor->at += length;
    return CAIRO_STATUS_SUCCESS;
}

std::optional<Pixels> decode(Bytes png) {
    ReadCursor cursor{png};
    // On failure cairo still returns a surface object, in an error state, so the status check
    // below is the real test, and that surface must still be destroyed.
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readFromMemory, &cursor);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    // cairo requires a flush before its pixel memory is read directly.
    cairo_surface_flush(surface);
    Pixels pixels;
    pixels.width = cairo_image_surface_get_width(surface);
    pixels.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are copied one at a time because cairo's stride can be wider than width * 4; copying
    // one block would pull the padding in as pixels.
    for (int y = 0; y < pixels.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        pixels.argb.insert(pixels.argb.end(), row, row + pixels.width);
    }
    cairo_surface_destroy(surface);
    return pixels;
}

Pixels decodeStored(std::string_view name) {
    // ADD_FAILURE is non-fatal: the calling test goes on with an empty 0 x 0 picture, so one
    // broken picture does not hide the results for the others.
    std::optional<Pixels> pixels = decode(clock_app::builtInData(name));
    if (!pixels) {
        ADD_FAILURE() << name << " does not decode";
        return {};
    }
    return *pixels;
}

// Inclusive pixel extent of everything not fully clear.
struct InkBox {
    // The defaults make a default-built box empty, because right (-1) is less than left (0).
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left; }
    int width() const { return right - left + 1; }
    // Measured in pixel-edge coordinates: ink in columns 10 to 19 covers the span from 10 to 20,
    // whose middle is 15.0.
    double middle() const { return (left + right + 1) / 2.0; }
};

InkBox inkBox(const Pixels& pixels) {
    // Starts inverted, with left and top at the far edges and right and bottom at -1, so the first
    // inked pixel sets all four; with no ink, right (-1) stays below left and empty() is true.
    InkBox box{pixels.width, pixels.height, -1, -1};
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            // Any alpha above zero counts as ink, including the faintest edge pixel.
            if (pixels.alpha(x, y) == 0) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

// ---------------------------------------------------------------------------------------------
// The pictures

struct StoredPicture {
    std::string name;
    int width;
    int height;
    // Only these pictures have their file size held between kShortestPicture and kLongestPicture
    // in the chunk test.
    bool lengthLimited;  // the small pictures the clock swaps in and out all the time
};

std::string digitName(const char* set, int digit) {
    return std::string(set) + "_" + std::to_string(digit);
}

// The 26 pictures that both parameterised PNG tests run over: 20 digits, the colon, the icon and
// four skin layers. The "empty" entry is left out because it has no PNG bytes.
std::vector<StoredPicture> allPictures() {
    std::vector<StoredPicture> pictures;
    for (int digit = 0; digit <= 9; ++digit) {
        pictures.push_back({digitName("small", digit), 30, 50, true});
        pictures.push_back({digitName("large", digit), 60, 100, true});
    }
    const std::array<StoredPicture, 6> others = {{
        {"colon", 30, 90, true},               // between hours, minutes and seconds
        {"settings_icon", 20, 20, true},       // the sun that opens the opacity slider
        {"skin_background", 367, 104, false},  // stretched over the whole window
        {"close_rest", 39, 20, false},         // close button, pointer elsewhere
        {"close_hover", 39, 20, false},        // close button, pointer over it
        {"close_pressed", 39, 20, false},      // close button, held down
    }};
    pictures.insert(pictures.end(), others.begin(), others.end());
    return pictures;
}

// Byte-size bounds in which every length-limited picture's file must fall.
constexpr std::size_t kShortestPicture = 338;
constexpr std::size_t kLongestPicture = 1477;

TEST(StoredPictures, KeepTheProgramsOrder) {
    // Expects 23 entries in a row, starting at small_1: each set runs from 1 to 9 and then 0, and
    // "empty" sits between the small and the large sets.
    const std::vector<std::string_view> expected = {
        "small_1", "small_2", "small_3", "small_4",       "small_5", "small_6",
        "small_7", "small_8", "small_9", "small_0",       "empty",   "large_1",
        "large_2", "large_3", "large_4", "large_5",       "large_6", "large_7",
        "large_8", "large_9", "large_0", "settings_icon", "colon"};
    const auto& table = clock_app::builtInDataTable();
    const auto first = std::find_if(table.begin(), table.end(), [](const rt::ProgramDataEntry& e) {
        return e.name == "small_1";
    });
    ASSERT_NE(first, table.end());
    // Makes sure 23 entries remain after small_1, so indexing from first cannot run past the
    // table.
    ASSERT_GE(static_cast<std::size_t>(table.end() - first), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(first[static_cast<std::ptrdiff_t>(i)].name, expected[i]) << "position " << i;
    }
}

TEST(StoredPictures, EmptyPictureHasNoBytes) {
    const auto& table = clock_app::builtInDataTable();
    const auto empty = std::find_if(table.begin(), table.end(), [](const rt::ProgramDataEntry& e) {
        return e.name == "empty";
    });
    ASSERT_NE(empty, table.end());
    // Its bytes would fail readChunks, which is why allPictures leaves it out.
    EXPECT_EQ(empty->bytes.size(), 0u);
}

class StoredPng : public ::testing::TestWithParam<StoredPicture> {};

TEST_P(StoredPng, ChunksFollowTheProgramsPngFormat) {
    const StoredPicture& picture = GetParam();
    const Bytes bytes = clock_app::builtInData(picture.name);
    ASSERT_FALSE(bytes.empty()) << "not stored";
    const std::optional<std::vector<Chunk>> chunks = readChunks(bytes);
    ASSERT_TRUE(chunks.has_value()) << "bad signature or truncated chunk";
    // A file needs at least a header and an end chunk.
    ASSERT_GE(chunks->size(), 2u);
    EXPECT_EQ(chunks->front().type, "IHDR");
    EXPECT_EQ(chunks->back().type, "IEND");

    bool imageDataSeen = false;
    int imageDataChunks = 0;
    for (const Chunk& chunk : *chunks) {
        EXPECT_TRUE(chunk.crcMatches) << chunk.type;
        // Text chunks of all three kinds are rejected, so no metadata is stored in the pictures.
        EXPECT_NE(chunk.type, "tEXt");
        EXPECT_NE(chunk.type, "zTXt");
        EXPECT_NE(chunk.type, "iTXt");
        if (chunk.type == "IDAT") {
            imageDataSeen = true;
            ++imageDataChunks;
        }
        // Decoders honour colour and pixel-size chunks only ahead of the image data.
        if (chunk.type == "sRGB" || chunk.type == "gAMA" || chunk.type == "pHYs") {
            EXPECT_FALSE(imageDataSeen) << chunk.type << " after IDAT";
        }
    }
    // Exactly one image-data chunk: split image data is also rejected.
    EXPECT_EQ(imageDataChunks, 1);

    const Chunk& header = chunks->front();
    // IHDR holds width, height, bit depth, colour type, compression, filter and interlace in 13
    // bytes; the compression and filter bytes at 10 and 11 are not checked.
    ASSERT_EQ(header.data.size(), 13u);
    EXPECT_EQ(bigEndian32(&header.data[0]), static_cast<std::uint32_t>(picture.width));
    EXPECT_EQ(bigEndian32(&header.data[4]), static_cast<std::uint32_t>(picture.height));
    EXPECT_EQ(header.data[8], 8) << "bit depth";
    EXPECT_EQ(header.data[9], 6) << "colour type RGBA";
    EXPECT_EQ(header.data[12], 0) << "interlace";

    // findChunk returns the first match, so a second sRGB, gAMA or pHYs chunk would go unchecked
    // here.
    const Chunk* srgb = findChunk(*chunks, "sRGB");
    ASSERT_NE(srgb, nullptr);
    ASSERT_EQ(srgb->data.size(), 1u);
    EXPECT_EQ(srgb->data[0], 0) << "perceptual intent";

    const Chunk* gamma = findChunk(*chunks, "gAMA");
    ASSERT_NE(gamma, nullptr);
    ASSERT_EQ(gamma->data.size(), 4u);
    EXPECT_EQ(bigEndian32(gamma->data.data()), 45455u);

    const Chunk* size = findChunk(*chunks, "pHYs");
    ASSERT_NE(size, nullptr);
    ASSERT_EQ(size->data.size(), 9u);
    EXPECT_EQ(bigEndian32(&size->data[0]), 4724u);
    EXPECT_EQ(bigEndian32(&size->data[4]), 4724u);
    EXPECT_EQ(size->data[8], 1) << "unit: metre";

    if (picture.lengthLimited) {
        EXPECT_GE(bytes.size(), kShortestPicture);
        EXPECT_LE(bytes.size(), kLongestPicture);
    }
}

TEST_P(StoredPng, DecodesToItsSize) {
    const StoredPicture& picture = GetParam();
    // Decodes through cairo, so this also checks that the stored bytes decode as a whole, beyond
    // the chunk layout above.
    const std::optional<Pixels> pixels = decode(clock_app::builtInData(picture.name));
    ASSERT_TRUE(pixels.has_value());
    EXPECT_EQ(pixels->width, picture.width);
    EXPECT_EQ(pixels->height, picture.height);
}

INSTANTIATE_TEST_SUITE_P(AllPictures, StoredPng, ::testing::ValuesIn(allPictures()),
                         [](const ::testing::TestParamInfo<StoredPicture>& param) {
                             // The picture name becomes the test's name; gtest accepts letters,
                             // digits and underscores, and each name in allPictures is unique.
                             return param.param.name;
                         });

// ---------------------------------------------------------------------------------------------
// What the digits and the colon show

std::vector<std::string> whiteGlyphPictures() {
    // The 20 digits plus the colon; the icon and the skin layers are checked by their own tests.
    std::vector<std::string> names;
    for (const char* set : {"small", "large"}) {
        for (int digit = 0; digit <= 9; ++digit) names.push_back(digitName(set, digit));
    }
    names.push_back("colon");
    return names;
}

TEST(GlyphPictures, InkIsWhiteOnClear) {
    for (const std::string& name : whiteGlyphPictures()) {
        SCOPED_TRACE(name);
        const Pixels pixels = decodeStored(name);
        int offWhite = 0;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                const int a = pixels.alpha(x, y);
                const int r = pixels.red(x, y);
                // Premultiplied white (or 254 white) at alpha a is a, or a - 1 after rounding.
                const bool white =
                    r == pixels.green(x, y) && r == pixels.blue(x, y) && r <= a && r + 1 >= a;
                if (!white) ++offWhite;
            }
        }
        EXPECT_EQ(offWhite, 0);
    }
}

// Soft pixels only along the edges: a pixel with no clear neighbour is solid.
TEST(GlyphPictures, OnlyTheRimIsSoft) {
    for (const std::string& name : whiteGlyphPictures()) {
        SCOPED_TRACE(name);
        const Pixels pixels = decodeStored(name);
        int softInside = 0;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                const int a = pixels.alpha(x, y);
                // Clear and fully solid pixels need no neighbour check.
                if (a == 0 || a == 255) continue;
                bool nextToClear = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    // Scans the 3 x 3 block around the pixel. The pixel itself is never clear
                    // here, and neighbours outside the picture count as clear through alpha(), so
                    // soft pixels on the picture's edge pass.
                    for (int dx = -1; dx <= 1; ++dx)
                        nextToClear |= pixels.alpha(x + dx, y + dy) == 0;
                }
                if (!nextToClear) ++softInside;
            }
        }
        EXPECT_EQ(softInside, 0);
    }
}

TEST(GlyphPictures, LargeDigitsLeaveTheirRightFiveColumnsClear) {
    for (int digit = 0; digit <= 9; ++digit) {
        SCOPED_TRACE(digit);
        const Pixels pixels = decodeStored(digitName("large", digit));
        ASSERT_EQ(pixels.width, 60);
        for (int y = 0; y < pixels.height; ++y) {
            // Columns 55 to 59 of the 60-column large digits.
            for (int x = 55; x < 60; ++x) EXPECT_EQ(pixels.alpha(x, y), 0) << x << "," << y;
        }
    }
}

struct DigitSetExtent {
    const char* set;
    // The bounds are inclusive pixel rows, compared with InkBox top and bottom.
    int topMin, topMax;        // first row with ink
    int bottomMin, bottomMax;  // last row with ink of flat-footed digits
    int roundBottomMax;        // last row with ink of digits with a round bottom
    int widthMin, widthMax;
    // Compared with InkBox::middle, so a glyph centred in a 30-wide box has its middle at 15.0.
    double middleMin, middleMax;  // distance of the ink's middle from the left edge
};

constexpr std::array<DigitSetExtent, 2> kDigitExtents = {{
    // Seconds: 30 x 50 boxes shown pixel for pixel.
    {"small", 6, 8, 41, 43, 43, 21, 27, 15.0, 17.0},
    // Hours and minutes: 60 x 100, squeezed to 90 rows on screen.
    {"large", 9, 11, 80, 82, 83, 42, 53, 28.0, 32.0},
}};

bool hasRoundBottom(int digit) {
    // These digits get the set's roundBottomMax instead of bottomMax as the lowest allowed last
    // ink row.
    return digit == 0 || digit == 3 || digit == 5 || digit == 6 || digit == 8 || digit == 9;
}

TEST(GlyphPictures, DigitsFillTheirSetsExtent) {
    for (const DigitSetExtent& extent : kDigitExtents) {
        for (int digit = 0; digit <= 9; ++digit) {
            const std::string name = digitName(extent.set, digit);
            SCOPED_TRACE(name);
            const InkBox box = inkBox(decodeStored(name));
            // An empty box would make every bound below meaningless, so the test stops on it.
            ASSERT_FALSE(box.empty());
            EXPECT_GE(box.top, extent.topMin);
            EXPECT_LE(box.top, extent.topMax);
            EXPECT_GE(box.bottom, extent.bottomMin);
            EXPECT_LE(box.bottom, hasRoundBottom(digit) ? extent.roundBottomMax : extent.bottomMax);
            EXPECT_GE(box.width(), extent.widthMin);
            EXPECT_LE(box.width(), extent.widthMax);
            EXPECT_GE(box.middle(), extent.middleMin);
            EXPECT_LE(box.middle(), extent.middleMax);
        }
    }
}

// An enclosed counter: clear pixels that the ink shuts off from the border. Its middle row
// and its height are given as shares of the ink's height.
struct Counter {
    // Mean row of the counter in pixel-edge coordinates, as a share of the ink's height measured
    // from the ink's top.
    double middle;
    double height;
};

std::vector<Counter> findCounters(const Pixels& pixels) {
    // Pixels below half opacity count as clear, so soft edge pixels do not seal off or open a
    // counter.
    const auto clear = [&](int x, int y) { return pixels.alpha(x, y) < 128; };
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y * pixels.width + x); };
    const InkBox ink = inkBox(pixels);
    const double inkHeight = ink.bottom - ink.top + 1;
    // One flag per pixel, so each pixel joins at most one region and the scan finishes in time
    // proportional to the picture's area.
    std::vector<bool> seen(static_cast<std::size_t>(pixels.width * pixels.height), false);
    std::vector<Counter> counters;
    for (int startY = 0; startY < pixels.height; ++startY) {
        for (int startX = 0; startX < pixels.width; ++startX) {
            // Each clear pixel not yet seen starts a new region, and the whole region is then
            // filled in before the scan moves on.
            if (!clear(startX, startY) || seen[index(startX, startY)]) continue;
            bool touchesBorder = false;
            long rowSum = 0;
            long count = 0;
            int top = startY;
            int bottom = startY;
            std::vector<std::pair<int, int>> pending = {{startX, startY}};
            // Pixels are marked seen when pushed rather than when popped, so none is pushed twice.
            seen[index(startX, startY)] = true;
            while (!pending.empty()) {
                const auto [x, y] = pending.back();
                pending.pop_back();
                rowSum += y;
                ++count;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                touchesBorder |=
                    x == 0 || y == 0 || x == pixels.width - 1 || y == pixels.height - 1;
                // Four-way steps only: clear pixels that touch just at a corner stay in separate
                // regions.
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= pixels.width || ny >= pixels.height) continue;
                    if (!clear(nx, ny) || seen[index(nx, ny)]) continue;
                    seen[index(nx, ny)] = true;
                    pending.push_back({nx, ny});
                }
            }
            // A region that reaches the border is background around the glyph, not a counter.
            if (touchesBorder) continue;
            // The + 0.5 moves the mean row index to the centre of the pixel. For example, with ink
            // rows 10 to 89 (height 80) and a counter filling rows 40 to 59 evenly, the mean is
            // 49.5, so the middle is 50 and the counter is stored as (50 - 10) / 80 = 0.5 with a
            // height of 20 / 80 = 0.25.
            const double middleRow = static_cast<double>(rowSum) / static_cast<double>(count) + 0.5;
            counters.push_back({(middleRow - ink.top) / inkHeight, (bottom - top + 1) / inkHeight});
        }
    }
    // Sorted from top to bottom, the same order as the ranges in kDigitCounters.
    std::sort(counters.begin(), counters.end(),
              [](const Counter& a, const Counter& b) { return a.middle < b.middle; });
    return counters;
}

struct CounterRange {
    double middleMin, middleMax;
    double heightMin, heightMax;
};

struct DigitCounters {
    int digit;
    std::vector<CounterRange> counters;  // top to bottom
};

// One entry for each digit. Ranges are shares of the ink's height and apply to both sets, so the
// small and the large digits must keep the same proportions.
const std::vector<DigitCounters> kDigitCounters = {
    {0, {{0.40, 0.60, 0.66, 0.85}}},                            // one tall oval
    {1, {}},                                                    // flag, stem and foot
    {2, {}},                                                    // open bowl over a diagonal
    {3, {}},                                                    // two bowls open to the left
    {4, {{0.40, 0.55, 0.45, 0.64}}},                            // triangle above the bar
    {5, {}},                                                    // bowl open to the left
    {6, {{0.60, 0.75, 0.30, 0.50}}},                            // loop under the tail
    {7, {}},                                                    // bar and diagonal
    {8, {{0.20, 0.35, 0.20, 0.40}, {0.60, 0.80, 0.20, 0.40}}},  // two stacked loops
    {9, {{0.25, 0.40, 0.30, 0.50}}},                            // loop over the tail
};

// Catches a digit drawn wrong or stored under another digit's name.
TEST(GlyphPictures, DigitsHaveTheirCounters) {
    for (const char* set : {"small", "large"}) {
        for (const DigitCounters& expected : kDigitCounters) {
            const std::string name = digitName(set, expected.digit);
            SCOPED_TRACE(name);
            const std::vector<Counter> counters = findCounters(decodeStored(name));
            // The counts must match before the ranges are paired up by index.
            ASSERT_EQ(counters.size(), expected.counters.size());
            for (std::size_t i = 0; i < counters.size(); ++i) {
                const CounterRange& range = expected.counters[i];
                EXPECT_GE(counters[i].middle, range.middleMin) << "counter " << i;
                EXPECT_LE(counters[i].middle, range.middleMax) << "counter " << i;
                EXPECT_GE(counters[i].height, range.heightMin) << "counter " << i;
                EXPECT_LE(counters[i].height, range.heightMax) << "counter " << i;
            }
        }
    }
}

TEST(GlyphPictures, ColonHasTwoDotsRightOfTheMiddle) {
    const Pixels pixels = decodeStored("colon");
    std::vector<int> inkedRows;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.alpha(x, y) > 0) {
                // Each row is recorded once, at its first inked pixel, so the list shows which
                // rows have ink and not how much.
                inkedRows.push_back(y);
                break;
            }
        }
    }
    std::vector<int> expectedRows;
    // The upper dot covers 11 rows and the lower one 10.
    for (int y = 30; y <= 40; ++y) expectedRows.push_back(y);
    for (int y = 54; y <= 63; ++y) expectedRows.push_back(y);
    EXPECT_EQ(inkedRows, expectedRows);

    const InkBox box = inkBox(pixels);
    // Columns 11 to 22 put the ink's middle at (11 + 22 + 1) / 2 = 17, right of the box's centre
    // at 15.
    EXPECT_EQ(box.left, 11);
    EXPECT_EQ(box.right, 22);
    EXPECT_EQ(pixels.alpha(17, 35), 255) << "upper dot is filled";
    EXPECT_EQ(pixels.alpha(17, 59), 255) << "lower dot is filled";
}

// ---------------------------------------------------------------------------------------------
// Settings icon

TEST(SettingsIcon, IsALightSunWithFaintRays) {
    const Pixels pixels = decodeStored("settings_icon");
    ASSERT_EQ(pixels.width, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (pixels.alpha(x, y) == 0) continue;
            const int r = pixels.straight(pixels.red(x, y), x, y);
            // The grey check uses premultiplied values, which stay equal across channels whenever
            // the straight colours are equal.
            EXPECT_EQ(pixels.red(x, y), pixels.green(x, y)) << x << "," << y;
            EXPECT_EQ(pixels.red(x, y), pixels.blue(x, y)) << x << "," << y;
            // Faint pixels lose colour precision in premultiplied form.
            if (pixels.alpha(x, y) >= 64) {
                EXPECT_GE(r, 236) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(pixels.alpha(9, 9), 253) << "disc inside";
    EXPECT_EQ(pixels.alpha(10, 10), 253) << "disc inside";

    // The ray straight up: partial alpha, one pixel clear of the disc, reaching row 1.
    for (int y = 1; y <= 3; ++y) {
        for (int x : {9, 10}) {
            EXPECT_GE(pixels.alpha(x, y), 130) << x << "," << y;
            EXPECT_LE(pixels.alpha(x, y), 200) << x << "," << y;
        }
    }
    EXPECT_EQ(pixels.alpha(9, 4), 0) << "gap between ray and disc";
    EXPECT_GT(pixels.alpha(9, 5), 0) << "disc starts";

    // Nothing is cut off: each of the four straight rays gets within a pixel of its edge.
    const InkBox box = inkBox(pixels);
    EXPECT_LE(box.top, 1);
    EXPECT_LE(box.left, 1);
    EXPECT_GE(box.bottom, 18);
    EXPECT_GE(box.right, 18);
}

// ---------------------------------------------------------------------------------------------
// Skin layer pictures

TEST(SkinBackground, IsTranslucentGreyDenserInTheMiddle) {
    // ASSERT inside the loops stops at the first bad pixel, rather than reporting each of the 367
    // x 104 pixels.
    const Pixels pixels = decodeStored("skin_background");
    ASSERT_EQ(pixels.width, 367);
    ASSERT_EQ(pixels.height, 104);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const int a = pixels.alpha(x, y);
            ASSERT_GE(a, 87) << x << "," << y;
            ASSERT_LE(a, 107) << x << "," << y;
            ASSERT_NEAR(pixels.straight(pixels.red(x, y), x, y), 150, 3) << x << "," << y;
            ASSERT_EQ(pixels.red(x, y), pixels.green(x, y)) << x << "," << y;
            ASSERT_EQ(pixels.red(x, y), pixels.blue(x, y)) << x << "," << y;
        }
    }
    // The centre pixel (183, 52) is compared with a corner, the middle of the top edge and the
    // middle of the left edge.
    EXPECT_GT(pixels.alpha(183, 52), pixels.alpha(0, 0));
    EXPECT_GT(pixels.alpha(183, 52), pixels.alpha(183, 0));
    EXPECT_GT(pixels.alpha(183, 52), pixels.alpha(0, 52));
}

struct ButtonLook {
    const char* name;
    // Colour ranges apply only to fully opaque samples, where premultiplied and straight colour
    // are the same; close_rest never reaches 255 alpha, so its colour range is never checked.
    int alphaMin, alphaMax;  // of the button's face, away from the cross
    int redMin, redMax, greenMin, greenMax, blueMin, blueMax;
};

constexpr std::array<ButtonLook, 3> kCloseButtonLooks = {{
    // At rest: almost invisible.
    {"close_rest", 1, 8, 0, 255, 0, 255, 0, 255},
    // Pointer over it: orange-red.
    {"close_hover", 255, 255, 240, 248, 51, 59, 7, 15},
    // Pressed: a darker red.
    {"close_pressed", 255, 255, 177, 216, 37, 74, 0, 43},
}};

TEST(CloseButton, EachStateShowsAWhiteCrossOnItsFace) {
    for (const ButtonLook& look : kCloseButtonLooks) {
        SCOPED_TRACE(look.name);
        const Pixels pixels = decodeStored(look.name);
        ASSERT_EQ(pixels.width, 39);
        ASSERT_EQ(pixels.height, 20);
        // Twelve sample points on the button's face, at its top, middle and bottom rows and near
        // its left and right ends, away from the cross.
        for (int y : {0, 10, 19}) {
            for (int x : {0, 5, 33, 38}) {
                const int a = pixels.alpha(x, y);
                EXPECT_GE(a, look.alphaMin) << x << "," << y;
                EXPECT_LE(a, look.alphaMax) << x << "," << y;
                if (a < 255) continue;
                EXPECT_GE(pixels.red(x, y), look.redMin);
                EXPECT_LE(pixels.red(x, y), look.redMax);
                EXPECT_GE(pixels.green(x, y), look.greenMin);
                EXPECT_LE(pixels.green(x, y), look.greenMax);
                EXPECT_GE(pixels.blue(x, y), look.blueMin);
                EXPECT_LE(pixels.blue(x, y), look.blueMax);
            }
        }
        // The cross: solid white where its strokes meet and along both arms.
        for (auto [x, y] :
             std::array<std::pair<int, int>, 5>{{{19, 9}, {17, 7}, {21, 7}, {17, 11}, {21, 11}}}) {
            EXPECT_EQ(pixels.alpha(x, y), 255) << x << "," << y;
            EXPECT_EQ(pixels.red(x, y), 255) << x << "," << y;
            EXPECT_EQ(pixels.green(x, y), 255) << x << "," << y;
            EXPECT_EQ(pixels.blue(x, y), 255) << x << "," << y;
        }
    }
}

}  // namespace
