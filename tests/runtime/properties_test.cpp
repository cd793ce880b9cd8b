// Numbered properties and moves: the runtime's own numbers, clamps, live reads, and errors.
#include <gtest/gtest.h>

#include "runtime/runtime.h"
#include "tests/support/scenario.h"
#include "tests/support/test_program.h"

namespace {

using namespace testing_support;

class PropertiesTest : public ::testing::Test {
protected:
    void SetUp() override { resetTestProgram(); }
    // read() goes through readProperty on the test window with -1 as its fourth argument, the same
    // value the tests pass to writeProperty.
    std::int32_t read(std::int32_t unit, std::int32_t property) {
        return rt::readProperty(kTestWindow, unit, property, -1);
    }
    Scenario scenario;
};

// Written values come back bounded: ±40000 on properties 0 and 3 read as ±32627, and -1 on
// property 2 reads 0, while -5 on property 1 and 123 on property 2 come back unchanged.
TEST_F(PropertiesTest, PlaceAndSizeWritesAreClamped) {
    struct Case {
        std::int32_t property;
        std::int32_t written;
        std::int32_t read;
    };
    const Case cases[] = {
        {0, -40000, -32627}, {0, 40000, 32627}, {1, -5, -5},
        {2, -1, 0},          {3, 40000, 32627}, {2, 123, 123},
    };
    scenario.run(testProgramImage(), [&] {
        for (const auto& c : cases) {
            rt::writeProperty(kTestWindow, kTestPicture, c.property, -1, c.written);
            EXPECT_EQ(read(kTestPicture, c.property), c.read) << c.property << " " << c.written;
        }
    });
}

TEST_F(PropertiesTest, TheWindowReadsItsLiveScreenRectangle) {
    scenario.run(testProgramImage(), [&] {
        // systemSetRect stands for the system moving and sizing the window. Reads give the new
        // rectangle at once, and the change logs moved and then sizeChanged.
        scenario.window().systemSetRect({100, 200, 640, 300});
        EXPECT_EQ(read(kTestWindowSelf, 0), 100);
        EXPECT_EQ(read(kTestWindowSelf, 1), 200);
        EXPECT_EQ(read(kTestWindowSelf, 2), 640);
        EXPECT_EQ(read(kTestWindowSelf, 3), 300);
    });
    // A move raises `window moved`, a new size `size changed` as well.
    EXPECT_EQ(testProgram().log,
              (std::vector<std::string>{"created", "moved", "sizeChanged", "moved", "sizeChanged"}));
}

TEST_F(PropertiesTest, MoveControlStartsFromTheCurrentRectangleAndSkipsNoChange) {
    scenario.run(testProgramImage(), [&] {
        const rt::ControlRef pic{kTestWindow, kTestPicture};
        // A top of nullopt keeps the current 10 and a width of -1 keeps the current 20, unlike
        // writing -1 to property 2, which reads back as 0.
        rt::moveControl(pic, rt::UnitType::PictureEx, 5, std::nullopt, -1, 40);
        EXPECT_EQ(read(kTestPicture, 0), 5);
        EXPECT_EQ(read(kTestPicture, 1), 10);
        EXPECT_EQ(read(kTestPicture, 2), 20);
        EXPECT_EQ(read(kTestPicture, 3), 40);
        const auto moves = scenario.kit->moves.size();
        // Moving to the rectangle the picture already has records no new move with the kit.
        rt::moveControl(pic, rt::UnitType::PictureEx, 5, 10, 20, 40);  // the same rectangle
        EXPECT_EQ(scenario.kit->moves.size(), moves);
        // Negative place values pass through moveControl unclamped.
        rt::moveControl(pic, rt::UnitType::PictureEx, -7, -9, std::nullopt, std::nullopt);  // nothing clamped
        EXPECT_EQ(read(kTestPicture, 0), -7);
    });
}

TEST_F(PropertiesTest, ResizingTheWindowRaisesSizeChangedBeforeTheMoveReturns) {
    scenario.run(testProgramImage(), [&] {
        testProgram().log.clear();
        const rt::ControlRef self{kTestWindow, kTestWindowSelf};
        const auto before = scenario.window().rect();
        // Only the size changes, so only sizeChanged is logged, and it is logged before
        // moveControl returns; left and top stay as they were.
        rt::moveControl(self, rt::UnitType::Window, std::nullopt, std::nullopt, 410, 150);
        EXPECT_EQ(testProgram().log, (std::vector<std::string>{"sizeChanged"}));
        EXPECT_EQ(scenario.window().rect(), (platform::Rect{before.left, before.top, 410, 150}));
        // Asking for the size the window already has raises no second sizeChanged.
        rt::moveControl(self, rt::UnitType::Window, std::nullopt, std::nullopt, 410, 150);
        EXPECT_EQ(testProgram().log.size(), 1u);
    });
}

TEST_F(PropertiesTest, OwnPropertiesOfAWindowThatIsGoneAreFatal) {
    const auto exit = scenario.run(testProgramImage(), [&] {
        // requestClose returns and the body goes on, so the read of the picture's property 14
        // finds its window gone and ends the run with -1 and one error box.
        scenario.window().requestClose();
        read(kTestPicture, 14);
    });
    EXPECT_EQ(exit, -1);
    ASSERT_EQ(scenario.platform.errorBoxes().size(), 1u);
    EXPECT_EQ(scenario.platform.errorBoxes()[0].text, "运行时出错!\r\n\r\n错误信息：指定窗口尚未载入\r\n");
}

TEST_F(PropertiesTest, TheSkinLayerCoversTheWindowAndUnknownNumbersAreIgnored) {
    scenario.run(testProgramImage(), [&] {
        const platform::Rect w = scenario.window().rect();
        // After this the skin layer reads an origin of 0, 0 and the window's new 500 x 180 size.
        scenario.window().systemSetRect({w.left, w.top, 500, 180});
        EXPECT_EQ(read(kTestSkin, 0), 0);
        EXPECT_EQ(read(kTestSkin, 1), 0);
        EXPECT_EQ(read(kTestSkin, 2), 500);
        EXPECT_EQ(read(kTestSkin, 3), 180);
        // Property -5 is unknown: the write is ignored, the read gives 0, and the picture's other
        // properties keep their values.
        rt::writeProperty(kTestWindow, kTestPicture, -5, -1, 77);
        EXPECT_EQ(read(kTestPicture, -5), 0);
        EXPECT_EQ(read(kTestPicture, 3), 20);
    });
}

TEST_F(PropertiesTest, ArrayIndexRules) {
    scenario.run(testProgramImage(), [&] {
        // Both ends of the range, 1 and 8 out of 8, come back unchanged, and so does a constant
        // index equal to its bound.
        EXPECT_EQ(rt::checkedIndex(1, 8), 1);
        EXPECT_EQ(rt::checkedIndex(8, 8), 8);
        EXPECT_EQ(rt::checkedConstantIndex(2, 2), 2);
    });
}

}  // namespace
