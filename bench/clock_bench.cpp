// What the running clock costs per second of ticking, per digit written, and over a whole
// simulated day, on the headless platform with the real runtime and kit.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "clock/digit_images.h"
#include "clock/time_update.h"
#include "tests/support/scenario.h"

namespace {

using testing_support::Scenario;

// One second of the running clock: the digit update, two blinks and the redraws they cause.
void BM_OneSecondOfTicking(benchmark::State& state) {
    Scenario scenario;
    scenario.run([&] {
        for (auto _ : state) {
            scenario.platform.advance(1000);
            scenario.kit->writes.clear();
        }
    });
}
BENCHMARK(BM_OneSecondOfTicking);

// One large digit written into a slot (copy, decode) and the redraw of the whole frame.
void BM_WriteLargeDigitAndRedraw(benchmark::State& state) {
    Scenario scenario;
    scenario.run([&] {
        std::uint8_t digit = 0;
        for (auto _ : state) {
            clock_app::setDigitImage(digit, 5, 0);
            scenario.platform.advance(20);
            digit = static_cast<std::uint8_t>((digit + 1) % 10);
            scenario.kit->writes.clear();
        }
    });
}
BENCHMARK(BM_WriteLargeDigitAndRedraw);

// A whole day: 86,400 updates and 172,800 blinks; reports how much the heap grew.
void BM_SimulatedDay(benchmark::State& state) {
    for (auto _ : state) {
        Scenario scenario;
        scenario.run([&] {
            scenario.platform.advance(60 * 1000);
            scenario.kit->writes.clear();
            const auto heapBefore = static_cast<double>(mallinfo2().uordblks);
            for (int second = 60; second < 86400; ++second) {
                scenario.platform.advance(1000);
                scenario.kit->writes.clear();
            }
            state.counters["heap_growth_bytes"] = static_cast<double>(mallinfo2().uordblks) - heapBefore;
        });
    }
}
BENCHMARK(BM_SimulatedDay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
