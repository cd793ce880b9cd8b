/*
 * Finds which edge or corner band of the window holds a point, and corners win over sides.
 */
#include "skinkit/resize_band.h"

namespace skinkit {

std::optional<platform::ResizeEdge> resizeEdgeAt(platform::Point client, platform::Size window, int band) {
    using platform::ResizeEdge;
    // A point outside the window lies in no band.
    if (client.x < 0 || client.y < 0 || client.x >= window.width || client.y >= window.height) return std::nullopt;
    const bool west = client.x < band;
    // In a window narrower than twice the band, a point can be both west and east; the checks
    // below then pick the western corner or side.
    const bool east = client.x >= window.width - band;
    const bool north = client.y < band;
    const bool south = client.y >= window.height - band;
    if (north && west) return ResizeEdge::NorthWest;
    if (north && east) return ResizeEdge::NorthEast;
    if (south && west) return ResizeEdge::SouthWest;
    if (south && east) return ResizeEdge::SouthEast;
    if (north) return ResizeEdge::North;
    if (south) return ResizeEdge::South;
    if (west) return ResizeEdge::West;
    if (east) return ResizeEdge::East;
    return std::nullopt;
}

}  // namespace skinkit
