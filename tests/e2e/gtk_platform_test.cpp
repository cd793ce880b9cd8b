// The GTK platform on a real display (the check script starts one). Without DISPLAY these
// tests skip.
#include "platform/gtk/gtk_platform.h"
#include "tests/e2e/gtk_platform_fixture.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <ostream>
#include <thread>
#include <vector>

// Xlib's macros (None, Bool, ...) would clash with names in the headers above.
#include <gdk/gdkx.h>
#include <X11/Xlib.h>

namespace platform {
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.left << ", " << rect.top << ", " << rect.width << " x " << rect.height;
}
}  // namespace platform

namespace platform::gtk {
namespace {

class QuietListener final : public WindowListener {
public:
    void onMouse(const MouseEvent&) override {}
    void onGeometryChanged(const Rect&) override {}
    void onCloseRequested() override {}
};

class GeometryListener final : public WindowListener {
public:
    void onMouse(const MouseEvent&) override {}
    void onGeometryChanged(const Rect& rect) override { heard.push_back(rect); }
    void onCloseRequested() override {}
    std::vector<Rect> heard;
};

// The X window of the one top-level GTK window that is shown.
Window shownToplevelXid() {
    Window found = 0;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item != nullptr; item = item->next) {
        GtkWidget* widget = GTK_WIDGET(item->data);
        GdkWindow* window = gtk_widget_get_window(widget);
        if (gtk_widget_get_mapped(widget) && window != nullptr) found = GDK_WINDOW_XID(window);
    }
    g_list_free(toplevels);
    return found;
}

TEST_F(GtkPlatformTest, TimerMayStopItselfInsideItsCallback) {
    int calls = 0;
    TimerId self = 0;
    self = system_->startTimer(1, [&] {
        ++calls;
        system_->stopTimer(self);
        system_->stopTimer(self);  // twice is harmless
        // Let a later timer end the loop, so a still-running first timer would be seen.
        system_->startTimer(20, [&] { system_->quitLoop(); });
    });
    runUntilQuit();
    EXPECT_EQ(calls, 1);
}

TEST_F(GtkPlatformTest, TimerCallbackMayStopAnotherTimerBeforeItFires) {
    bool victimRan = false;
    const TimerId victim = system_->startTimer(50, [&] { victimRan = true; });
    TimerId killer = 0;
    killer = system_->startTimer(1, [&] {
        system_->stopTimer(victim);
        system_->stopTimer(killer);
        system_->startTimer(100, [&] { system_->quitLoop(); });
    });
    runUntilQuit();
    EXPECT_FALSE(victimRan);
}

TEST_F(GtkPlatformTest, TimerRepeatsUntilStopped) {
    int calls = 0;
    TimerId id = 0;
    id = system_->startTimer(1, [&] {
        if (++calls == 3) {
            system_->stopTimer(id);
            system_->quitLoop();
        }
    });
    runUntilQuit();
    EXPECT_EQ(calls, 3);
}

TEST_F(GtkPlatformTest, TimerFirstFiresNoEarlierThanOnePeriod) {
    const auto started = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration waited{};
    TimerId id = 0;
    id = system_->startTimer(30, [&] {
        waited = std::chrono::steady_clock::now() - started;
        system_->stopTimer(id);
        system_->quitLoop();
    });
    runUntilQuit();
    EXPECT_GE(waited, std::chrono::milliseconds(30));
}

TEST_F(GtkPlatformTest, ASoonCallRunsOnceAndAStoppedOneNever) {
    int ran = 0;
    int stoppedRan = 0;
    int askedInside = 0;
    system_->callSoon(10'000, [&] {
        ++ran;
        system_->callSoon(10'000, [&] { ++askedInside; });  // asked from inside: runs as well
    });
    const TimerId stopped = system_->callSoon(0, [&] { ++stoppedRan; });
    system_->stopTimer(stopped);
    system_->startTimer(100, [&] { system_->quitLoop(); });
    runUntilQuit();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(askedInside, 1);
    EXPECT_EQ(stoppedRan, 0);
}

TEST_F(GtkPlatformTest, ASoonCallAskedByATimerRunsBeforeTheTimersNextExpiry) {
    int expiries = 0;
    int expiriesWhenSoonRan = -1;
    TimerId timer = 0;
    timer = system_->startTimer(30, [&] {
        if (++expiries == 1) {
            system_->callSoon(10'000, [&] { expiriesWhenSoonRan = expiries; });
        } else {
            system_->stopTimer(timer);
            system_->quitLoop();
        }
    });
    runUntilQuit();
    EXPECT_EQ(expiriesWhenSoonRan, 1);
}

TEST_F(GtkPlatformTest, StoppingAnUnknownTimerIsHarmless) {
    system_->stopTimer(0);
    system_->stopTimer(987654);
}

TEST_F(GtkPlatformTest, QuitBeforeTheLoopRunsEndsItAtOnce) {
    system_->quitLoop();
    system_->runLoop();  // must return without any event
    SUCCEED();
}

TEST_F(GtkPlatformTest, ProgramDirectoryIsWhereTheProgramLies) {
    EXPECT_EQ(std::filesystem::path(system_->programDirectory()), std::filesystem::path(GTK_PLATFORM_TESTS_DIR));
}

TEST_F(GtkPlatformTest, ChangeDirectoryMovesTheCurrentDirectory) {
    const auto before = std::filesystem::current_path();
    system_->changeDirectory("/");
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path("/"));
    system_->changeDirectory("/no/such/directory");  // stays where it is
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path("/"));
    std::filesystem::current_path(before);
}

