// The shipped section backgrounds: every scrolled layer wraps a repeating texture (a clamped one would
// smear its edge across the screen as the offset grows), and the sea bed, which lies in the rider's
// plane over the segments' floor colliders, moves exactly as fast as the run.

#include <algorithm>

#include "core/helpers/TextureScrollerController.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "world/spawner/SpawnerFixture.h"

namespace Kiro::SpawnerTest {
namespace {

class BackgroundContentTest : public CoreTest::CoreFixture {
protected:
    BackgroundContentTest() : CoreFixture(KIRO_ASSET_DIR) { Start(); }

    /// A layer's speed in world units as a share of the run's: the texture moves -multiplier tiles a
    /// unit of run, and a tile is the mesh's width over its uv width, times the object's scale.
    static float ShareOfRunSpeed(const Engine::MeshRenderer& renderer,
                                 const Utils::TextureScrollerController& scroller) {
        const Engine::Mesh& mesh = *renderer.mesh;
        float minX = mesh.vertices[0].x, maxX = minX, minU = mesh.uvs[0].x, maxU = minU;
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            minX = std::min(minX, mesh.vertices[i].x), maxX = std::max(maxX, mesh.vertices[i].x);
            minU = std::min(minU, mesh.uvs[i].x), maxU = std::max(maxU, mesh.uvs[i].x);
        }
        float tileWidth = (maxX - minX) / (maxU - minU) * renderer.object().LossyScale().x;
        return -scroller.scrollSpeedMultiplier * tileWidth;
    }
};

TEST_F(BackgroundContentTest, LayersRepeatAndTheSeaBedKeepsPaceWithTheFloor) {
    auto& assets = Engine::Assets::Get();
    auto& beach = assets.Data<Gameplay::GameplayData>("game/gameplays/beach");
    ASSERT_TRUE(beach.skyBackground);
    ASSERT_TRUE(beach.underwaterBackground);

    int seaBeds = 0;
    for (auto& background : {beach.skyBackground, beach.underwaterBackground}) {
        auto instance = assets.InstantiateNow(background->assetRef.Path());
        int layers = 0;
        for (auto* scroller : instance->GetComponentsInChildren<Utils::TextureScrollerController>()) {
            auto* renderer = scroller->GetComponent<Engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr) << background->AssetPath();
            ASSERT_TRUE(renderer->mesh && renderer->material) << background->AssetPath();
            const Engine::Texture* texture = renderer->material->properties.GetTexture("_BaseMap");
            ASSERT_NE(texture, nullptr) << renderer->object().Name();
            EXPECT_TRUE(texture->repeat) << renderer->object().Name();
            float share = ShareOfRunSpeed(*renderer, *scroller);
            // Everything moves left with the run.
            EXPECT_GT(share, 0) << renderer->object().Name();
            if (background == beach.underwaterBackground) {
                EXPECT_EQ(renderer->object().Position().z, 0) << renderer->object().Name();
                EXPECT_NEAR(share, 1, 1e-3) << renderer->object().Name();
                ++seaBeds;
            }
            ++layers;
        }
        EXPECT_GE(layers, 1) << background->AssetPath();
        instance->Destroy();
    }
    EXPECT_EQ(seaBeds, 1);
}

}  // namespace
}  // namespace Kiro::SpawnerTest
