// Which monitor a window is on, the way window managers count it: the one it overlaps most,
// else (wholly off-screen) the one nearest to its centre.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/rect_ops.h"

namespace platform {

inline std::optional<std::size_t> monitorOf(std::span<const Rect> monitors, const Rect& window) {
    std::optional<std::size_t> best;
    std::int64_t bestOverlap = 0;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const Rect shared = intersection(monitors[i], window);
        const std::int64_t overlap = static_cast<std::int64_t>(shared.width) * shared.height;
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = i;
        }
    }
    if (best) return best;
    const std::int64_t cx = static_cast<std::int64_t>(window.left) + window.width / 2;
    const std::int64_t cy = static_cast<std::int64_t>(window.top) + window.height / 2;
    std::int64_t bestDistance = 0;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const Rect& m = monitors[i];
        const std::int64_t dx = std::max<std::int64_t>({m.left - cx, 0, cx - rect_detail::right(m) + 1});
        const std::int64_t dy = std::max<std::int64_t>({m.top - cy, 0, cy - rect_detail::bottom(m) + 1});
        const std::int64_t distance = dx * dx + dy * dy;
        if (!best || distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

}  // namespace platform
