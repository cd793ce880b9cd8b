// Draws the clock's built-in pictures (digits, colon, settings icon, skin background and close
// button) and writes them as PNG files into the directory given as the only argument.
// The output depends on nothing but this code and the cairo/libpng/zlib in use.

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------------------------------------
// Pixels

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Straight (not premultiplied) alpha: the colour of a faint pixel survives exactly.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Picture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h)) {}
    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Share of each pixel covered by a shape, 0..1.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<double> share;

    double at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0.0;
        return share[static_cast<std::size_t>(y * width + x)];
    }
};

// Samples per pixel side. The parts of a shape are rasterised without anti-aliasing at this
// resolution, so overlapping parts unite exactly (no seams where they meet) and each pixel's
// coverage is the share of its 256 samples inside.
constexpr int kSamples = 16;

Coverage rasterise(int width, int height, const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_A8, width * kSamples, height * kSamples);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_scale(cr, kSamples, kSamples);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    draw(cr);
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(status));
    }

    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Coverage out{width, height, std::vector<double>(static_cast<std::size_t>(width * height))};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                const unsigned char* row = data + (y * kSamples + sy) * stride + x * kSamples;
                for (int sx = 0; sx < kSamples; ++sx) inside += row[sx] >= 128 ? 1 : 0;
            }
            out.share[static_cast<std::size_t>(y * width + x)] =
                inside / static_cast<double>(kSamples * kSamples);
        }
    }
    cairo_surface_destroy(surface);
    return out;
}

std::uint8_t toByte(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// Paints `colour` at `opacity` times the coverage over what is there already.
void paintOver(Picture& picture, const Coverage& coverage, Rgba colour, double opacity = 1.0) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const double top = coverage.at(x, y) * opacity * colour.a / 255.0;
            if (top <= 0.0) continue;
            Rgba& px = picture.at(x, y);
            const double below = px.a / 255.0;
            const double alpha = top + below * (1.0 - top);
            auto mix = [&](std::uint8_t c, std::uint8_t under) {
                return toByte((c * top + under * below * (1.0 - top)) / alpha);
            };
            px = Rgba{mix(colour.r, px.r), mix(colour.g, px.g), mix(colour.b, px.b),
                      toByte(alpha * 255.0)};
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Path helpers (y grows downwards, angles run clockwise on screen from the +x axis)

void ellipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
}

void ellipseArcBack(cairo_t* cr, double cx, double cy, double rx, double ry, double from,
                    double to) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc_negative(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
}

struct Point {
    double x, y;
};

