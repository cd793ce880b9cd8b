#include "clock/system_functions.h"

#include <array>

namespace clock_app {

std::span<const rt::DllCommand> systemFunctionDeclarations() {
    static constexpr std::array<rt::DllCommand, 1> kDeclarations = {{
        {"user32.dll", "GetWindowInfo", 2},  // (window handle, window-info record) -> 32-bit result
    }};
    return kDeclarations;
}

}  // namespace clock_app
