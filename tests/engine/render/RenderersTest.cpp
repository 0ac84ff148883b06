// What meshes, lines and materials put into a draw list; sliced and tiled sprites on screen.

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;

namespace {

class RenderersTest : public EngineTest::RenderFixture {
protected:
    RenderersTest() {
        auto cam = Object::Create("Camera");
        cam->SetTag("MainCamera");
        cam->SetPosition({0, 0, -34});
        camera = &cam->AddComponent<Camera>();
    }
    const DrawList& Collect() {
        Graphics::Get().Collect(*camera, list);
        return list;
    }
    Camera* camera = nullptr;
    DrawList list;
};

TEST_F(RenderersTest, AMeshDrawsTransformedAndItsOwnCopyDeforms) {
    auto o = Object::Create("Wave");
    o->SetPosition({1, 2, 0});
    o->SetLocalScale({2, 1, 1});
    auto& r = o->AddComponent<MeshRenderer>();
    r.mesh = &runtime.GetAssets().Data<Mesh>("test/triangle");
    r.color = Color::White().WithAlpha(0.5f);
    auto& l = Collect();
    ASSERT_EQ(l.Commands().size(), 1u);
    ASSERT_EQ(l.Vertices().size(), 3u);
    EXPECT_EQ(l.Vertices()[1].position, glm::vec3(5, 2, 0));
    EXPECT_EQ(l.Vertices()[1].uv, glm::vec2(1, 1));
    EXPECT_EQ(l.Vertices()[0].color, (Color::Hex(0xFF0000) * r.color).ToPremultipliedRGBA8());
    EXPECT_EQ(r.Bounds().second, glm::vec3(5, 3, 0));

    // Deforming the renderer's own copy leaves the shared mesh alone, and a copy of the renderer
    // (a template's instance) takes the deformed mesh with it.
    r.Writable().vertices[2].y = 3;
    EXPECT_EQ(r.mesh->vertices[2].y, 1);
    EXPECT_EQ(Collect().Vertices()[2].position, glm::vec3(1, 5, 0));
    MeshRenderer copy(r);
    EXPECT_EQ(copy.Drawn()->vertices[2].y, 3);
    EXPECT_NE(copy.Drawn(), r.Drawn());

    // An index past the vertices is reported and nothing is drawn from it.
    r.Writable().triangles = {0, 1, 7};
    EXPECT_TRUE(Collect().Commands().empty());
    EXPECT_TRUE(LoggedContaining("triangle index 7"));
    EXPECT_THROW(runtime.GetAssets().Data<Mesh>("test/bad-mesh"), ContentError);
}

TEST_F(RenderersTest, AMeshsTextureCoordinatesCanBeMappedOntoPartOfItsTexture) {
    auto o = Object::Create("Wave");
    auto& r = o->AddComponent<MeshRenderer>();
    r.mesh = &runtime.GetAssets().Data<Mesh>("test/triangle");
    r.textureProperty = "_WaveBaseColor";
    // Scale (0.5, 0.25), then offset (0.5, 0.75): the lower right quarter's lower half.
    r.properties.SetVector("_WaveBaseColor_ST", {0.5f, 0.25f, 0.5f, 0.75f});
    auto& l = Collect();
    ASSERT_EQ(l.Vertices().size(), 3u);
    EXPECT_EQ(l.Vertices()[0].uv, glm::vec2(0.5f, 1));
    EXPECT_EQ(l.Vertices()[2].uv, glm::vec2(0.5f, 0.75f));
    // The mapping follows the property's name.
    r.textureProperty = "_BaseMap";
    EXPECT_EQ(Collect().Vertices()[2].uv, glm::vec2(0, 0));
}

TEST_F(RenderersTest, ALinesTextureStretchesOnceOrRepeatsEveryTileLength) {
    auto o = Object::Create("Foam");
    auto& line = o->AddComponent<LineRenderer>();
    line.points = {{0, 0, 0}, {6, 0, 0}, {10, 0, 0}};
    EXPECT_FLOAT_EQ(Collect().Vertices()[2].uv.x, 0.6f);  // 6 of 10 units along
    line.tileLength = 4;
    auto& l = Collect();
    EXPECT_FLOAT_EQ(l.Vertices()[2].uv.x, 1.5f);
    EXPECT_FLOAT_EQ(l.Vertices()[4].uv.x, 2.5f);
}

TEST_F(RenderersTest, ALineFollowsItsWidthCurveAndCanClose) {
    auto o = Object::Create("Trail");
    auto& line = o->AddComponent<LineRenderer>();
    line.points = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    line.widthMultiplier = 2;
    line.widthCurve = Curve::Linear(0, 1, 1, 0);  // full at the start, nothing at the end
    auto& l = Collect();
    ASSERT_EQ(l.Commands().size(), 1u);
    ASSERT_EQ(l.Vertices().size(), 6u);
    EXPECT_NEAR(l.Vertices()[0].position.y, -1, 1e-5f);
    EXPECT_NEAR(l.Vertices()[1].position.y, 1, 1e-5f);
    EXPECT_NEAR(l.Vertices()[3].position.y, 0.5f, 1e-5f);  // half way along
    EXPECT_NEAR(l.Vertices()[5].position.y, 0, 1e-5f);
    EXPECT_EQ(l.Commands()[0].indexCount, 12u);  // two segments

    // Local points follow the object; a loop adds the closing segment.
    line.useWorldSpace = false;
    line.loop = true;
    line.widthCurve = {};
    line.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    o->SetPosition({10, 0, 0});
    auto& looped = Collect();
    ASSERT_EQ(looped.Commands().size(), 1u);
    EXPECT_EQ(looped.Commands()[0].indexCount, 24u);
    // The corner at the first point is mitred: its outer vertex lies on the diagonal.
    glm::vec3 outer = looped.Vertices()[0].position, inner = looped.Vertices()[1].position;
    EXPECT_NEAR(outer.x - 10, outer.y, 1e-4f);
    EXPECT_NEAR(glm::length(outer - inner), 2 * std::sqrt(2.0f), 1e-3f);
}

TEST_F(RenderersTest, AMaterialLoadsItsShaderBlendAndValues) {
    auto& m = runtime.GetAssets().Data<Material>("test/glow");
    EXPECT_EQ(m.shader, "additive");
    EXPECT_EQ(m.blend, BlendMode::Additive);
    EXPECT_FLOAT_EQ(m.properties.GetFloat("_Strength"), 0.5f);
    EXPECT_EQ(m.properties.GetVector("_Tint"), Color::Hex(0xFF8A3D).ToVec4());
    EXPECT_EQ(m.properties.GetVector("_Offset"), glm::vec4(0.25f, 0, 0, 0));
    EXPECT_EQ(m.properties.GetInt("missing", 7), 7);
    const Texture* t = m.properties.GetTexture("_BaseMap");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Width(), 128);
    EXPECT_TRUE(t->isRenderTarget);

