/*
 * Measures a setter call through serialisation and logging to a real file, in a temporary data
 * folder that it opens as the device's own.
 */
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

#include <benchmark/benchmark.h>

namespace Testing {
namespace {

struct Entry {
    std::string Id = "BoosterShuffle";
    int Amount = 1250;
    double Time = 1767607200.25;

    RECORD(Id, Amount, Time)
};

// 17 can't become an Entry, so the braces choose the size constructor: seventeen default entries
// of about 58 characters each, 986 in all, make up nearly the whole kilobyte.
class KilobyteModel : public Kestrel::BaseSaveModel<KilobyteModel> {
public:
    SAVED_PROPERTY(int, Counter)
    std::vector<Entry> Entries{17};

    RECORD(As("Counter", m_Counter), Entries)
};

/// From the setter to the committed transaction in a real file. The budget is 200 microseconds.
void SaveAModelOfOneKilobyte(benchmark::State& state)
{
    const Files::TemporaryFolder folder;
    SystemClock clock;
    const Runtime runtime(clock);
    OpenDevice({.DataDir = folder.Path()});
    const auto console = EngineLog::SetConsole([](const LogEvent& line) { benchmark::DoNotOptimize(line.ToString()); });

    const auto model = KilobyteModel::LoadModel();
    // Counting up gives each save a real difference to report; an equal value would skip that
    // part.
    for (auto _ : state)
        model->SetCounter(model->Counter() + 1);

    state.counters["bytes"] = static_cast<double>(model->ToString().size());
    EngineLog::SetConsole(console);
}
BENCHMARK(SaveAModelOfOneKilobyte)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
} // namespace Testing
