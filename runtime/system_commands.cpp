// Window handles, the cursor, and the program's declared system functions.
#include "runtime/error_texts.h"
#include "runtime/loaded_window.h"
#include "runtime/runtime.h"
#include "runtime/runtime_core.h"

namespace rt {

// The same (window, unit) pair always gets the same handle, even after its window closes and loads
// again, and no handle is ever reused. Example: the first three units asked for get 0x00010010,
// 0x00010014 and 0x00010018.
std::int32_t Runtime::handleOf(ControlRef unit) {
    const auto key = std::make_pair(unit.window, unit.unit);
    auto it = handles_.find(key);
    if (it != handles_.end()) return it->second;
    const std::int32_t handle = nextHandle_;
    nextHandle_ += 4;  // handles look like the system's: small multiples of four
    handles_[key] = handle;
    handleTargets_[handle] = unit;
    return handle;
}

std::optional<platform::Rect> Runtime::screenRectOfHandle(std::int32_t handle) const {
    auto it = handleTargets_.find(handle);
    if (it == handleTargets_.end()) return std::nullopt;
    // A handle outlives what it names, so whether it is alive is decided now: a closed window or a
    // missing unit yields nothing.
    LoadedWindow* window = findWindow(it->second.window);
    UnitRecord* unit = window ? window->unit(it->second.unit) : nullptr;
    if (!unit) return std::nullopt;
    const platform::Rect screen = window->native().rect();
    // The window's own unit gets the native window's rectangle. Other units' rectangles are in
    // client coordinates and are shifted by the window's origin.
    if (unit->id == window->selfId()) return screen;
    platform::Rect r = window->rectOf(*unit);
    r.left += screen.left;
    r.top += screen.top;
    return r;
}

const SystemFunction& Runtime::boundDllCommand(std::int32_t number) {
    // Bindings are cached by number, so dllLookups_ counts only first lookups.
    auto bound = dllBindings_.find(number);
    if (bound != dllBindings_.end()) return *bound->second;
    const auto& commands = program_.dllCommands;
    // An out-of-range number is fatal and is reported with empty library and function names.
    if (number < 0 || static_cast<std::size_t>(number) >= commands.size()) fatal(std::nullopt, formatDllNotFound("", ""));
    const DllCommand& command = commands[static_cast<std::size_t>(number)];
    ++dllLookups_;
    const SystemFunction* found = findSystemFunction(command.library, command.function);
    if (!found) fatal(std::nullopt, formatDllNotFound(command.library, command.function));
    dllBindings_[number] = found;
    return *found;
}

std::int32_t windowHandle(ControlRef ref, UnitType type) {
    Runtime& runtime = Runtime::current();
    // Called only for its check: a missing unit or a wrong type ends the run before a handle is
    // made.
    runtime.existingUnit(ref, type);
    return runtime.handleOf(ref);
}

std::int32_t cursorX() { return Runtime::current().platform().cursorPosition().x; }
std::int32_t cursorY() { return Runtime::current().platform().cursorPosition().y; }

void (*dllCommandAddress(std::int32_t number, const std::type_info& signature, int argumentCount))() {
    Runtime& runtime = Runtime::current();
    const SystemFunction& function = runtime.boundDllCommand(number);
    // A call of another shape than the function's would leave the stack unbalanced where
    // arguments are passed on it; here it is refused before the call.
    const int declared = runtime.declaredArgumentCount(number);
    // Both the function pointer's type and the declared argument count must match the caller's;
    // otherwise the run ends with numbered error 6.
    if (function.signature != signature || declared != argumentCount) runtime.fatal(6, numberedErrorText(6));
    return function.address;
}

}  // namespace rt
