/*
 * Computes the rectangle that an edge or corner drag gives. The edge picks the moving sides,
 * heldWithin clamps each length, and west or north drags shift the origin so the opposite side
 * stays.
 */
#include "platform/edge_drag.h"

#include <algorithm>

namespace platform {

namespace {

// Cuts to the maximum first, then raises to the minimum: length 50, minimum 100 and maximum 80
// give 100.
int heldWithin(int length, int minimum, std::optional<int> maximum) {
    if (maximum) length = std::min(length, *maximum);
    return std::max(length, minimum);
}

}  // namespace

Rect draggedEdge(const Rect& start, ResizeEdge edge, Point travel, Size minimum, std::optional<Size> maximum) {
    // A corner sets two flags.
    const bool west = edge == ResizeEdge::West || edge == ResizeEdge::NorthWest || edge == ResizeEdge::SouthWest;
    const bool east = edge == ResizeEdge::East || edge == ResizeEdge::NorthEast || edge == ResizeEdge::SouthEast;
    const bool north = edge == ResizeEdge::North || edge == ResizeEdge::NorthEast || edge == ResizeEdge::NorthWest;
    const bool south = edge == ResizeEdge::South || edge == ResizeEdge::SouthEast || edge == ResizeEdge::SouthWest;
    const std::optional<int> maxWidth = maximum ? std::optional<int>(maximum->width) : std::nullopt;
    const std::optional<int> maxHeight = maximum ? std::optional<int>(maximum->height) : std::nullopt;
    Rect r = start;
    if (east) r.width = heldWithin(start.width + travel.x, minimum.width, maxWidth);
    if (south) r.height = heldWithin(start.height + travel.y, minimum.height, maxHeight);
    if (west) {
        r.width = heldWithin(start.width - travel.x, minimum.width, maxWidth);
        // Keeps the right side: left 100, width 200 and travel.x 50 give width 150 and left 150.
        r.left = start.left + start.width - r.width;
    }
    if (north) {
        r.height = heldWithin(start.height - travel.y, minimum.height, maxHeight);
        r.top = start.top + start.height - r.height;
    }
    return r;
}

}  // namespace platform
