// The runtime's state for one run of a program, and the operations behind the public API.
// Start reading at applicationMain (runtime_core.cpp), which also holds event dispatch
// (raiseEvent); windows and their units live in loaded_window.*, properties in properties.cpp,
// clones and moves in unit_commands.cpp.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "runtime/form.h"
#include "runtime/program.h"
#include "runtime/system_library.h"
#include "runtime/unit_library.h"

namespace rt {

class LoadedWindow;
struct UnitRecord;

class Runtime final : public LibraryHost {
public:
    Runtime(const ProgramImage& program, platform::Platform& platform, std::span<UnitLibrary* const> libraries,
            RuntimeOptions options);
    ~Runtime() override;

    static Runtime& current();

    // --- LibraryHost
    void raiseEvent(std::int32_t window, std::int32_t unit, std::int32_t event, std::int32_t arg1,
                    std::int32_t arg2) override;
    platform::Platform& platform() override { return platform_; }
    void closeWindow(std::int32_t window) override { destroyWindow(window); }

    // --- Start and end
    void initialize();
    void registerExitRoutine(void (*routine)());
    void loadStartWindow(std::int32_t windowId);
    void runMessageLoop();
    [[noreturn]] void endProgram(std::int32_t exitCode);
    [[noreturn]] void fatal(std::optional<std::int32_t> number, const std::string& text);
    bool dispatchStopped() const { return busy_ > 0 || ending_ || fatalRaised_; }

    // --- Memory
    void* allocate(std::int32_t byteCount);
    void release(void* block);
    std::size_t liveBlocks() const { return blocks_.size(); }

    // --- Windows and units
    LoadedWindow* findWindow(std::int32_t id) const;
    bool wasLoaded(std::int32_t id) const { return everLoaded_.count(id) != 0; }
    void destroyWindow(std::int32_t id);
    UnitLibrary* libraryFor(UnitType type) const;
    struct FoundUnit {
        LoadedWindow* window;
        UnitRecord* unit;
    };
    // A unit of a loaded window, of this type; anything else is the fatal "no such unit".
    FoundUnit existingUnit(ControlRef ref, UnitType type);

    // --- Window handles: each names (window, unit) for as long as the run lasts
    std::int32_t handleOf(ControlRef unit);
    // The screen rectangle of what the handle names, if that is alive now.
    std::optional<platform::Rect> screenRectOfHandle(std::int32_t handle) const;
    std::size_t handleCount() const { return handleTargets_.size(); }

    // --- The program's system functions
    const SystemFunction& boundDllCommand(std::int32_t number);
    std::size_t dllLookups() const { return dllLookups_; }
    int declaredArgumentCount(std::int32_t number) const {
        return program_.dllCommands[static_cast<std::size_t>(number)].argumentCount;
    }
    std::int32_t newUnitId() { return nextUnitId_++; }

    // Platform callbacks enter the runtime through this guard, so that a window destroyed by
    // a handler is freed only once its own callback has returned.
    class Entry {
    public:
        explicit Entry(Runtime& runtime) : runtime_(runtime) { ++runtime_.entryDepth_; }
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    private:
        Runtime& runtime_;
    };

private:
    void runEndRoutine();
    const RoutineEntry* resolve(const std::string& name) const;
    void resolveBindings(const UnitTemplate& unit);
    void freeGraveyard();

    const ProgramImage& program_;
    platform::Platform& platform_;
    std::vector<UnitLibrary*> libraries_;
    RuntimeOptions options_;

    FormData form_;
    std::map<std::int32_t, std::map<std::int32_t, const RoutineEntry*>> bindings_;  // unit id -> event -> routine
    std::vector<void (*)()> exitRoutines_;
    std::map<std::int32_t, std::unique_ptr<LoadedWindow>> windows_;
    std::vector<std::unique_ptr<LoadedWindow>> graveyard_;
    std::set<std::int32_t> everLoaded_;
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> handles_;  // (window, unit) -> handle
    std::map<std::int32_t, ControlRef> handleTargets_;
    std::int32_t nextHandle_ = 0x00010010;
    std::map<std::int32_t, const SystemFunction*> dllBindings_;
    std::size_t dllLookups_ = 0;
    std::map<void*, std::size_t> blocks_;
    std::size_t heapInUse_ = 0;
    std::int32_t nextUnitId_ = 0x20000001;  // clones; the form's own identifiers lie below
    int busy_ = 0;
    int entryDepth_ = 0;
    bool initialized_ = false;
    bool loopStarted_ = false;
    bool ending_ = false;
    bool fatalRaised_ = false;
    bool librariesStarted_ = false;

    friend class LoadedWindow;
};

}  // namespace rt
