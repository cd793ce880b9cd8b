// Loading the start window: placement, the order of its first events, and what stops them.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/form.h"
#include "runtime/runtime.h"
#include "runtime/runtime_core.h"
#include "tests/support/scenario.h"
#include "tests/support/test_program.h"

namespace {

using namespace testing_support;

// The fixture follows the same pattern as the others: SetUp resets the shared test program, and
// each test has its own Scenario.
class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override { resetTestProgram(); }
    Scenario scenario;
};

TEST_F(LoadingTest, FirstEventsComeInOrderBeforeTheWindowIsShown) {
    std::vector<bool> shownDuring;
    for (const char* name : {"created", "moved", "sizeChanged"}) {
        // Each loading handler records whether the window is shown at that moment. All three see
        // it hidden, while the body, which runs after loading, sees it shown.
        testProgram().hooks[name] = [&] { shownDuring.push_back(scenario.window().isShown()); };
    }
    scenario.run(testProgramImage(), [&] { EXPECT_TRUE(scenario.window().isShown()); });
    EXPECT_EQ(testProgram().log, (std::vector<std::string>{"created", "moved", "sizeChanged"}));
    EXPECT_EQ(shownDuring, (std::vector<bool>{false, false, false}));
}

TEST_F(LoadingTest, EventsRaisedWhileLoadingAreDroppedNotKept) {
    // While units are being created, the kit's hook raises event 5 on the picture, the event that
    // reaches the doubleClicked handler.
    scenario.kit->duringCreateUnit = [&] { scenario.kit->host->raiseEvent(kTestWindow, kTestPicture, 5, 0, 0); };
    scenario.run(testProgramImage(), [&] {
        // The hook is cleared so that no later unit creation raises the event again. The log still
        // holds only the three loading events, so the dropped event was not queued for later.
        scenario.kit->duringCreateUnit = nullptr;
        EXPECT_EQ(testProgram().log, (std::vector<std::string>{"created", "moved", "sizeChanged"}));
        // Outside loading the same event reaches its handler.
        scenario.kit->host->raiseEvent(kTestWindow, kTestPicture, 5, 0, 0);
    });
    // The single doubleClicked entry comes from the raise inside the body.
    EXPECT_EQ(testProgram().log, (std::vector<std::string>{"created", "moved", "sizeChanged", "doubleClicked"}));
}

TEST_F(LoadingTest, AWindowClosedByItsCreatedHandlerStopsTheLoading) {
    // Closing the window in its created handler stops loading at once: moved and sizeChanged never
    // come, and the run ends with 0, as it does for any closed last window.
    testProgram().hooks["created"] = [&] { scenario.window().requestClose(); };
    const auto exit = scenario.run(testProgramImage());
    EXPECT_EQ(testProgram().log, (std::vector<std::string>{"created"}));
    EXPECT_EQ(exit, 0);
}

struct PlacementCase {
    platform::Size screen;
    platform::Rect expected;
};

// Centring truncates toward zero: (1920 - 400) / 2 = 760 and (1080 - 275) / 2 = 402.5 give 402; on
// a 300 x 200 screen, (300 - 400) / 2 = -50 and (200 - 275) / 2 = -37.5 give -37.
TEST_F(LoadingTest, WindowIsCentredOnThePrimaryScreenWithTruncation) {
    const PlacementCase cases[] = {
        {{1920, 1080}, {760, 402, 400, 275}},  // 402.5 truncated
        {{300, 200}, {-50, -37, 400, 275}},    // narrower than the window: negative, toward zero
        {{1366, 768}, {483, 246, 400, 275}},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh Scenario and a program reset because it loads the window anew;
        // the fixture's own scenario is left unused here.
        Scenario run;
        resetTestProgram();
        run.platform.setScreenSize(c.screen);
        run.run(testProgramImage(), [&] { EXPECT_EQ(run.window().rect(), c.expected); });
    }
}

struct MonitorPlacementCase {
    const char* layout;
    std::vector<platform::headless::Monitor> monitors;
    platform::Rect expected;
};

