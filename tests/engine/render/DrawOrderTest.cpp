// The order things are drawn in, and how few draw calls the batcher makes of it.

#include "engine/render/Camera.h"
#include "engine/render/Draw.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace {

/// Draws a flat rectangle with a given key, so that the order of collection shows in the list.
class Tile : public Renderer {
public:
    // Carried in the vertex colour of this tile's quad, which lets DrawOrderTest::Order() tell
    // which tile a command came from.
    int id = 0;
    const Texture* texture = nullptr;
    void Collect(DrawList& list, const Camera&) override {
        glm::vec3 p = object().Position();
        const glm::vec3 c[4] = {p, p + glm::vec3(1, 0, 0), p + glm::vec3(1, 1, 0), p + glm::vec3(0, 1, 0)};
        list.AddQuad(Key(), texture, c, {0, 0, 1, 1}, static_cast<std::uint32_t>(id), material.Get(),
                     &properties);
    }
    // The same unit square that Collect() draws, so moving the object out of view is enough to
    // have the tile culled.
    std::pair<glm::vec3, glm::vec3> Bounds() const override {
        return {object().Position(), object().Position() + glm::vec3(1, 1, 0)};
    }
};
REGISTER_COMPONENT(Tile, "Test.Tile");

class DrawOrderTest : public EngineTest::RenderFixture {
protected:
    // The camera stands at z -34 and looks along +z, so a tile with a larger z is farther away: z
    // 5 is 39 units off, z 0 is 34.
    DrawOrderTest() {
        auto cam = Object::Create("Camera");
        cam->SetPosition({0, 0, -34});
        camera = &cam->AddComponent<Camera>();
    }
    // The component is enabled as it is added, so the order of the Add() calls is the submission
    // order that settles ties. With a parent, z is relative to that parent.
    Tile& Add(int id, int layer, int order, float z = 0, Ref<Object> parent = {}) {
        auto o = Object::Create("Tile" + std::to_string(id), parent);
        o->SetLocalPosition({0, 0, z});
        auto& t = o->AddComponent<Tile>();
        t.id = id;
        t.sortingLayer = layer;
        t.sortingOrder = order;
        return t;
    }
    // Collects from the camera and reads each command's id back from the colour of its first
    // vertex. The list is a member shared by repeated calls in one test, and the expected ids hold
    // only if Collect() starts it afresh.
    std::vector<int> Order() {
        Graphics::Get().Collect(*camera, list);
        std::vector<int> ids;
        for (auto& c : list.Commands()) ids.push_back(static_cast<int>(list.Vertices()[c.firstVertex].color));
        return ids;
    }
    Camera* camera = nullptr;
    DrawList list;
};

TEST_F(DrawOrderTest, LayerThenOrderThenFartherFirstThenSubmission) {
    Add(1, 0, 0);
    Add(2, 0, 0, 5);  // farther: before 1
    Add(3, -1, 9);    // a lower layer beats any order
    Add(4, 0, -2);
    Add(5, 0, 0);  // ties with 1: enabled later, drawn later
    Add(6, 1, -100);
    // Layer -1 gives 3; in layer 0, order -2 gives 4, then order 0 gives 2 by distance and 1
    // before 5 by submission; layer 1 comes last with 6 in spite of its order -100.
    EXPECT_EQ(Order(), (std::vector<int>{3, 4, 2, 1, 5, 6}));
}

TEST_F(DrawOrderTest, ASortingGroupKeepsItsMembersTogether) {
    // The figure sits at order 0; its parts' own orders rank only among themselves.
    auto figure = Object::Create("Figure");
    figure->AddComponent<SortingGroup>();
    Add(1, 0, 50, 0, figure);
    Add(2, 0, -50, 0, figure);
    Add(3, 0, 1);   // in front of the whole figure
    Add(4, 0, -1);  // behind it
    // The group takes one place, order 0, between 4 at -1 and 3 at 1. Inside it, -50 still draws
    // before 50, hence 2 before 1.
    EXPECT_EQ(Order(), (std::vector<int>{4, 2, 1, 3}));

    // Without the group the parts sort on their own again.
    figure->GetComponent<SortingGroup>()->SetEnabled(false);
    // Now the plain orders count across all four tiles: -50, -1, 1, 50.
    EXPECT_EQ(Order(), (std::vector<int>{2, 4, 3, 1}));
}

