// The clock as the runtime sees it: start routine, routines by name, form.
#pragma once

#include "runtime/program.h"

namespace clock_app {

const rt::ProgramImage& clockProgram();

}  // namespace clock_app
