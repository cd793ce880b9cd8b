// The roads to the end: the program ends itself, its last window is closed, or a fatal error.
#include <gtest/gtest.h>

#include "runtime/runtime.h"
#include "tests/support/scenario.h"
#include "tests/support/test_program.h"

namespace {

using namespace testing_support;

// Each test gets its own Scenario member, and SetUp resets the shared test program first, because
// testProgram() hands back hooks and logs that each test changes and then checks.
class EndTest : public ::testing::Test {
protected:
    void SetUp() override { resetTestProgram(); }
    Scenario scenario;
};

TEST_F(EndTest, EndProgramRunsExitRoutinesOnceInOrderWhileTheWindowExists) {
    std::vector<std::size_t> windowsAtExit;
    testProgram().beforeLoad = [&] {
        rt::registerExitRoutine(loggingExitRoutine);
        rt::registerExitRoutine(secondLoggingExitRoutine);
        // The second registration of loggingExitRoutine adds nothing: exitLog expects only "exit"
        // then "exit2", in the order they were registered.
        rt::registerExitRoutine(loggingExitRoutine);  // already listed: no second call
    };
    const auto exit = scenario.run(testProgramImage(), [&] {
        rt::writeProperty(kTestWindow, kTestTimer, 8, -1, 100);
        // The timer write is what lets advance(1000) reach this hook; endProgram(3) inside it ends
        // the run, so tick is logged once and the FAIL below is never reached.
        testProgram().hooks["tick"] = [&] {
            windowsAtExit.push_back(scenario.platform.windows().size());
            rt::endProgram(3);
        };
        scenario.platform.advance(1000);
        FAIL() << "endProgram returned";
    });
    EXPECT_EQ(exit, 3);
    EXPECT_EQ(testProgram().exitLog, (std::vector<std::string>{"exit", "exit2"}));
    EXPECT_EQ(std::count(testProgram().log.begin(), testProgram().log.end(), "tick"), 1);
    // windowsAtExit is taken in the tick, before endProgram, and shows the one window still open;
    // after run returns no window is left and no timer is active.
    EXPECT_EQ(windowsAtExit, (std::vector<std::size_t>{1}));
    EXPECT_TRUE(scenario.platform.windows().empty());
    EXPECT_EQ(scenario.platform.activeTimerCount(), 0u);
}

TEST_F(EndTest, ClosingTheLastWindowEndsTheLoopWithZeroAfterTheWindowIsGone) {
    testProgram().beforeLoad = [] { rt::registerExitRoutine(loggingExitRoutine); };
    std::size_t windowsWhenExitRan = 99;
    const auto exit = scenario.run(testProgramImage(), [&] {
        rt::writeProperty(kTestWindow, kTestTimer, 8, -1, 100);
        // Unlike endProgram, requestClose returns and the body goes on, and by then the window is
        // already gone.
        scenario.window().requestClose();
        windowsWhenExitRan = scenario.platform.windows().size();
        scenario.platform.advance(500);  // the timer died with its window
    });
    EXPECT_EQ(exit, 0);
    EXPECT_EQ(windowsWhenExitRan, 0u);
    EXPECT_EQ(testProgram().exitLog, (std::vector<std::string>{"exit"}));
    EXPECT_EQ(std::count(testProgram().log.begin(), testProgram().log.end(), "tick"), 0);
}

TEST_F(EndTest, NoHandlerRunsOnceTheEndHasBegun) {
    // An exit routine that raises an event: the end routine has already stopped dispatch.
    static Scenario* current = nullptr;
    // The exit routine below is a lambda with no captures, so it reaches this test's scenario
    // through this static pointer.
    current = &scenario;
    testProgram().beforeLoad = [] {
        rt::registerExitRoutine([] {
            current->window().listener().onGeometryChanged({0, 0, 500, 300});
            current->platform.advance(2000);
        });
    };
    scenario.run(testProgramImage(), [&] {
        rt::writeProperty(kTestWindow, kTestTimer, 8, -1, 100);
        rt::endProgram(0);
    });
    // The geometry change and the 2000 ms advance inside the exit routine add nothing to the log,
    // which holds only the three loading events.
    EXPECT_EQ(testProgram().log, (std::vector<std::string>{"created", "moved", "sizeChanged"}));
}

}  // namespace
