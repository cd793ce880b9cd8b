// The GTK 3 platform: screen, pointer, clock, directories, windows (gtk_window.cpp), timers
// (gtk_timers.cpp), the message loop and the error box (gtk_error_box.cpp).
#include "platform/gtk/gtk_platform.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <gtk/gtk.h>

#include "platform/gtk/destroy_warning.h"
#include "platform/gtk/gtk_error_box.h"
#include "platform/gtk/gtk_monitors.h"
#include "platform/gtk/gtk_timers.h"
#include "platform/gtk/gtk_window.h"

namespace platform::gtk {

namespace {

class GtkPlatform final : public Platform {
public:
    Rect primaryMonitor() const override { return primaryMonitorRect(gdk_display_get_default()); }
    Rect workArea(const Rect& window) const override { return workAreaFor(gdk_display_get_default(), window); }
    Point cursorPosition() const override;
    LocalTime localTime() const override;
    std::string programDirectory() const override;
    void changeDirectory(const std::string& path) override;
    std::unique_ptr<NativeWindow> createWindow(const Rect& screenRect, WindowListener& listener) override;
    TimerId startTimer(int periodMs, std::function<void()> callback) override;
    TimerId callSoon(int latestMs, std::function<void()> callback) override {
        return timers_.callSoon(latestMs, std::move(callback));
    }
    void stopTimer(TimerId id) override { timers_.stop(id); }
    void runLoop() override;
    void quitLoop() override;
    void showErrorBox(const std::string& caption, const std::string& text) override;
    [[noreturn]] void exitProcess(int code) override;

private:
    GtkTimers timers_;
    bool quitRequested_ = false;
    mutable std::time_t zoneReadAt_ = -1;
};

Point GtkPlatform::cursorPosition() const {
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    GdkDevice* pointer = seat != nullptr ? gdk_seat_get_pointer(seat) : nullptr;
    Point at;
    if (pointer != nullptr) {
        gdk_device_get_position(pointer, nullptr, &at.x, &at.y);
    }
    return at;
}

LocalTime GtkPlatform::localTime() const {
    const std::time_t now = std::time(nullptr);
    // localtime_r keeps the zone it read first. tzset re-reads TZ and /etc/localtime (one stat
    // when nothing changed), so a new system zone shows at the next update; once a second will do.
    if (now != zoneReadAt_) {
        tzset();
        zoneReadAt_ = now;
    }
    std::tm parts{};
    if (localtime_r(&now, &parts) == nullptr) {
        return {};
    }
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::string GtkPlatform::programDirectory() const {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::filesystem::current_path(error).string();
    }
    return program.parent_path().string();
}

void GtkPlatform::changeDirectory(const std::string& path) {
    // A directory that cannot be entered leaves the current one; the caller reads from there.
    [[maybe_unused]] const int result = chdir(path.c_str());
}

std::unique_ptr<NativeWindow> GtkPlatform::createWindow(const Rect& screenRect, WindowListener& listener) {
    return std::make_unique<GtkNativeWindow>(screenRect, listener);
}

TimerId GtkPlatform::startTimer(int periodMs, std::function<void()> callback) {
    return timers_.start(periodMs, std::move(callback));
}

void GtkPlatform::runLoop() {
    if (quitRequested_) {
        quitRequested_ = false;  // asked to quit before the loop ran
        return;
    }
    gtk_main();
    quitRequested_ = false;
}

void GtkPlatform::quitLoop() {
    quitRequested_ = true;
    if (gtk_main_level() > 0) {
        gtk_main_quit();
    }
}

void GtkPlatform::showErrorBox(const std::string& caption, const std::string& text) { runErrorBox(caption, text); }

void GtkPlatform::exitProcess(int code) { std::exit(code); }

}  // namespace

std::unique_ptr<platform::Platform> createGtkPlatform(int* argc, char*** argv) {
    // Input shapes, screen placement and the missing taskbar entry are X11's.
    gdk_set_allowed_backends("x11");
    // Nothing here draws with OpenGL. Without this the first GTK program on a display probes
    // GL visuals to pick its RGBA visual, and keeps the GL libraries mapped all its life.
    g_setenv("GDK_GL", "disable", TRUE);
    gtk_init(argc, argv);
    silenceOutsideDestroyWarning();
    return std::make_unique<GtkPlatform>();
}

}  // namespace platform::gtk
