/*
 * Converts between slider positions and pixel offsets along the track, in the slider's own
 * coordinates. holdWithin takes a 64-bit position so that callers can add a step or a page without
 * overflow, then clamps it into the 32-bit range. SliderGeometry picks the along and across axes
 * from the box once, at construction. centreOf and positionAt are near inverses: both go through
 * pixelsPerPosition, measured from trackStart.
 */
#include "skinkit/slider_geometry.h"

#include <algorithm>
#include <cmath>

namespace skinkit {

std::int32_t holdWithin(std::int64_t position, std::int32_t minimum, std::int32_t maximum) {
    // std::clamp needs its low bound no higher than its high one; raising the top to the minimum
    // keeps a reversed range defined and holds every position at the minimum.
    const std::int64_t top = std::max(minimum, maximum);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(position, minimum, top));
}

SliderGeometry::SliderGeometry(platform::Size box, bool vertical, std::int32_t minimum, std::int32_t maximum)
    : length_(std::max(0, vertical ? box.height : box.width)),
      breadth_(std::max(0, vertical ? box.width : box.height)),
      vertical_(vertical),
      minimum_(minimum),
      maximum_(std::max(minimum, maximum)) {}

double SliderGeometry::thumbLength() const { return std::min(kThumbLength, length_); }

// Leaves at least two pixels on each side across the box, up to 24; a breadth of 20 gives 16, and
// a breadth of 4 or less gives 0.
double SliderGeometry::thumbBreadth() const { return std::clamp(breadth_ - 4, 0.0, kThumbBreadth); }

double SliderGeometry::pixelsPerPosition() const {
    const double span = static_cast<double>(maximum_) - static_cast<double>(minimum_);
    const double travel = trackEnd() - trackStart();
    // Zero when the range is a single position or the box is no longer than the thumb; positionAt
    // then answers the minimum and centreOf stays at trackStart.
    return span > 0 && travel > 0 ? travel / span : 0;
}

double SliderGeometry::centreOf(std::int64_t position) const {
    const std::int32_t held = holdWithin(position, minimum_, maximum_);
    return trackStart() + (static_cast<double>(held) - minimum_) * pixelsPerPosition();
}

std::int32_t SliderGeometry::positionAt(double along) const {
    const double scale = pixelsPerPosition();
    if (scale <= 0) return minimum_;
    // Example: length 112 gives a track of 6 to 106, so a range of 0 to 100 is 1 pixel per
    // position; along 56.4 rounds (56.4 - 6) / 1 to offset 50.
    const double offset = std::round((along - trackStart()) / scale);
    const double span = static_cast<double>(maximum_) - minimum_;
    // The offset is clamped to the span while still a double, so the cast to 64 bits cannot
    // overflow on a point far outside the box.
    return holdWithin(minimum_ + static_cast<std::int64_t>(std::clamp(offset, 0.0, span)), minimum_, maximum_);
}

bool SliderGeometry::onThumb(platform::Point local, std::int32_t position) const {
    const double centre = centreOf(position);
    const double along = alongOf(local);
    // Both ends count as on the thumb, so a press exactly on its edge starts a drag.
    return along >= centre - thumbLength() / 2 && along <= centre + thumbLength() / 2;
}

}  // namespace skinkit
