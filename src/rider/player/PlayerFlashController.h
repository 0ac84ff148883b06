#pragma once
// The invincibility flash: toggles the material value "_FlashOn" of every renderer under it, faster and
// faster, for a given time. The renderers are collected afresh on every PlayerSpawned.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Renderer;
}
namespace Kiro::Events {
class IEvent;
}

namespace Kiro::Player {

class IPlayer;

class PlayerFlashController : public Engine::Component {
public:
    /// Flashes for `duration` seconds; the intervals between toggles are fractions of the duration,
    /// shrinking linearly from startInterval to endInterval.
    Engine::Routine FlashPayer(float duration, float startInterval, float endInterval);
    /// The renderers whose "_FlashOn" the flash writes.
    const std::vector<Engine::Ref<Engine::Renderer>>& AllFlashMaterials() const { return allFlashMaterials; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerSpawned(Engine::Ref<IPlayer> player);
    void SetAll(int on);

    std::vector<Engine::Ref<Engine::Renderer>> allFlashMaterials;
    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::Player
