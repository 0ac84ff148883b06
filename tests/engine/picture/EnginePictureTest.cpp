// The engine's picture: a scene drawn from YAML and SVG alone, with an animated cut-out figure,
// particles, a deformed textured mesh, outlined text, a sliced button and a clipped scroll view.
// It is written to build/<preset>/engine-picture.png to be looked at beside the game's sketches.

#include <cmath>
#include <filesystem>

#include "engine/render/ArtTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/particles/ParticleSystem.h"

using namespace Engine;

namespace {

/// Bends the top row of the wave's strip into a moving swell, with the foam line along its crest.
class PictureWaveBender : public Component {
public:
    Ref<LineRenderer> foam;
    void Describe(Fields& fields) override { fields.Required(FIELD(foam)); }

private:
    void OnUpdate() override {
        auto* renderer = GetComponent<MeshRenderer>();
        Mesh& mesh = renderer->Writable();
        float t = static_cast<float>(Time::Now());
        foam->SetPositionCount(static_cast<int>(mesh.vertices.size() / 2));
        for (std::size_t i = 0; i < mesh.vertices.size(); i += 2) {
            float x = mesh.vertices[i].x;
            mesh.vertices[i].y =
                0.3f + 0.6f * std::sin(0.28f * x + 1.5f * t) + 0.2f * std::sin(0.9f * x - 2.5f * t);
            foam->points[i / 2] = mesh.vertices[i] + glm::vec3(0, -0.05f, 0);
        }
    }
};
REGISTER_COMPONENT(PictureWaveBender, "Test.PictureWaveBender");

using EnginePictureTest = EngineTest::RenderFixture;

TEST_F(EnginePictureTest, EverythingTheEngineDrawsInOneFrame) {
    REQUIRE_GL();
    Screen::SetSize(1280, 720);
    auto scene = runtime.GetAssets().InstantiateNow("picture/scene");
    // Let the figure wave, the swell move and the sparkle glint before the picture.
    Frames(40);
    runtime.GetAssets().InstantiateNow("engine-test/foam-splash", {.position = {-3.6f, 0.4f, 0}});
    runtime.GetAssets().InstantiateNow("engine-test/sparkle", {.position = {2.8f, 3.4f, 0}});
    Frames(12);

    auto* wave = scene->Find("Wave")->GetComponent<MeshRenderer>();
    EXPECT_NE(wave->Drawn()->vertices[0].y, 1.0f) << "the strip is bent";
    int particles = 0;
    for (auto* p : runtime.GetScene().FindObjectsOfType<ParticleSystem>())
        particles += static_cast<int>(p->Particles().size());
    EXPECT_GT(particles, 10);

    std::string path = KIRO_BIN_DIR "/engine-picture.png";
    ASSERT_TRUE(Graphics::Get().Screenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 50000u);
    auto stats = Graphics::Get().LastFrameStats();
    EXPECT_LE(stats.drawCalls, 40);
    EXPECT_LT(stats.overdraw, 3.0f);
}

// Art wrapped over a mesh is drawn in the background from the frame that first shows it; a picture taken
// at that very frame waits for it rather than showing the mesh transparent.
TEST_F(EnginePictureTest, APictureTakenAtOnceHasTheArtDrawnOverItsMeshes) {
    REQUIRE_GL();
    Screen::SetSize(320, 180);
    runtime.GetAssets().InstantiateNow("picture/scene");
    const auto& water = runtime.GetAssets().Data<ArtTexture>("picture/wave-texture");
    ASSERT_EQ(water.glName, 0u) << "nothing has drawn it yet";
    FrameImage image;
    ASSERT_TRUE(Graphics::Get().RenderFrame(image, true));
    EXPECT_NE(water.glName, 0u) << "the picture drew it, not a transparent stand-in";
    EXPECT_TRUE(water.WaitUntilMade(0));
}

}  // namespace
