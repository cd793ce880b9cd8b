/*
 * Checks GeometryTracker, which holds a window's rectangle as the program requests it and as the
 * system reports it back. requested shows the new rectangle at once and waits for its echo.
 * reported returns true only when a report is news rather than the echo of a pending request, and
 * then takes the reported rectangle as current.
 */
#include "platform/geometry_tracker.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr Rect kStart{755, 465, 410, 150};
constexpr Rect kMoved{100, 200, 410, 150};
constexpr Rect kGrown{100, 200, 600, 300};

TEST(GeometryTracker, ShowsARequestAtOnce) {
    GeometryTracker tracker(kStart);
    tracker.requested(kMoved);
    EXPECT_EQ(tracker.current(), kMoved);
}

TEST(GeometryTracker, TheEchoOfARequestIsNotNews) {
    GeometryTracker tracker(kStart);
    tracker.requested(kMoved);
    EXPECT_FALSE(tracker.reported(kMoved));
    EXPECT_EQ(tracker.current(), kMoved);
}

TEST(GeometryTracker, AnOlderEchoDoesNotUndoANewerRequest) {
    GeometryTracker tracker(kStart);
    tracker.requested(kMoved);
    tracker.requested(kGrown);
    // kMoved was requested before kGrown, so its echo gives no news and current stays at the newer
    // request.
    EXPECT_FALSE(tracker.reported(kMoved));
    EXPECT_EQ(tracker.current(), kGrown);
    EXPECT_FALSE(tracker.reported(kGrown));
    EXPECT_EQ(tracker.current(), kGrown);
}

TEST(GeometryTracker, AChangeBySomeoneElseIsReported) {
    GeometryTracker tracker(kStart);
    EXPECT_TRUE(tracker.reported(kMoved));
    EXPECT_EQ(tracker.current(), kMoved);
    EXPECT_FALSE(tracker.reported(kMoved));  // said once
}

TEST(GeometryTracker, ARequestTheSystemAlteredIsReportedAsItIs) {
    GeometryTracker tracker(kStart);
    tracker.requested({kStart.left, kStart.top, 100, 50});  // below a minimum size
    EXPECT_TRUE(tracker.reported(kStart));
    EXPECT_EQ(tracker.current(), kStart);
}

TEST(GeometryTracker, AfterAMoveBySomeoneElseALateEchoIsNews) {
    GeometryTracker tracker(kStart);
    tracker.requested(kMoved);
    EXPECT_TRUE(tracker.reported(kGrown));   // the user resized meanwhile
    EXPECT_TRUE(tracker.reported(kMoved));   // the pending request was dropped, so this is real
    EXPECT_EQ(tracker.current(), kMoved);
}

TEST(GeometryTracker, RequestingTheCurrentRectangleExpectsNoEcho) {
    GeometryTracker tracker(kStart);
    // Requesting the rectangle that is already current leaves nothing pending, so a later report
    // of kStart is not taken as its echo.
    tracker.requested(kStart);
    tracker.requested(kMoved);
    EXPECT_TRUE(tracker.reported(kStart));  // the window was put back: news, not an echo
}

}  // namespace
}  // namespace platform
