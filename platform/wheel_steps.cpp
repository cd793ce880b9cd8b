#include "platform/wheel_steps.h"

#include <cmath>

namespace platform {

int WheelSteps::addSmooth(double deltaY) {
    if (!std::isfinite(deltaY)) {
        return 0;
    }
    const double away = -deltaY;
    // A turn of direction starts counting afresh, so a leftover never swallows the user's turn.
    if ((away > 0.0 && pending_ < 0.0) || (away < 0.0 && pending_ > 0.0)) {
        pending_ = 0.0;
    }
    pending_ += away;
    // Notches split into fractions rarely add up exactly (0.4 + 0.6 < 1.0 in binary).
    constexpr double kRoundingSlack = 1e-9;
    const double whole = std::trunc(pending_ + std::copysign(kRoundingSlack, pending_));
    if (std::fabs(whole) > 1000.0) {
        pending_ = 0.0;
        return whole > 0.0 ? 1000 : -1000;
    }
    pending_ -= whole;
    return static_cast<int>(whole);
}

}  // namespace platform
