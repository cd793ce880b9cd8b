// The window's rectangle as the program last set it or the window system last reported it.
// Reports arrive late: the echo of a rectangle the program asked for is not news, and an echo
// of an older request must not undo a newer one that is still on its way.
#pragma once

#include <cstddef>
#include <deque>

#include "platform/platform.h"

namespace platform {

class GeometryTracker {
public:
    explicit GeometryTracker(const Rect& initial) : current_(initial) {}

    const Rect& current() const { return current_; }
    void requested(const Rect& rect);
    // The window system reports the window here; true when the owner must hear of it.
    bool reported(const Rect& rect);

private:
    static constexpr std::size_t kMaxPending = 16;
    Rect current_;
    std::deque<Rect> pending_;  // requested, not yet reported, oldest first
};

}  // namespace platform
