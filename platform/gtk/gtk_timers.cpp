#include "platform/gtk/gtk_timers.h"

#include <glib.h>

namespace platform::gtk {

struct GtkTimers::Timer {
    GtkTimers* owner = nullptr;
    TimerId id = 0;
    guint source = 0;
    std::function<void()> callback;
    bool running = false;  // inside its own callback: stopping must not free it yet
    bool stopped = false;
};

GtkTimers::GtkTimers() = default;

GtkTimers::~GtkTimers() {
    for (auto& [id, timer] : timers_) {
        if (!timer->running) {
            g_source_remove(timer->source);
        }
    }
}

TimerId GtkTimers::start(int periodMs, std::function<void()> callback) {
    auto timer = std::make_unique<Timer>();
    timer->owner = this;
    timer->id = nextId_++;
    timer->callback = std::move(callback);
    // GLib schedules the next expiry from the end of a late dispatch, so missed expiries merge.
    const guint interval = periodMs > 0 ? static_cast<guint>(periodMs) : 0u;
    timer->source = g_timeout_add(interval, &GtkTimers::onTimeout, timer.get());
    const TimerId id = timer->id;
    timers_.emplace(id, std::move(timer));
    return id;
}

void GtkTimers::stop(TimerId id) {
    const auto found = timers_.find(id);
    if (found == timers_.end()) {
        return;
    }
    Timer& timer = *found->second;
    if (timer.running) {
        // The callback's own frame still uses it; onTimeout frees it on return.
        timer.stopped = true;
        return;
    }
    g_source_remove(timer.source);
    timers_.erase(found);
}

int GtkTimers::onTimeout(void* data) {
    Timer* timer = static_cast<Timer*>(data);
    timer->running = true;
    if (timer->callback) {
        timer->callback();
    }
    timer->running = false;
    if (timer->stopped) {
        timer->owner->timers_.erase(timer->id);
        return G_SOURCE_REMOVE;
    }
    return G_SOURCE_CONTINUE;
}

}  // namespace platform::gtk
