#include "platform/gtk/gtk_timers.h"

#include <glib.h>

#include "platform/timer_grid.h"

namespace platform::gtk {

// Each timer is a GLib source with a ready time on its own grid: start + k * period. A late
// dispatch (a busy GUI thread) fires once and goes on at the next grid point, so missed expiries
// merge, the phase stays the one the timer was started with, and timers started together keep
// firing in the same wakeup.
struct GtkTimers::Timer {
    GtkTimers* owner = nullptr;
    TimerId id = 0;
    GSource* source = nullptr;
    gint64 periodUs = 0;
    gint64 dueUs = 0;
    GSource* idle = nullptr;  // a call to run soon: this source, or `source` at its latest time
    std::function<void()> callback;
    bool running = false;  // inside its own callback: stopping must not free it yet
    bool stopped = false;
};

namespace {

struct TimerSource {
    GSource base;
    void* timer;
};

gboolean dispatchTimer(GSource* source, GSourceFunc, gpointer) {
    return GtkTimers::onTimeout(reinterpret_cast<TimerSource*>(source)->timer);
}

GSourceFuncs timerFuncs = {nullptr, nullptr, dispatchTimer, nullptr, nullptr, nullptr};

void destroySource(GSource* source) {
    g_source_destroy(source);
    g_source_unref(source);
}

}  // namespace

GtkTimers::GtkTimers() = default;

GtkTimers::~GtkTimers() {
    for (auto& [id, timer] : timers_) {
        if (!timer->running) destroySource(timer->source);
        if (timer->idle != nullptr) destroySource(timer->idle);
    }
}

TimerId GtkTimers::start(int periodMs, std::function<void()> callback) {
    auto timer = std::make_unique<Timer>();
    timer->owner = this;
    timer->id = nextId_++;
    timer->callback = std::move(callback);
    timer->periodUs = static_cast<gint64>(periodMs > 0 ? periodMs : 1) * 1000;
    timer->dueUs = g_get_monotonic_time() + timer->periodUs;
    timer->source = g_source_new(&timerFuncs, sizeof(TimerSource));
    reinterpret_cast<TimerSource*>(timer->source)->timer = timer.get();
    g_source_set_ready_time(timer->source, timer->dueUs);
    g_source_attach(timer->source, nullptr);
    const TimerId id = timer->id;
    timers_.emplace(id, std::move(timer));
    return id;
}

TimerId GtkTimers::callSoon(int latestMs, std::function<void()> callback) {
    auto call = std::make_unique<Timer>();
    call->owner = this;
    call->id = nextId_++;
    call->callback = std::move(callback);
    call->dueUs = g_get_monotonic_time() + static_cast<gint64>(latestMs > 0 ? latestMs : 0) * 1000;
    call->source = g_source_new(&timerFuncs, sizeof(TimerSource));
    reinterpret_cast<TimerSource*>(call->source)->timer = call.get();
    g_source_set_ready_time(call->source, call->dueUs);
    g_source_attach(call->source, nullptr);
    // Below input, timers and GTK's own work, so that everything due now comes first.
    call->idle = g_source_new(&timerFuncs, sizeof(TimerSource));
    reinterpret_cast<TimerSource*>(call->idle)->timer = call.get();
    g_source_set_priority(call->idle, G_PRIORITY_DEFAULT_IDLE);
    g_source_set_ready_time(call->idle, 0);
    g_source_attach(call->idle, nullptr);
    const TimerId id = call->id;
    timers_.emplace(id, std::move(call));
    return id;
}

void GtkTimers::runSoonCall(Timer* call) {
    // Gone before it runs: the callback may ask for another call or stop anything.
    auto callback = std::move(call->callback);
    destroySource(call->source);
    destroySource(call->idle);
    timers_.erase(call->id);
    if (callback) callback();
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
    destroySource(timer.source);
    if (timer.idle != nullptr) destroySource(timer.idle);
    timers_.erase(found);
}

int GtkTimers::onTimeout(void* data) {
    Timer* timer = static_cast<Timer*>(data);
    if (timer->idle != nullptr) {
        timer->owner->runSoonCall(timer);
        return G_SOURCE_REMOVE;
    }
    timer->dueUs = nextDueAfter(timer->dueUs, g_get_monotonic_time(), timer->periodUs);
    g_source_set_ready_time(timer->source, timer->dueUs);

    timer->running = true;
    if (timer->callback) {
        timer->callback();
    }
    timer->running = false;
    if (timer->stopped) {
        GSource* source = timer->source;
        timer->owner->timers_.erase(timer->id);
        g_source_unref(source);
        return G_SOURCE_REMOVE;
    }
    return G_SOURCE_CONTINUE;
}

}  // namespace platform::gtk
