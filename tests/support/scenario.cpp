/*
 * Runs a program image on the headless platform with the skin kit wrapped in a RecordingLibrary,
 * so tests can read the log of writes afterwards. The scenario owns the library while kit keeps a
 * plain pointer to it; run installs the test body as the loop body and turns the platform's exit
 * and end exceptions into an optional exit code.
 */
#include "tests/support/scenario.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "clock/built_in_data.h"
#include "clock/clock_program.h"
#include "skinkit/skinkit.h"

namespace testing_support {

Scenario::Scenario() {
    auto recording = std::make_unique<RecordingLibrary>(skinkit::createSkinKit());
    kit = recording.get();
    library_ = std::move(recording);
}

Scenario::~Scenario() = default;

std::optional<int> Scenario::run(std::function<void()> body) { return run(clock_app::clockProgram(), std::move(body)); }

std::optional<int> Scenario::run(const rt::ProgramImage& program, std::function<void()> body) {
    // A body given is a body expected to run: a program that ends before its loop fails the test.
    bool bodyRan = !body;
    // bodyRan starts true when there is no body, so only a body that never got its turn is
    // reported.
    platform.setLoopBody([&bodyRan, body = std::move(body)] {
        bodyRan = true;
        if (body) body();
    });
    rt::UnitLibrary* libraries[] = {library_.get()};
    std::optional<int> exitCode;
    try {
        // The headless platform leaves this call by throwing: ProcessExit carries an exit code,
        // ScenarioEnd carries none.
        rt::applicationMain(program, platform, libraries, options);
    } catch (const platform::headless::ProcessExit& exit) {
        exitCode = exit.code;
    } catch (const platform::headless::ScenarioEnd&) {
    }
    if (!bodyRan) {
        ADD_FAILURE() << "the program ended before its message loop"
                      << (platform.errorBoxes().empty() ? "" : ": " + platform.errorBoxes().back().text);
    }
    return exitCode;
}

// at(0) throws when no window is open.
platform::headless::HeadlessWindow& Scenario::window() { return *platform.windows().at(0); }

ClockWithRoutines::ClockWithRoutines(std::vector<rt::Routine> replacements) {
    const rt::ProgramImage& clock = clock_app::clockProgram();
    for (const auto& routine : clock.routines) {
        auto replaced = std::find_if(replacements.begin(), replacements.end(),
                                     [&](const rt::Routine& r) { return r.name == routine.name; });
        // The clock's order and names are kept; a replacement whose name the clock lacks is not
        // used.
        routines_.push_back(replaced == replacements.end() ? routine : *replaced);
    }
    image_ = clock;
    image_.routines = routines_;
}

rt::ProgramImage withForm(const rt::ProgramImage& program, std::string_view form) {
    rt::ProgramImage image = program;
    // The image views the form's characters, so the string must outlive the image.
    image.form = std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(form.data()), form.size());
    return image;
}

std::string pictureName(const rt::Bytes& bytes) {
    if (bytes.empty()) return "";
    for (const auto& entry : clock_app::builtInDataTable()) {
        if (std::equal(bytes.begin(), bytes.end(), entry.bytes.begin(), entry.bytes.end())) return std::string(entry.name);
    }
    return "?";
}

std::vector<std::string> Scenario::picturesWrittenTo(std::int32_t unit) const {
    std::vector<std::string> names;
    for (const auto& write : kit->writes) {
        // Only writes of property 12 whose value holds bytes are named; others are skipped.
        if (write.unit != unit || write.property != 12) continue;
        if (const auto* bytes = std::get_if<rt::Bytes>(&write.value)) names.push_back(pictureName(*bytes));
    }
    return names;
}

}  // namespace testing_support
