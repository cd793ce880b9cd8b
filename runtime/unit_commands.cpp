// Cloning and moving units.
#include "runtime/error_texts.h"
#include "runtime/loaded_window.h"
#include "runtime/runtime.h"
#include "runtime/runtime_core.h"

namespace rt {

// Returns only on success: a window that is not loaded, or a unit that is missing or of another
// type, is fatal.
Runtime::FoundUnit Runtime::existingUnit(ControlRef ref, UnitType type) {
    LoadedWindow* window = findWindow(ref.window);
    UnitRecord* unit = window ? window->unit(ref.unit) : nullptr;
    if (!unit || unit->type != type) fatal(std::nullopt, kNoSuchUnit);
    return {window, unit};
}

bool cloneControl(ControlRef source, UnitType type, ControlRef& target) {
    Runtime& runtime = Runtime::current();
    LoadedWindow* window = runtime.findWindow(source.window);
    UnitRecord* original = window ? window->unit(source.unit) : nullptr;
    // Unlike existingUnit, a bad source returns false instead of ending the run, and windows
    // themselves cannot be cloned.
    if (!original || original->type != type || type == UnitType::Window) return false;

    UnitRecord clone = *original;
    // Ids come from the runtime's counter above the form's own ids, skipping any that this window
    // already holds.
    do {
        clone.id = runtime.newUnitId();
    } while (window->unit(clone.id));
    // Through this link the clone's events run the original's handlers; see raiseEvent.
    clone.cloneSource = original->id;
    // Copied timer state is cleared, so the clone starts without a running timer.
    clone.timer.reset();
    clone.period = 0;
    // A type with no library is cloned by the runtime alone; if a library refuses, nothing is
    // added.
    if (UnitLibrary* library = runtime.libraryFor(type)) {
        if (!library->cloneUnit(source.window, original->id, clone.id, clone.rect)) return false;
    }
    window->addUnit(clone);
    target = ControlRef{source.window, clone.id};
    return true;
}

void moveControl(ControlRef ref, UnitType type, std::optional<std::int32_t> left, std::optional<std::int32_t> top,
                 std::optional<std::int32_t> width, std::optional<std::int32_t> height) {
    Runtime::FoundUnit found = Runtime::current().existingUnit(ref, type);
    platform::Rect r = found.window->rectOf(*found.unit);
    if (left) r.left = *left;
    if (top) r.top = *top;
    // A width or height of -1, like an absent value, keeps the current size; left and top take any
    // value given.
    if (width && *width != -1) r.width = *width;
    if (height && *height != -1) r.height = *height;
    found.window->setRect(*found.unit, r);
}

}  // namespace rt
