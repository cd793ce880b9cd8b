// Fatal runtime errors: the exact box, no handler while it is shown, no exit routine, exit -1.
#include <gtest/gtest.h>

#include "clock/clock_program.h"
#include "clock/digit_images.h"
#include "runtime/runtime.h"
#include "runtime/runtime_core.h"
#include "tests/support/scenario.h"
#include "tests/support/test_program.h"

namespace {

using namespace testing_support;

// One fatal case: an optional heap limit for the scenario, a body for scenario.run (left empty in
// the two allocation cases), and the exact text of the single error box.
struct FatalCase {
    const char* what;
    std::optional<std::size_t> heapLimit;
    std::function<void()> body;
    const char* expectedText;
};

TEST(FatalErrorTest, BoxTextsAndExitCode) {
    // A heap limit of 0 fails the first block, 72 bytes; 72 + 9 lets that block through and leaves
    // 9 bytes, short of the 10-byte block asked for next. Index 0 and index 9 of the slot table
    // fail with different error codes, so both ends of the range are checked.
    const FatalCase cases[] = {
        {"no block for the slot table", 0, {}, "运行时出错!\r\n\r\n错误信息：分配 72 字节内存失败!\r\n"},
        {"no block for a digit pair", 72 + 9, {}, "运行时出错!\r\n\r\n错误信息：分配 10 字节内存失败!\r\n"},
        {"index 0 of the slot table", std::nullopt, [] { clock_app::setDigitImage(1, 0, 1); },
         "运行时出错!\r\n\r\n错误代码：4\r\n\r\n错误信息：数组成员引用下标必须大于等于1\r\n"},
        {"index 9 of the slot table", std::nullopt, [] { clock_app::setDigitImage(1, 9, 1); },
         "运行时出错!\r\n\r\n错误代码：1\r\n\r\n错误信息：数组成员引用下标超出定义范围\r\n"},
        {"remainder by zero", std::nullopt, [] { rt::realRemainder(5, 0); },
         "运行时出错!\r\n\r\n错误信息：不能求余数于零\r\n"},
        {"a unit that does not exist", std::nullopt,
         [] { rt::moveControl({1375797249, 0}, rt::UnitType::PictureEx, 1, 1, 1, 1); },
         "运行时出错!\r\n\r\n错误信息：指定窗口或窗口组件不存在或尚未载入\r\n"},
        {"a window that was never loaded", std::nullopt, [] { rt::readProperty(12345, 1, 0, -1); },
         "运行时出错!\r\n\r\n错误信息：未载入欲访问窗口组件所在的窗口\r\n"},
    };
    // A new Scenario for each case keeps error boxes and heap limits from carrying over; every
    // case must end with exit code -1 and exactly one box.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario scenario;
        scenario.options.heapLimit = c.heapLimit;
        const auto exit = scenario.run(c.body);
        EXPECT_EQ(exit, -1);
        ASSERT_EQ(scenario.platform.errorBoxes().size(), 1u);
        EXPECT_EQ(scenario.platform.errorBoxes()[0].caption, "错误");
        EXPECT_EQ(scenario.platform.errorBoxes()[0].text, c.expectedText);
    }
}

// With no heap at all the run fails before any window exists and before the kit records a single
// write.
TEST(FatalErrorTest, AllocationFailureEndsBeforeTheWindowIsLoaded) {
    Scenario scenario;
    scenario.options.heapLimit = 0;
    EXPECT_EQ(scenario.run(), -1);
    EXPECT_TRUE(scenario.platform.windows().empty());
    EXPECT_EQ(scenario.kit->writes.size(), 0u);
}

TEST(FatalErrorTest, NothingIsDispatchedWhileTheBoxIsShownAndExitRoutinesAreDropped) {
    resetTestProgram();
    Scenario scenario;
    std::size_t writesBeforeBox = 0;
    std::size_t writesWhileBox = 0;
    // The hook runs while the box is up: it advances time, moves the pointer and double-clicks,
    // then counts writes again; an equal count shows that none of this reached a handler.
    scenario.platform.setErrorBoxHook([&](const platform::headless::ErrorBox&) {
        writesBeforeBox = scenario.kit->writes.size();
        scenario.platform.advance(5000);  // timers fall due, the pointer moves and clicks
        scenario.platform.moveCursor({scenario.window().rect().left + 50, scenario.window().rect().top + 50});
        scenario.platform.doubleClickLeft();
        writesWhileBox = scenario.kit->writes.size();
    });
    const auto exit = scenario.run([&] {
        // It is registered inside the body, yet exitLog stays empty after the fatal error, so exit
        // routines are dropped on this road to the end.
        rt::registerExitRoutine(loggingExitRoutine);  // after the clock's own, in the loop
        // Advancing 1500 before the error makes sure writes have happened, so writesBeforeBox is
        // above zero and the equality checked below means something.
        scenario.platform.advance(1500);
        // Index 0 is out of range, as the slot-table case in the first test shows, so this raises
        // the fatal error in the middle of the loop.
        clock_app::setDigitImage(3, 0, 0);
    });
    EXPECT_EQ(exit, -1);
    EXPECT_GT(writesBeforeBox, 0u);
    EXPECT_EQ(writesWhileBox, writesBeforeBox);
    EXPECT_TRUE(testProgram().exitLog.empty());
    EXPECT_TRUE(scenario.platform.windows().empty());
}

TEST(FatalErrorTest, TemplatesThatCannotBeReadAreFatal) {
    // Empty text, cut-short JSON, a binding to an unknown routine name, an unknown unit type and a
    // picture name missing from the program data all lead to the same template-loading box.
    const char* forms[] = {
        "",                                          // nothing at all
        "{\"windows\": [",                           // cut short
        R"({"windows":[{"window":1,"id":2,"place":[0,0],"size":[1,1],"units":[],"bindings":{"0":"noSuchRoutine"}}]})",
        R"({"windows":[{"window":1,"id":2,"place":[0,0],"size":[1,1],"units":[{"type":"Gadget","id":3,"place":[0,0],"size":[1,1]}]}]})",
        R"({"windows":[{"window":1,"id":2,"place":[0,0],"size":[1,1],"units":[{"type":"WindowEx","id":3,"place":[0,0],"size":[1,1],"settings":{"12":{"picture":"missing"}}}]}]})",
    };
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        Scenario scenario;
        // withForm pairs the clock program with each broken form in turn.
        const rt::ProgramImage image = withForm(clock_app::clockProgram(), form);
        EXPECT_EQ(scenario.run(image), -1);
        ASSERT_EQ(scenario.platform.errorBoxes().size(), 1u);
        EXPECT_EQ(scenario.platform.errorBoxes()[0].text, "运行时出错!\r\n\r\n错误信息：载入窗口模板数据段出错!\r\n");
    }
}

}  // namespace
