#include "clock/pointer_over.h"

#include "clock/system_functions.h"
#include "runtime/system_library.h"

namespace clock_app {

RectRecord* windowRectOf(std::int32_t windowHandle) {
    rt::WindowInfo info{};
    info.size = sizeof(info);
    // A failed call leaves the zeroed record: the rectangle (0, 0, 0, 0).
    rt::callDllCommand<std::int32_t>(kGetWindowInfoCommand, windowHandle, &info);
    auto* rect = static_cast<RectRecord*>(rt::allocateMemory(sizeof(RectRecord)));
    *rect = {info.window.left, info.window.top, info.window.right, info.window.bottom};
    return rect;
}

std::int32_t isCursorInRect(const RectRecord& rect) {
    // Each comparison reads the cursor anew: the pointer may move between them.
    if (rt::cursorX() < rect.left) return 0;
    if (rt::cursorX() > rect.right) return 0;
    if (rt::cursorY() < rect.top) return 0;
    if (rt::cursorY() > rect.bottom) return 0;
    return 1;
}

bool isPointerOverUnit(rt::ControlRef unit, rt::UnitType type) {
    const std::int32_t handle = rt::windowHandle(unit, type);
    RectRecord* rect = windowRectOf(handle);
    const std::int32_t inside = isCursorInRect(*rect);
    rt::freeMemory(rect);
    return inside != 0;
}

}  // namespace clock_app