// Each part is filled on its own: parts of opposite winding would cancel in a shared path.
void fillPolygon(cairo_t* cr, std::initializer_list<Point> points) {
    bool first = true;
    for (const Point& p : points) {
        if (first)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

void fillRect(cairo_t* cr, double x, double y, double width, double height) {
    cairo_rectangle(cr, x, y, width, height);
    cairo_fill(cr);
}

// ---------------------------------------------------------------------------------------------
// Digits: one design drawn in two sizes. Edges of straight strokes fall on pixel boundaries,
// so the only soft pixels are those that curves and slants cross.

struct GlyphBox {
    double left, right;  // outer edges of the glyph
    double top, bottom;  // outer edges of flat tops and feet
    double stroke;       // stroke thickness
    double overshoot;    // how far round bottoms sink below `bottom`

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    double middle() const { return (left + right) / 2; }
    // Centre lines of strokes that touch the box's edges.
    double l() const { return left + stroke / 2; }
    double r() const { return right - stroke / 2; }
    double t() const { return top + stroke / 2; }
    double b() const { return bottom - stroke / 2; }
    double roundBottom() const { return b() + overshoot; }
    // A whole pixel position `share` of the way down the glyph.
    double row(double share) const { return std::round(top + share * height()); }
    double column(double share) const { return std::round(left + share * width()); }
};

constexpr GlyphBox kSmallBox{4, 28, 7, 43, 5, 0.5};
constexpr GlyphBox kLargeBox{7, 53, 10, 82, 9, 1.5};

void useStroke(cairo_t* cr, const GlyphBox& g) {
    cairo_set_line_width(cr, g.stroke);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// Centre line of an oval with straight sides that fills l..r by top..bottom.
void ovalPath(cairo_t* cr, double l, double top, double r, double bottom, double ryShare) {
    const double rx = (r - l) / 2;
    const double ry = std::min(rx * ryShare, (bottom - top) / 2);
    const double cx = (l + r) / 2;
    cairo_new_sub_path(cr);
    ellipseArc(cr, cx, top + ry, rx, ry, kPi, 2 * kPi);
    ellipseArc(cr, cx, bottom - ry, rx, ry, 0, kPi);
    cairo_close_path(cr);
}

void drawZero(cairo_t* cr, const GlyphBox& g) {
    useStroke(cr, g);
    ovalPath(cr, g.l(), g.t(), g.r(), g.roundBottom(), 1.3);
    cairo_stroke(cr);
}

void drawOne(cairo_t* cr, const GlyphBox& g) {
    const double stemLeft = g.column(0.5) - std::floor(g.stroke / 2) + std::round(g.width() * 0.04);
    const double stemRight = stemLeft + g.stroke;
    fillRect(cr, g.left + std::round(g.width() * 0.03), g.bottom - g.stroke,
             g.width() - 2 * std::round(g.width() * 0.03), g.stroke);
    fillRect(cr, stemLeft, g.top, g.stroke, g.height());
    // The flag: a slanted band from the top of the stem down to the left, cut vertically.
    const double tipX = g.left + g.width() * 0.14;
    const double drop = g.height() * 0.17;
    const double run = stemLeft - tipX;
    const double thick = g.stroke * std::hypot(run, drop) / run;
    fillPolygon(cr, {{stemRight, g.top},
                     {tipX, g.top + drop},
                     {tipX, g.top + drop + thick},
                     {stemRight, g.top + thick}});
}

void drawTwo(cairo_t* cr, const GlyphBox& g) {
    useStroke(cr, g);
    const double rx = (g.r() - g.l()) / 2;
    const double ry = rx * 0.98;
    const double cx = g.middle();
    const double cy = g.t() + ry;
    ellipseArc(cr, cx, cy, rx, ry, kPi * 0.93, 2 * kPi);
    // From the right of the bowl down to the foot's left end in one smooth sweep.
    const double endX = g.l() + g.stroke * 0.05;
    const double endY = g.b();
    cairo_curve_to(cr, g.r(), cy + (endY - cy) * 0.42, endX + g.width() * 0.16,
                   endY - (endY - cy) * 0.32, endX, endY);
    cairo_stroke(cr);
    fillRect(cr, g.left, g.bottom - g.stroke, g.width(), g.stroke);
}

void drawThree(cairo_t* cr, const GlyphBox& g) {
    useStroke(cr, g);
    const double mid = g.row(0.45) + g.stroke / 2;
    const double narrow = g.width() * 0.06;
    const double rxUpper = (g.r() - g.l() - narrow) / 2;
    const double cxUpper = g.middle() - narrow / 2;
    const double ryUpper = (mid - g.t()) / 2;
    const double rxLower = (g.r() - g.l()) / 2;
    const double ryLower = (g.roundBottom() - mid) / 2;
    ellipseArc(cr, cxUpper, g.t() + ryUpper, rxUpper, ryUpper, kPi * 1.04, kPi * 2.5);
    cairo_line_to(cr, g.middle() - g.width() * 0.14, mid);  // the short middle bar
    cairo_new_sub_path(cr);
    ellipseArc(cr, g.middle(), mid + ryLower, rxLower, ryLower, -kPi * 0.5, kPi * 0.93);
    cairo_stroke(cr);
}

void drawFour(cairo_t* cr, const GlyphBox& g) {
    const double stemRight = g.right - std::round(g.width() * 0.13);
    const double stemLeft = stemRight - g.stroke;
    const double barTop = g.row(0.66);
    const double barBottom = barTop + g.stroke;
    fillRect(cr, stemLeft, g.top, g.stroke, g.height());
    fillRect(cr, g.left, barTop, g.width(), g.stroke);
    // The slanted side, from the foot of the bar's left end up to the top of the stem; its
    // horizontal width keeps the perpendicular thickness at one stroke.
    double across = g.stroke;
    for (int i = 0; i < 8; ++i) {
        const double run = stemLeft - across - g.left;
        const double rise = barBottom - g.top;
        across = g.stroke * std::hypot(run, rise) / rise;
    }
    fillPolygon(cr, {{g.left, barBottom},
                     {stemLeft - across, g.top},
                     {stemLeft + 1, g.top},
                     {g.left + across, barBottom}});
}

void drawFive(cairo_t* cr, const GlyphBox& g) {
    const double stemLeft = g.left + std::round(g.width() * 0.06);
    fillRect(cr, stemLeft, g.top, g.right - stemLeft - std::round(g.width() * 0.04), g.stroke);

    // The bowl: it leaves the stem, runs round the right and the bottom and stays open to the
    // left. Cut flush with the stem's left edge, so the two meet in one notch.
    useStroke(cr, g);
    const double bowlTop = g.row(0.37) + g.stroke / 2;
    const double ry = (g.roundBottom() - bowlTop) / 2;
    const double rx = (g.r() - g.l()) / 2;
    const double cx = g.middle();
    const double cy = bowlTop + ry;
    const double start = kPi * 1.27;
    cairo_save(cr);
    cairo_rectangle(cr, stemLeft, 0, g.right, g.roundBottom() + g.stroke);
    cairo_clip(cr);
    ellipseArc(cr, cx, cy, rx, ry, start, kPi * 2.86);
    cairo_stroke(cr);
    cairo_restore(cr);
    const double joinY = std::round(cy + ry * std::sin(start) + g.stroke * 0.5);
    fillRect(cr, stemLeft, g.top, g.stroke, joinY - g.top);
}

// The loop with its tail; the 9 is the same figure turned half round.
void drawSix(cairo_t* cr, const GlyphBox& g) {
    useStroke(cr, g);
    const double top = g.t();
    const double bottom = g.roundBottom();
    const double loopTop = top + (bottom - top) * 0.38;
    const double rx = (g.r() - g.l()) / 2;
    const double ryLoop = (bottom - loopTop) / 2;
    const double ryOuter = std::min(rx * 1.3, (bottom - top) / 2);
    const double cx = g.middle();
    ovalPath(cr, g.l(), loopTop, g.r(), bottom, ryLoop / rx);
    cairo_new_sub_path(cr);
    ellipseArcBack(cr, cx, top + ryOuter, rx, ryOuter, kPi * 1.8, kPi);
    cairo_line_to(cr, g.l(), loopTop + ryLoop);
    cairo_stroke(cr);
}

void drawNine(cairo_t* cr, const GlyphBox& g) {
    cairo_save(cr);
    cairo_translate(cr, g.middle(), (g.t() + g.roundBottom()) / 2);
    cairo_rotate(cr, kPi);
    cairo_translate(cr, -g.middle(), -(g.t() + g.roundBottom()) / 2);
    drawSix(cr, g);
    cairo_restore(cr);
}

void drawSeven(cairo_t* cr, const GlyphBox& g) {
    fillRect(cr, g.left, g.top, g.width(), g.stroke);
    const double footLeft = g.left + std::round(g.width() * 0.2);
    const double rise = g.height();
    double across = g.stroke;
    for (int i = 0; i < 8; ++i) {
        const double run = g.right - across - footLeft;
        across = g.stroke * 1.05 * std::hypot(run, rise) / rise;
    }
    fillPolygon(cr, {{g.right - across, g.top},
                     {g.right, g.top},
                     {footLeft + across, g.bottom},
                     {footLeft, g.bottom}});
}

void drawEight(cairo_t* cr, const GlyphBox& g) {
    useStroke(cr, g);
    const double mid = g.row(0.45) + g.stroke / 2;
    const double narrow = g.width() * 0.08;
    ovalPath(cr, g.l() + narrow / 2, g.t(), g.r() - narrow / 2, mid, 1.0);
    ovalPath(cr, g.l(), mid, g.r(), g.roundBottom(), 1.0);
    cairo_stroke(cr);
}

using GlyphDrawer = void (*)(cairo_t*, const GlyphBox&);
constexpr std::array<GlyphDrawer, 10> kDigitDrawers = {drawZero,  drawOne,  drawTwo, drawThree,
                                                       drawFour,  drawFive, drawSix, drawSeven,
                                                       drawEight, drawNine};

// The glyphs stay solid but for a one-pixel soft rim. Where a counter ends in a narrow notch,
// the notch's tip would leave soft pixels with no clear neighbour: those are made solid.
Picture whiteOnClear(int width, int height, const Coverage& coverage) {
    Picture picture(width, height);
    paintOver(picture, coverage, Rgba{255, 255, 255, 255});
    auto clear = [&](int x, int y) { return coverage.at(x, y) <= 0.0; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double share = coverage.at(x, y);
            if (share <= 0.0 || share >= 1.0) continue;
            bool nextToClear = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) nextToClear = nextToClear || clear(x + dx, y + dy);
            }
            if (!nextToClear) picture.at(x, y).a = 255;
        }
    }
    return picture;
}

