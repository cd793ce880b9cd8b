// Putting a digit's picture into a display slot.
#include <gtest/gtest.h>

#include "clock/digit_images.h"
#include "tests/support/clock_view.h"

namespace {

using namespace testing_support;
using namespace clock_app;

TEST(DigitImagesTest, DigitSetAndSlot) {
    struct Case {
        std::uint8_t digit;
        std::int32_t slot;
        std::int32_t small;
        std::string picture;
    };
    const Case cases[] = {
        {9, 8, 1, "small_9"},
        {0, 5, 0, "large_0"},
        {10, 2, 0, ""},    // outside 0 to 9: the empty picture, in either set
        {254, 7, 1, ""},
        {255, 1, 0, ""},
        {3, 7, 2, "small_3"},  // any non-zero value chooses the small set
        {3, 1, 1, "small_3"},  // nothing stops a caller giving a slot the other set
        {7, 8, 0, "large_7"},
    };
    Scenario scenario;
    scenario.run([&] {
        for (const auto& c : cases) {
            const auto from = scenario.kit->writes.size();
            setDigitImage(c.digit, c.slot, c.small);
            EXPECT_EQ(pictureWritesSince(scenario, from),
                      (std::vector<std::string>{std::to_string(c.slot) + ":" + c.picture}))
                << int(c.digit) << " " << c.slot;
        }
        // Writing the picture a slot already shows writes again.
        const auto from = scenario.kit->writes.size();
        setDigitImage(7, 8, 0);
        EXPECT_EQ(scenario.kit->writes.size(), from + 1);
    });
}

TEST(DigitImagesTest, SlotOutsideTheTableIsFatalAndWritesNothing) {
    struct Case {
        std::int32_t slot;
        const char* text;
    };
    const Case cases[] = {
        {0, "运行时出错!\r\n\r\n错误代码：4\r\n\r\n错误信息：数组成员引用下标必须大于等于1\r\n"},
        {-1, "运行时出错!\r\n\r\n错误代码：4\r\n\r\n错误信息：数组成员引用下标必须大于等于1\r\n"},
        {9, "运行时出错!\r\n\r\n错误代码：1\r\n\r\n错误信息：数组成员引用下标超出定义范围\r\n"},
    };
    for (const auto& c : cases) {
        Scenario scenario;
        std::size_t writesBefore = 0;
        const auto exit = scenario.run([&] {
            writesBefore = scenario.kit->writes.size();
            setDigitImage(1, c.slot, 1);
        });
        EXPECT_EQ(exit, -1);
        EXPECT_EQ(scenario.kit->writes.size(), writesBefore);
        ASSERT_EQ(scenario.platform.errorBoxes().size(), 1u);
        EXPECT_EQ(scenario.platform.errorBoxes()[0].text, c.text);
    }
}

}  // namespace
