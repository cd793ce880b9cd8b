// The GTK platform on the display the check script started; without DISPLAY a test skips.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/gtk/gtk_platform.h"

namespace platform::gtk {

class GtkPlatformTest : public testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no X display";
        }
        int argc = 1;
        char name[] = "gtk_platform_tests";
        char* args[] = {name, nullptr};
        char** argv = args;
        system_ = createGtkPlatform(&argc, &argv);
    }

    // Runs the loop until a callback quits it; a stuck test fails instead of hanging.
    void runUntilQuit() {
        bool gaveUp = false;
        const TimerId guard = system_->startTimer(10'000, [&] {
            gaveUp = true;
            system_->quitLoop();
        });
        system_->runLoop();
        system_->stopTimer(guard);
        EXPECT_FALSE(gaveUp) << "the loop was not quit";
    }

    // Runs the loop until the condition holds, or for five seconds at most.
    bool runUntil(const std::function<bool()>& condition) {
        if (condition()) return true;
        const TimerId poll = system_->startTimer(5, [&] {
            if (condition()) system_->quitLoop();
        });
        const TimerId guard = system_->startTimer(5'000, [&] { system_->quitLoop(); });
        system_->runLoop();
        system_->stopTimer(poll);
        system_->stopTimer(guard);
        return condition();
    }

    std::unique_ptr<Platform> system_;
};

}  // namespace platform::gtk