Picture drawDigit(int digit, bool small) {
    const int width = small ? 30 : 60;
    const int height = small ? 50 : 100;
    const GlyphBox& box = small ? kSmallBox : kLargeBox;
    GlyphDrawer drawer = kDigitDrawers[static_cast<std::size_t>(digit)];
    return whiteOnClear(width, height,
                        rasterise(width, height, [&](cairo_t* cr) { drawer(cr, box); }));
}

Picture drawColon() {
    return whiteOnClear(30, 90, rasterise(30, 90, [](cairo_t* cr) {
                            cairo_new_sub_path(cr);
                            ellipseArc(cr, 17.0, 35.6, 6.0, 5.4, 0, 2 * kPi);
                            cairo_new_sub_path(cr);
                            ellipseArc(cr, 17.0, 59.0, 6.0, 5.0, 0, 2 * kPi);
                            cairo_fill(cr);
                        }));
}

// ---------------------------------------------------------------------------------------------
// Settings icon: a sun.

Picture drawSettingsIcon() {
    constexpr int kSide = 20;
    constexpr double kCentre = 10.0;
    Picture picture(kSide, kSide);

    const Coverage disc = rasterise(kSide, kSide, [](cairo_t* cr) {
        cairo_arc(cr, kCentre, kCentre, 4.5, 0, 2 * kPi);
        cairo_fill(cr);
    });
    // The rim a shade denser than the inside keeps the disc's outline crisp when the icon is
    // shown half transparent.
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const double share = disc.at(x, y);
            if (share <= 0.0) continue;
            const bool inner = disc.at(x - 1, y) >= 1.0 && disc.at(x + 1, y) >= 1.0 &&
                               disc.at(x, y - 1) >= 1.0 && disc.at(x, y + 1) >= 1.0;
            const std::uint8_t alpha = share >= 1.0 ? (inner ? 253 : 255) : toByte(share * 255);
            picture.at(x, y) = Rgba{255, 255, 255, alpha};
        }
    }

    // Straight rays straddle the middle columns and rows; slanted ones run through pixel
    // centres on the diagonals, so they stay thin.
    const Coverage rays = rasterise(kSide, kSide, [](cairo_t* cr) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        for (int i = 0; i < 8; ++i) {
            const bool straight = i % 2 == 0;
            const double angle = i * kPi / 4;
            const double from = straight ? 6.0 : 7.1;
            const double to = straight ? 9.5 : 9.4;
            const double dx = std::cos(angle);
            const double dy = std::sin(angle);
            cairo_set_line_width(cr, straight ? 1.6 : 1.1);
            cairo_move_to(cr, kCentre + dx * from, kCentre + dy * from);
            cairo_line_to(cr, kCentre + dx * to, kCentre + dy * to);
            cairo_stroke(cr);
        }
    });
    paintOver(picture, rays, Rgba{242, 242, 242, 255}, 0.82);
    return picture;
}

