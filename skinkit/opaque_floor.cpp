/*
 * Builds, from the skin's cached look, one span per device row holding the longest run of pixels
 * that the skin alone keeps from full transparency, and answers whether a damaged rectangle lies
 * wholly inside those spans. The redraw calls update() each frame and asks the window system to
 * look at the shape again only when the floor changed or the damage leaves it. Until update() has
 * run once, covers() answers false.
 */
#include "skinkit/opaque_floor.h"

#include <algorithm>
#include <cstring>

namespace skinkit {

namespace {

// The skin pixel's alpha after the skin's and the window's alpha, rounded down: cairo rounds
// to nearest and units above only add alpha, so the frame's alpha is never below this.
bool surelyVisible(std::uint32_t pixel, std::uint8_t skinAlpha, std::uint8_t windowAlpha) {
    const unsigned alpha = pixel >> 24;
    // Worked through: alpha 128 with skinAlpha 2 and windowAlpha 255 gives 128*2/255 = 1, then
    // 1*255/255 = 1, so it is visible; alpha 1 with skinAlpha 254 gives 0, so it is not.
    return alpha * skinAlpha / 255 * windowAlpha / 255 != 0;
}

}  // namespace

bool OpaqueFloor::update(const Source& source, const SurfaceRef& look) {
    // The same look pointer, version, alphas and size keep the spans and report no change, so the
    // caller does not widen the shape damage.
    if (taken_ && source == source_) return false;
    source_ = source;
    taken_ = true;
    // Rows start as empty spans {0, 0}, so a row left unscanned covers nothing; a nonpositive
    // height leaves no rows at all.
    rows_.assign(static_cast<std::size_t>(source.size.height > 0 ? source.size.height : 0), Span{});
    // With no drawn skin or a fully transparent window no pixel is sure, so every span stays
    // empty, yet the floor did change.
    if (source.skinAlpha == 0 || source.windowAlpha == 0 || !look) return true;
    cairo_surface_t* surface = look.get();
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Only the part that both the frame and the look cover is scanned; rows and columns beyond the
    // look stay empty.
    const int width = std::min(source.size.width, look.width());
    const int height = std::min(source.size.height, look.height());
    if (data == nullptr) return true;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        Span best;
        int x = 0;
        // Each run ends at the first pixel that is not surely visible, and the ++x steps past it;
        // visible pixels at 0..2 and 4..9 give runs {0,3} and {4,10}, and the longer one is kept;
        // a tie keeps the earlier run.
        while (x < width) {
            const int start = x;
            for (; x < width; ++x) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
                if (!surelyVisible(pixel, source.skinAlpha, source.windowAlpha)) break;
            }
            if (x - start > best.right - best.left) best = {start, x};
            ++x;
        }
        rows_[static_cast<std::size_t>(y)] = best;
    }
    return true;
}

// Every row of the area must hold [left, left+width) inside its span; an area reaching rows the
// floor lacks is not covered.
bool OpaqueFloor::covers(const platform::Rect& area) const {
    if (!taken_ || area.top < 0 || area.height < 0 ||
        static_cast<std::int64_t>(area.top) + area.height > static_cast<std::int64_t>(rows_.size())) {
        return false;
    }
    for (int y = area.top; y < area.top + area.height; ++y) {
        const Span& span = rows_[static_cast<std::size_t>(y)];
        if (area.left < span.left || static_cast<std::int64_t>(area.left) + area.width > span.right) return false;
    }
    return true;
}

}  // namespace skinkit
