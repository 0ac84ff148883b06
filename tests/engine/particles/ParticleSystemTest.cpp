// Particle systems: emission over time and in bursts, lives that end, stopping against clearing, stop
// actions, one seed giving one set of particles, and local against world simulation.

#include "engine/Fixture.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/particles/FloatRange.h"
#include "engine/render/particles/Gradient.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/ParticleSystems.h"

using namespace Engine;

namespace {

// Each test sets up a system on an inactive object, wakes it, runs frames for a known time and
// compares the particles with numbers worked out by hand. Quiet supplies a neutral start, so that
// only the settings a test changes can affect its result. Waking the object is what starts play,
// so settings that matter at the start come before SetActive(true). The seed and content tests
// build a Runtime of their own instead of using the fixture's, and the shape and loading tests run
// no frames at all.
class ParticleTest : public EngineTest::EngineFixture {
protected:
    /// A system that emits nothing of itself, its particles living long and standing still.
    ParticleSystem& Quiet(const char* name = "Effect") {
        auto o = Object::Create(name);
        // Inactive while it is being set up; otherwise it could start playing before the test has
        // given it its bursts or prewarm.
        o->SetActive(false);
        auto& ps = o->AddComponent<ParticleSystem>();
        ps.emission.rateOverTime = 0;
        ps.startLifetime = 100;
        ps.startSpeed = 0;
        ps.maxParticles = 1000;
        return ps;
    }
};

TEST_F(ParticleTest, EmitsAtItsRateAndInItsBurstsCycleAfterCycle) {
    auto& rate = Quiet("Rate");
    rate.emission.rateOverTime = 30;
    rate.object().SetActive(true);
    // Taken once the system is awake and before any step, so a later reallocation would show as a
    // different address.
    const Particle* storage = rate.Particles().data();
    Seconds(2);
    // 30 a second for 2 seconds is 60; the one either way allows for where the steps fall.
    EXPECT_NEAR(rate.ParticleCount(), 60, 1);
    EXPECT_EQ(rate.Particles().data(), storage);  // reserved once: stepping never grows it

    auto& bursts = Quiet("Bursts");
    bursts.duration = 1;
    // Five at the start of a cycle and three at its middle. With lives of 100 seconds nothing
    // dies, so the counts add up: 5 at 0.1 s, 8 at 0.6 s and 13 at 1.1 s.
    bursts.emission.bursts = {{0, 5}, {0.5f, FloatRange(3, 3)}};
    bursts.object().SetActive(true);
    Seconds(0.1f);
    EXPECT_EQ(bursts.ParticleCount(), 5);
    Seconds(0.5f);
    EXPECT_EQ(bursts.ParticleCount(), 8);
    Seconds(0.5f);  // the next cycle's first burst
    EXPECT_EQ(bursts.ParticleCount(), 13);

    auto& capped = Quiet("Capped");
    // A burst of 50 is cut to the 20 that fit, not dropped whole.
    capped.maxParticles = 20;
    capped.emission.bursts = {{0, 50}};
    capped.object().SetActive(true);
    Frames(1);
    EXPECT_EQ(capped.ParticleCount(), 20);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLivesAndAOneShotEnds) {
    auto& ps = Quiet();
    ps.looping = false;
    // Emission ends at 0.1 s but the burst lives until 0.5 s, so the checks at 0.4 s and 0.6 s
    // fall on either side of the deaths.
    ps.duration = 0.1f;
    ps.startLifetime = 0.5f;
    ps.emission.bursts = {{0, 10}};
    ps.object().SetActive(true);
    Seconds(0.4f);
    EXPECT_EQ(ps.ParticleCount(), 10);
    EXPECT_FALSE(ps.IsPlaying());  // its 0.1 s are over
    EXPECT_TRUE(ps.IsAlive());
    for (auto& p : ps.Particles()) EXPECT_NEAR(p.age, 0.4f, 0.02f);
    Seconds(0.2f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    // Played again, it starts a new cycle with its burst.
    ps.Play();
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 10);
}

TEST_F(ParticleTest, StopLetsParticlesLiveWhileClearRemovesThem) {
    auto& ps = Quiet();
    ps.emission.rateOverTime = 20;
    ps.startLifetime = 1;
    ps.object().SetActive(true);
    Seconds(0.5f);
    int before = ps.ParticleCount();
    ASSERT_GT(before, 5);
    ps.Stop();
    Seconds(0.3f);
    // The oldest particle is now about 0.8 s old, short of its life of 1 s. A second later even
    // the youngest, born just before Stop, has passed it.
    EXPECT_EQ(ps.ParticleCount(), before);  // none born, none dead yet
    EXPECT_TRUE(ps.IsAlive());
    Seconds(1);
    EXPECT_EQ(ps.ParticleCount(), 0);

    ps.Play();
    Seconds(0.5f);
    // The reverse of Stop: the particles go at once, while the system plays on.
    ps.Clear();
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsPlaying());
    Seconds(0.5f);
    EXPECT_GT(ps.ParticleCount(), 5);  // still emitting
}