// ---------------------------------------------------------------------------------------------
// Skin layer pictures.

Picture drawSkinBackground() {
    constexpr int kWidth = 367;
    constexpr int kHeight = 104;
    Picture picture(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double across = std::sin(kPi * (x + 0.5) / kWidth);
            const double down = std::sin(kPi * (y + 0.5) / kHeight);
            const double density = std::sqrt(across * down);
            picture.at(x, y) = Rgba{150, 150, 150, toByte(87 + 20 * density)};
        }
    }
    return picture;
}

enum class ButtonState { Rest, Hover, Pressed };

Picture drawCloseButton(ButtonState state) {
    constexpr int kWidth = 39;
    constexpr int kHeight = 20;
    Picture picture(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const double down = y / static_cast<double>(kHeight - 1);
        for (int x = 0; x < kWidth; ++x) {
            switch (state) {
                case ButtonState::Rest:
                    // Barely there, yet not empty, so the whole button still takes the pointer.
                    picture.at(x, y) = Rgba{255, 255, 255, 2};
                    break;
                case ButtonState::Hover:
                    picture.at(x, y) = Rgba{244, 55, 11, 255};
                    break;
                case ButtonState::Pressed:
                    picture.at(x, y) = Rgba{toByte(216 - 39 * down), toByte(74 - 37 * down),
                                            toByte(43 - 43 * down), 255};
                    break;
            }
        }
    }
    const Coverage cross = rasterise(kWidth, kHeight, [](cairo_t* cr) {
        cairo_set_line_width(cr, 1.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        // On a pixel centre, so the slanted strokes fall on whole pixels.
        const double cx = kWidth / 2.0;
        const double cy = kHeight / 2.0 - 0.5;
        const double arm = 4.0;
        cairo_move_to(cr, cx - arm, cy - arm);
        cairo_line_to(cr, cx + arm, cy + arm);
        cairo_move_to(cr, cx + arm, cy - arm);
        cairo_line_to(cr, cx - arm, cy + arm);
        cairo_stroke(cr);
    });
    paintOver(picture, cross, Rgba{255, 255, 255, 255});
    return picture;
}

// ---------------------------------------------------------------------------------------------
// PNG output

struct PngSettings {
    int level;
    int filters;
};

struct PngOutput {
    std::vector<std::uint8_t> bytes;
    std::string problem;  // first error or warning libpng reported
};

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<PngOutput*>(png_get_io_ptr(png));
    out->bytes.insert(out->bytes.end(), data, data + length);
}

