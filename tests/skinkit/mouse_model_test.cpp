// Which mouse events the kit raises, in which order, as the pointer travels over units with
// overlapping boxes.
#include <gtest/gtest.h>

#include "tests/skinkit/kit_fixture.h"

namespace skinkit::testing {
namespace {

constexpr std::int32_t kSkin = 10;
constexpr std::int32_t kA = 20;       // picture box at (50, 30), 60 x 90
constexpr std::int32_t kB = 21;       // picture box at (80, 40), 60 x 90, created after A
constexpr std::int32_t kSlider = 30;  // slider at (200, 20), 32 x 117; its thumb's centre lies at y 67

namespace ev {
constexpr std::int32_t kSkinEntered = skin::kEventMouseEntered;
constexpr std::int32_t kSkinLeft = skin::kEventMouseLeft;
constexpr std::int32_t kSkinMoved = skin::kEventMouseMoved;
constexpr std::int32_t kPicEntered = picture_box::kEventMouseEntered;
constexpr std::int32_t kPicLeft = picture_box::kEventMouseLeft;
constexpr std::int32_t kPicMoved = picture_box::kEventMouseMoved;
constexpr std::int32_t kSliderEntered = slider::kEventMouseEntered;
constexpr std::int32_t kSliderLeft = slider::kEventMouseLeft;
constexpr std::int32_t kSliderMoved = slider::kEventMouseMoved;
}  // namespace ev

struct Step {
    enum Kind { Move, Leave, Press, Release, Redraw, Hide, Show, FadeSkin } kind;
    int x = 0;  // Move: the point; Hide, Show: x is the unit
    int y = 0;
};
Step move(int x, int y) { return {Step::Move, x, y}; }
Step leave() { return {Step::Leave}; }
Step press() { return {Step::Press}; }
Step release() { return {Step::Release}; }
Step redrawTick() { return {Step::Redraw}; }
Step hide(std::int32_t unit) { return {Step::Hide, unit}; }
Step show(std::int32_t unit) { return {Step::Show, unit}; }
Step fadeSkin() { return {Step::FadeSkin}; }  // skin opacity 0: only the other units are drawn

struct PathCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<UnitEvent> expected;
};

class MouseModelTest : public KitFixture {
protected:
    void SetUp() override {
        openWindow();
        addSkin(kSkin);
        addPicture(kA, {50, 30, 60, 90});
        addPicture(kB, {80, 40, 60, 90});
        addSlider(kSlider, {200, 20, 32, 117});
        showWindow();
    }

