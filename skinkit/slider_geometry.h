// Where things lie on a slider: the mapping between positions and pixels along the track,
// and the thumb's extent. Plain arithmetic in the slider's own coordinates.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace skinkit {

// Positions are held within minimum .. maximum; a maximum below the minimum holds them at the minimum.
std::int32_t holdWithin(std::int64_t position, std::int32_t minimum, std::int32_t maximum);

class SliderGeometry {
public:
    static constexpr double kThumbLength = 12;  // along the track
    static constexpr double kThumbBreadth = 24; // across it, at most

    SliderGeometry(platform::Size box, bool vertical, std::int32_t minimum, std::int32_t maximum);

    double length() const { return length_; }    // of the box, along the track
    double breadth() const { return breadth_; }  // of the box, across it
    double thumbLength() const;
    double thumbBreadth() const;
    // The thumb's centre travels from trackStart (minimum) to trackEnd (maximum).
    double trackStart() const { return thumbLength() / 2; }
    double trackEnd() const { return length_ - thumbLength() / 2; }

    double alongOf(platform::Point local) const { return vertical_ ? local.y : local.x; }
    // Where the thumb's centre lies for a position (held within the range first).
    double centreOf(std::int64_t position) const;
    // The position whose thumb centre lies nearest this point along the track.
    std::int32_t positionAt(double along) const;
    bool onThumb(platform::Point local, std::int32_t position) const;

private:
    double pixelsPerPosition() const;

    double length_;
    double breadth_;
    bool vertical_;
    std::int32_t minimum_;
    std::int32_t maximum_;
};

}  // namespace skinkit