TEST_F(ParticleTest, AStopActionDisablesOrReleasesTheObjectOnceTheLastParticleIsGone) {
    auto& disabling = Quiet("Disabling");
    auto& destroying = Quiet("Destroying");
    for (auto* ps : {&disabling, &destroying}) {
        ps->looping = false;
        ps->duration = 0.2f;
        ps->startLifetime = 0.3f;
        ps->emission.bursts = {{0, 4}};
        ps->object().SetActive(true);
    }
    // Set while the systems already play, which is early enough, as the action is taken only at
    // the end.
    disabling.stopAction = ParticleStopAction::Disable;
    destroying.stopAction = ParticleStopAction::Destroy;
    // The Ref turns false when the object is released. The plain reference destroying must not be
    // used after that.
    Ref<Object> gone = &destroying.object();
    Seconds(0.25f);
    // At 0.25 s emission has been over since 0.2 s, but the particles live until 0.3 s. The next
    // check, at 0.35 s, comes after the last of them.
    EXPECT_TRUE(disabling.object().ActiveSelf());  // stopped emitting, particles still out
    EXPECT_TRUE(gone);
    Seconds(0.1f);
    EXPECT_FALSE(disabling.object().ActiveSelf());
    EXPECT_FALSE(gone);
    // A disabled system is not counted either, though its object still exists.
    EXPECT_EQ(ParticleSystems::Get().Count(), 0u);
    // Shown again, it plays on awake and acts again at its end.
    disabling.object().SetActive(true);
    Frames(1);
    EXPECT_EQ(disabling.ParticleCount(), 4);
    Seconds(0.4f);
    EXPECT_FALSE(disabling.object().ActiveSelf());
}

TEST_F(ParticleTest, LocalParticlesMoveWithTheObjectAndWorldParticlesStayBehind) {
    auto& local = Quiet("Local");
    auto& world = Quiet("World");
    world.simulationSpace = ParticleSpace::World;
    for (auto* ps : {&local, &world}) {
        ps->shape.type = ParticleShapeType::Point;
        ps->startSpeed = 1;
        ps->emission.bursts = {{0, 3}};
        ps->object().SetPosition({10, 0, 0});
        ps->object().SetActive(true);
    }
    Frames(1);
    // A local particle's position is relative to its object and has to be transformed; a world
    // particle's is used as it stands.
    auto worldX = [](const ParticleSystem& ps, const Particle& p) {
        return ps.simulationSpace == ParticleSpace::Local ? ps.object().TransformPoint(p.position).x
                                                          : p.position.x;
    };
    std::vector<float> startLocal, startWorld;
    for (auto& p : local.Particles()) startLocal.push_back(worldX(local, p));
    for (auto& p : world.Particles()) startWorld.push_back(worldX(world, p));
    // None of the particles dies during this loop, so index i still means the particle whose start
    // was noted above.
    for (int i = 0; i < 30; ++i) {
        local.object().Translate({0.1f, 0, 0});
        world.object().Translate({0.1f, 0, 0});
        Frames(1);
    }
    // Half a second at one unit a second, plus the three units the objects moved.
    for (std::size_t i = 0; i < 3; ++i) {
        // Which way a particle flies is left open, so its own half unit of travel may add to x or
        // take from it. That gives at least about 12.5 for local particles (10 + 3 - 0.5) and at
        // most about 10.5 for world ones.
        EXPECT_NEAR(std::abs(worldX(local, local.Particles()[i]) - startLocal[i] - 3), 0, 0.5f + 1e-3f);
        EXPECT_NEAR(std::abs(worldX(world, world.Particles()[i]) - startWorld[i]), 0, 0.5f + 1e-3f);
        EXPECT_GT(worldX(local, local.Particles()[i]), 12.4f);
        EXPECT_LT(worldX(world, world.Particles()[i]), 10.6f);
    }
}

