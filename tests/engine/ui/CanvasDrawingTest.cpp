// What a canvas draws: its elements in sibling order with the opacity of their groups and the clip of
// their masks, and the geometry of sliced and filled images.

#include <cmath>

#include "engine/render/Draw.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiFixture.h"

using namespace Engine;

namespace {

using CanvasDrawingTest = EngineTest::UiFixture;

TEST_F(CanvasDrawingTest, ElementsComeInSiblingOrderWithTheirGroupsAndMasks) {
    Canvas& canvas = MakeCanvas();
    Object& outer = Box("Outer", canvas.object(), {500, 500}, {400, 400});  // 300..700
    outer.AddComponent<RectMask2D>();
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    Object& inner = Box("Inner", outer, {350, 350}, {200, 200});  // 550..750, out past the outer mask
    inner.AddComponent<RectMask2D>();
    auto& own = inner.AddComponent<CanvasGroup>();
    own.alpha = 0.8f;
    Object& a = Box("A", inner, {0, 0}, {50, 50});
    a.AddComponent<Image>();
    Object& b = Box("B", outer, {0, 0}, {50, 50});
    b.AddComponent<Image>();
    Frames(1);

    const auto& list = canvas.Build();
    std::vector<std::string> order;
    for (auto& e : list) order.push_back(e.rect->object().Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Canvas", "Outer", "Inner", "A", "B"}));
    const CanvasElement& ea = list[3];
    EXPECT_FLOAT_EQ(ea.alpha, 0.4f);
    EXPECT_EQ(ea.clip.min, glm::vec2(550, 550));  // the inner mask, inside the outer one
    EXPECT_EQ(ea.clip.size, glm::vec2(150, 150));
    EXPECT_EQ(list[4].clip.min, glm::vec2(300, 300));
    EXPECT_EQ(list[1].end, 5);  // Outer's subtree

    // Drawn: A and B, each cut to its masks and faded by its groups (white, premultiplied).
    std::vector<DrawList> lists;
    CanvasSystem::Get().Collect(lists);
    ASSERT_EQ(lists.size(), 1u);
    const auto& commands = lists[0].Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].clip, glm::vec4(550, 550, 700, 700));
    EXPECT_EQ(commands[1].clip, glm::vec4(300, 300, 700, 700));
    EXPECT_EQ(lists[0].Vertices()[commands[0].firstVertex].color, 0x66666666u);  // 0.4 of 255
    EXPECT_EQ(lists[0].Vertices()[commands[1].firstVertex].color, 0x80808080u);
    EXPECT_EQ(lists[0].Vertices()[commands[0].firstVertex].position,
              glm::vec3(525, 525, 0));  // A's lower left, half cut away

    own.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(canvas.Build()[3].alpha, 0.8f);
}

TEST_F(CanvasDrawingTest, ASlicedImageKeepsItsCornersAndAFilledOneShowsItsShare) {
    Canvas& canvas = MakeCanvas();
    auto& image = Box("Panel", canvas.object(), {960, 540}, {300, 100}).AddComponent<Image>();
    SpriteFrame art{nullptr, {0, 0, 1, 1}, {0, 0, 1, 1}, {100, 100}, {20, 10, 30, 40}};
    UiMesh mesh;

    image.SetType(ImageType::Sliced);
    image.Build(mesh, {{0, 0}, {300, 100}}, art, 0xFFFFFFFF);
    ASSERT_EQ(mesh.vertices.size(), 36u);  // nine quads
    // The upper-right corner keeps its 30 x 40 of art, at the art's uvs.
    const Vertex* corner = &mesh.vertices[8 * 4];
    EXPECT_EQ(glm::vec2(corner[0].position), glm::vec2(270, 60));
    EXPECT_EQ(glm::vec2(corner[2].position), glm::vec2(300, 100));
    EXPECT_NEAR(corner[0].uv.x, 0.7f, 1e-6f);
    EXPECT_NEAR(corner[0].uv.y, 0.4f, 1e-6f);  // 40 from the top of the art: v runs downwards
    // Squeezed below its borders' height, the borders share what there is.
    mesh.Clear();
    image.Build(mesh, {{0, 0}, {300, 25}}, art, 0xFFFFFFFF);
    EXPECT_EQ(mesh.vertices.size(), 24u);                        // no middle row left
    EXPECT_NEAR(mesh.vertices[1 * 4 + 2].position.y, 5, 1e-5f);  // 10 of 50, scaled to 25

    // A radial fill of a quarter from the top, clockwise: a pie over the upper-right quarter.
    image.SetType(ImageType::Filled);
    image.fillMethod = FillMethod::Radial360;
    image.fillOrigin = FillOrigin::Top;
    image.fillAmount = 0.25f;
    mesh.Clear();
    image.Build(mesh, {{0, 0}, {200, 200}}, art, 0xFFFFFFFF);
    std::vector<glm::vec2> points;
    for (auto& v : mesh.vertices) points.emplace_back(std::round(v.position.x), std::round(v.position.y));
    EXPECT_EQ(points, (std::vector<glm::vec2>{{100, 100}, {100, 200}, {200, 200}, {200, 100}}));
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        glm::vec2 p = mesh.vertices[mesh.indices[i]].position,
                  q = mesh.vertices[mesh.indices[i + 1]].position,
                  r = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    EXPECT_NEAR(area, 200 * 200 * 0.25f, 0.5f);
    // Five eighths counter-clockwise from the left ends in the upper-right corner: five eighths of the
    // square.
    image.fillOrigin = FillOrigin::Left;
    image.fillClockwise = false;
    image.fillAmount = 0.625f;
    mesh.Clear();
    image.Build(mesh, {{0, 0}, {200, 200}}, art, 0xFFFFFFFF);
    area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        glm::vec2 p = mesh.vertices[mesh.indices[i]].position,
                  q = mesh.vertices[mesh.indices[i + 1]].position,
                  r = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    EXPECT_NEAR(area, 200 * 200 * 0.625f, 0.5f);

    // A straight fill from the right shows the right share, with the art's matching uvs.
    image.fillMethod = FillMethod::Horizontal;
    image.fillOrigin = FillOrigin::Right;
    image.fillAmount = 0.3f;
    mesh.Clear();
    image.Build(mesh, {{0, 0}, {200, 100}}, art, 0xFFFFFFFF);
    EXPECT_NEAR(mesh.vertices[0].position.x, 140, 1e-4f);
    EXPECT_NEAR(mesh.vertices[0].uv.x, 0.7f, 1e-6f);
}

}  // namespace
