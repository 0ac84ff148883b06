// The real urchin and marker: the urchin's clips leave it harmless while it rises and give the rider
// a clear second of warning before its beam burns; the game's marker arrives over an enemy.

#include "core/game/GameData.h"
#include "creatures/EnemiesFixture.h"
#include "creatures/enemies/LaserController.h"
#include "creatures/enemies/UrchinController.h"
#include "creatures/enemies/WarningSignController.h"
#include "engine/time/Time.h"

namespace Kiro::EnemiesTest {
namespace {

class EnemyContentTest : public EnemiesFixture {
protected:
    EnemyContentTest() : EnemiesFixture(KIRO_ASSET_DIR) {
        gameData->enemyWarningMeterPrefab =
            Engine::Assets::Get().Data<Game::GameData>("game/game").enemyWarningMeterPrefab;
    }
    std::string State(Enemies::UrchinController& urchin) { return StateOf(urchin.Fsm().Get()); }
    double RunUntil(Enemies::UrchinController& urchin, const std::string& state) {
        for (int i = 0; i < 600 && State(urchin) != state; ++i) Frames(1);
        return Engine::Time::Now();
    }
};

TEST_F(EnemyContentTest, TheUrchinAppearsForOverASecondAndWarnsASecondBeforeItsBeamBurns) {
    auto o = Spawn("creatures/enemies/urchin", {7, 4, 0});
    auto& urchin = *o->GetComponent<Enemies::UrchinController>();
    const double appeared = RunUntil(urchin, "State_Urchin_Appear");
    Seconds(1.05f);
    EXPECT_EQ(State(urchin), "State_Urchin_Appear");
    EXPECT_TRUE(urchin.Coll()->Enabled()) << "its body hurts before it first swims";
    ASSERT_EQ(Markers(*o), 1);
    EXPECT_TRUE(o->Find("EnemyWarning(Clone)")->GetComponent<Enemies::WarningSignController>());

    const double attack = RunUntil(urchin, "State_Urchin_Attacking");
    EXPECT_NEAR(attack - appeared, 1.3 + 1, 0.05);
    auto laser = urchin.LaserCtrl();
    while (!laser->collObj->ActiveSelf() && Engine::Time::Now() - attack < 3) Frames(1);
    EXPECT_GE(Engine::Time::Now() - attack, 1.0) << "the charge and the aim line come first";
    EXPECT_LE(Engine::Time::Now() - attack, 1.3);
}

}  // namespace
}  // namespace Kiro::EnemiesTest