TEST_F(DrawOrderTest, SkipsHiddenCulledAndOtherLayers) {
    Add(1, 0, 0);
    Add(2, 0, 0).visible = false;
    Add(3, 0, 0).object().SetPosition({40, 0, 0});  // off the right edge
    Add(4, 0, 0).object().SetLayer(5);
    Add(5, 0, 0).SetEnabled(false);
    // Clears bit 5 alone, which drops tile 4; tiles 2, 3 and 5 are each left out for a reason of
    // their own.
    camera->cullingMask = ~(1u << 5);
    EXPECT_EQ(Order(), (std::vector<int>{1}));
    // With only bit 5 set, tile 1 drops out and tile 4 shows, so it was the mask that hid it
    // before.
    camera->cullingMask = 1u << 5;
    EXPECT_EQ(Order(), (std::vector<int>{4}));
}

TEST_F(DrawOrderTest, BatchesConsecutiveDrawingThatSharesTextureMaterialValuesAndClip) {
    REQUIRE_GL();
    Texture a(4, 4), b(4, 4);
    Material additive;
    additive.shader = "additive";
    // flash and flashToo are separate objects with equal contents: joining them shows that values
    // are compared, not addresses.
    MaterialProperties flash, flashToo, other;
    flash.SetFloat("_Offset", 0.5f);
    flashToo.SetFloat("_Offset", 0.5f);
    other.SetFloat("_Offset", 0.25f);
    const glm::vec3 quad[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    struct Case {
        const char* what;
        std::function<void(DrawList&)> fill;
        int calls;
    };
    const Case cases[] = {
        {"one texture",
         [&](DrawList& l) {
             for (int i = 0; i < 100; ++i) l.AddQuad({}, &a, quad, {0, 0, 1, 1}, ~0u);
         },
         1},
        {"two textures alternating",
         [&](DrawList& l) {
             // The quads lie on top of each other, so none may move past its neighbour without
             // changing the picture: ten quads, ten calls.
             for (int i = 0; i < 10; ++i) l.AddQuad({}, i % 2 ? &b : &a, quad, {0, 0, 1, 1}, ~0u);
         },
         10},
        {"two textures alternating, each piece apart from the others: drawn early to join its like",
         [&](DrawList& l) {
             for (int i = 0; i < 10; ++i) {
                 // Pieces are 0.1 wide and start 0.18 apart, leaving gaps of 0.08; the last spans
                 // 0.67 to 0.77, still on the target. As none overlap, the five of each texture
                 // can be gathered into one call.
                 const float x = -0.95f + 0.18f * static_cast<float>(i);
                 const glm::vec3 piece[4] = {{x, 0, 0}, {x + 0.1f, 0, 0}, {x + 0.1f, 0.1f, 0}, {x, 0.1f, 0}};
                 l.AddQuad({}, i % 2 ? &b : &a, piece, {0, 0, 1, 1}, ~0u);
             }
         },
         2},
        {"two textures sorted apart",
         [&](DrawList& l) {
             // The order i % 2 lets Sort() put the five quads of one texture before the five of
             // the other, so they join even though they overlap.
             for (int i = 0; i < 10; ++i) l.AddQuad({0, i % 2}, i % 2 ? &b : &a, quad, {0, 0, 1, 1}, ~0u);
         },
         2},
        {"a material between",
         [&](DrawList& l) {
             l.AddQuad({}, &a, quad, {0, 0, 1, 1}, ~0u);
             l.AddQuad({}, &a, quad, {0, 0, 1, 1}, ~0u, &additive);
             // Matches the first quad, but cannot join it: the additive one lies between them on
             // the same spot.
             l.AddQuad({}, &a, quad, {0, 0, 1, 1}, ~0u);
         },
         3},
        {"equal values join, others do not",
         [&](DrawList& l) {
             l.AddQuad({}, &a, quad, {0, 0, 1, 1}, ~0u, nullptr, &flash);
             l.AddQuad({}, &a, quad, {0, 0, 1, 1}, ~0u, nullptr, &flashToo);
             l.AddQuad({}, &a, quad, {0, 0, 1, 1}, ~0u, nullptr, &other);
         },
         2},
        {"a clip",
         [&](DrawList& l) {
             l.AddQuad({}, &a, quad, {0, 0, 1, 1}, ~0u);
             l.PushClip({0, 0, 0.5f, 0.5f});
             // The two quads under the clip join each other, but not the unclipped ones before and
             // after: 1 + 1 + 1 calls.
             l.AddQuad({}, &a, quad, {0, 0, 1, 1}, ~0u);
             l.AddQuad({}, &a, quad, {0, 0, 1, 1}, ~0u);
             l.PopClip();
             l.AddQuad({}, &a, quad, {0, 0, 1, 1}, ~0u);
         },
         3},
    };
    GpuDevice& gpu = *GpuDevice::Get();
    gpu.BindOffscreen(1, 64, 64);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh list and fresh stats per case keep one case's commands and counts out of the
        // next.
        DrawList l;
        c.fill(l);
        l.Sort();
        FrameStats stats;
        // The identity matrix makes the quads' coordinates clip space, where -1 to 1 spans the
        // target.
        gpu.Draw(l, glm::mat4(1), stats);
        EXPECT_EQ(stats.drawCalls, c.calls);
    }
}

