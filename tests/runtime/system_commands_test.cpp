// Window handles, GetWindowInfo through the program's declared system functions, and the
// errors of binding them.
#include <gtest/gtest.h>

#include "runtime/runtime.h"
#include "runtime/runtime_core.h"
#include "runtime/system_library.h"
#include "tests/support/scenario.h"
#include "tests/support/test_program.h"

namespace {

using namespace testing_support;

// Calls GetWindowInfo through the program's declared entry kDllGetWindowInfo and returns its int32
// result; the tests read the filled record back through the pointer.
std::int32_t getWindowInfo(std::int32_t handle, rt::WindowInfo* info) {
    return rt::callDllCommand<std::int32_t>(kDllGetWindowInfo, handle, info);
}

// The test window lies centred on the 1920 x 1080 screen at 400 x 275: (760, 402).
TEST(SystemCommandsTest, GetWindowInfoGivesScreenRectanglesWithRightAndBottomOnePast) {
    resetTestProgram();
    Scenario scenario;
    scenario.run(testProgramImage(), [&] {
        struct Case {
            const char* what;
            rt::ControlRef unit;
            rt::UnitType type;
            rt::SystemRect expected;
        };
        // Right and bottom lie one past the last pixel: the window at (760, 402), 400 x 275, gives
        // 1160 and 677; the 20 x 20 picture at (10, 10) inside it gives 770, 412, 790 and 432; the
        // skin layer gives the window's own rectangle.
        const Case cases[] = {
            {"the window itself", {kTestWindow, kTestWindowSelf}, rt::UnitType::Window, {760, 402, 1160, 677}},
            {"a hidden picture box at (10, 10), 20 x 20", {kTestWindow, kTestPicture}, rt::UnitType::PictureEx,
             {770, 412, 790, 432}},
            {"the skin layer covers the window", {kTestWindow, kTestSkin}, rt::UnitType::WindowEx,
             {760, 402, 1160, 677}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            rt::WindowInfo info{};
            // The record's size field is set to the size of the record before each call.
            info.size = sizeof(info);
            EXPECT_NE(getWindowInfo(rt::windowHandle(c.unit, c.type), &info), 0);
            EXPECT_EQ(info.window.left, c.expected.left);
            EXPECT_EQ(info.window.top, c.expected.top);
            EXPECT_EQ(info.window.right, c.expected.right);
            EXPECT_EQ(info.window.bottom, c.expected.bottom);
        }
        // The rectangle follows the window when the system moves it.
        const auto handle = rt::windowHandle({kTestWindow, kTestPicture}, rt::UnitType::PictureEx);
        // After the system moves the window to (100, 200), the same handle gives the picture a
        // left of 100 + 10 = 110 and a bottom of 200 + 10 + 20 = 230.
        scenario.window().systemSetRect({100, 200, 400, 275});
        rt::WindowInfo moved{};
        getWindowInfo(handle, &moved);
        EXPECT_EQ(moved.window.left, 110);
        EXPECT_EQ(moved.window.bottom, 230);
    });
}

TEST(SystemCommandsTest, AHandleThatNamesNothingAliveLeavesTheRecordAlone) {
    resetTestProgram();
    Scenario scenario;
    scenario.run(testProgramImage(), [&] {
        rt::WindowInfo info{};
        info.size = sizeof(info);
        info.window.left = 42;
        // A handle that names nothing alive returns 0 and leaves the record as it was, so left is
        // still 42.
        EXPECT_EQ(getWindowInfo(12345, &info), 0);
        EXPECT_EQ(info.window.left, 42);
    });
}

TEST(SystemCommandsTest, TheFunctionIsLookedUpOnceAndTheBindingKept) {
    resetTestProgram();
    Scenario scenario;
    scenario.run(testProgramImage(), [&] {
        rt::Runtime& runtime = rt::Runtime::current();
        // Binding waits for the first call: there is no lookup before it and only one after three
        // calls, and windowHandle returns the same handle when asked again.
        EXPECT_EQ(runtime.dllLookups(), 0u);  // nothing is bound before the first call
        const auto handle = rt::windowHandle({kTestWindow, kTestPicture}, rt::UnitType::PictureEx);
        for (int i = 0; i < 3; ++i) {
            rt::WindowInfo info{};
            getWindowInfo(handle, &info);
        }
        EXPECT_EQ(runtime.dllLookups(), 1u);
        EXPECT_EQ(rt::windowHandle({kTestWindow, kTestPicture}, rt::UnitType::PictureEx), handle);
    });
}

TEST(SystemCommandsTest, FailuresAreFatalWithTheirBoxText) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* expectedText;
    };
    // Each failure is fatal with its own box text. A missing library or a missing function is
    // named in the text together with the library. A wrong argument type or a wrong argument count
    // is reported after the call as a stack error with code 6. A handle asked for an unknown unit,
    // or for a window never loaded, gives the missing-unit text.
    const Case cases[] = {
        {"a library the system lacks",
         [] { rt::callDllCommand<std::int32_t>(kDllMissingLibrary, 0, static_cast<rt::WindowInfo*>(nullptr)); },
         "运行时出错!\r\n\r\n错误信息：无法找到指定DLL库文件“nosuch.dll”中的输出命令“GetWindowInfo”\r\n"},
        {"a function the library lacks",
         [] { rt::callDllCommand<std::int32_t>(kDllMissingFunction, 0, static_cast<rt::WindowInfo*>(nullptr)); },
         "运行时出错!\r\n\r\n错误信息：无法找到指定DLL库文件“user32.dll”中的输出命令“NoSuchFunction”\r\n"},
        {"a call of another type than the function's",
         [] { rt::callDllCommand<std::int32_t>(kDllGetWindowInfo, 0, 0); },
         "运行时出错!\r\n\r\n错误代码：6\r\n\r\n错误信息：调用DLL命令后发现堆栈错误\r\n"},
        {"a declaration with another number of arguments",
         [] {
             rt::callDllCommand<std::int32_t>(kDllWrongArgumentCount, 0, static_cast<rt::WindowInfo*>(nullptr));
         },
         "运行时出错!\r\n\r\n错误代码：6\r\n\r\n错误信息：调用DLL命令后发现堆栈错误\r\n"},
        {"the handle of a unit that does not exist",
         [] { rt::windowHandle({kTestWindow, 999}, rt::UnitType::PictureEx); },
         "运行时出错!\r\n\r\n错误信息：指定窗口或窗口组件不存在或尚未载入\r\n"},
        {"the handle of a unit of a window never loaded",
         [] { rt::windowHandle({12345, kTestPicture}, rt::UnitType::PictureEx); },
         "运行时出错!\r\n\r\n错误信息：指定窗口或窗口组件不存在或尚未载入\r\n"},
    };
    // Each case resets the test program and takes a fresh Scenario, because each one ends its run
    // with -1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetTestProgram();
        Scenario scenario;
        EXPECT_EQ(scenario.run(testProgramImage(), c.call), -1);
        ASSERT_EQ(scenario.platform.errorBoxes().size(), 1u);
        EXPECT_EQ(scenario.platform.errorBoxes()[0].text, c.expectedText);
    }
}

}  // namespace
