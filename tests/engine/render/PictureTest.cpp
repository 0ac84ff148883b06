// Whole frames drawn offscreen and read back: a small scene from a template, render textures, the
// post-processing volume, the debug layer and the requested resolution.

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace {

class PictureTest : public EngineTest::RenderFixture {
protected:
    /// The pixel at a world point, as the main camera sees it.
    static glm::u8vec4 At(const FrameImage& image, glm::vec3 world) {
        glm::vec3 s = Camera::Main()->WorldToScreenPoint(world);
        return image.At(static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
    }
    static void ExpectColor(glm::u8vec4 got, std::uint32_t rgb, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(got.r, (rgb >> 16) & 255, 3);
        EXPECT_NEAR(got.g, (rgb >> 8) & 255, 3);
        EXPECT_NEAR(got.b, rgb & 255, 3);
    }
};

TEST_F(PictureTest, TheHarbourSceneLooksAsDrawn) {
    REQUIRE_GL();
    Screen::SetSize(1280, 720);
    runtime.GetAssets().InstantiateNow("test/harbour");
    FrameImage frame;
    ASSERT_TRUE(Graphics::Get().RenderFrame(frame));
    ExpectColor(At(frame, {-12, 7, 0}), 0x87D8F0, "sky");
    ExpectColor(At(frame, {-12, -8, 0}), 0x0B6FB0, "deep water");
    ExpectColor(At(frame, {-12, -4.15f, 0}), 0xFFF6E0, "foam line over the crest");
    ExpectColor(At(frame, {-12, -4.25f, 0}), 0x5BF0DC, "crest below the foam");
    ExpectColor(At(frame, {0, -0.5f, 0}), 0xFF8A3D, "buoy body");
    // The flag's pivot (its data-pivot) is at the foot of its pole; flipped, it flies to the left.
    ExpectColor(At(frame, {-0.3f, 1.1f, 0}), 0x1B2A49, "flag, flipped");
    ExpectColor(At(frame, {0.3f, 1.1f, 0}), 0x87D8F0, "nothing where the unflipped flag would be");
    // Sea, buoy and flag share an atlas page and follow each other in order; the line has no texture.
    EXPECT_EQ(Graphics::Get().LastFrameStats().drawCalls, 2);

    std::string path = KIRO_BIN_DIR "/harbour.png";
    ASSERT_TRUE(Graphics::Get().Screenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST_F(PictureTest, ValuesOneDrawingSetsDoNotCarryOverToTheNext) {
    REQUIRE_GL();
    Screen::SetSize(1280, 720);
    auto harbour = runtime.GetAssets().InstantiateNow("test/harbour");
    // The sea scrolls its texture; the buoy after it, on the same atlas page, must not.
    harbour->Find("Sea")->GetComponent<SpriteRenderer>()->properties.SetVector("_Offset",
                                                                               {0.37f, 0.21f, 0, 0});
    FrameImage frame;
    ASSERT_TRUE(Graphics::Get().RenderFrame(frame));
    ExpectColor(At(frame, {0, -0.5f, 0}), 0xFF8A3D, "buoy body");
    ExpectColor(At(frame, {-0.3f, 1.1f, 0}), 0x1B2A49, "flag");
}

TEST_F(PictureTest, ACameraDrawsIntoARenderTextureThatASpriteShows) {
    REQUIRE_GL();
    Screen::SetSize(320, 180);
    auto main = Object::Create("Main");
    main->SetTag("MainCamera");
    main->SetPosition({0, 0, -34});
    main->AddComponent<Camera>().backgroundColor = Color::Hex(0x000000);

    // A second camera, far away, films an orange square on a green ground into the texture.
    RenderTexture texture(64, 64);
    auto film = Object::Create("Film");
    film->SetPosition({100, 0, -10});
    auto& filmCam = film->AddComponent<Camera>();
    filmCam.projection = Projection::Orthographic;
    filmCam.orthographicSize = 1;
    filmCam.backgroundColor = Color::Hex(0x3CB371);
    filmCam.targetTexture = &texture;
    filmCam.cullingMask = 1u << 3;
    auto model = Object::Create("Model");
    model->SetLayer(3);
    model->SetPosition({100, 0.5f, 0});  // upper half of the picture
    model->SetLocalScale({1.4f, 0.6f, 1});
    model->AddComponent<SpriteRenderer>().sprite = Sprite("test/figure#body");

    // The main camera sees a 6 x 6 unit sprite showing the texture; it does not see layer 3.
    main->GetComponent<Camera>()->cullingMask = ~(1u << 3);
    auto screen = Object::Create("Screen");
    auto& shown = screen->AddComponent<SpriteRenderer>();
    shown.renderTexture = &texture;
    shown.size = {6, 6};

    FrameImage frame;
    ASSERT_TRUE(Graphics::Get().RenderFrame(frame));
    ExpectColor(At(frame, {0, 2, 0}), 0xFF8A3D, "the model, upright in the upper half");
    ExpectColor(At(frame, {0, -2, 0}), 0x3CB371, "the film camera's ground below it");
    ExpectColor(At(frame, {-5, 0, 0}), 0x000000, "the main camera's own background");
    ExpectColor(At(frame, {100, 0.5f, 0}), 0x000000, "layer 3 stays out of the main view");
}

TEST_F(PictureTest, TheVolumeGradesTheSceneButNotTheOverlay) {
    REQUIRE_GL();
    Screen::SetSize(160, 90);
    auto cam = Object::Create("Camera");
    cam->SetPosition({0, 0, -34});
    cam->AddComponent<Camera>().backgroundColor = Color::Hex(0xFF8A3D);
    auto& volume = Object::Create("Look")->AddComponent<PostProcessVolume>();
    volume.saturation = 0;
    volume.vignette = 1;
    volume.vignetteSmoothness = 0.2f;

    // An overlay square in the lower left, in screen pixels.
    DrawList overlay;
    const glm::vec3 quad[4] = {{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}};
    overlay.AddQuad({}, nullptr, quad, {0, 0, 1, 1}, Color::Hex(0x22C6D4).ToPremultipliedRGBA8());
    int id = Graphics::Get().AddOverlayDrawer([&](OverlayContext& ctx) {
        glm::mat4 pixels(1);
        pixels[0][0] = 2.0f / static_cast<float>(ctx.width);
        pixels[1][1] = 2.0f / static_cast<float>(ctx.height);
        pixels[3] = {-1, -1, 0, 1};
        ctx.Draw(overlay, pixels);
    });

    FrameImage frame;
    ASSERT_TRUE(Graphics::Get().RenderFrame(frame, false));
    glm::u8vec4 centre = frame.At(80, 45);
    EXPECT_NEAR(centre.r, centre.g, 2);  // grey
    EXPECT_NEAR(centre.g, centre.b, 2);
    EXPECT_GT(centre.r, 100);
    glm::u8vec4 corner = frame.At(159, 0);
    EXPECT_LT(corner.r, 10);  // the vignette's black
    ExpectColor(frame.At(5, 85), 0x22C6D4, "the overlay, ungraded");
    EXPECT_EQ(Graphics::Get().LastFrameStats().drawCalls, 2);  // the graded scene, then the overlay

    // Weight 0: the scene is drawn straight to the target again.
    volume.weight = 0;
    ASSERT_TRUE(Graphics::Get().RenderFrame(frame, false));
    ExpectColor(frame.At(80, 45), 0xFF8A3D, "ungraded");
    Graphics::Get().RemoveOverlayDrawer(id);
}

TEST_F(PictureTest, ARequestedResolutionOnlyChangesTheSceneSize) {
    REQUIRE_GL();
    Screen::SetSize(320, 180);
    Screen::SetResolution(80, 45);
    EXPECT_EQ(Screen::RenderSize(), glm::ivec2(80, 45));
    EXPECT_EQ(Screen::Width(), 320);
    auto cam = Object::Create("Camera");
    cam->SetPosition({0, 0, -34});
    cam->AddComponent<Camera>().backgroundColor = Color::Hex(0x1B2A49);
    FrameImage frame;
    ASSERT_TRUE(Graphics::Get().RenderFrame(frame, false));
    EXPECT_EQ(frame.width, 320);
    ExpectColor(frame.At(300, 170), 0x1B2A49, "stretched to the whole screen");
    // The software driver reports no graphics memory: that counts as plenty.
    EXPECT_EQ(Screen::GraphicsMemoryMB(), 8192);
}

TEST_F(PictureTest, AMaterialsValuesDoNotCarryOverToTheNextDraw) {
    REQUIRE_GL();
    Screen::SetSize(160, 90);
    auto cam = Object::Create("Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -34});
    cam->AddComponent<Camera>().backgroundColor = Color::Black();
    // A texture red on its left half and blue on its right, and a quad that shows its left half.
    Texture stripes(4, 1);
    const std::uint8_t px[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    stripes.Write(0, 0, 4, 1, px, 16);
    stripes.smooth = false;
    Mesh quad;
    quad.vertices = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
    quad.uvs = {{0, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0}};
    quad.triangles = {0, 1, 2, 0, 2, 3};
    // The first draws through a material that scrolls its texture by half; the second has none.
    Material scrolled;
    scrolled.properties.SetVector("_Offset", {0.5f, 0, 0, 0});
    auto draw = [&](const char* name, float x, int order, Material* material) {
        auto o = Object::Create(name);
        o->SetPosition({x, 0, 0});
        auto& r = o->AddComponent<MeshRenderer>();
        r.mesh = Ref<Mesh>(&quad);
        r.material = Ref<Material>(material);
        r.properties.SetTexture("_BaseMap", &stripes);
        r.sortingOrder = order;
    };
    draw("Scrolled", -5, 0, &scrolled);
    draw("Plain", 5, 1, nullptr);
    FrameImage frame;
    ASSERT_TRUE(Graphics::Get().RenderFrame(frame, false));
    ExpectColor(At(frame, {-5, 0, 0}), 0x0000FF, "scrolled onto the blue half");
    ExpectColor(At(frame, {5, 0, 0}), 0xFF0000, "the next quad shows its own red half");
}

TEST_F(PictureTest, TheDebugLayerDrawsOnlyWhenSwitchedOn) {
    REQUIRE_GL();
    Screen::SetSize(160, 90);
    auto cam = Object::Create("Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -34});
    cam->AddComponent<Camera>().backgroundColor = Color::Black();
    int calls = 0;
    DebugDraw::AddSource([&] {
        ++calls;
        DebugDraw::Rect({-4, -4, 0}, {4, 4, 0}, Color::Hex(0x3CFF6E));
    });
    DebugDraw::Line({-20, 0, 0}, {20, 0, 0});
    EXPECT_EQ(DebugDraw::ShapeCount(), 0);  // off: nothing is kept
    FrameImage frame;
    ASSERT_TRUE(Graphics::Get().RenderFrame(frame, false));
    EXPECT_EQ(calls, 0);

    DebugDraw::SetEnabled(true);
    ASSERT_TRUE(Graphics::Get().RenderFrame(frame, false));
    EXPECT_EQ(calls, 1);
    // The rectangle's left edge at x -4, half way up.
    glm::vec3 edge = Camera::Main()->WorldToScreenPoint({-4, 0, 0});
    glm::u8vec4 px = frame.At(static_cast<int>(edge.x), 45);
    EXPECT_GT(px.g, 150);
    ExpectColor(frame.At(80, 20), 0x000000, "inside the outline");
    EXPECT_EQ(DebugDraw::ShapeCount(), 0);  // a shape without a duration lasts one drawn frame
}

}  // namespace