TEST_F(GtkPlatformTest, LocalTimeCountsMonthsAndYearsAsPeopleDo) {
    setenv("TZ", "UTC", 1);
    tzset();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t before = std::time(nullptr);
        const LocalTime now = system_->localTime();
        if (std::time(nullptr) != before) {
            continue;  // a second boundary passed: try again
        }
        const auto day = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::from_time_t(before));
        const std::chrono::year_month_day date{day};
        const std::chrono::hh_mm_ss clock{std::chrono::system_clock::from_time_t(before) - day};
        EXPECT_EQ(now.year, static_cast<int>(date.year()));
        EXPECT_EQ(now.month, static_cast<int>(static_cast<unsigned>(date.month())));
        EXPECT_EQ(now.day, static_cast<int>(static_cast<unsigned>(date.day())));
        EXPECT_EQ(now.hour, clock.hours().count());
        EXPECT_EQ(now.minute, clock.minutes().count());
        EXPECT_EQ(now.second, clock.seconds().count());
        return;
    }
    FAIL() << "the clock kept crossing second boundaries";
}

TEST_F(GtkPlatformTest, LocalTimeFollowsANewZoneWithinASecond) {
    setenv("TZ", "UTC0", 1);
    tzset();
    system_->localTime();  // the zone read once, as by a clock that has been running
    setenv("TZ", "<+0530>-5:30", 1);  // as a new system zone: nobody calls tzset for the clock
    // The zone is re-read at most once a second: wait for the next one.
    const std::time_t start = std::time(nullptr);
    while (std::time(nullptr) == start) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    bool checked = false;
    for (int attempt = 0; attempt < 3 && !checked; ++attempt) {
        const std::time_t before = std::time(nullptr);
        const LocalTime now = system_->localTime();
        if (std::time(nullptr) != before) continue;  // a second boundary passed: try again
        const std::time_t shifted = before + 5 * 3600 + 30 * 60;
        std::tm expected{};
        gmtime_r(&shifted, &expected);
        EXPECT_EQ(now.day, expected.tm_mday);
        EXPECT_EQ(now.hour, expected.tm_hour);
        EXPECT_EQ(now.minute, expected.tm_min);
        EXPECT_EQ(now.second, expected.tm_sec);
        checked = true;
    }
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_TRUE(checked) << "the clock kept crossing second boundaries";
}

