// Periodic timers on GLib sources, each on its own grid of due times, and calls to run soon.
// A callback may stop its own timer and start or stop others.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/platform.h"

namespace platform::gtk {

class GtkTimers {
public:
    GtkTimers();
    GtkTimers(const GtkTimers&) = delete;
    GtkTimers& operator=(const GtkTimers&) = delete;
    ~GtkTimers();

    TimerId start(int periodMs, std::function<void()> callback);
    // Runs once the loop has nothing of higher priority than idle to do (input, timers, GTK's
    // own layout and paint), or at the latest after latestMs.
    TimerId callSoon(int latestMs, std::function<void()> callback);
    void stop(TimerId id);

    // Called by a timer's GLib source when it is due.
    static int onTimeout(void* data);

private:
    struct Timer;
    void runSoonCall(Timer* call);

    std::unordered_map<TimerId, std::unique_ptr<Timer>> timers_;
    TimerId nextId_ = 1;
};

}  // namespace platform::gtk
