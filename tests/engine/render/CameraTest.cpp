// Camera conversions at the game's scale: z -34 at 30 degrees is 18.2 units high on every screen, and
// a wider screen sees more to the sides.

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/Object.h"

using namespace Engine;

namespace {

class CameraTest : public EngineTest::RenderFixture {
protected:
    Camera& MakeCamera(glm::vec3 at, const char* tag = "MainCamera") {
        auto o = Object::Create("Camera");
        o->SetTag(tag);
        o->SetPosition(at);
        return o->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, KeepsItsHeightAndWidensWithTheScreen) {
    struct Case {
        int width, height;
        float halfWidth;
    };
    const float halfHeight = 34 * std::tan(glm::radians(15.0f));  // 9.11
    for (Case c : {Case{1280, 720, halfHeight * 16 / 9}, Case{1024, 768, halfHeight * 4 / 3},
                   Case{2560, 1080, halfHeight * 2560 / 1080}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetSize(c.width, c.height);
        Camera& cam = MakeCamera({15, 3, -34});
        glm::vec3 lowerLeft = cam.ViewportToWorldPoint({0, 0, 34});
        glm::vec3 upperRight = cam.ViewportToWorldPoint({1, 1, 34});
        EXPECT_NEAR(upperRight.y - lowerLeft.y, 18.22f, 0.01f);
        EXPECT_NEAR(lowerLeft.x, 15 - c.halfWidth, 1e-3f);
        EXPECT_NEAR(upperRight.x, 15 + c.halfWidth, 1e-3f);
        EXPECT_NEAR(lowerLeft.z, 0, 1e-5f);

        // World to screen and back, at a point off the centre and off the sea-level plane.
        glm::vec3 world{20, -2, 6};
        glm::vec3 screen = cam.WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, 40, 1e-4f);
        glm::vec3 back = cam.ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
        EXPECT_NEAR(back.z, world.z, 1e-3f);
        glm::vec3 centre = cam.WorldToViewportPoint({15, 3, 0});
        EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
        EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
        // Pixel density at sea level: the screen's height over 18.2 units.
        EXPECT_NEAR(cam.PixelsPerUnitAt(34), c.height / 18.22f, 0.05f);
        cam.object().Destroy();
        Frames();
    }
}

TEST_F(CameraTest, RaysAndProjectionAgreeWithTheConversions) {
    Screen::SetSize(1280, 720);
    Camera& cam = MakeCamera({0, 0, -34});
    // A ray through a screen point meets the sea-level plane where ScreenToWorldPoint says.
    glm::vec2 pixel{1000, 200};
    Ray ray = cam.ScreenPointToRay(pixel);
    glm::vec3 hit = ray.GetPoint(34 / ray.direction.z);
    glm::vec3 expected = cam.ScreenToWorldPoint({pixel, 34});
    EXPECT_NEAR(hit.x, expected.x, 1e-3f);
    EXPECT_NEAR(hit.y, expected.y, 1e-3f);
    EXPECT_NEAR(hit.z, 0, 1e-3f);

    // The GL projection puts a world point where the viewport conversion does.
    glm::vec3 world{7, -3, 2};
    glm::vec4 clip = cam.ViewProjection() * glm::vec4(world, 1);
    glm::vec3 viewport = cam.WorldToViewportPoint(world);
    EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
    EXPECT_GT(clip.z / clip.w, -1);

    // Orthographic: the same height wherever the point lies, rays all along +z.
    cam.projection = Projection::Orthographic;
    cam.orthographicSize = 5;
    EXPECT_NEAR(cam.ViewportToWorldPoint({1, 1, 80}).y, 5, 1e-4f);
    Ray straight = cam.ScreenPointToRay({0, 0});
    EXPECT_EQ(straight.direction, glm::vec3(0, 0, 1));
    EXPECT_NEAR(straight.origin.x, -5 * 16.0f / 9, 1e-3f);
}

TEST_F(CameraTest, MainIsTheTaggedOneElseTheFirst) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera({0, 0, -10}, "Untagged");
    Camera& tagged = MakeCamera({0, 0, -34});
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
}

TEST_F(CameraTest, CullsWhatLiesOutsideItsView) {
    Screen::SetSize(1280, 720);
    Camera& cam = MakeCamera({0, 0, -34});
    EXPECT_TRUE(cam.SeesBounds({15, -1, 0}, {17, 1, 0}));  // straddles the right edge (16.2)
    EXPECT_FALSE(cam.SeesBounds({16.5f, -1, 0}, {18, 1, 0}));
    EXPECT_TRUE(cam.SeesBounds({20, -1, 20}, {21, 1, 20}));    // farther back, the view is wider
    EXPECT_FALSE(cam.SeesBounds({-1, -1, -40}, {1, 1, -35}));  // behind the camera
}

}  // namespace
