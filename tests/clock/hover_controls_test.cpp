// The settings icon, the opacity slider and the control-button strip under the pointer: paths
// of the pointer over the 410 x 150 window, with the hover state after each step.
#include <gtest/gtest.h>

#include <variant>

#include "runtime/runtime_core.h"
#include "tests/support/clock_view.h"

namespace {

using namespace testing_support;
using namespace clock_app;

// The four values read after every step, in the order state() reads them. strip is the skin's
// show-control-buttons property. The defaulted == compares all four fields, so an icon that is
// shown at the wrong opacity fails as well.
struct HoverState {
    int iconVisible;
    int iconOpacity;
    int sliderVisible;
    int strip;
    bool operator==(const HoverState&) const = default;
};

// Lets a failing EXPECT_EQ print the state in words. The visibility and strip fields print only as
// zero or non-zero, and the opacity prints as its number.
std::ostream& operator<<(std::ostream& out, const HoverState& s) {
    return out << "icon " << (s.iconVisible ? "shown" : "hidden") << " at " << s.iconOpacity << ", slider "
               << (s.sliderVisible ? "shown" : "hidden") << ", strip " << (s.strip ? "on" : "off");
}

// Places in the window's client area. Digits span 35..375 x 30..120; the icon is at (10, 120),
// 20 x 20, inside the slider's box (5, 30, 32 x 117); the close button at (365, 2), 39 x 20.
enum class Place { Skin, Icon, Slider, Slot3, Slot5, Thumb, BesideThumbOnSlot4, Away };

// Each Action alternative is one user input or one direct property write. perform() carries out
// whichever alternative is held.
struct Move { Place to; };
struct Press {};
struct Release {};
struct DoubleClickDigit {};  // on a drawn pixel of display slot 5
struct SkinOpacity { int value; };
using Action = std::variant<Move, Press, Release, DoubleClickDigit, SkinOpacity>;

// after is compared with state() once perform() has run this step's action and advanced 20 ms.
struct Step {
    Action action;
    HoverState after;  // at the next redraw
};

struct Path {
    const char* what;
    std::vector<Step> steps;
};

// The state right after start: slider hidden, strip off, icon hidden at opacity 100. Every path
// asserts it before its first step.
constexpr HoverState kStart{0, 100, 0, 0};
constexpr HoverState kOut{1, 100, 0, 1};      // icon dim, strip on
constexpr HoverState kPointing{1, 255, 1, 1};  // icon opaque, slider shown
// Back on the slider, the icon stays shown but returns to opacity 100.
constexpr HoverState kOnSlider{1, 100, 1, 1};

// Drives one scenario of the clock through a path.
class PathRunner {
public:
    explicit PathRunner(Scenario& running) : scenario(running) {}

