/*
 * Checks draggedEdge, which turns the pointer's travel while one edge or corner is dragged into a
 * new rectangle. Each case starts from one rectangle, given as left, top, width and height, whose
 * right edge is at 760 + 410 = 1170 and bottom at 402 + 150 = 552. Dragged sides follow the travel
 * and the size stays between the minimum and an optional maximum. The opposite sides stay put.
 */
#include "platform/edge_drag.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The clock at its smallest size, in the middle of a 1920 x 1080 screen.
constexpr Rect kSmallest{760, 402, 410, 150};
// The minimum is kSmallest's own size, so any inward drag is held at once.
constexpr Size kMinimum{410, 150};
constexpr Size kMaximum{1920, 1080};

struct EdgeCase {
    const char* what;
    ResizeEdge edge;
    Point travel;
    Rect expected;
};

TEST(EdgeDrag, TheDraggedSidesFollowWithinTheLimitsAndTheOppositeSidesStay) {
    const EdgeCase cases[] = {
        {"west inwards past the minimum: the right edge stays at 1170", ResizeEdge::West, {300, 0},
         {760, 402, 410, 150}},
        {"north inwards past the minimum: the bottom edge stays at 552", ResizeEdge::North, {0, 300},
         {760, 402, 410, 150}},
        {"west outwards", ResizeEdge::West, {-100, 40}, {660, 402, 510, 150}},
        {"north outwards", ResizeEdge::North, {25, -50}, {760, 352, 410, 200}},
        {"east: only the width follows, whatever the pointer does up and down", ResizeEdge::East, {90, 500},
         {760, 402, 500, 150}},
        {"south-east outwards", ResizeEdge::SouthEast, {100, 60}, {760, 402, 510, 210}},
        {"north-west inwards: both held, the bottom-right corner stays", ResizeEdge::NorthWest, {200, 100},
         {760, 402, 410, 150}},
        {"north-east: up and right", ResizeEdge::NorthEast, {30, -20}, {760, 382, 440, 170}},
        {"south-west: down and left", ResizeEdge::SouthWest, {-30, 20}, {730, 402, 440, 170}},
        {"west far outwards: held at the maximum, the right edge stays", ResizeEdge::West, {-5000, 0},
         {1170 - 1920, 402, 1920, 150}},
        {"north far outwards: held at the maximum, the bottom edge stays", ResizeEdge::North, {0, -5000},
         {760, 552 - 1080, 410, 1080}},
    };
    // For example, west far outwards asks for a width of 410 + 5000, which is held at 1920, so
    // left becomes 1170 - 1920 = -750.
    for (const auto& c : cases) {
        EXPECT_EQ(draggedEdge(kSmallest, c.edge, c.travel, kMinimum, kMaximum), c.expected) << c.what;
    }
}

TEST(EdgeDrag, TheMinimumWinsOverASmallerMaximumAndNoMaximumIsNoLimit) {
    // Dragging west by 100 would give a width of 510, but with a maximum of 300 x 100 below the
    // minimum, the width stays at 410.
    EXPECT_EQ(draggedEdge(kSmallest, ResizeEdge::West, {-100, 0}, kMinimum, Size{300, 100}), kSmallest);
    EXPECT_EQ(draggedEdge(kSmallest, ResizeEdge::SouthEast, {20000, 20000}, kMinimum, std::nullopt),
              (Rect{760, 402, 20410, 20150}));
}

}  // namespace
}  // namespace platform
