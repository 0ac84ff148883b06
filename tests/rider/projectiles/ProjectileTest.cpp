// The projectiles' paths, what they hit, and their bursts.

#include "creatures/enemies/EnemyController.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "rider/RiderFixture.h"
#include "rider/projectiles/PlayerAimedBulletController.h"
#include "rider/projectiles/TargetedBulletController.h"

namespace Kiro::RiderTest {

/// An enemy that counts the hits it takes.
class HitCounter : public Enemies::EnemyController {
public:
    // Recording replaces the base class's handling, so a hit changes nothing but this list, and a
    // test can check both the number of hits and their values.
    void Hit(float hitValue) override { hits.push_back(hitValue); }
    std::vector<float> hits;
};
REGISTER_COMPONENT(HitCounter, "Kiro.RiderTest.HitCounter");

namespace {

class ProjectileTest : public RiderFixture {
protected:
    ProjectileTest() {
        // An orthographic view 20 units wide, centred on x 0.
        auto cam = Engine::Object::Create("Camera");
        cam->SetTag("MainCamera");
        cam->SetPosition({0, 0, -10});
        camera = &cam->AddComponent<Engine::Camera>();
        camera->projection = Engine::Projection::Orthographic;
        // The orthographic size is half the view's height, and half the width is that times the
        // aspect. Dividing 10 by the aspect keeps the view at x -10 to 10 for any window shape; an
        // aspect of 2 gives a size of 5.
        camera->orthographicSize = 10 / camera->Aspect();
    }
    // Creates an instance of the named template and lets one frame pass before reading the
    // request's result. The reference returned tests false once the object is gone, which Lifetime
    // relies on.
    Engine::Ref<Engine::Object> Fire(std::string_view name, glm::vec3 at) {
        Engine::Placement placement;
        placement.position = at;
        auto request = Engine::Assets::Get().Instantiate(Engine::TemplateRef(std::string(name)), placement);
        Frames(1);
        return request.Result();
    }
    // The enemy hangs under the level object and has a collider of radius 0.5, so it is touched
    // before a bullet reaches its centre. The tag is a parameter so that a test can place an
    // otherwise equal object that is not an enemy.
    HitCounter& Enemy(glm::vec3 at, std::string tag = "Enemy") {
        auto o = Engine::Object::Create("Enemy", levelObject);
        o->SetTag(std::move(tag));
        o->SetPosition(at);
        o->AddComponent<Engine::CircleCollider2D>().SetRadius(0.5f);
        return o->AddComponent<HitCounter>();
    }
    /// Seconds until the object is gone (or `limit`).
    float Lifetime(const Engine::Ref<Engine::Object>& o, float limit = 10) {
        // Time counts from this call, so a caller that has already let the object fly adds those
        // seconds itself. The result is only as fine as a frame, hence the tolerances. At the
        // limit the object may still exist.
        const double start = Engine::Time::Now();
        while (o && Engine::Time::Now() - start < limit) Frames(1);
        return static_cast<float>(Engine::Time::Now() - start);
    }
    // Counts the bursts that are direct children of the level object at this moment, not those
    // made since the last call. The scale is checked on the way, so each test that counts bursts
    // also tests their size.
    int Bursts() {
        int n = 0;
        for (auto& child : levelObject->Children())
            if (child->Name() == "Burst(Clone)") {
                EXPECT_EQ(child->LocalScale(), glm::vec3(0.5f));
                ++n;
            }
        return n;
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(ProjectileTest, TheRidersBulletFliesRightAndIsReleasedPastOneAndAHalfScreens) {
    auto bullet = Fire("rider-test/bullet", {0, 1, 0});
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->Parent(), levelObject.Get()) << "ends with the level";
    Seconds(1);
    // One second of flight covers 3 units, so the bullet's speed is 3 units per second.
    EXPECT_NEAR(bullet->Position().x, 3, 0.06f);
    EXPECT_EQ(bullet->Position().y, 1);
    // The view's left edge is at x -10, so one and a half widths of 20 end at x 20. At 3 units per
    // second that takes 20 / 3, about 6.67 s, of which one second has already passed.
    EXPECT_NEAR(1 + Lifetime(bullet), 20.0f / 3, 0.05f);
}

TEST_F(ProjectileTest, TheRidersBulletHitsEveryEnemyItTouchesUntilItsBurstAppears) {
    auto& dead = Enemy({2, 1, 0});
    auto& bystander = Enemy({4, 1, 0}, "Untagged");
    auto bullet = Fire("rider-test/bullet", {0, 1, 0});
    // Three seconds is enough to cover 9 units, past both objects, but far less than the 6.67 s of
    // a free flight. A bullet gone by then was ended by what it touched.
    Lifetime(bullet, 3);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(dead.hits, std::vector<float>{1});  // an enemy at zero health is still hit
    EXPECT_TRUE(bystander.hits.empty());
    EXPECT_EQ(Bursts(), 1);
}

TEST_F(ProjectileTest, AnAimedBulletAimsBehindTheRiderBelowTheWaveTopOrAtTheShallows) {
    // The wave slopes so that the place where its height is read matters: it is 5 at the rider's x
    // 10 but 4.7 at the aim's x 7.
    wave->height = [](float x) { return 4 + 0.1f * x; };
    struct Case {
        glm::vec2 rider;
        glm::vec2 aim;
    };
    // The aim lies 3 units behind the rider, at the rider's height held between 0.4 and 0.9 below
    // the wave top at the rider. A rider at 6 gives 5 - 0.9 = 4.1, one at 3 is within the range
    // and stays 3, and one at -2 is raised to 0.4.
    for (Case c : {Case{{10, 6}, {7, 5 - 0.9f}}, Case{{10, 3}, {7, 3}}, Case{{10, -2}, {7, 0.4f}}}) {
        auto& player = MakePlayer({c.rider, 0});
        Frames(1);
        auto bullet = Fire("rider-test/aimed-bullet", {20, 8, 0});
        ASSERT_TRUE(bullet);
        auto* aimed = bullet->GetComponent<Player::PlayerAimedBulletController>();
        EXPECT_NEAR(aimed->TargetPos().x, c.aim.x, 1e-4f);
        EXPECT_NEAR(aimed->TargetPos().y, c.aim.y, 1e-4f);
        // Bullet and rider both go before the next case, so that the next bullet finds only its
        // own rider.
        Engine::Assets::Get().ReleaseInstance(*bullet);
        player.object().Destroy();
        Frames(1);
    }
}

TEST_F(ProjectileTest, AnAimedBulletPassesItsAimPointAtTwoSecondsAndEndsAtOneAndAHalfPaths) {
    MakePlayer({-100, -20, 0});  // deep, far from the path
    wave->height = [](float) { return 4.0f; };
    auto bullet = Fire("rider-test/aimed-bullet", {20, 8, 0});
    const glm::vec3 aim = bullet->GetComponent<Player::PlayerAimedBulletController>()->TargetPos();
    Seconds(2);
    EXPECT_NEAR(bullet->Position().x, aim.x, 0.2f);
    EXPECT_NEAR(bullet->Position().y, aim.y, 0.2f);
    // The aim point is reached after 2 s and the flight goes on for half as long again, 3 s in
    // all. Two of them were spent above.
    EXPECT_NEAR(2 + Lifetime(bullet), 3, 0.05f);

    // Doubling the level's speed halves the whole flight, from 3 s to 1.5 s.
    level->speedMultiplier = 2;  // faster with the level
    bullet = Fire("rider-test/aimed-bullet", {20, 8, 0});
    EXPECT_NEAR(Lifetime(bullet), 1.5f, 0.05f);
}

TEST_F(ProjectileTest, EnemyBulletsBurstOnTheRiderAtHalfScale) {
    // The rider at x 10 stands between the bullet's start at 14 and its aim at 7, so the flight is
    // cut short. Uninterrupted it would last 3 s, which the bound of 2.5 s rules out.
    MakePlayer({10, 2, 0});
    auto aimed = Fire("rider-test/aimed-bullet", {14, 2, 0});
    EXPECT_LT(Lifetime(aimed, 3), 2.5f);  // met the rider on the way
    EXPECT_EQ(Bursts(), 1);

    auto targeted = Fire("rider-test/targeted-bullet", {14, 2, 0});
    // The target lies beyond the rider: 8 units in 2 s is 4 units per second, so the rider, 4
    // units away, is met after about one second.
    targeted->GetComponent<Player::TargetedBulletController>()->SetTarget({6, 2, 0});
    EXPECT_LT(Lifetime(targeted, 3), 1.5f);
    // The count includes the first bullet's burst, which is still under the level object.
    EXPECT_EQ(Bursts(), 2);
}

TEST_F(ProjectileTest, ATargetedBulletWaitsForItsTargetThenArrivesInTwoSecondsAndEnds) {
    auto bullet = Fire("rider-test/targeted-bullet", {0, 5, 0});
    Seconds(1);
    EXPECT_EQ(bullet->Position(), glm::vec3(0, 5, 0));
    // The two seconds run from here and not from the bullet's creation. Halfway from (0, 5) to
    // (-8, 1) is (-4, 3), the place checked after one second.
    bullet->GetComponent<Player::TargetedBulletController>()->SetTarget({-8, 1, 0});
    Seconds(1);
    EXPECT_NEAR(bullet->Position().x, -4, 0.1f);
    EXPECT_NEAR(bullet->Position().y, 3, 0.1f);
    EXPECT_NEAR(1 + Lifetime(bullet), 2, 0.05f);
    // Running out at the target is not a hit, so no burst is left.
    EXPECT_EQ(Bursts(), 0);
}

}  // namespace
}  // namespace Kiro::RiderTest
