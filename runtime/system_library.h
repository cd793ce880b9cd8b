// The system functions a program may bind by library and function name. There are no system
// libraries of that kind here, so the runtime serves the few it knows from a table of its own.
#pragma once

#include <cstdint>
#include <string_view>
#include <typeinfo>

namespace rt {

// A rectangle as the system gives a window's: right and bottom lie one past the last column
// and row.
struct SystemRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// What GetWindowInfo fills. The caller zeroes it and sets `size`.
struct WindowInfo {
    std::uint32_t size = 0;
    SystemRect window;  // outer rectangle, screen coordinates
    SystemRect client;  // client area, screen coordinates (the same: windows have no frame)
};

using GetWindowInfoFunction = std::int32_t (*)(std::int32_t windowHandle, WindowInfo* info);

struct SystemFunction {
    void (*address)();                // to be called only through `signature`
    const std::type_info& signature;  // the function pointer's real type
};

// Null when the library or the function is not there. Library names ignore case, as the
// system's file names do; function names do not.
const SystemFunction* findSystemFunction(std::string_view library, std::string_view function);

}  // namespace rt
