#include "platform/geometry_tracker.h"

#include <algorithm>

namespace platform {

void GeometryTracker::requested(const Rect& rect) {
    if (rect == current_) {
        return;  // GTK sends no request for an unchanged rectangle, so no echo would come
    }
    current_ = rect;
    pending_.push_back(rect);
    if (pending_.size() > kMaxPending) {
        pending_.pop_front();
    }
}

bool GeometryTracker::reported(const Rect& rect) {
    const auto echo = std::find(pending_.begin(), pending_.end(), rect);
    if (echo != pending_.end()) {
        pending_.erase(pending_.begin(), echo + 1);
        return false;
    }
    if (rect == current_) {
        return false;
    }
    // Moved or resized by someone else (a drag, the window manager, a size limit).
    current_ = rect;
    pending_.clear();
    return true;
}

}  // namespace platform
