// Small rectangle arithmetic shared by the kit and the backends.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/platform.h"

namespace platform {

namespace rect_detail {
// Edges are summed in 64 bits: units may be placed anywhere the program likes.
inline std::int64_t right(const Rect& r) { return static_cast<std::int64_t>(r.left) + r.width; }
inline std::int64_t bottom(const Rect& r) { return static_cast<std::int64_t>(r.top) + r.height; }
inline int clampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace rect_detail

inline bool isEmpty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

inline Rect intersection(const Rect& a, const Rect& b) {
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const std::int64_t right = std::min(rect_detail::right(a), rect_detail::right(b));
    const std::int64_t bottom = std::min(rect_detail::bottom(a), rect_detail::bottom(b));
    if (right <= left || bottom <= top) return Rect{};
    return Rect{left, top, rect_detail::clampToInt(right - left), rect_detail::clampToInt(bottom - top)};
}

// The smallest rectangle holding both; an empty one adds nothing.
inline Rect bounding(const Rect& a, const Rect& b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    const std::int64_t right = std::max(rect_detail::right(a), rect_detail::right(b));
    const std::int64_t bottom = std::max(rect_detail::bottom(a), rect_detail::bottom(b));
    return Rect{left, top, rect_detail::clampToInt(right - left), rect_detail::clampToInt(bottom - top)};
}

}  // namespace platform
