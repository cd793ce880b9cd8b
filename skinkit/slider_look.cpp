/*
 * Paints a slider as a horizontal one, swapping the axes first when it is vertical, so one drawing
 * path serves both. It fills a rounded track, clips to that shape while drawing the two bands,
 * then strokes the track's outline and draws the thumb with its grip line last. Every extent comes
 * from the same SliderGeometry that SliderUnit uses to test presses, so what is drawn lines up
 * with what can be hit.
 */
#include "skinkit/slider_look.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "skinkit/slider_geometry.h"

namespace skinkit {

namespace {

constexpr double kTrackInset = 1;  // the track ends this far inside the box
constexpr double kPi = std::numbers::pi;

void roundedBar(cairo_t* cr, double x, double y, double width, double height, double radius) {
    // The radius is held to half the shorter side so that opposite arcs never overlap; a negative
    // width or height gives a radius of zero.
    radius = std::max(0.0, std::min({radius, width / 2, height / 2}));
    // A new sub-path keeps the first arc from being joined by a line to any current point left
    // from an earlier shape.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// A band from `start` over `length` positions; ends at the range's limits reach the track's ends.
void band(cairo_t* cr, const SliderGeometry& geometry, const SliderState& state, const SliderBand& band,
          double r, double g, double b, double a) {
    if (band.length <= 0 || band.thickness <= 0) return;
    const std::int32_t from = holdWithin(band.start, state.minimum, state.maximum);
    const std::int32_t to = holdWithin(static_cast<std::int64_t>(band.start) + band.length, state.minimum, state.maximum);
    // After both ends are held in the range, an empty or reversed band draws nothing; in 0 to 100,
    // start 90 with length 30 becomes 90 to 100.
    if (to <= from) return;
    // An end at a range limit reaches the track's inset edge instead of the thumb centre, which
    // sits half a thumb in; a band covering the whole range fills the whole track.
    const double along0 = from <= state.minimum ? kTrackInset : geometry.centreOf(from);
    const double along1 = to >= std::max(state.minimum, state.maximum) ? geometry.length() - kTrackInset
                                                                        : geometry.centreOf(to);
    const double thickness = band.thickness;
    cairo_rectangle(cr, along0, (geometry.breadth() - thickness) / 2, along1 - along0, thickness);
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_fill(cr);
}

}  // namespace

void paintSlider(cairo_t* cr, const SliderState& state, platform::Size box) {
    const SliderGeometry geometry(box, state.vertical, state.minimum, state.maximum);
    if (geometry.length() <= 0 || geometry.breadth() <= 0) return;
    if (state.vertical) {
        // Drawn as a horizontal slider with the axes swapped: x runs along the track.
        cairo_matrix_t swap;
        // With xx 0, yx 1, xy 1 and yy 0 a user point (x, y) lands at device (y, x), so the code
        // below draws along x while the pixels run along y.
        cairo_matrix_init(&swap, 0, 1, 1, 0, 0, 0);
        cairo_transform(cr, &swap);
    }
    const double length = geometry.length();
    const double breadth = geometry.breadth();

    // Track
    const double track = std::clamp<double>(state.trackThickness, 0, breadth);
    // Flooring puts the track's top edge on a whole pixel row.
    const double trackTop = std::floor((breadth - track) / 2);
    if (track > 0) {
        cairo_save(cr);
        roundedBar(cr, kTrackInset, trackTop, length - 2 * kTrackInset, track, track / 2);
        cairo_set_source_rgba(cr, 0.08, 0.08, 0.08, 0.55);
        cairo_fill_preserve(cr);
        // fill_preserve kept the path, so the clip takes the same rounded bar and bands cannot
        // spill past its rounded ends.
        cairo_clip(cr);  // the bands keep to the track's rounded shape
        band(cr, geometry, state, state.firstBand, 1, 1, 1, 0.4);
        band(cr, geometry, state, state.secondBand, 66 / 255.0, 165 / 255.0, 245 / 255.0, 1);
        // Restoring drops the clip before the outline, whose stroke is drawn without it.
        cairo_restore(cr);
        cairo_save(cr);
        // Inset by half a pixel and shrunk by one so that the one-pixel stroke covers whole pixels
        // inside the fill rather than blurring across two.
        roundedBar(cr, kTrackInset + 0.5, trackTop + 0.5, length - 2 * kTrackInset - 1, track - 1, (track - 1) / 2);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_stroke(cr);
        cairo_restore(cr);
    }

    // Thumb, pixel-aligned so that its edges stay crisp
    const double thumbLength = geometry.thumbLength();
    const double thumbBreadth = geometry.thumbBreadth();
    // A box 4 pixels or less across, or no longer than zero, draws the track without a thumb.
    if (thumbLength <= 0 || thumbBreadth <= 0) return;
    // centreOf holds the position in the range first, so an out-of-range position still draws the
    // thumb at a track end.
    const double thumbStart = std::round(geometry.centreOf(state.position) - thumbLength / 2);
    const double thumbTop = std::floor((breadth - thumbBreadth) / 2);
    roundedBar(cr, thumbStart + 0.5, thumbTop + 0.5, thumbLength - 1, thumbBreadth - 1, 3);
    cairo_set_source_rgb(cr, 0.98, 0.98, 0.98);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgb(cr, 0.38, 0.38, 0.38);
    cairo_stroke(cr);
    // A grip line across the thumb's middle
    const double middle = thumbStart + std::floor(thumbLength / 2) + 0.5;
    cairo_move_to(cr, middle, thumbTop + 4);
    cairo_line_to(cr, middle, thumbTop + thumbBreadth - 4);
    cairo_set_source_rgba(cr, 0.45, 0.45, 0.45, 1);
    cairo_stroke(cr);
}

}  // namespace skinkit
