/*
 * Assembles the clock's program image for the runtime: the state reset, the start routine, the
 * thirteen routines that the form's event bindings name, the form bytes, the whole built-in data
 * table and the system function declarations.
 */
#include "clock/clock_program.h"

#include <array>

#include "clock/built_in_data.h"
#include "clock/hover_controls.h"
#include "clock/layout.h"
#include "clock/opacity_slider.h"
#include "clock/program_start.h"
#include "clock/system_functions.h"
#include "clock/time_update.h"
#include "clock/window_creation.h"

namespace clock_app {
namespace {

// The routines the form's event bindings name.
const std::array<rt::Routine, 13> kRoutines = {{
    {"onWindowCreated", onWindowCreated},
    {"layoutClock", layoutClock},
    {"highlightOpacityIcon", highlightOpacityIcon},
    {"dimOpacityIcon", dimOpacityIcon},
    {"applySliderValue", applySliderValue},
    {"onSliderMouseEntered", onSliderMouseEntered},
    {"hideSlider", hideSlider},
    {"blinkColon", blinkColon},
    {"onSecondTick", onSecondTick},
    {"revealControlsFromDigits", revealControlsFromDigits},
    {"showHoverControls", showHoverControls},
    {"hideHoverControlsIfOutside", hideHoverControlsIfOutside},
    {"quitProgram", quitProgram},
}};

}  // namespace

const rt::ProgramImage& clockProgram() {
    // A function-local static built on the first call, so every caller gets the same image; a
    // missing form entry would leave an empty span here.
    static const rt::ProgramImage image{resetProgramState, programStart, kRoutines, builtInData("form"),
                                        builtInDataTable(), systemFunctionDeclarations()};
    return image;
}

}  // namespace clock_app
