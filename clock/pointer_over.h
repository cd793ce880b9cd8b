// Is the pointer over a unit? A purely geometric test of the cursor against the rectangle of
// the unit's window on the screen: visibility, opacity and what covers the point play no part.
#pragma once

#include <cstdint>

#include "runtime/runtime.h"

namespace clock_app {

// Left, top, right, bottom in screen pixels; right and bottom one past the window.
struct RectRecord {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

// The window's outer rectangle, in a new record from allocateMemory that the caller frees.
RectRecord* windowRectOf(std::int32_t windowHandle);
// 1 when the cursor lies within the rectangle, its right and bottom edges included.
std::int32_t isCursorInRect(const RectRecord& rect);
// The handle, the rectangle, the comparison, and the rectangle freed before its answer is used.
bool isPointerOverUnit(rt::ControlRef unit, rt::UnitType type);

}  // namespace clock_app