    void run(const Step& step) {
        switch (step.kind) {
        case Step::Move: pointTo(step.x, step.y); break;
        case Step::Leave: pointOutside(); break;
        case Step::Press: headless.pressLeft(); break;
        case Step::Release: headless.releaseLeft(); break;
        case Step::Redraw: redraw(); break;
        case Step::Hide:
        case Step::Show:
            write(step.x, step.x == kSlider ? slider::kVisible : picture_box::kVisible, step.kind == Step::Show ? 1 : 0);
            break;
        case Step::FadeSkin: write(kSkin, skin::kOpacity, 0); break;
        }
    }
};

using namespace ev;

const PathCase kPaths[] = {
    // Skin layer, a picture, the overlap (the later unit wins) and back to the skin layer.
    {"overlap",
     {move(20, 20), move(60, 40), move(100, 60), move(100, 61), move(20, 20)},
     {{kSkin, kSkinEntered}, {kSkin, kSkinMoved},
      {kSkin, kSkinLeft}, {kA, kPicEntered}, {kA, kPicMoved},
      {kA, kPicLeft}, {kB, kPicEntered}, {kB, kPicMoved},
      {kB, kPicMoved},
      {kB, kPicLeft}, {kSkin, kSkinEntered}, {kSkin, kSkinMoved}}},
    // A box's own edges are not inside it.
    {"edges",
     {move(50, 40), move(51, 40), move(51, 30)},
     {{kSkin, kSkinEntered}, {kSkin, kSkinMoved},
      {kSkin, kSkinLeft}, {kA, kPicEntered}, {kA, kPicMoved},
      {kA, kPicLeft}, {kSkin, kSkinEntered}, {kSkin, kSkinMoved}}},
    // Entering straight onto a unit skips the skin layer; leaving raises only the hovered unit's left.
    {"leave_and_come_back",
     {move(60, 40), leave(), move(20, 20), leave()},
     {{kA, kPicEntered}, {kA, kPicMoved},
      {kA, kPicLeft},
      {kSkin, kSkinEntered}, {kSkin, kSkinMoved},
      {kSkin, kSkinLeft}}},
    // A hidden picture is still found until the next redraw, and a shown one only from it.
    {"visible_counts_from_the_redraw",
     {move(20, 20), hide(kA), move(60, 40), redrawTick(), move(61, 40), show(kA), move(62, 40), redrawTick(),
      move(63, 40)},
     {{kSkin, kSkinEntered}, {kSkin, kSkinMoved},
      {kSkin, kSkinLeft}, {kA, kPicEntered}, {kA, kPicMoved},
      {kA, kPicLeft}, {kSkin, kSkinEntered}, {kSkin, kSkinMoved},
      {kSkin, kSkinMoved},
      {kSkin, kSkinLeft}, {kA, kPicEntered}, {kA, kPicMoved}}},
    // Of several writes before the redraw the last one counts.
    {"last_write_counts",
     {hide(kA), show(kA), redrawTick(), move(60, 40)},
     {{kA, kPicEntered}, {kA, kPicMoved}}},
    // A drag of the slider's thumb keeps the slider hovered off its box, until the first move after the release.
    {"slider_drag",
     {move(216, 67), press(), move(300, 67), move(20, 67), release(), move(21, 67)},
     {{kSlider, kSliderEntered}, {kSlider, kSliderMoved},
      {kSlider, kSliderMoved},
      {kSlider, kSliderMoved},
      {kSlider, kSliderLeft}, {kSkin, kSkinEntered}, {kSkin, kSkinMoved}}},
    // A drag released outside the window leaves from the slider alone.
    {"slider_drag_out_of_the_window",
     {move(216, 67), press(), move(-40, 67), release()},
     {{kSlider, kSliderEntered}, {kSlider, kSliderMoved},
      {kSlider, kSliderMoved},
      {kSlider, kSliderLeft}}},
    // Inside the window's rectangle but where nothing is drawn the pointer is out of the window:
    // a drag released there leaves from the slider.
    {"slider_drag_released_where_nothing_is_drawn",
     {move(216, 67), press(), fadeSkin(), redrawTick(), move(300, 67), release()},
     {{kSlider, kSliderEntered}, {kSlider, kSliderMoved},
      {kSlider, kSliderMoved},
      {kSlider, kSliderLeft}}},
    // A slider hidden while it is dragged lets go of the pointer at the redraw.
    {"slider_hidden_during_its_drag",
     {move(216, 67), press(), move(20, 67), hide(kSlider), redrawTick(), move(21, 67), release()},
     {{kSlider, kSliderEntered}, {kSlider, kSliderMoved},
      {kSlider, kSliderMoved},
      {kSlider, kSliderLeft}, {kSkin, kSkinEntered}, {kSkin, kSkinMoved}}},
    // ... and a leave held back during the drag comes with it.
    {"slider_hidden_out_of_the_window",
     {move(216, 67), press(), move(-40, 67), hide(kSlider), redrawTick(), release()},
     {{kSlider, kSliderEntered}, {kSlider, kSliderMoved},
      {kSlider, kSliderMoved},
      {kSlider, kSliderLeft}}},
    // A press on the skin layer keeps the usual finding while the button is held.
    {"press_on_the_skin",
     {move(20, 20), press(), move(60, 40), release()},
     {{kSkin, kSkinEntered}, {kSkin, kSkinMoved},
      {kSkin, kSkinLeft}, {kA, kPicEntered}, {kA, kPicMoved}}},
};

class PointerPaths : public MouseModelTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PointerPaths, RaiseTheEventsInOrder) {
    for (const Step& step : GetParam().steps) run(step);
    EXPECT_EQ(takeUnitEvents(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, PointerPaths, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathCase>& param) { return std::string(param.param.name); });

TEST_F(MouseModelTest, EventsCarryThePointersClientPoint) {
    pointTo(60, 40);
    EXPECT_EQ(takeEvents(), (std::vector<RaisedEvent>{{kA, kPicEntered, 60, 40}, {kA, kPicMoved, 60, 40}}));
}

// The events of a double-click, leaving out the moves that the window system adds after each release.
std::vector<UnitEvent> withoutMoves(const std::vector<UnitEvent>& events) {
    std::vector<UnitEvent> out;
    for (const auto& e : events) {
        if (e.event != ev::kPicMoved && e.event != ev::kSkinMoved) out.push_back(e);
    }
    return out;
}

TEST_F(MouseModelTest, DoubleClickGoesToTheUnitUnderThePointer) {
    pointTo(100, 60);
    takeEvents();
    headless.doubleClickLeft();
    EXPECT_EQ(withoutMoves(takeUnitEvents()), (std::vector<UnitEvent>{{kB, picture_box::kEventDoubleClicked}}));
}

TEST_F(MouseModelTest, OnlyTheLeftButtonDoubleClicks) {
    pointTo(100, 60);
    takeEvents();
    for (auto button : {platform::MouseButton::Right, platform::MouseButton::Middle}) {
        headless.pressButton(button);
        headless.releaseButton(button);
        platform::MouseEvent doubleClick;
        doubleClick.kind = platform::MouseEvent::Kind::DoubleClick;
        doubleClick.client = {100, 60};
        doubleClick.button = button;
        kit->mouse(kWindow, doubleClick);
    }
    EXPECT_TRUE(withoutMoves(takeUnitEvents()).empty());
}

TEST_F(MouseModelTest, UnitsFarOutsideTheWindowAreHarmless) {
    kit->unitMoved(kWindow, kA, {2'000'000'000, 0, 2'000'000'000, 10});
    kit->unitMoved(kWindow, kB, {-2'000'000'000, -2'000'000'000, 2'000'000'000, 2'000'000'000});
    redraw();
    pointTo(60, 40);
    EXPECT_EQ(takeUnitEvents(), (std::vector<UnitEvent>{{kSkin, kSkinEntered}, {kSkin, kSkinMoved}}));
}

TEST_F(MouseModelTest, AHiddenUnitIsNeverDoubleClicked) {
    write(kB, picture_box::kVisible, 0);
    redraw();
    pointTo(120, 60);  // inside B only: the skin layer lies beneath
    takeEvents();
    headless.doubleClickLeft();
    EXPECT_TRUE(withoutMoves(takeUnitEvents()).empty());
}

TEST_F(MouseModelTest, ACloneLiesAboveEveryEarlierUnit) {
    ASSERT_TRUE(kit->cloneUnit(kWindow, kA, 40, {90, 50, 60, 90}));
    pointTo(100, 60);  // inside A, B and the clone
    EXPECT_EQ(takeUnitEvents(), (std::vector<UnitEvent>{{40, kPicEntered}, {40, kPicMoved}}));
}

TEST_F(MouseModelTest, NoEventFollowsAHandlerThatClosesTheWindow) {
    pointTo(20, 20);
    on(kSkin, kSkinLeft, [this] { kit->windowDestroyed(kWindow); });
    takeEvents();
    pointTo(60, 40);
    pointTo(100, 60);
    EXPECT_EQ(takeUnitEvents(), (std::vector<UnitEvent>{{kSkin, kSkinLeft}}));
}

TEST_F(MouseModelTest, HandlersMayCreateUnitsWhileTheKitRaisesEvents) {
    // Many clones made inside `mouse entered`: the kit must not hold on to its unit list.
    on(kA, kPicEntered, [this] {
        for (std::int32_t i = 0; i < 64; ++i) kit->cloneUnit(kWindow, kB, 100 + i, {300, 100, 10, 10});
    });
    pointTo(60, 40);
    EXPECT_EQ(takeUnitEvents(), (std::vector<UnitEvent>{{kA, kPicEntered}, {kA, kPicMoved}}));
    pointTo(305, 105);
    EXPECT_EQ(takeUnitEvents(), (std::vector<UnitEvent>{{kA, kPicLeft}, {163, kPicEntered}, {163, kPicMoved}}));
}

}  // namespace
}  // namespace skinkit::testing
