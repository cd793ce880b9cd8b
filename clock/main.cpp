// The desktop clock. Start reading at programStart (program_start.cpp): it loads the clock
// window from the form (assets/form.json); onWindowCreated (window_creation.cpp) makes the
// display slots and starts the timers whose handlers live in time_update.cpp; layoutClock
// (layout.cpp) runs on every size change. Here the runtime is put on GTK with the skin kit.
#include "clock/clock_program.h"
#include "platform/gtk/gtk_platform.h"
#include "skinkit/skinkit.h"

int main(int argc, char** argv) {
    auto platform = platform::gtk::createGtkPlatform(&argc, &argv);
    auto kit = skinkit::createSkinKit();
    rt::UnitLibrary* libraries[] = {kit.get()};
    rt::applicationMain(clock_app::clockProgram(), *platform, libraries);
}
