#include "platform/wheel_steps.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace platform {
namespace {

struct WheelCase {
    const char* name;
    std::vector<double> deltas;  // GDK's delta_y, positive towards the user
    std::vector<int> steps;      // what each delta gives, positive away from the user
};

const WheelCase kWheelCases[] = {
    // One notch of a wheel turned away from the user.
    {"notch_away", {-1.0}, {1}},
    // One notch towards the user.
    {"notch_towards", {1.0}, {-1}},
    // Halves add up to one step, fractions are kept between events.
    {"halves", {-0.5, -0.5, -0.5, -0.5}, {0, 1, 0, 1}},
    // A fast flick gives several steps at once.
    {"flick", {-3.4, -0.6}, {3, 1}},
    // Turning back drops the leftover instead of cancelling the new direction.
    {"turn_back", {-0.9, 0.5, 0.5}, {0, 0, -1}},
    // Garbage deltas give nothing and do not poison later ones.
    {"not_a_number", {std::numeric_limits<double>::quiet_NaN(), -1.0}, {0, 1}},
    // Absurd deltas are bounded.
    {"huge", {-1e300}, {1000}},
};

void PrintTo(const WheelCase& row, std::ostream* out) { *out << row.name; }

class WheelStepsTest : public testing::TestWithParam<WheelCase> {};

TEST_P(WheelStepsTest, ConvertsDeltasToSteps) {
    WheelSteps wheel;
    std::vector<int> steps;
    for (double delta : GetParam().deltas) {
        steps.push_back(wheel.addSmooth(delta));
    }
    EXPECT_EQ(steps, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Sequences, WheelStepsTest, testing::ValuesIn(kWheelCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(WheelStepsReset, DropsTheFractionOfAFinishedGesture) {
    WheelSteps wheel;
    EXPECT_EQ(wheel.addSmooth(-0.75), 0);
    wheel.reset();
    EXPECT_EQ(wheel.addSmooth(-0.75), 0);
}

}  // namespace
}  // namespace platform
