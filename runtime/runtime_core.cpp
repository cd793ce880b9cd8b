/*
 * Keeps the state of one program run and the operations behind it. The constructor makes the
 * instance the one current() returns. initialize then starts the libraries, parses the form and
 * maps each unit's events to routines found by name. loadStartWindow creates a window and raises
 * its first events through raiseEvent, which looks handlers up in that map. Windows destroyed
 * while any Entry guard is open wait in a graveyard until the last guard closes. endProgram and
 * fatal run the exit routines, end the libraries and close every window before the process exits,
 * and blocks from allocate are tracked so release and the destructor can free them.
 */
#include "runtime/runtime_core.h"

#include <algorithm>
#include <cfenv>
#include <cstdio>
#include <cstdlib>

#include "runtime/error_texts.h"
#include "runtime/loaded_window.h"

namespace rt {
namespace {

Runtime* currentRuntime = nullptr;

}  // namespace

Runtime::Runtime(const ProgramImage& program, platform::Platform& platform, std::span<UnitLibrary* const> libraries,
                 RuntimeOptions options)
    : program_(program), platform_(platform), libraries_(libraries.begin(), libraries.end()), options_(options) {
    // A later Runtime replaces the current one; the destructor clears the pointer only if it still
    // names this instance.
    currentRuntime = this;
}

Runtime::~Runtime() {
    // As when a process ends: windows go, libraries are let go, the heap is returned.
    for (auto& [id, window] : windows_) window->shutDown();
    windows_.clear();
    graveyard_.clear();
    // programEnds runs here only if initialize started the libraries and runEndRoutine has not
    // already ended them.
    if (librariesStarted_) {
        for (auto* library : libraries_) library->programEnds();
    }
    // Blocks still held from allocate are freed here, so memory the program never released does
    // not outlive the run.
    for (auto& [block, size] : blocks_) std::free(block);
    if (currentRuntime == this) currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    // Free functions reach the runtime only through this; a call outside a Runtime's lifetime
    // aborts instead of using a null pointer.
    if (!currentRuntime) {
        std::fputs("runtime used before it was started\n", stderr);
        std::abort();
    }
    return *currentRuntime;
}

Runtime::Entry::~Entry() {
    // Only the outermost guard frees the graveyard: with nested callbacks at depth 2, the inner
    // guard's exit leaves depth 1, so windows destroyed in either callback stay alive until the
    // outer one returns.
    if (--runtime_.entryDepth_ == 0) runtime_.freeGraveyard();
}

void Runtime::freeGraveyard() { graveyard_.clear(); }

const RoutineEntry* Runtime::resolve(const std::string& name) const {
    // A linear search by exact name; the first routine with that name wins.
    for (const auto& routine : program_.routines) {
        if (routine.name == name) return &routine.entry;
    }
    return nullptr;
}

void Runtime::resolveBindings(const UnitTemplate& unit) {
    for (const auto& [event, name] : unit.bindings) {
        const RoutineEntry* entry = resolve(name);
        // A binding that names a routine the program lacks ends the run; fatal does not return.
        if (!entry) fatal(std::nullopt, kTemplatesUnreadable);
        // A later binding for the same unit and event replaces an earlier one.
        bindings_[unit.id][event] = entry;
    }
}

void Runtime::initialize() {
    // Repeated calls do nothing, so libraries start and bindings resolve only once.
    if (initialized_) return;
    initialized_ = true;
    platform_.changeDirectory(platform_.programDirectory());
    for (auto* library : libraries_) library->programStarts(*this);
    // Set before the form is parsed; the destructor reads it to decide whether the libraries still
    // need programEnds.
    librariesStarted_ = true;
    auto form = parseForm(program_.form, program_.data);
    if (!form) fatal(std::nullopt, kTemplatesUnreadable);
    form_ = std::move(*form);
    // The window's own unit and each of its units get bindings, keyed by unit id.
    for (const auto& window : form_.windows) {
        resolveBindings(window.self);
        for (const auto& unit : window.units) resolveBindings(unit);
    }
}

void Runtime::registerExitRoutine(void (*routine)()) {
    // Registering the same routine twice keeps one entry, so it runs once at the end.
    if (std::find(exitRoutines_.begin(), exitRoutines_.end(), routine) == exitRoutines_.end()) {
        exitRoutines_.push_back(routine);
    }
}

UnitLibrary* Runtime::libraryFor(UnitType type) const {
    for (auto* library : libraries_) {
        // The first library that claims the type wins; null when none does.
        if (library->ownsType(type)) return library;
    }
    return nullptr;
}

LoadedWindow* Runtime::findWindow(std::int32_t id) const {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : it->second.get();
}

void Runtime::loadStartWindow(std::int32_t windowId) {
    const WindowTemplate* templ = nullptr;
    // There is no early break: if ids repeat, the last matching template is used.
    for (const auto& window : form_.windows) {
        if (window.id == windowId) templ = &window;
    }
    // An unknown id or a window that is already loaded is fatal.
    if (!templ || findWindow(windowId)) fatal(std::nullopt, kStartWindowFailed);

    // While busy_ is above zero, dispatchStopped is true, so events raised while the window and
    // its units are built reach no handler.
    ++busy_;
    auto window = std::make_unique<LoadedWindow>(*this, *templ);
    LoadedWindow& loaded = *window;
    windows_[windowId] = std::move(window);
    everLoaded_.insert(windowId);
    --busy_;

    // Read before any handler runs.
    const std::int32_t self = loaded.selfId();
    // A handler that closes the window frees it only once these events are through.
    Entry entry(*this);
    raiseEvent(windowId, self, kEventCreated, 0, 0);
    // Each later event and the show step check again, because a handler may have closed the
    // window. It then sits in the graveyard, not freed, but findWindow no longer returns it.
    if (findWindow(windowId)) raiseEvent(windowId, self, kEventMoved, 0, 0);
    if (findWindow(windowId)) raiseEvent(windowId, self, kEventSizeChanged, 0, 0);
    if (LoadedWindow* shown = findWindow(windowId)) {
        for (auto* library : libraries_) library->windowShowing(windowId);
        shown->native().show();
    }
}

void Runtime::runMessageLoop() {
    loopStarted_ = true;
    // With no window loaded, destroyWindow would never quit the loop, so it is not entered.
    if (windows_.empty()) return;
    platform_.runLoop();
}

void Runtime::destroyWindow(std::int32_t id) {
    auto it = windows_.find(id);
    if (it == windows_.end()) return;
    // Taken out of windows_ before shutDown, so events raised during shutdown find no window and
    // are dropped.
    std::unique_ptr<LoadedWindow> window = std::move(it->second);
    windows_.erase(it);
    window->shutDown();
    // Inside a callback the object may still be in use on the stack, so it waits in the graveyard
    // until the outermost Entry closes.
    if (entryDepth_ > 0) {
        graveyard_.push_back(std::move(window));
    } else {
        window.reset();
    }
    // Closing the last window ends the loop, but only once runMessageLoop has started it.
    if (loopStarted_ && windows_.empty()) platform_.quitLoop();
}

void Runtime::runEndRoutine() {
    // Set first, so that dispatchStopped refuses every event raised by exit routines, libraries or
    // closing windows.
    ending_ = true;
    // A copy, so a routine that registers another routine during the run does not disturb the
    // iteration.
    const auto routines = exitRoutines_;
    for (auto* routine : routines) routine();
    for (auto* library : libraries_) library->programEnds();
    librariesStarted_ = false;
    while (!windows_.empty()) destroyWindow(windows_.begin()->first);
}

void Runtime::endProgram(std::int32_t exitCode) {
    // A second call, or one made after ending has begun, goes straight to exit.
    if (!ending_) runEndRoutine();
    platform_.exitProcess(exitCode);
    std::abort();  // a platform's exit does not come back
}

void Runtime::fatal(std::optional<std::int32_t> number, const std::string& text) {
    if (fatalRaised_) platform_.exitProcess(-1);  // an error while reporting one
    fatalRaised_ = true;
    platform_.showErrorBox(kErrorCaption, errorBoxText(number, text));
    // On a fatal error the exit routines are dropped; only the libraries' programEnds and window
    // teardown run.
    exitRoutines_.clear();
    if (!ending_) runEndRoutine();
    platform_.exitProcess(-1);
    std::abort();
}

void* Runtime::allocate(std::int32_t byteCount) {
    // A negative count becomes size 0 for the limit check, but it is refused on the next line.
    const auto size = static_cast<std::size_t>(std::max(byteCount, 0));
    const bool overLimit = options_.heapLimit && heapInUse_ + size > *options_.heapLimit;
    // A zero-byte request still gets a distinct one-byte block, counted as 0 against the limit.
    // Example: with a limit of 100 and 90 in use, 20 is refused and 10 is granted.
    void* block = (byteCount < 0 || overLimit) ? nullptr : std::malloc(std::max<std::size_t>(size, 1));
    // Any refusal, whether negative, over the limit or a failed malloc, is fatal, so allocate
    // never returns null.
    if (!block) fatal(std::nullopt, formatAllocationFailure(byteCount));
    blocks_[block] = size;
    heapInUse_ += size;
    return block;
}

void Runtime::release(void* block) {
    if (!block) return;
    auto it = blocks_.find(block);
    if (it == blocks_.end()) return;  // not ours: leave it alone rather than corrupt the heap
    heapInUse_ -= it->second;
    blocks_.erase(it);
    std::free(block);
}

void Runtime::raiseEvent(std::int32_t window, std::int32_t unit, std::int32_t event, std::int32_t arg1,
                         std::int32_t arg2) {
    // Events are dropped while a window is being built, during the end routine and after a fatal
    // error.
    if (dispatchStopped()) return;
    LoadedWindow* loaded = findWindow(window);
    if (!loaded) return;
    const UnitRecord* target = loaded->unit(unit);
    // A clone's events go to the unit it was made from, while that unit is still of its type.
    while (target && target->cloneSource != 0) {
        const UnitRecord* source = loaded->unit(target->cloneSource);
        if (!source || source->type != target->type) break;
        target = source;
    }
    if (!target) return;
    auto units = bindings_.find(target->id);
    if (units == bindings_.end()) return;
    auto binding = units->second.find(event);
    if (binding == units->second.end()) return;
    // The bound routine takes zero, one or two integers; arg1 and arg2 are passed only as far as
    // its type accepts.
    std::visit(
        [&](auto* routine) {
            using Signature = std::remove_pointer_t<decltype(routine)>;
            if constexpr (std::is_same_v<Signature, void()>) {
                routine();
            } else if constexpr (std::is_same_v<Signature, void(std::int32_t)>) {
                routine(arg1);
            } else {
                routine(arg1, arg2);
            }
        },
        *binding->second);
}

void applicationMain(const ProgramImage& program, platform::Platform& platform, std::span<UnitLibrary* const> libraries,
                     RuntimeOptions options) {
    Runtime runtime(program, platform, libraries, options);
    // The program's state is reset before start runs, if the image supplies a routine for that.
    if (program.resetProgramState) program.resetProgramState();
    const std::int32_t result = program.start();
    // A start routine that returns asks for no loop of the runtime's own: the program ends.
    runtime.endProgram(result);
}

}  // namespace rt