    // A mesh takes its texture from the property its renderer names, the renderer's own value first.
    auto& r = Object::Create("Glow")->AddComponent<MeshRenderer>();
    r.mesh = &runtime.GetAssets().Data<Mesh>("test/triangle");
    r.material = &m;
    EXPECT_EQ(Collect().Commands()[0].texture, t);
    Texture own(2, 2);
    r.properties.SetTexture("_BaseMap", &own);
    EXPECT_EQ(Collect().Commands()[0].texture, &own);
    EXPECT_EQ(Collect().Commands()[0].material, &m);
}

TEST_F(RenderersTest, SlicedKeepsItsBorderAndTiledRepeats) {
    REQUIRE_GL();
    Screen::SetSize(640, 360);  // 19.8 pixels per unit
    camera->backgroundColor = Color::Black();
    auto panel = Object::Create("Panel");
    panel->SetPosition({-8, 0, 0});
    auto& sliced = panel->AddComponent<SpriteRenderer>();
    sliced.sprite = Sprite("test/panel");
    sliced.drawMode = SpriteDrawMode::Sliced;
    sliced.size = {8, 4};  // the 0.2 unit border stays 0.2
    auto tiles = Object::Create("Tiles");
    tiles->SetPosition({2, 0, 0});
    auto& tiled = tiles->AddComponent<SpriteRenderer>();
    tiled.sprite = Sprite("test/panel");
    tiled.drawMode = SpriteDrawMode::Tiled;
    tiled.size = {3.5f, 1};  // three whole copies and half of one

    FrameImage frame;
    ASSERT_TRUE(Graphics::Get().RenderFrame(frame));
    auto at = [&](float x, float y) {
        glm::vec3 s = camera->WorldToScreenPoint({x, y, 0});
        return frame.At(static_cast<int>(s.x), frame.height - 1 - static_cast<int>(s.y));
    };
    // Sliced: lower left at (-8, 0), a navy border 0.2 wide, cream inside.
    EXPECT_EQ(at(-7.9f, 2).b, 0x49);
    EXPECT_EQ(at(-4, 2).r, 0xFF);
    EXPECT_EQ(at(-4, 3.9f).b, 0x49);
    EXPECT_EQ(at(-0.1f, 2).b, 0x49);
    EXPECT_EQ(at(0.2f, 2).b, 0);  // nothing past it
    // Tiled: each copy has its own border, at x 2, 3, 4 and 5; the last copy is cut at 5.5.
    for (float x : {2.05f, 3.05f, 4.05f, 5.05f}) EXPECT_EQ(at(x, 0.5f).b, 0x49) << x;
    for (float x : {2.5f, 3.5f, 4.5f, 5.4f}) EXPECT_EQ(at(x, 0.5f).r, 0xFF) << x;
    EXPECT_EQ(at(5.6f, 0.5f).b, 0);
}

}  // namespace
