// What a drag of one edge or corner makes of a window's rectangle, as a window manager does it:
// the dragged sides follow the pointer within the size limits, the opposite sides stay put.
#pragma once

#include <optional>

#include "platform/platform.h"

namespace platform {

// `travel` is the pointer's way since the drag began at `start`. The minimum wins over the
// maximum where the two disagree; no maximum is no limit.
Rect draggedEdge(const Rect& start, ResizeEdge edge, Point travel, Size minimum, std::optional<Size> maximum);

}  // namespace platform