// The primary monitor's origin is added to the centred offset: 1920 + 760 = 2680 for a primary on
// the right, and -1280 + 440 and 200 + 374 for one left of the origin. When no monitor is marked
// primary, the first one listed is used, giving 1000 + 760 = 1760.
TEST_F(LoadingTest, WindowIsCentredOnThePrimaryMonitorOriginIncluded) {
    using platform::headless::Monitor;
    const MonitorPlacementCase cases[] = {
        {"primary on the right of another",
         {{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, false}, {{1920, 0, 1920, 1080}, {1920, 0, 1920, 1080}, true}},
         {2680, 402, 400, 275}},
        {"primary first, another on its right",
         {{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, true}, {{1920, 0, 2560, 1440}, {1920, 0, 2560, 1440}, false}},
         {760, 402, 400, 275}},
        {"primary left of the origin and lower",
         {{{-1280, 200, 1280, 1024}, {-1280, 200, 1280, 1024}, true}, {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, false}},
         {-1280 + 440, 200 + 374, 400, 275}},
        {"primary narrower than the window, away from the origin",
         {{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, false}, {{1920, 100, 300, 200}, {1920, 100, 300, 200}, true}},
         {1920 - 50, 100 - 37, 400, 275}},
        {"none marked primary: the first",
         {{{1000, 0, 1920, 1080}, {1000, 0, 1920, 1080}, false}, {{0, 0, 1000, 800}, {0, 0, 1000, 800}, false}},
         {1760, 402, 400, 275}},
    };
    for (const auto& c : cases) {
        Scenario run;
        resetTestProgram();
        run.platform.setMonitors(c.monitors);
        run.run(testProgramImage(), [&] { EXPECT_EQ(run.window().rect(), c.expected) << c.layout; });
    }
}

// parseForm looks up a unit's picture name among the program data entries handed in with the form,
// and the setting under key 12 then holds that entry's bytes. A name found in no entry, or an
// empty list of entries, makes the parse fail.
TEST(FormTest, PicturesComeFromTheDataHandedInWithTheForm) {
    const std::string_view form = R"({"windows": [{"window": 1, "id": 2, "place": [0, 0], "size": [1, 1],
        "units": [{"id": 3, "place": [0, 0], "size": [1, 1], "settings": {"12": {"picture": "own"}}}]}]})";
    const auto bytes = std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(form.data()), form.size());
    const std::uint8_t picture[] = {1, 2, 3};
    const rt::ProgramDataEntry withPicture[] = {{"other", {}}, {"own", picture}};
    const rt::ProgramDataEntry withoutPicture[] = {{"other", picture}};

    const auto parsed = rt::parseForm(bytes, withPicture);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(std::get<rt::Bytes>(parsed->windows.at(0).units.at(0).settings.at(12)), (rt::Bytes{1, 2, 3}));
    EXPECT_FALSE(rt::parseForm(bytes, withoutPicture).has_value());
    EXPECT_FALSE(rt::parseForm(bytes, {}).has_value());
}

// Bindings 3 and 4 set to -1 get no handler, so only binding 0, "created", shows up in the log.
TEST_F(LoadingTest, ABindingMarkedMinusOneHasNoHandler) {
    const std::string_view form = R"({"windows": [{"window": 7, "id": 70, "place": [0, 0], "size": [400, 275],
        "bindings": {"0": "created", "3": -1, "4": -1}, "units": []}]})";
    scenario.run(withForm(testProgramImage(), form), [] {});
    EXPECT_EQ(testProgram().log, (std::vector<std::string>{"created"}));
}

// The clone's unit number differs from its source's, yet event 5 on the clone runs the source's
// doubleClicked handler; event 2 has no binding on either and logs nothing.
TEST_F(LoadingTest, ACloneRaisesItsEventsThroughTheSourcesHandlers) {
    scenario.run(testProgramImage(), [&] {
        rt::ControlRef clone;
        ASSERT_TRUE(rt::cloneControl({kTestWindow, kTestPicture}, rt::UnitType::PictureEx, clone));
        ASSERT_NE(clone.unit, kTestPicture);
        rt::Runtime::current().raiseEvent(kTestWindow, clone.unit, 5, 0, 0);
        rt::Runtime::current().raiseEvent(kTestWindow, clone.unit, 2, 0, 0);  // no binding anywhere
    });
    EXPECT_EQ(testProgram().log.back(), "doubleClicked");
    EXPECT_EQ(std::count(testProgram().log.begin(), testProgram().log.end(), "doubleClicked"), 1);
}

// cloneControl returns false and leaves target at {1, 2} in both cases: when the requested type
// differs from the source's, and when the kit fails the clone.
TEST_F(LoadingTest, CloneFailsForAnotherTypeAndLeavesTheTargetAlone) {
    scenario.run(testProgramImage(), [&] {
        rt::ControlRef target{1, 2};
        EXPECT_FALSE(rt::cloneControl({kTestWindow, kTestPicture}, rt::UnitType::SliderbarEx, target));
        EXPECT_EQ(target, (rt::ControlRef{1, 2}));
        scenario.kit->failClones = true;
        EXPECT_FALSE(rt::cloneControl({kTestWindow, kTestPicture}, rt::UnitType::PictureEx, target));
        EXPECT_EQ(target, (rt::ControlRef{1, 2}));
    });
}

}  // namespace