TEST_F(ParticleTest, ParticlesDrawAsQuadsOfTheirColourWithTheirMaterial) {
    auto cam = Object::Create("Camera");
    cam->SetPosition({0, 0, -34});
    auto& camera = cam->AddComponent<Camera>();
    auto& ps = Quiet();
    ps.simulationSpace = ParticleSpace::World;
    ps.startColor = Color::Hex(0xFF8A3D);
    ps.startSize = 0.5f;
    ps.emission.bursts = {{0, 6}};
    ps.material = &runtime.GetAssets().Data<Material>("particles/additive");
    ps.object().SetPosition({3, 1, 0});
    ps.object().SetActive(true);
    Frames(1);
    DrawList list;
    Graphics::Get().Collect(camera, list);
    // Six particles that share a material make one draw command, with four vertices each, 24 in
    // all.
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].material, ps.material.Get());
    ASSERT_EQ(list.Vertices().size(), 24u);
    for (auto& v : list.Vertices()) {
        EXPECT_EQ(v.color, ps.startColor.ToPremultipliedRGBA8());
        // A quad 0.5 across reaches 0.25 from its centre, or about 0.35 at a corner, so 0.4 ties
        // the vertices closely to the object's position.
        EXPECT_NEAR(v.position.x, 3, 0.4f);
        EXPECT_NEAR(v.position.y, 1, 0.4f);
    }
    // A quad is the particle's size across.
    EXPECT_NEAR(glm::distance(list.Vertices()[0].position, list.Vertices()[1].position), 0.5f, 1e-4f);
}

// The same seed, the same particles; another seed, others.
std::vector<glm::vec3> ParticlesAfterASecondAndAHalf(std::uint64_t seed) {
    Engine::RuntimeOptions o;
    o.assetRoot = KIRO_TEST_DIR "/engine/assets";
    o.seed = seed;
    // Each call has a runtime of its own, gone when the call returns, so no random state carries
    // over to the next.
    Runtime runtime(o);
    auto effect = Object::Create("Effect");
    auto& ps = effect->AddComponent<ParticleSystem>();
    // Speed, life, size and burst count are all ranges, so the seed bears on many draws and a
    // change in any of them would show.
    ps.startSpeed = FloatRange(1, 4);
    ps.startLifetime = FloatRange(0.5f, 2);
    ps.startSize = FloatRange(0.1f, 0.3f);
    ps.gravityModifier = 0.5f;
    ps.shape.type = ParticleShapeType::Circle;
    ps.emission.rateOverTime = 40;
    ps.emission.bursts = {{0, FloatRange(5, 15)}};
    for (int i = 0; i < 90; ++i) runtime.FrameWithoutDrawing(1.0f / 60);
    std::vector<glm::vec3> out;
    // The size is added to z so that one vector compares both place and size.
    for (auto& p : ps.Particles()) out.push_back(p.position + glm::vec3(0, 0, p.size));
    return out;
}

