#pragma once
// The run's loading screen: the share of the level's objects loaded, as a meter and a percentage, and an
// event once everything is in.

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Kiro::Level {
class ILevel;
}

namespace Kiro::UI {

class LevelLoadingScreenController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Event<>& AllObjectsLoaded() { return allObjectsLoaded; }
    void Initialize();
    void UpdateText();
    void UpdateMeter();
    /// Both, and the event the first time everything is loaded.
    void UpdateMeterAndText();

    Engine::Ref<Engine::Text> loadingText;
    Engine::Ref<Engine::Image> loadingMeterImg;

private:
    float Loaded() const;

    Engine::Event<> allObjectsLoaded;
    Engine::Ref<Kiro::Level::ILevel> levelCtrl;
    bool loadingDone = false;
};

}  // namespace Kiro::UI
