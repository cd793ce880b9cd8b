// The desktop clock's composition root: the one place that chooses the window system (GTK)
// and hands the runtime its unit library (the skin kit) and the program (the clock).
//
// Start reading at programStart (clock/program_start.cpp), then the runtime's loading of the
// window (Runtime::loadStartWindow in runtime/runtime_core.cpp and runtime/loaded_window.cpp):
// the window comes from the form (assets/form.json); onWindowCreated (clock/window_creation.cpp)
// makes the display slots and starts the timers whose handlers live in clock/time_update.cpp;
// layoutClock (clock/layout.cpp) runs on every size change; the hover handlers are in
// clock/hover_controls.cpp. The kit (skinkit/) composes each window's frame and turns pointer
// input into unit events; platform/gtk/ puts both on an X11 display.
#include "clock/clock_program.h"
#include "platform/gtk/gtk_platform.h"
#include "skinkit/skinkit.h"

int main(int argc, char** argv) {
    auto platform = platform::gtk::createGtkPlatform(&argc, &argv);
    auto kit = skinkit::createSkinKit();
    rt::UnitLibrary* libraries[] = {kit.get()};
    rt::applicationMain(clock_app::clockProgram(), *platform, libraries);
}
