#pragma once
// The loading screen's meter: shows the loading progress each frame.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Kiro::AddressablesUtils {
class IAddressablesLoad;
}

namespace Kiro::Game {

class LoadingScreenController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Image> meterImg;
    Engine::Ref<Engine::Text> meterText;
    Engine::Ref<Engine::Text> infoText;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Engine::Ref<AddressablesUtils::IAddressablesLoad> addressableLoaderCtrl;
};

}  // namespace Kiro::Game
