// Small rectangle arithmetic shared by the kit and the backends.
#pragma once

#include <algorithm>

#include "platform/platform.h"

namespace platform {

inline bool isEmpty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

inline Rect intersection(const Rect& a, const Rect& b) {
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const int right = std::min(a.left + a.width, b.left + b.width);
    const int bottom = std::min(a.top + a.height, b.top + b.height);
    if (right <= left || bottom <= top) return Rect{};
    return Rect{left, top, right - left, bottom - top};
}

// The smallest rectangle holding both; an empty one adds nothing.
inline Rect bounding(const Rect& a, const Rect& b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    const int right = std::max(a.left + a.width, b.left + b.width);
    const int bottom = std::max(a.top + a.height, b.top + b.height);
    return Rect{left, top, right - left, bottom - top};
}

}  // namespace platform