    // Offsets are client coordinates, added to the window's screen origin. Icon (20, 130) lies
    // inside both the icon box 10..30 x 120..140 and the slider box 5..37 x 30..147. Slider (20,
    // 60) is in the slider box above the icon. Thumb y 78 is 30 + 6 + 105 * 127 / 320 = 77.7,
    // rounded. Away (-40, -40) is outside the window.
    platform::Point screenOf(Place place) {
        const platform::Rect w = scenario.window().rect();
        switch (place) {
        case Place::Skin: return {w.left + 200, w.top + 135};
        case Place::Icon: return {w.left + 20, w.top + 130};
        case Place::Slider: return {w.left + 20, w.top + 60};
        case Place::Slot3: return {w.left + 160, w.top + 75};
        case Place::Slot5: return {w.left + 260, w.top + 75};
        case Place::Thumb: return {w.left + 21, w.top + 78};  // position 127
        case Place::BesideThumbOnSlot4: return {w.left + 200, w.top + 78};
        case Place::Away: return {w.left - 40, w.top - 40};
        }
        // Reached only for a value outside the enum's listed members.
        return {};
    }
    // A pixel of slot 5's digit that is drawn, so the pointer reaches it over an invisible skin.
    platform::Point inkOfSlot5() {
        const platform::Rect w = scenario.window().rect();
        const platform::Rect s = rectOf(slotRef(5));
        for (int y = s.top + 1; y < s.top + s.height; ++y) {
            for (int x = s.left + 1; x < s.left + s.width; ++x) {
                if (scenario.window().alphaAt(x, y) > 200) return {w.left + x, w.top + y};
            }
        }
        ADD_FAILURE() << "slot 5 draws nothing";
        return {};
    }
    // Exactly one alternative is held, so at most one branch acts. The 20 ms advance afterwards
    // lets the hover handlers and the redraw run before state() reads the properties.
    void perform(const Action& action) {
        auto& p = scenario.platform;
        if (const auto* move = std::get_if<Move>(&action)) p.moveCursor(screenOf(move->to));
        if (std::holds_alternative<Press>(action)) p.pressLeft();
        if (std::holds_alternative<Release>(action)) p.releaseLeft();
        if (std::holds_alternative<DoubleClickDigit>(action)) {
            p.moveCursor(inkOfSlot5());
            p.doubleClickLeft();
        }
        if (const auto* opacity = std::get_if<SkinOpacity>(&action)) write(kSkinLayer, kSkinOpacity, opacity->value);
        p.advance(20);
    }
    HoverState state() {
        return {read(kSettingsIcon, kPictureVisible), read(kSettingsIcon, kPictureOpacity),
                read(kOpacitySlider, kSliderVisible), read(kSkinLayer, kShowControlButtons)};
    }

private:
    // A reference, so the runner must not outlive the Scenario it was built with.
    Scenario& scenario;
};

TEST(HoverControlsTest, PointerPaths) {
    // Each path runs in a fresh Scenario, so no hover state carries from one path into the next.
    const Path paths[] = {
        {"skin, icon, slider, skin, away",
         {{Move{Place::Skin}, kOut},
          {Move{Place::Icon}, kPointing},  // the icon lies in the slider's box: nothing is hidden first
          {Move{Place::Slider}, kOnSlider},
          {Move{Place::Skin}, kOut},
          {Move{Place::Away}, kStart}}},
        {"straight onto a digit, then on to the skin",
         {{Move{Place::Slot5}, kStart}, {Move{Place::Skin}, kOut}}},
        {"skin, a digit, out from the digit",
         {{Move{Place::Skin}, kOut}, {Move{Place::Slot3}, kOut}, {Move{Place::Away}, kOut}}},
        {"out straight from the slider",
         {{Move{Place::Skin}, kOut}, {Move{Place::Icon}, kPointing}, {Move{Place::Slider}, kOnSlider},
          {Move{Place::Away}, kOut}}},
        {"out straight from the icon",
         {{Move{Place::Skin}, kOut}, {Move{Place::Icon}, kPointing}, {Move{Place::Away}, kOut}}},
        {"slider straight back onto the icon",
         {{Move{Place::Skin}, kOut}, {Move{Place::Icon}, kPointing}, {Move{Place::Slider}, kOnSlider},
          {Move{Place::Icon}, kPointing}}},
        {"slider straight onto the icon over an invisible skin: the last write of visible wins",
         {{Move{Place::Skin}, kOut}, {Move{Place::Icon}, kPointing}, {Move{Place::Slider}, kOnSlider},
          {SkinOpacity{0}, kOnSlider},
          {Move{Place::Icon}, {0, 255, 1, 1}}}},
        {"a double-click on a digit over a visible skin changes nothing",
         {{DoubleClickDigit{}, kStart}}},
        {"a double-click on a digit over an invisible skin brings the icon and the strip back",
         {{SkinOpacity{0}, kStart}, {DoubleClickDigit{}, kOut}, {DoubleClickDigit{}, kOut}}},
        {"leaving an invisible skin's slider hides it and the icon, and keeps the strip",
         {{Move{Place::Skin}, kOut}, {Move{Place::Icon}, kPointing}, {Move{Place::Slider}, kOnSlider},
          {SkinOpacity{0}, kOnSlider}, {Move{Place::Away}, {0, 100, 0, 1}}}},
        {"a slider drag off its box runs no handler until the first move after the release",
         {{Move{Place::Skin}, kOut}, {Move{Place::Icon}, kPointing}, {Move{Place::Thumb}, kOnSlider},
          {Press{}, kOnSlider}, {Move{Place::BesideThumbOnSlot4}, kOnSlider}, {Release{}, kOnSlider},
          {Move{Place::Slot5}, kOut}}},
        {"a slider drag to the end that hides the skin, released where nothing is drawn: the slider goes at once",
         {{Move{Place::Skin}, kOut}, {Move{Place::Icon}, kPointing}, {Move{Place::Thumb}, kOnSlider},
          {Press{}, kOnSlider}, {Move{Place::Icon}, kOnSlider}, {Move{Place::Skin}, kOnSlider},
          {Release{}, {0, 100, 0, 1}}}},
    };
    for (const auto& path : paths) {
        // Names the path, and at 224 the step, in any failure message.
        SCOPED_TRACE(path.what);
        Scenario scenario;
        scenario.run([&] {
            PathRunner runner(scenario);
            // An ASSERT here leaves only the lambda, which skips the rest of this path.
            ASSERT_EQ(runner.state(), kStart);
            for (std::size_t i = 0; i < path.steps.size(); ++i) {
                SCOPED_TRACE(::testing::Message() << "step " << i + 1);
                runner.perform(path.steps[i].action);
                // EXPECT rather than ASSERT, so a wrong state is reported and the later steps
                // still run.
                EXPECT_EQ(runner.state(), path.steps[i].after);
            }
        });
    }
}

TEST(HoverControlsTest, LeavingTheSkinForADigitStopsTestingAtThatDigit) {
    Scenario scenario;
    scenario.run([&] {
        PathRunner runner(scenario);
        runner.perform(Move{Place::Skin});
        // Zero after the move over the skin, so the count read after the next move comes from that
        // move alone.
        ASSERT_EQ(rt::Runtime::current().handleCount(), 0u);
        runner.perform(Move{Place::Slot3});
        // The slider, slots 1 and 2 missed, slot 3 found: slots 4 to 8 and the icon untested.
        EXPECT_EQ(rt::Runtime::current().handleCount(), 4u);
        EXPECT_EQ(runner.state(), kOut);
    });
}

}  // namespace
