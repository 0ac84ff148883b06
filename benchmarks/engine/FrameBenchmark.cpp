// What a frame costs without drawing: a run-like scene of 1,000 objects (150 of them triggers that
// scroll past a rider on scrolling ground, 200 routines waiting) and the same scene ten times over.
// Budget: 0.15 ms a frame, and at most twelve times that for ten times the objects.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Routine.h"

using namespace Engine;

namespace {

/// Moves its object left every frame and back to the right end once it has scrolled past the left.
class BenchScroll : public Component {
public:
    float speed = 12;  // units per second
    float width = 100;
    void OnUpdate() override {
        glm::vec3 p = transform().LocalPosition();
        p.x -= speed * Time::Delta();
        if (p.x < -width * 0.5f) p.x += width;
        transform().SetLocalPosition(p);
    }
};
REGISTER_COMPONENT(BenchScroll, "Bench.BenchScroll");

/// A routine waiting for a long time, as a spawner or a timer would.
class BenchWaiter : public Component {
public:
    void OnStart() override { StartRoutine(Sleep(1e6f)); }
    Routine Sleep(float seconds) { co_await Wait{seconds}; }
};
REGISTER_COMPONENT(BenchWaiter, "Bench.BenchWaiter");

/// `scale` copies of a lane: a rider over scrolling ground, 150 coins, 30 props, 200 waiters, filler.
void BuildScene(int scale) {
    for (int lane = 0; lane < scale; ++lane) {
        float y = static_cast<float>(lane) * 20;
        int made = 0;
        auto lane0 = Object::Create("Lane");
        lane0->SetPosition({0, y, 0});
        ++made;
        auto ground = Object::Create("Ground", lane0);
        ground->AddComponent<BenchScroll>();
        ++made;
        for (int i = 0; i < 10; ++i, ++made) {
            auto segment = Object::Create("Segment", ground);
            segment->SetLocalPosition({-50.0f + 10.0f * static_cast<float>(i) + 5, -0.5f, 0});
            segment->AddComponent<BoxCollider2D>().SetSize({10, 1});
        }
        auto rider = Object::Create("Rider", lane0);
        rider->SetLocalPosition({0, 0.5f, 0});
        rider->AddComponent<BoxCollider2D>();
        auto& rb = rider->AddComponent<Rigidbody2D>();
        rb.SetConstraints({.freezePositionX = true, .freezeRotation = true});
        ++made;
        for (int i = 0; i < 150; ++i, ++made) {
            auto coin = Object::Create("Coin", lane0);
            coin->SetLocalPosition(
                {-50.0f + 100.0f * static_cast<float>(i) / 150, 0.5f + static_cast<float>(i % 5), 0});
            auto& c = coin->AddComponent<CircleCollider2D>();
            c.SetRadius(0.4f);
            c.SetTrigger(true);
            coin->AddComponent<BenchScroll>();
        }
        for (int i = 0; i < 30; ++i, ++made) {
            auto prop = Object::Create("Prop", lane0);
            prop->SetLocalPosition({-50.0f + 3.3f * static_cast<float>(i), 8, 0});
            prop->AddComponent<BoxCollider2D>();
        }
        for (int i = 0; i < 200; ++i, ++made) Object::Create("Waiter", lane0)->AddComponent<BenchWaiter>();
        while (made < 1000) {
            Object::Create("Filler", lane0);
            ++made;
        }
    }
}

void Frame(benchmark::State& state) {
    RuntimeOptions options;
    options.assetRoot = std::filesystem::temp_directory_path().string();
    Runtime runtime(options);
    int scale = static_cast<int>(state.range(0));
    BuildScene(scale);
    for (int i = 0; i < 120; ++i) runtime.FrameWithoutDrawing(1.0f / 60);  // settle
    for (auto _ : state) runtime.FrameWithoutDrawing(1.0f / 60);
    state.counters["objects"] = static_cast<double>(runtime.GetScene().ObjectCount());
}
BENCHMARK(Frame)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
