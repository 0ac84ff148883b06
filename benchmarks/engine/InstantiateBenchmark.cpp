// What a template costs to instantiate: a tree of 100 objects with components and references inside it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/Runtime.h"
#include "engine/assets/Fields.h"

using namespace Engine;

namespace {

// A component with a number, a reference and a list, so that instantiating the tree has plain
// values, links and arrays to fill in.
class BenchPart : public Component {
public:
    float speed = 1;
    Ref<Object> link;
    std::vector<float> values;
    // Each field is optional because the template leaves some out: the root gives only speed, a
    // group gives no speed and a part gives no values.
    void Describe(Fields& f) override {
        f.Optional(FIELD(speed));
        f.Optional(FIELD(link));
        f.Optional(FIELD(values));
    }
};
REGISTER_COMPONENT(BenchPart, "Bench.BenchPart");

// Ten groups of nine parts, each part linked to its group: 100 objects with the root.
std::string WriteTemplate() {
    auto dir = std::filesystem::temp_directory_path() / "kiro-bench-assets";
    std::filesystem::create_directories(dir / "templates");
    std::ofstream out(dir / "templates" / "hundred.yaml");
    out << "name: Hundred\nBenchPart: {speed: 2}\nchildren:\n";
    // Nine groups, each one object with ten parts below it, make 99 objects, and the root makes
    // 100.
    for (int g = 0; g < 9; ++g) {
        out << "  - name: G" << g << "\n    BenchPart: {link: ., values: [1, 2, 3]}\n    children:\n";
        for (int p = 0; p < 10; ++p)
            out << "      - {name: P" << p << ", position: [" << p
                << ", 0], BenchPart: {link: .., speed: 3}}\n";
    }
    return dir.string();
}

void InstantiateHundredObjects(benchmark::State& state) {
    RuntimeOptions options;
    options.assetRoot = WriteTemplate();
    Runtime runtime(options);
    // Loading comes before the loop, so reading the file is not measured.
    runtime.GetAssets().LoadTemplateNow("hundred");
    for (auto _ : state) {
        auto instance = runtime.GetAssets().InstantiateNow("hundred");
        benchmark::DoNotOptimize(instance.Get());
        // Release and the frame after it run with the clock stopped, which leaves InstantiateNow
        // as the measured work.
        state.PauseTiming();
        runtime.GetAssets().ReleaseInstance(*instance);
        runtime.FrameWithoutDrawing(1.0f / 60);
        state.ResumeTiming();
    }
    // A fixed number: change it together with the loops in WriteTemplate.
    state.counters["objects"] = 100;
}
BENCHMARK(InstantiateHundredObjects)->Unit(benchmark::kMillisecond);

}  // namespace