TEST_F(DrawOrderTest, CountsDrawCallsAndOverdrawForTheFrame) {
    REQUIRE_GL();
    Screen::SetSize(320, 180);
    // Two bands over the whole screen, one behind the other: one call, every pixel drawn twice.
    for (int i = 0; i < 2; ++i) {
        auto& line = Object::Create("Band")->AddComponent<LineRenderer>();
        // Each band is 40 by 30 units, while the camera sees about 32.4 by 18.2 at z 0, so both
        // cover the screen with room to spare. Neither has a texture, which lets them share a
        // call.
        line.points = {{-20, 0, 0}, {20, 0, 0}};
        line.widthMultiplier = 30;
        line.sortingOrder = i;
    }
    FrameImage frame;
    ASSERT_TRUE(Graphics::Get().RenderFrame(frame, false));
    EXPECT_EQ(Graphics::Get().LastFrameStats().drawCalls, 1);
    EXPECT_NEAR(Graphics::Get().LastFrameStats().overdraw, 2, 0.01f);
}

// Once drawn, a texture's only whole copy is the GPU's: what is written after that still shows, and
// what was never written is transparent.
TEST_F(DrawOrderTest, ATextureWrittenAfterItIsDrawnShowsEveryWrite) {
    REQUIRE_GL();
    Texture t(4, 1);
    // Without smoothing each pixel shows one texel, so neighbours cannot bleed into the exact
    // colours compared below.
    t.smooth = false;
    const std::uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
    t.Write(0, 0, 1, 1, red, 4);
    GpuDevice& gpu = *GpuDevice::Get();
    // Draws the 4 x 1 texture over a 4 x 1 target, one texel to a pixel. Clearing to transparent
    // first means that an unwritten texel reads back as four zeros.
    auto draw = [&] {
        gpu.BindOffscreen(1, 4, 1);
        gpu.Clear(Color::Clear());
        DrawList l;
        const glm::vec3 screen[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        l.AddQuad({}, &t, screen, {0, 0, 1, 1}, ~0u);
        FrameStats stats;
        gpu.Draw(l, glm::mat4(1), stats);
        std::vector<std::uint8_t> rgba;
        gpu.ReadPixels(4, 1, rgba);
        std::vector<glm::u8vec4> out;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            out.emplace_back(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
        return out;
    };
    const glm::u8vec4 r(255, 0, 0, 255), b(0, 0, 255, 255), none(0);
    EXPECT_EQ(draw(), (std::vector<glm::u8vec4>{r, none, none, none}));
    EXPECT_TRUE(t.Pixels().empty());
    // Two separate writes before the next draw: both must be kept until then, and the red texel
    // from before the first draw must survive them.
    t.Write(2, 0, 1, 1, blue, 4);
    t.Write(3, 0, 1, 1, red, 4);
    EXPECT_EQ(draw(), (std::vector<glm::u8vec4>{r, none, b, r}));
    // The draw has taken up the pending writes, so none is left to be applied again.
    EXPECT_TRUE(t.Patches().empty());
}

}  // namespace
