// Turns GDK's smooth scroll deltas into whole wheel steps, keeping the fraction for the next
// event. Positive steps point away from the user.
#pragma once

namespace platform {

class WheelSteps {
public:
    // deltaY as GDK reports it: positive towards the user, one notch is 1.0.
    int addSmooth(double deltaY);
    // The end of a scroll gesture: a fraction left over is dropped.
    void reset() { pending_ = 0.0; }

private:
    double pending_ = 0.0;
};

}  // namespace platform
