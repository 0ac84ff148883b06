// Pictures of the shipped segments at the run's scale, seen by the run camera over a plain sea: they are
// written to build/<preset>/segment-<name>.png to be looked at.

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "world/spawner/ObjectSpawner.h"
#include "world/spawner/SpawnerFixture.h"

namespace Kiro::SpawnerTest {
namespace {

class SegmentPictureTest : public SpawnerFixture {
protected:
    SegmentPictureTest() : SpawnerFixture(KIRO_ASSET_DIR) { Engine::Screen::Reset(); }
    ~SegmentPictureTest() override { Engine::Screen::Reset(); }
};

TEST_F(SegmentPictureTest, EachMechanicsSegmentAtTheRunsScale) {
    std::string whyNoGl;
    if (!Engine::Graphics::EnsureContext(&whyNoGl)) GTEST_SKIP() << whyNoGl;
    Engine::Screen::SetSize(1280, 720);
    auto cameraObject = Engine::Object::Create("Main Camera");
    cameraObject->SetPosition({24, 5, -34});
    auto& camera = cameraObject->AddComponent<Engine::Camera>();
    camera.fieldOfView = 30;
    camera.backgroundColor = Engine::Color::Hex(0x22C6D4);
    for (const char* name :
         {"combo-01", "rail-01", "wind-01", "ground-01", "headjump-01", "reef-01", "obstacles-01"}) {
        auto segment = Engine::Assets::Get().InstantiateNow(std::string("world/segments/beach/") + name);
        // The ramp and the buoys are placed by their spawners when they reach the activator: here at once.
        for (auto* spawner : segment->GetComponentsInChildren<Spawner::ObjectSpawner>())
            spawner->SpawnObject(segment);
        Frames(30);
        const std::string path = std::string(KIRO_BIN_DIR "/segment-") + name + ".png";
        ASSERT_TRUE(Engine::Graphics::Get().Screenshot(path)) << path;
        segment->Destroy();
        Frames(1);
    }
}

}  // namespace
}  // namespace Kiro::SpawnerTest