void noFlush(png_structp) {}

void noteProblem(png_structp png, png_const_charp message) {
    auto* out = static_cast<PngOutput*>(png_get_error_ptr(png));
    if (out->problem.empty()) out->problem = message;
}

[[noreturn]] void pngFailed(png_structp png, png_const_charp message) {
    noteProblem(png, message);
    png_longjmp(png, 1);
}

// Straight RGBA rows, transparent pixels all zero so that nothing hides under them.
std::vector<std::uint8_t> rgbaRows(const Picture& picture) {
    std::vector<std::uint8_t> data;
    data.reserve(picture.pixels.size() * 4);
    for (const Rgba& px : picture.pixels) {
        const Rgba stored = px.a == 0 ? Rgba{} : px;
        data.insert(data.end(), {stored.r, stored.g, stored.b, stored.a});
    }
    return data;
}

// Kept free of objects with destructors: libpng leaves it by longjmp on error.
bool writePng(PngOutput& out, png_bytepp rows, int width, int height, PngSettings settings) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, pngFailed, noteProblem);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    // Room for the whole compressed image, so that it leaves in a single IDAT chunk.
    png_set_compression_buffer_size(png, 1u << 20);
    png_set_compression_level(png, settings.level);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, settings.filters);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_set_gAMA_fixed(png, info, 45455);
    png_set_pHYs(png, info, 4724, 4724, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::vector<std::uint8_t> encodePng(const Picture& picture, PngSettings settings) {
    std::vector<std::uint8_t> data = rgbaRows(picture);
    std::vector<png_bytep> rows(static_cast<std::size_t>(picture.height));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        rows[y] = data.data() + y * static_cast<std::size_t>(picture.width) * 4;
    }
    PngOutput out;
    const bool written = writePng(out, rows.data(), picture.width, picture.height, settings);
    if (!written || !out.problem.empty()) {
        throw std::runtime_error(
            "libpng: " + (out.problem.empty() ? std::string("out of memory") : out.problem));
    }
    return std::move(out.bytes);
}

