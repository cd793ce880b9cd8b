// The clock's two ordinary roads to the end: its close button, and its window being closed.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/runtime_core.h"
#include "tests/support/clock_view.h"

namespace {

using namespace testing_support;
using namespace clock_app;

// What the exit routine that runs after the clock's own one finds.
struct AtExit {
    int calls = 0;
    std::size_t liveBlocks = 99;
    std::size_t windows = 99;
    std::size_t writesWhileEnding = 0;
};
AtExit atExit;
Scenario* running = nullptr;

void checkAfterFreeGlobals() {
    ++atExit.calls;
    atExit.liveBlocks = rt::Runtime::current().liveBlocks();
    atExit.windows = running->platform.windows().size();
    // Timers falling due while the program ends reach no handler.
    const auto before = running->kit->writes.size();
    running->platform.advance(3000);
    atExit.writesWhileEnding = running->kit->writes.size() - before;
}

class ProgramEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        atExit = AtExit{};
        running = &scenario;
    }
    // Registered from inside the loop, so it follows the clock's own exit routine.
    void registerCheck() { rt::registerExitRoutine(checkAfterFreeGlobals); }
    Scenario scenario;
};

TEST_F(ProgramEndTest, CloseButtonEndsWithZeroWhileTheWindowStillExists) {
    const auto exit = scenario.run([&] {
        registerCheck();
        write(kSkinLayer, kShowControlButtons, 1);  // as the hover handlers will
        scenario.platform.advance(20);
        const platform::Rect w = scenario.window().rect();
        scenario.platform.moveCursor({w.left + w.width - 6 - 20, w.top + 12});
        scenario.platform.pressLeft();
        ADD_FAILURE() << "the press did not end the program";
    });
    EXPECT_EQ(exit, 0);
    EXPECT_EQ(atExit.calls, 1);
    EXPECT_EQ(atExit.liveBlocks, 0u);  // the globals were freed first
    EXPECT_EQ(atExit.windows, 1u);
    EXPECT_EQ(atExit.writesWhileEnding, 0u);
    EXPECT_TRUE(scenario.platform.windows().empty());
}

TEST_F(ProgramEndTest, CloseButtonShownByHoveringEndsTheProgram) {
    const auto exit = scenario.run([&] {
        const platform::Rect w = scenario.window().rect();
        scenario.platform.moveCursor({w.left + w.width / 2, w.top + 5});  // onto the skin: strip on
        scenario.platform.advance(20);
        scenario.platform.moveCursor({w.left + w.width - 6 - 20, w.top + 12});
        scenario.platform.pressLeft();
        ADD_FAILURE() << "the press did not end the program";
    });
    EXPECT_EQ(exit, 0);
}

TEST_F(ProgramEndTest, TheCloseButtonCannotBePressedWhileItIsOffOrInvisible) {
    struct Case {
        const char* what;
        std::int32_t strip;
        std::int32_t skinOpacity;
    };
    const Case cases[] = {
        {"strip off under the pointer", 0, 128},
        {"strip on over an invisible skin", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario run;
        const auto exit = run.run([&] {
            const platform::Rect w = run.window().rect();
            run.platform.moveCursor({w.left + w.width - 6 - 20, w.top + 12});
            write(kSkinLayer, kSkinOpacity, c.skinOpacity);
            write(kSkinLayer, kShowControlButtons, c.strip);
            run.platform.advance(20);
            run.platform.moveCursor({w.left + w.width - 6 - 21, w.top + 12});
            run.platform.pressLeft();
            run.platform.releaseLeft();
        });
        EXPECT_EQ(exit, std::nullopt);  // still running when the scenario ended
    }
}

TEST_F(ProgramEndTest, ClosingTheWindowEndsWithZeroAfterTheWindowIsGone) {
    const auto exit = scenario.run([&] {
        registerCheck();
        scenario.window().requestClose();
    });
    EXPECT_EQ(exit, 0);
    EXPECT_EQ(atExit.calls, 1);
    EXPECT_EQ(atExit.liveBlocks, 0u);
    EXPECT_EQ(atExit.windows, 0u);
}

struct OutsideDestroyCase {
    const char* when;
    std::function<void(Scenario&)> before;
};

// Another client destroys the window (`xdotool windowclose`): the road "the window closed".
// Nothing may reach the native window afterwards; on a real display it is gone.
TEST_F(ProgramEndTest, AWindowDestroyedFromOutsideEndsWithZeroAndIsNotTouchedAgain) {
    const OutsideDestroyCase cases[] = {
        {"while idle between ticks", [](Scenario& s) { s.platform.advance(1500); }},
        {"with a redraw pending",
         [](Scenario&) { write(kSkinLayer, kSkinOpacity, 200); }},
        {"with the pointer over it and the controls shown",
         [](Scenario& s) {
             const platform::Rect w = s.window().rect();
             s.platform.moveCursor({w.left + 20, w.top + 75});
             s.platform.advance(20);
         }},
        {"in the middle of a move",
         [](Scenario& s) {
             const platform::Rect w = s.window().rect();
             s.platform.moveCursor({w.left + 200, w.top + 10});
             s.platform.pressLeft();
             s.platform.moveCursor({w.left + 240, w.top + 40});
         }},
    };
    for (const auto& c : cases) {
        atExit = AtExit{};
        Scenario run;
        running = &run;
        const auto exit = run.run([&] {
            registerCheck();
            c.before(run);
            run.window().destroyFromOutside();
            run.platform.moveCursor({5, 5});
            run.platform.advance(3000);  // blinks and redraw ticks that would have come
        });
        EXPECT_EQ(exit, 0) << c.when;
        EXPECT_EQ(atExit.calls, 1) << c.when;
        EXPECT_EQ(atExit.liveBlocks, 0u) << c.when;
        EXPECT_EQ(atExit.windows, 0u) << c.when;
        EXPECT_EQ(run.platform.callsAfterDestroyed(), 0) << c.when;
        EXPECT_EQ(run.platform.activeTimerCount(), 0u) << c.when;
    }
    running = &scenario;
}

}  // namespace
