// A modifier's post-processing volume takes its weight only while the run is played with that modifier.

#include <vector>

#include "../MetaFixture.h"
#include "engine/render/PostProcessVolume.h"
#include "meta/gear/SetVolumeWeightIfModifierActive.h"

namespace Kiro::MetaTest {
namespace {

using namespace Kiro::Meta;
using Type = GameModifierType;

class ModifierVolumeTest : public MetaFixture {};

TEST_F(ModifierVolumeTest, TheVolumeWeighsOnlyForTheFirstPendingModifier) {
    struct Case {
        std::vector<Type> pending;
        float expected;
    };
    // The volume watches extra XP with weight 0.6.
    const Case cases[] = {
        {{}, 0},
        {{Type::GameModifierExtraXP}, 0.6f},
        {{Type::GameModifierExtraXP, Type::GameModifierExtraCoins}, 0.6f},
        {{Type::GameModifierExtraCoins, Type::GameModifierExtraXP}, 0},
    };
    for (const auto& c : cases) {
        meta.allSavedGameModifiers.clear();
        for (auto t : c.pending) meta.allSavedGameModifiers.push_back({t});
        auto look = Engine::Object::Create("Look");
        look->SetActive(false);
        auto& volume = look->AddComponent<Engine::PostProcessVolume>();
        volume.weight = 0.3f;  // whatever the content left there
        auto& watcher = look->AddComponent<SetVolumeWeightIfModifierActive>();
        watcher.volume = volume;
        watcher.type = Type::GameModifierExtraXP;
        watcher.weight = 0.6f;
        look->SetActive(true);
        Frames(1);
        EXPECT_FLOAT_EQ(volume.weight, c.expected) << c.pending.size() << " pending";
        look->Destroy();
        Frames(1);
    }
}

TEST_F(ModifierVolumeTest, EachEnablingReadsThePendingModifiersAgain) {
    meta.allSavedGameModifiers = {{Type::GameModifierExtraCoins}};
    auto look = Engine::Object::Create("Look");
    auto& volume = look->AddComponent<Engine::PostProcessVolume>();
    auto& watcher = look->AddComponent<SetVolumeWeightIfModifierActive>();
    watcher.volume = volume;
    watcher.type = Type::GameModifierExtraCoins;
    look->SetActive(false);
    look->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(volume.weight, 1);
    // The run used the modifier up; the next run starts without it.
    meta.allSavedGameModifiers.clear();
    look->SetActive(false);
    look->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(volume.weight, 0);
}

}  // namespace
}  // namespace Kiro::MetaTest
