/*
 * Serves system functions from a fixed table keyed by library and function name, comparing library
 * names without regard to case. The one entry, GetWindowInfo, answers from the runtime's handle
 * map. It fills both rectangles of the record with the screen rectangle the handle names, turning
 * width and height into right and bottom.
 */
#include "runtime/system_library.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "runtime/runtime_core.h"

namespace rt {
namespace {

// Fills the record with the rectangle of the window or unit the handle names; 0, the record
// untouched, when it names nothing alive.
std::int32_t getWindowInfo(std::int32_t windowHandle, WindowInfo* info) {
    const auto rect = Runtime::current().screenRectOfHandle(windowHandle);
    if (!rect || !info) return 0;
    // Example: left 10 and width 100 give right 110, one past the last column.
    const SystemRect r{rect->left, rect->top, rect->left + rect->width, rect->top + rect->height};
    info->window = r;
    info->client = r;
    return 1;
}

struct Entry {
    std::string_view library;
    std::string_view function;
    SystemFunction found;
};

const std::array<Entry, 1> kTable = {{
    {"user32.dll", "GetWindowInfo",
     {reinterpret_cast<void (*)()>(&getWindowInfo), typeid(GetWindowInfoFunction)}},
}};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // The unsigned char cast keeps tolower defined for bytes above 127; names of different
        // lengths compare unequal.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

const SystemFunction* findSystemFunction(std::string_view library, std::string_view function) {
    for (const auto& entry : kTable) {
        if (sameIgnoringCase(entry.library, library) && entry.function == function) return &entry.found;
    }
    return nullptr;
}

}  // namespace rt
