// The helpers that move with the level's speed, the fast-forward streaks and the mesh deformer base,
// against a level stand-in whose speed the test sets.

#include "core/events/EventController.h"
#include "core/helpers/EnvironmentController.h"
#include "core/helpers/FloatVariable.h"
#include "core/helpers/MeshDeformer.h"
#include "core/helpers/ObjectScrollerController.h"
#include "core/helpers/ShaderEffects.h"
#include "core/helpers/TextureScrollerController.h"
#include "core/helpers/TrailController.h"
#include "core/services/ServiceLocator.h"
#include "engine/Fixture.h"
#include "engine/assets/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Draw.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Curve.h"
#include "rider/player/IPlayer.h"
#include "world/level/ILevel.h"

using namespace Engine;
using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {

// The members are public so that a test can change speed and factors between two frames. The
// defaults, 0 and 1, stand for the start of the speed curve with no slowing after a revive.
class FakeLevel : public Component, public Kiro::Level::ILevel {
public:
    Ref<ZUB_Core::Types::FloatVariable> speed;
    float lerp = 0, revive = 1;
    Ref<ZUB_Core::Types::FloatVariable> CurrentLevelSpeed() override { return speed; }
    float SpeedCurveLerp() override { return lerp; }
    float ReviveSpeedMultiplier() override { return revive; }
    float CurrentTotalDistance() override { return 0; }
};
REGISTER_COMPONENT(FakeLevel, "Test.FakeLevel");

class FakePlayer : public Component, public Kiro::Player::IPlayer {
public:
    // Looked up on the player's own object at each call, so the body has to sit beside this
    // component and not on a child.
    Ref<Rigidbody2D> Rb() override { return Ref<Rigidbody2D>(GetComponent<Rigidbody2D>()); }
    glm::vec2 PlayerPos() override { return glm::vec2(object().Position()); }
};
REGISTER_COMPONENT(FakePlayer, "Test.FakePlayer");

class ScrollingAndEffectsTest : public EngineTest::EngineFixture {
protected:
    ScrollingAndEffectsTest() : EngineFixture(KIRO_TEST_DIR "/core/assets/content") {
        ServiceLocator::Initialize();
        levelObject = Object::Create("Level");
        level = &levelObject->AddComponent<FakeLevel>();
        // 6 units per second is 0.1 units per frame at 60 frames per second, the step behind the
        // expected positions and offsets below.
        speedAsset.value = 6;
        level->speed = Ref<ZUB_Core::Types::FloatVariable>(&speedAsset);
        // Done in the constructor, so the level can already be found when a test adds its first
        // component.
        ServiceLocator::Current()->Register<Kiro::Level::ILevel>(level);
    }
    ZUB_Core::Types::FloatVariable speedAsset;
    Ref<Object> levelObject;
    FakeLevel* level;
};

TEST_F(ScrollingAndEffectsTest, ScrollersSlideLeftAtTheLevelSpeedAndWrapAtTheParentsEdge) {
    auto plain = Object::Create("Plain");
    plain->SetPosition({0, 3, 1});
    plain->AddComponent<Kiro::Utils::ObjectScrollerController>().scrollSpeedMultiplier = 0.5f;

    auto area = Object::Create("Area");
    area->AddComponent<BoxCollider2D>().SetSize({10, 4});  // x from -5 to 5
    auto wrapped = Object::Create("Wrapped", area);
    wrapped->SetPosition({-4.95f, 1, 0});
    // The edges come from the parent's box collider, so the wrapped object must be a child of an
    // object that has one.
    wrapped->AddComponent<Kiro::Utils::EnvironmentScrollerController>();

    Seconds(1);
    EXPECT_NEAR(plain->Position().x, -3, 0.01);  // 1 s x 0.5 x 6 units/s
    // The first step takes it from -4.95 to -5.05, past the edge at -5, and it is put at 5. The
    // other 59 frames of the second move it 5.9 to the left, to about -0.9.
    EXPECT_FLOAT_EQ(plain->Position().y, 3);
    // It passed the left edge in the first frame and jumped to the right edge at once.
    EXPECT_NEAR(wrapped->Position().x, 5 - 59 * 0.1f, 0.01);
}

TEST_F(ScrollingAndEffectsTest, ATextureScrollerWrapsWithinZeroToOneAndRestoresItsStart) {
    Material material;
    auto quad = Object::Create("Sea");
    auto& renderer = quad->AddComponent<MeshRenderer>();
    renderer.material = Ref<Material>(&material);
    auto& scroller = quad->AddComponent<Kiro::Utils::TextureScrollerController>();
    // 0.1 x 6 units per second is 0.6 a second, or 0.01 a frame. The first frame goes from 0 to
    // -0.01, which wraps to 0.99.
    scroller.scrollSpeedMultiplier = 0.1f;
    Frames(1);
    // No texture under "_BaseMap": the value goes to a vector of that name, from (0, 0).
    float x = material.properties.GetVector("_BaseMap").x;
    EXPECT_NEAR(x, 1 - 0.01f, 1e-4);  // scrolled past 0: continues from just below 1
    // Two seconds scroll by 1.2, more than a full turn, so the offset has to wrap again on the
    // way.
    Seconds(2);
    x = material.properties.GetVector("_BaseMap").x;
    EXPECT_GE(x, 0);
    EXPECT_LE(x, 1);
    EXPECT_NEAR(scroller.CurrentOffset().x, x, 1e-6);
    // The offset is written into the material itself, which others may share, so switching the
    // object off has to put the starting value back.
    quad->SetActive(false);
    EXPECT_EQ(material.properties.GetVector("_BaseMap"), glm::vec4(0));
}

TEST_F(ScrollingAndEffectsTest, ShaderValuesFollowTheSpeedFactor) {
    auto o = Object::Create("Glow", levelObject);
    o->AddComponent<MeshRenderer>();
    auto& bySpeed = o->AddComponent<Kiro::FX::SetShaderValueBasedOnSpeed>();
    bySpeed.property = "_Glow";
    bySpeed.minValue = 2;
    bySpeed.maxValue = 4;
    auto& flip = o->AddComponent<Kiro::FX::AnimateTexture>();
    flip.minRate = 0.1f;
    flip.maxRate = 0.3f;
    flip.allTextures.resize(3);

    // The factor is the curve value times the revive multiplier. 0.5 x 1 gives 2 + 2 x 0.5 = 3,
    // and 1 x 0.25 gives 2.5 for the shader value and 0.1 + 0.2 x 0.25 = 0.15 for the flip rate. A
    // product of exactly 1 leaves this line and gives the minimum, as a factor of 0 would.
    level->lerp = 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(bySpeed.CurrentValue(), 3);
    level->lerp = 1;
    Frames(1);
    EXPECT_FLOAT_EQ(bySpeed.CurrentValue(), 2);  // at full speed the minimum, not the maximum
    level->revive = 0.25f;
    Frames(1);
    EXPECT_FLOAT_EQ(bySpeed.CurrentValue(), 2.5f);
    EXPECT_FLOAT_EQ(o->GetComponent<MeshRenderer>()->properties.GetFloat("_Glow"), 2.5f);
    EXPECT_FLOAT_EQ(flip.CurrentRate(), 0.15f);
}

TEST_F(ScrollingAndEffectsTest, TheStreaksFadeInOnFastForwardAndSwitchOffAfterFadingOut) {
    auto hub = Object::Create("Hub");
    auto& events = hub->AddComponent<Kiro::Events::EventController>();
    // The hub is registered before the environment controller is added, so the controller can find
    // it when it wakes and subscribes.
    ServiceLocator::Current()->Register<Kiro::Events::IEvent>(&events);
    auto streaks = Object::Create("Streaks");
    auto& sprite = streaks->AddComponent<SpriteRenderer>();
    // Off to begin with, so that entering fast-forward has to switch the object on and not just
    // fade its sprite.
    streaks->SetActive(false);
    auto& env = levelObject->AddComponent<Kiro::Environment::EnvironmentController>();
    env.streaksSprite = Ref<SpriteRenderer>(&sprite);
    Frames(1);

    events.InvokeFastForwardEntered();
    EXPECT_TRUE(streaks->ActiveSelf());
    Seconds(0.5f);
    EXPECT_GT(sprite.color.a, 0.3f);  // under way, by the default ease
    EXPECT_LT(sprite.color.a, 1);
    // 1.1 seconds in all, past the end of the fade, while the check at 0.5 falls in the middle of
    // it. The fade-out below is measured at the same two points.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(sprite.color.a, 1);
    events.InvokeFastForwardExited();
    Seconds(0.5f);
    // The object must stay on while the alpha falls; switching it off when the event arrives would
    // cut the fade short.
    EXPECT_TRUE(streaks->ActiveSelf());
    Seconds(0.6f);
    EXPECT_FALSE(streaks->ActiveSelf());

    env.Clear();  // empty containers: nothing happens
}

TEST_F(ScrollingAndEffectsTest, TheDeformerWorksOnACopyOfTheMeshAndKeepsATriggerEdge) {
    auto& quad = Assets::Get().Data<Mesh>("meshes/quad");
    auto o = Object::Create("Wave");
    auto& renderer = o->AddComponent<MeshRenderer>();
    auto& edge = o->AddComponent<EdgeCollider2D>();
    auto& deformer = o->AddComponent<Kiro::MeshDeformer>();
    deformer.originalMesh = Ref<Mesh>(&quad);
    deformer.colliderSegments = 5;
    int heard = 0;
    // Subscribed before the first frame, so the single call counted below covers both the
    // component's start and Initialize().
    deformer.MeshInitialized.Subscribe(&deformer, 1, [&heard] { ++heard; });
    Frames(1);
    EXPECT_TRUE(deformer.IsInitialized());  // from the start, before any clone
    EXPECT_EQ(deformer.ClonedMesh(), nullptr);

    // The copy is made here and not at the start, so IsInitialized() being true does not mean that
    // ClonedMesh() can be used.
    deformer.Initialize();
    EXPECT_EQ(heard, 1);
    Mesh* clone = deformer.ClonedMesh();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(renderer.Drawn(), clone);
    EXPECT_EQ(clone->vertices, quad.vertices);
    EXPECT_EQ(clone->triangles, quad.triangles);
    EXPECT_EQ(clone->uvs, quad.uvs);
    EXPECT_EQ(deformer.ModifiedVertices(), quad.vertices);
    EXPECT_TRUE(edge.IsTrigger());
    // colliderSegments is the number of points on the edge, not of the pieces between them: 5
    // gives 5 points.
    EXPECT_EQ(edge.Points().size(), 5u);

    clone->vertices[2].y = 3;  // reshaping the copy leaves the asset alone
    EXPECT_FLOAT_EQ(quad.vertices[2].y, 1);
    deformer.ResetMesh();
    EXPECT_EQ(renderer.Drawn(), &quad);
    EXPECT_EQ(deformer.ModifiedVertices(), quad.vertices);
    // One more frame after the reset, so an update that still counted on the copy would show
    // itself here.
    Frames(1);
}

TEST_F(ScrollingAndEffectsTest, TheTrailBendsAgainstTheRidersVerticalMotion) {
    auto rider = Object::Create("Rider");
    auto& body = rider->AddComponent<Rigidbody2D>();
    rider->AddComponent<FakePlayer>();
    auto trailObject = Object::Create("Trail", rider);
    auto& line = trailObject->AddComponent<LineRenderer>();
    auto& trail = trailObject->AddComponent<Kiro::FX::TrailController>();
    // Length 2 over 4 segments puts the points 0.5 apart, at x = 0, -0.5, -1 and -1.5.
    trail.segments = 4;
    trail.length = 2;
    // The falloff is read at i / 4, so the last point gets 0.75 and not 1. With a vertical speed
    // of 8 the points lie at y = 0, -2, -4 and -6, opposite to the motion.
    trail.falloffCurve = Curve::Linear(0, 0, 1, 1);
    Frames(1);
    glm::vec2 gravity = Physics2D::Gravity();
    // Without gravity the body keeps its speed of exactly 8 through the two frames, which the
    // expected heights depend on.
    Physics2D::SetGravity({0, 0});
    body.SetVelocity({0, 8});
    Frames(2);
    // Put back before the ASSERT below, which leaves the test when it fails and would otherwise
    // let later tests run without gravity.
    Physics2D::SetGravity(gravity);
    ASSERT_EQ(line.PositionCount(), 4);
    float vy = 8;
    for (int i = 0; i < 4; ++i) {
        glm::vec3 p = line.GetPosition(i);
        EXPECT_FLOAT_EQ(p.x, -0.5f * i);
        EXPECT_NEAR(p.y, -(i / 4.0f) * vy, 1e-3) << i;
    }
}

}  // namespace
