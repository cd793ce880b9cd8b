// Creating the clock: display slots, the first time, timers, slider and the first size.
#include <gtest/gtest.h>

#include "clock/window_creation.h"
#include "tests/support/clock_view.h"

namespace {

using namespace testing_support;
using namespace clock_app;

// One creation time with the eight slot pictures it must show, and the six stored digits in the
// order of the trailing comment.
struct CreationCase {
    platform::LocalTime time;
    std::array<std::string, 8> slots;
    std::array<int, 6> digits;  // seconds units/tens, minutes units/tens, hours units/tens
};

// The midnight case leaves `digits` as `{}`, which value-initialises it to six zeros.
TEST(WindowCreationTest, SlotsShowTheTimeOfCreation) {
    const CreationCase cases[] = {
        {{2026, 12, 14, 12, 34, 56},
         {"large_1", "large_2", "colon", "large_3", "large_4", "colon", "small_5", "small_6"},
         {6, 5, 4, 3, 2, 1}},
        // The tens of the hour stand blank while the pair keeps 0.
        {{2026, 12, 14, 9, 5, 7},
         {"", "large_9", "colon", "large_0", "large_5", "colon", "small_0", "small_7"},
         {7, 0, 5, 0, 9, 0}},
        {{2026, 12, 14, 0, 0, 0}, {"", "large_0", "colon", "large_0", "large_0", "colon", "small_0", "small_0"}, {}},
        {{2026, 12, 14, 10, 0, 0},
         {"large_1", "large_0", "colon", "large_0", "large_0", "colon", "small_0", "small_0"},
         {0, 0, 0, 0, 0, 1}},
        {{2026, 12, 14, 20, 0, 0},
         {"large_2", "large_0", "colon", "large_0", "large_0", "colon", "small_0", "small_0"},
         {0, 0, 0, 0, 0, 2}},
    };
    for (const auto& c : cases) {
        Scenario scenario;
        scenario.platform.setLocalTime(c.time);
        scenario.run([&] {
            EXPECT_EQ(slotPictures(scenario), c.slots);
            // For each pair, `atConstant(1)` is the units and `atConstant(2)` is the tens.
            const std::array<int, 6> digits = {secondDigits->atConstant(1), secondDigits->atConstant(2),
                                               minuteDigits->atConstant(1), minuteDigits->atConstant(2),
                                               hourDigits->atConstant(1),   hourDigits->atConstant(2)};
            EXPECT_EQ(digits, c.digits);
        });
    }
}

// The default scenario time is 12:34:56. Both colons (slots 3 and 6) are written first, then the
// digits from slot 8 down to slot 1.
TEST(WindowCreationTest, DigitPicturesAreWrittenFromTheSecondsUp) {
    Scenario scenario;
    scenario.run([&] {
        EXPECT_EQ(pictureWritesSince(scenario, 0),
                  (std::vector<std::string>{"3:colon", "6:colon", "8:small_6", "7:small_5", "5:large_4", "4:large_3",
                                            "2:large_2", "1:large_1"}));
    });
}

TEST(WindowCreationTest, SlotsArePlacedBeforeTheResizeAndLaidOutAfterIt) {
    Scenario scenario;
    scenario.run([&] {
        // Each slot's first move is the creation's; the layout's comes after the resize.
        std::map<std::int32_t, platform::Rect> first;
        // `emplace` keeps a unit's first rectangle and ignores the later ones, so the map holds
        // each slot's move from the creation.
        for (const auto& [unit, rect] : scenario.kit->moves) first.emplace(unit, rect);
        // The first seven boxes start at y 30 and are 90 high: 60 wide for a digit, 30 for a
        // colon. The seconds digits, slots 7 and 8, sit lower and smaller at 30 x 50.
        const std::array<platform::Rect, 8> placed = {{{30, 30, 60, 90},
                                                       {85, 30, 60, 90},
                                                       {140, 30, 30, 90},
                                                       {170, 30, 60, 90},
                                                       {225, 30, 60, 90},
                                                       {280, 30, 30, 90},
                                                       {310, 60, 30, 50},
                                                       {340, 60, 30, 50}}};
        for (std::int32_t k = 1; k <= 8; ++k) {
            EXPECT_EQ(first.at(slotRef(k).unit), placed[static_cast<std::size_t>(k - 1)]) << "slot " << k;
            EXPECT_EQ(read(slotRef(k), kPictureVisible), 1);
            // After the resize each slot lies 5 px further right: centring the block in 410 rather
            // than 400 moves it by (410 − 400) / 2 = 5, so slot 1 goes from 30 to 35.
            EXPECT_EQ(rectOf(slotRef(k)).left, placed[static_cast<std::size_t>(k - 1)].left + 5) << "slot " << k;
        }
    });
}

TEST(WindowCreationTest, StateRightAfterCreation) {
    Scenario scenario;
    std::optional<platform::Rect> shownAt;
    scenario.run([&] {
        // The rectangle is taken inside `run`, while the window exists, and is checked after the
        // run ends.
        shownAt = scenario.window().rect();
        EXPECT_TRUE(scenario.window().isShown());
        EXPECT_EQ(read(kOpacitySlider, kSliderPosition), 127);
        EXPECT_EQ(read(kOpacitySlider, kSecondBandLength), 127);
        EXPECT_EQ(read(kSkinLayer, kSkinOpacity), 128);
        // The settings icon is hidden yet already holds opacity 100, the value the hover path
        // shows on the skin.
        EXPECT_EQ(read(kSettingsIcon, kPictureVisible), 0);
        EXPECT_EQ(read(kSettingsIcon, kPictureOpacity), 100);
        EXPECT_EQ(read(kOpacitySlider, kSliderVisible), 0);
        EXPECT_EQ(colonVisible, 1);
        EXPECT_EQ(read(kSecondTimer, kTimerPeriod), 1000);
        EXPECT_EQ(read(kBlinkTimer, kTimerPeriod), 500);
        // The program's own write of the position raised no `position changed`: the band was
        // written once, by the creation's direct call.
        long bandWrites = 0;
        // The slider's `kSecondBandLength` is counted over every write since creation began.
        for (const auto& w : scenario.kit->writes) bandWrites += w.unit == kOpacitySlider.unit && w.property == kSecondBandLength;
        EXPECT_EQ(bandWrites, 1);
        // Every picture written is built in: no placeholder reaches a frame.
        for (const auto& w : scenario.kit->writes) {
            // Only writes whose value is `rt::Bytes` are pictures; integer writes are skipped.
            if (const auto* bytes = std::get_if<rt::Bytes>(&w.value)) {
                EXPECT_NE(pictureName(*bytes), "?");
            }
        }
    });
    // Placed for 400 x 275 on 1920 x 1080, shown at 410 x 150 without centring again.
    EXPECT_EQ(shownAt, (platform::Rect{760, 402, 410, 150}));
}

TEST(WindowCreationTest, TimersStartWithTheirFullPeriods) {
    Scenario scenario;
    scenario.run([&] {
        const auto start = scenario.kit->writes.size();
        // At 499 ms neither timer has fired; the blink fires at 500 ms, a full period.
        scenario.platform.advance(499);
        EXPECT_EQ(read(slotRef(6), kPictureVisible), 1);
        scenario.platform.advance(1);  // the first blink hides the second colon
        EXPECT_EQ(read(slotRef(6), kPictureVisible), 0);
        // A blink only writes visibility, so `pictureWritesSince` still finds no picture writes
        // after it.
        EXPECT_TRUE(pictureWritesSince(scenario, start).empty());
        scenario.platform.advance(500);  // the first update, and the colon back
        // At 1000 ms both timers fire: the update, from 12:34:56 to 12:34:57, writes only slot 8,
        // and the second blink shows the colon again.
        EXPECT_EQ(pictureWritesSince(scenario, start), (std::vector<std::string>{"8:small_7"}));
        EXPECT_EQ(read(slotRef(6), kPictureVisible), 1);
    });
}

// A counter for the routine substituted below; it is reset before each slot is tried.
int templateDoubleClicks = 0;
void countDoubleClick(std::int32_t, std::int32_t) { ++templateDoubleClicks; }

TEST(WindowCreationTest, EverySlotDoubleClickRunsTheTemplatesHandlerOnce) {
    // The template's routine named "revealControlsFromDigits" is replaced by `countDoubleClick`
    // for this image.
    ClockWithRoutines clock({{"revealControlsFromDigits", countDoubleClick}});
    Scenario scenario;
    scenario.run(clock.image(), [&] {
        for (std::int32_t k = 1; k <= 8; ++k) {
            templateDoubleClicks = 0;
            const platform::Rect r = rectOf(slotRef(k));
            const platform::Rect w = scenario.window().rect();
            // Near its left edge: where boxes overlap, the later slot lies above.
            scenario.platform.moveCursor({w.left + r.left + 3, w.top + r.top + r.height / 2});
            scenario.platform.doubleClickLeft();
            EXPECT_EQ(templateDoubleClicks, 1) << "slot " << k;
        }
    });
}

TEST(WindowCreationTest, AFailedCloneLeavesTheSlotEmptyAndItsMoveIsFatal) {
    Scenario scenario;
    scenario.kit->failClones = true;
    // With every clone failing, the run returns -1 and shows exactly one error box.
    EXPECT_EQ(scenario.run(), -1);
    ASSERT_EQ(scenario.platform.errorBoxes().size(), 1u);
    EXPECT_EQ(scenario.platform.errorBoxes()[0].text,
              "运行时出错!\r\n\r\n错误信息：指定窗口或窗口组件不存在或尚未载入\r\n");
}

bool globalsWereFresh = false;
// Runs in place of `onWindowCreated`, records whether every global still holds its initial zero,
// then calls the real routine so the creation continues.
void checkGlobalsThenCreate() {
    globalsWereFresh = colonVisible == 0 && currentTimeValue == 0;
    for (std::int32_t k = 1; k <= 8; ++k) globalsWereFresh &= slotTable->at(k) == rt::ControlRef{0, 0};
    for (DigitPair* pair : {secondDigits, minuteDigits, hourDigits}) {
        // Each digit pair must already hold two elements, both 0, before the creation writes to
        // them.
        globalsWereFresh &= pair->count() == 2 && pair->at(1) == 0 && pair->at(2) == 0;
    }
    onWindowCreated();
}

TEST(WindowCreationTest, GlobalsAreFreshWhenCreationBegins) {
    ClockWithRoutines clock({{"onWindowCreated", checkGlobalsThenCreate}});
    // Both runs share one process, so the second run proves the globals are reset between runs and
    // not merely zero at start-up.
    for (int run = 0; run < 2; ++run) {  // a second run starts as fresh as a new process
        globalsWereFresh = false;
        Scenario scenario;
        scenario.run(clock.image());
        EXPECT_TRUE(globalsWereFresh) << "run " << run;
    }
}

}  // namespace
