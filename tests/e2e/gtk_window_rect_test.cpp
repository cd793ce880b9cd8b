// The GTK window's rectangle against another client on a display without a window manager:
// what the program sets must reach the server even when GtkWindow believes it asked for it
// already. The check script starts the display; without DISPLAY these tests skip.
#include "platform/gtk/gtk_platform.h"
#include "tests/e2e/gtk_platform_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

// After the platform's names: Xlib's macros would clobber them.
#include <X11/Xlib.h>

namespace platform::gtk {
namespace {

// Takes a reported rectangle back to the one it holds, from inside the report, as the kit
// does with a size outside its limits.
class HoldingListener final : public WindowListener {
public:
    void onMouse(const MouseEvent&) override {}
    void onGeometryChanged(const Rect& rect) override {
        ++reports;
        if (window != nullptr && rect != held) window->setRect(held);
    }
    void onCloseRequested() override {}
    NativeWindow* window = nullptr;
    Rect held;
    int reports = 0;
};

class GtkWindowRectTest : public GtkPlatformTest {
protected:
    void SetUp() override {
        GtkPlatformTest::SetUp();
        if (IsSkipped()) return;
        other_ = XOpenDisplay(nullptr);
        ASSERT_NE(other_, nullptr);
    }
    void TearDown() override {
        if (other_ != nullptr) XCloseDisplay(other_);
    }

    // The viewable top-level window with this rectangle, as another client finds it.
    Window windowAt(const Rect& rect) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (XQueryTree(other_, DefaultRootWindow(other_), &root, &parent, &children, &count) == 0) return 0;
        for (unsigned i = 0; i < count && found == 0; ++i) {
            XWindowAttributes a{};
            if (XGetWindowAttributes(other_, children[i], &a) != 0 && a.map_state == IsViewable &&
                Rect{a.x, a.y, a.width, a.height} == rect) {
                found = children[i];
            }
        }
        if (children != nullptr) XFree(children);
        return found;
    }

    Size serverSize(Window window) {
        XWindowAttributes a{};
        if (XGetWindowAttributes(other_, window, &a) == 0) return {};
        return {a.width, a.height};
    }

    Display* other_ = nullptr;
};

TEST_F(GtkWindowRectTest, ACorrectionReachesTheServerThoughGtkWindowAskedForTheSizeBefore) {
    // GtkWindow drops a request equal to the last one it sent: once the program has set a
    // size, a correction back to that size would never be sent.
    struct Case {
        const char* what;
        Rect held;
    };
    const Case cases[] = {
        {"the size the window was created with", {37, 41, 410, 150}},
        {"a size the program set after creating the window", {57, 61, 600, 200}},
    };
    for (const auto& c : cases) {
        HoldingListener listener;
        auto window = system_->createWindow({c.held.left, c.held.top, 410, 150}, listener);
        window->show();
        window->setRect(c.held);
        Window xid = 0;
        ASSERT_TRUE(runUntil([&] { return (xid = windowAt(c.held)) != 0; })) << c.what;
        listener.window = window.get();
        listener.held = c.held;
        // Nobody holds the window's size hints here.
        XResizeWindow(other_, xid, 100, 50);
        XSync(other_, False);
        ASSERT_TRUE(runUntil([&] { return listener.reports > 0; })) << c.what << ": the resize was not reported";
        EXPECT_TRUE(runUntil([&] { return serverSize(xid) == Size{c.held.width, c.held.height}; }))
            << c.what << ": the server holds " << serverSize(xid).width << " x " << serverSize(xid).height;
        EXPECT_EQ(window->rect(), c.held) << c.what;
        listener.window = nullptr;
    }
}

}  // namespace
}  // namespace platform::gtk
