// The shark boss: its loop with the times of the fin pass, the dashes and the jump, an arrow before
// each strike, the bomb volley, bombs that one shot bursts, and a kill that removes it at once.

#include "core/events/EventController.h"
#include "creatures/EnemiesFixture.h"
#include "creatures/enemies/SharkBombController.h"
#include "creatures/enemies/SharkController.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace Kiro::EnemiesTest {
namespace {

class SharkTest : public EnemiesFixture {
protected:
    Enemies::SharkController& Shark(glm::vec3 at = {12, 5, 3}) {
        sharkObject = Spawn("shark", at);
        return *sharkObject->GetComponent<Enemies::SharkController>();
    }
    std::string State() const {
        auto* shark = sharkObject ? sharkObject->GetComponent<Enemies::SharkController>() : nullptr;
        return shark ? StateOf(shark->Fsm().Get()) : std::string("released");
    }
    double RunUntil(const std::string& state, double seconds = 30) {
        const double t0 = Engine::Time::Now();
        while (State() != state && Engine::Time::Now() - t0 < seconds) Frames(1);
        EXPECT_EQ(State(), state);
        return Engine::Time::Now() - t0;
    }
    static int CountIn(const Engine::Object& o, const std::string& name) {
        int n = o.Name() == name;
        for (auto& child : o.Children()) n += CountIn(*child, name);
        return n;
    }
    int Count(const std::string& name) const { return CountIn(Engine::Scene::Current().Top(), name); }
    Engine::Ref<Engine::Object> sharkObject;
};

TEST_F(SharkTest, ItPassesItsFinThenLoopsDashesJumpAndBombsEachStrikeUnderAnArrow) {
    speed->value = 10;
    auto& shark = Shark();
    Frames(2);
    EXPECT_EQ(State(), "State_Shark_Idle");
    EXPECT_EQ(shark.object().Position().y, 0) << "held at height and depth 0 while it waits";
    EXPECT_EQ(shark.object().Position().z, 0);
    RunUntil("State_Shark_Anticipate");
    EXPECT_FALSE(shark.FullBodyColl()->Enabled());
    EXPECT_TRUE(shark.FinColl()->Enabled());
    EXPECT_NEAR(RunUntil("State_Shark_AttackFromRight"), 1 / 0.3, 0.05) << "the fin crosses in 3.3 s";
    Frames(1);
    EXPECT_EQ(Count("SharkWarning(Clone)"), 1) << "the arrow comes with the shark's placement";
    EXPECT_EQ(shark.object().LocalScale().x, -1);
    const float y = shark.object().Position().y;
    EXPECT_GE(y, 1);
    EXPECT_LE(y, wave->height - 3);
    // A dash waits a second under its arrow and crosses in 0.5 s; the jump alike.
    EXPECT_NEAR(RunUntil("State_Shark_AttackFromLeft"), 1.5, 0.05);
    EXPECT_NEAR(RunUntil("State_Shark_AttackFromBottom"), 1.5, 0.05);
    EXPECT_TRUE(shark.FullBodyColl()->Enabled());
    EXPECT_EQ(shark.object().Position().y, -5);
    EXPECT_NEAR(RunUntil("State_Shark_ShootBombs"), 1.5, 0.05);
    // One second to swim in, then a bomb a little over 0.3 s apart: five, and a second more.
    EXPECT_NEAR(RunUntil("State_Shark_MoveOut"), 1 + 5 * 0.317 + 1, 0.1);
    RunUntil("State_Shark_AttackFromRight");
}

TEST_F(SharkTest, OneShotBurstsABombAndTheShootersKillRemovesItAtOnce) {
    int killed = 0;
    events->PlayerKilledBoss().Subscribe(levelObject.Get(), 1, [&] { ++killed; });
    speed->value = 10;
    auto& shark = Shark();
    RunUntil("State_Shark_ShootBombs");
    for (int i = 0; i < 200 && Count("SharkBomb(Clone)") == 0; ++i) Frames(1);
    auto bombs = Engine::Scene::Current().Top().GetComponentsInChildren<Enemies::SharkBombController>();
    ASSERT_EQ(bombs.size(), 1u);
    Engine::Ref<Enemies::SharkBombController> bomb(bombs[0]);
    const float health = shark.CurrentHealth();
    bomb->Hit(1);
    Frames(2);
    EXPECT_FALSE(bomb) << "burst";
    EXPECT_EQ(shark.CurrentHealth(), health);
    EXPECT_EQ(killed, 0);

    shark.Hit(shark.CurrentHealth());
    EXPECT_EQ(killed, 1);
    Frames(1);
    EXPECT_EQ(State(), "released");
}

}  // namespace
}  // namespace Kiro::EnemiesTest