TEST_F(GtkPlatformTest, WindowShowsASetRectangleAtOnce) {
    QuietListener listener;
    auto window = system_->createWindow({10, 20, 410, 150}, listener);
    EXPECT_EQ(window->rect(), (Rect{10, 20, 410, 150}));
    EXPECT_FALSE(window->isShown());
    window->show();
    EXPECT_TRUE(window->isShown());
    window->setRect({-50, 30, 500, 200});
    EXPECT_EQ(window->rect(), (Rect{-50, 30, 500, 200}));
}

TEST_F(GtkPlatformTest, WindowTakesFramesOfAnySizeAndRefusesBrokenOnes) {
    QuietListener listener;
    auto window = system_->createWindow({0, 0, 4, 4}, listener);
    window->show();
    std::vector<std::uint32_t> pixels(16, 0x80808080u);
    const auto* data = reinterpret_cast<const std::uint8_t*>(pixels.data());
    window->present({4, 4, 16, data, {0, 0, 4, 4}, {0, 0, 4, 4}});
    window->present({4, 4, 16, data, {1, 1, 2, 2}, {1, 1, 2, 2}});  // only a part changed
    window->present({4, 4, 16, data, {3, 3, 9, 9}, {}});  // damage reaching past the frame: clipped
    window->present({2, 8, 8, data, {}, {}});  // another size than the window's: taken whole
    window->present({0, 0, 0, nullptr, {}, {}});  // empty: nothing shown, nothing takes the pointer
    window->present({4, 4, 8, data, {}, {}});     // rows overlap: refused
    window->present({4, 4, 16, nullptr, {}, {}}); // no pixels: refused
    window->present({1 << 30, 1, 16, data, {}, {}});  // a row size that overflows int: refused
    window->beginMove();                  // without a press: starts from the pointer, no crash
    EXPECT_EQ(window->rect(), (Rect{0, 0, 4, 4}));
}

// A reparenting window manager, played on a connection of its own: it puts the window into a
// frame and then moves the frame, telling the window nothing (no synthetic configure).
TEST_F(GtkPlatformTest, WindowKnowsItsPlaceWhileAFrameMovesIt) {
    GeometryListener listener;
    auto window = system_->createWindow({40, 50, 410, 150}, listener);
    window->show();
    gdk_display_sync(gdk_display_get_default());
    const Window client = shownToplevelXid();
    ASSERT_NE(client, 0u);
    Display* manager = XOpenDisplay(nullptr);
    ASSERT_NE(manager, nullptr);
    const Window root = DefaultRootWindow(manager);
    const Window frame = XCreateSimpleWindow(manager, root, 0, 0, 410, 150, 0, 0, 0);
    XMapWindow(manager, frame);
    XReparentWindow(manager, client, frame, 0, 0);
    XSync(manager, False);

    struct Step {
        const char* what;
        int frameLeft;
        int frameTop;
    };
    const Step steps[] = {
        {"in a frame at the origin", 0, 0},
        {"the frame moved", 300, 200},
        {"moved again, partly off the screen", -60, 990},
    };
    for (const Step& step : steps) {
        XMoveWindow(manager, frame, step.frameLeft, step.frameTop);
        XSync(manager, False);
        const Rect expected{step.frameLeft, step.frameTop, 410, 150};
        runUntil([&] { return window->rect() == expected; });
        EXPECT_EQ(window->rect(), expected) << step.what;
        ASSERT_FALSE(listener.heard.empty()) << step.what;
        EXPECT_EQ(listener.heard.back(), expected) << step.what << ": the owner must hear of the move";
    }

    // The manager goes away and gives the window back to the root where it saw it last.
    XReparentWindow(manager, client, root, 120, 130);
    XSync(manager, False);
    const Rect back{120, 130, 410, 150};
    runUntil([&] { return window->rect() == back; });
    EXPECT_EQ(window->rect(), back) << "back on the root";
    XDestroyWindow(manager, frame);
    XCloseDisplay(manager);
}

}  // namespace
}  // namespace platform::gtk
