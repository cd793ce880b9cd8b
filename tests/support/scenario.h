// Runs a program (the clock by default) on the headless platform with the real runtime and
// kit. The scenario body runs in place of the message loop: it drives time and the pointer
// and reads unit properties; the run ends when the process would end, or with the body.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "runtime/program.h"
#include "tests/support/recording_library.h"

namespace testing_support {

class Scenario {
public:
    Scenario();
    ~Scenario();

    platform::headless::HeadlessPlatform platform;
    RecordingLibrary* kit = nullptr;  // owned by the scenario
    rt::RuntimeOptions options;

    // The exit code, or nothing when the body returned with the program still running.
    std::optional<int> run(std::function<void()> body = {});
    std::optional<int> run(const rt::ProgramImage& program, std::function<void()> body = {});

    // The one window the program has open.
    platform::headless::HeadlessWindow& window();
    // Pictures written to a unit since the log was last cleared, as names of built-in data
    // ("small_7", "colon", "" for the empty picture, "?" for bytes that are not built in).
    std::vector<std::string> picturesWrittenTo(std::int32_t unit) const;

private:
    std::unique_ptr<rt::UnitLibrary> library_;
};

// The clock with some of its routines replaced by a test's own, bound under the same names.
class ClockWithRoutines {
public:
    explicit ClockWithRoutines(std::vector<rt::Routine> replacements);
    const rt::ProgramImage& image() const { return image_; }

private:
    std::vector<rt::Routine> routines_;
    rt::ProgramImage image_;
};

// The same program with another form.
rt::ProgramImage withForm(const rt::ProgramImage& program, std::string_view form);

// The name under which the program stores these picture bytes, "" for none, "?" if unknown.
std::string pictureName(const rt::Bytes& bytes);

}  // namespace testing_support