TEST(ParticleSeedTest, OneSeedGivesOneSetOfParticles) {
    auto a = ParticlesAfterASecondAndAHalf(7), b = ParticlesAfterASecondAndAHalf(7),
         c = ParticlesAfterASecondAndAHalf(8);
    // Guards against two empty lists passing as equal. About 60 are emitted in 1.5 s besides the
    // burst, less those whose lives are already over.
    ASSERT_GT(a.size(), 40u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleTest, PrewarmStartsAsIfACycleHadRun) {
    auto& ps = Quiet();
    ps.emission.rateOverTime = 20;
    ps.startLifetime = 0.5f;
    ps.duration = 1;
    // No frame runs before the count, so the particles must come from waking alone: 20 a second
    // living 0.5 s leaves about 10. The oldest should then be close to the end of its life.
    ps.prewarm = true;
    ps.object().SetActive(true);
    EXPECT_NEAR(ps.ParticleCount(), 10, 1);
    float oldest = 0;
    for (auto& p : ps.Particles()) oldest = std::max(oldest, p.age);
    EXPECT_GT(oldest, 0.4f);
}

TEST_F(ParticleTest, LifetimeModulesShapeEachParticle) {
    auto& ps = Quiet();
    ps.startSpeed = 0;
    // With a life of one second, the curve's 0 to 1 and the seconds elapsed are the same number.
    ps.startLifetime = 1;
    ps.startRotation = 0;
    ps.rotationOverLifetime = 90;
    ps.velocityOverLifetime.constant = {0, 2};
    ps.velocityOverLifetime.x = Curve::Linear(0, 0, 1, 4);
    ps.shape.type = ParticleShapeType::Point;
    ps.emission.bursts = {{0, 1}};
    ps.object().SetActive(true);
    Seconds(0.5f);
    ASSERT_EQ(ps.ParticleCount(), 1);
    const Particle& p = ps.Particles()[0];
    // Half a second at 90 degrees a second is 45, and at 2 units a second the rise in y is 1.
    EXPECT_NEAR(p.rotation, 45, 1);
    EXPECT_NEAR(p.position.y, 1, 0.05f);
    EXPECT_NEAR(p.position.x, 0.5f, 0.05f);  // the integral of 4t over half a second

    // Gravity pulls in the world's down even when the emitter is turned.
    auto& falling = Quiet("Falling");
    falling.gravityModifier = 1;
    falling.shape.type = ParticleShapeType::Point;
    falling.emission.bursts = {{0, 1}};
    falling.object().SetRotation(90);
    falling.object().SetActive(true);
    Seconds(0.5f);
    // The particle is held in the turned object's space, so it is taken back to the world before
    // down is checked. The fall is half of 9.81 times 0.5 squared, about 1.23.
    glm::vec3 at = falling.object().TransformPoint(falling.Particles()[0].position);
    EXPECT_NEAR(at.y, -0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_NEAR(at.x, 0, 1e-3f);
}

TEST_F(ParticleTest, ShapesStartParticlesWhereTheySay) {
    // A fixed seed, so the same points are drawn on every run.
    RandomSource random(3);
    struct Case {
        ParticleShapeType type;
        glm::vec2 lo, hi;  // where points may fall
    };
    for (const Case& c :
         {Case{ParticleShapeType::Point, {0, 0}, {0, 0}}, Case{ParticleShapeType::Circle, {-2, -2}, {2, 2}},
          Case{ParticleShapeType::Box, {-1.5f, -0.5f}, {1.5f, 0.5f}},
          Case{ParticleShapeType::Edge, {-2, 0}, {2, 0}}, Case{ParticleShapeType::Cone, {-2, 0}, {2, 0}}}) {
        ParticleShape shape;
        shape.type = c.type;
        shape.radius = 2;
        // Width and height in full, so points lie within 1.5 and 0.5 of the centre; the radius is
        // a half length, giving the edge -2 to 2.
        shape.box = {3, 1};
        shape.angle = 30;
        for (int i = 0; i < 200; ++i) {
            glm::vec3 p, d;
            shape.Sample(random, p, d);
            EXPECT_NEAR(glm::length(d), 1, 1e-4f);
            EXPECT_TRUE(p.x >= c.lo.x - 1e-4f && p.x <= c.hi.x + 1e-4f && p.y >= c.lo.y - 1e-4f &&
                        p.y <= c.hi.y + 1e-4f);
            // The box test alone would pass a corner point 2.83 from the centre.
            if (c.type == ParticleShapeType::Circle) EXPECT_LE(glm::length(glm::vec2(p)), 2 + 1e-4f);
            // The cone opens around up, and 30 degrees is measured from its axis to its side, so a
            // direction's y is at least about 0.866.
            if (c.type == ParticleShapeType::Cone) EXPECT_GE(d.y, std::cos(glm::radians(30.0f)) - 1e-4f);
            if (c.type == ParticleShapeType::Box || c.type == ParticleShapeType::Edge)
                EXPECT_NEAR(d.y, 1, 1e-4f);
        }
    }
    // The shape's scale stretches it (a wind channel sets its width this way).
    ParticleShape edge;
    edge.type = ParticleShapeType::Edge;
    edge.radius = 1;
    edge.scale = {5, 1, 1};
    float widest = 0;
    for (int i = 0; i < 200; ++i) {
        glm::vec3 p, d;
        edge.Sample(random, p, d);
        widest = std::max(widest, std::abs(p.x));
    }
    // Radius 1 times scale 5 reaches 5. Beyond 4 shows that the scale took effect, and at most 5
    // that it was applied once.
    EXPECT_GT(widest, 4);
    EXPECT_LE(widest, 5);
}

TEST_F(ParticleTest, GradientsAndRangesLoadFromContent) {
    auto load = [](auto& value, const char* yaml) {
        // The text is put under a key so that a bare number, a list or a map can all be fetched as
        // a node. The traits come from the value's own type, so one lambda serves gradients and
        // ranges.
        DataNode node = DataNode::ParseText(std::string("v: ") + yaml, "effect.yaml");
        LoadContext ctx;
        TraitsOf<std::decay_t<decltype(value)>>().load(&value, *node.Get("v"), "v", ctx);
    };
    Gradient g;
    load(g, R"({colors: [[0, "#FFFFFF"], [1, "#000000"]], alphas: [[0, 1], [0.5, 1], [1, 0]]})");
    EXPECT_NEAR(g.Evaluate(0.5f).r, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(g.Evaluate(0.5f).a, 1);
    // Alpha holds at 1 until 0.5 and then falls to 0 at 1, so halfway down it is 0.5. A time past
    // the end, such as 2, takes the last key.
    EXPECT_NEAR(g.Evaluate(0.75f).a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(g.Evaluate(2).a, 0);
    // Loaded into the same gradient, so the earlier keys must be replaced. A single colour holds
    // at any time, and its last two digits are alpha: 0x80 is 128 of 255.
    load(g, R"("#FF8A3D80")");
    EXPECT_EQ(g.Evaluate(0.3f), Color::Hex(0xFF8A3D, 128.0f / 255));
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color::White());

    FloatRange r;
    load(r, "2");
    EXPECT_TRUE(r.IsConstant());
    load(r, "[1, 3]");
    EXPECT_EQ(r, FloatRange(1, 3));
    EXPECT_EQ(r.ToText(), "[1, 3]");

    // One fault each: times that run backwards, an unknown key, a key with three numbers and a
    // time above 1.
    for (const char* bad : {R"({colors: [[0.5, "#FFFFFF"], [0.2, "#000000"]]})", R"({colours: []})",
                            R"({alphas: [[0, 1, 2]]})", R"({alphas: [[1.5, 1]]})"}) {
        Gradient x;
        EXPECT_THROW(load(x, bad), ContentError) << bad;
    }
    FloatRange x;
    EXPECT_THROW(load(x, "[3, 1]"), ContentError);
    EXPECT_THROW(load(x, "[1, 2, 3]"), ContentError);
}

}  // namespace

namespace {

TEST(ParticleContentTest, TheExampleEffectsPlayOnceAndReleaseThemselves) {
    Engine::RuntimeOptions o;
    o.assetRoot = KIRO_TEST_DIR "/engine/assets";
    Runtime runtime(o);
    for (const char* path : {"engine-test/foam-splash", "engine-test/sparkle"}) {
        Ref<Object> effect = runtime.GetAssets().InstantiateNow(path, {.position = {15, 0, 0}});
        // A plain pointer into the effect, good only until the effect releases itself; it is not
        // used after the bounds are read.
        auto* ps = effect->GetComponent<ParticleSystem>();
        ASSERT_NE(ps, nullptr) << path;
        EXPECT_FALSE(ps->looping) << path;
        int most = 0;
        for (int i = 0; i < 12; ++i) {
            runtime.FrameWithoutDrawing(1.0f / 60);
            // The peak is kept because particles may already be dying within these 0.2 seconds.
            most = std::max(most, ps->ParticleCount());
        }
        EXPECT_GE(most, 8) << path;
        auto [lo, hi] = ps->Bounds();
        // The effect was placed at x 15, so bounds on both sides of it show that they are in world
        // units and surround the emitter.
        EXPECT_LT(lo.x, 15);
        EXPECT_GT(hi.x, 15);
        // Ends early once the effect is gone; 120 frames are two seconds.
        for (int i = 0; i < 120 && effect; ++i) runtime.FrameWithoutDrawing(1.0f / 60);
        EXPECT_FALSE(effect) << path << " is still there after two seconds";
        // The released copy must also have given up its hold on the asset, not just left the
        // scene.
        EXPECT_EQ(runtime.GetAssets().Holds(path), 0) << path;
    }
}

}  // namespace