struct SizeRule {
    std::size_t min;
    std::size_t max;
};
constexpr SizeRule kAnySize{0, SIZE_MAX};
// The program's small pictures must stay within these lengths.
constexpr SizeRule kSmallPictureSize{338, 1477};

// The smallest encoding that keeps to the rule; the candidates are tried in a fixed order,
// so the choice is the same on every run.
std::vector<std::uint8_t> encodeWithin(const Picture& picture, SizeRule rule) {
    static constexpr std::array<PngSettings, 8> kCandidates = {{
        {9, PNG_ALL_FILTERS},
        {9, PNG_FILTER_NONE},
        {9, PNG_FILTER_SUB},
        {9, PNG_FILTER_UP},
        {6, PNG_ALL_FILTERS},
        {6, PNG_FILTER_NONE},
        {1, PNG_FILTER_NONE},
        {1, PNG_ALL_FILTERS},
    }};
    std::vector<std::uint8_t> best;
    for (const PngSettings& settings : kCandidates) {
        std::vector<std::uint8_t> bytes = encodePng(picture, settings);
        if (bytes.size() < rule.min || bytes.size() > rule.max) continue;
        if (best.empty() || bytes.size() < best.size()) best = std::move(bytes);
    }
    if (best.empty()) throw std::runtime_error("no encoding keeps to the size rule");
    return best;
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void save(const std::filesystem::path& dir, const std::string& name, const Picture& picture,
          SizeRule rule) {
    try {
        writeFile(dir / (name + ".png"), encodeWithin(picture, rule));
    } catch (const std::exception& e) {
        throw std::runtime_error(name + ": " + e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argc > 0 ? argv[0] : "draw_artwork");
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        for (int digit = 0; digit <= 9; ++digit) {
            save(dir, "small_" + std::to_string(digit), drawDigit(digit, true), kSmallPictureSize);
            save(dir, "large_" + std::to_string(digit), drawDigit(digit, false), kSmallPictureSize);
        }
        save(dir, "colon", drawColon(), kSmallPictureSize);
        save(dir, "settings_icon", drawSettingsIcon(), kSmallPictureSize);
        save(dir, "skin_background", drawSkinBackground(), kAnySize);
        save(dir, "close_rest", drawCloseButton(ButtonState::Rest), kAnySize);
        save(dir, "close_hover", drawCloseButton(ButtonState::Hover), kAnySize);
        save(dir, "close_pressed", drawCloseButton(ButtonState::Pressed), kAnySize);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw_artwork: %s\n", e.what());
        return 1;
    }
    return 0;
}
