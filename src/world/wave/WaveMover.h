#pragma once
// Keeps the wave's object at the world origin, where the height function's x is the world x.

#include "engine/scene/Component.h"

namespace ZUB::Utilities {
class AlignMainCamToSceneView;
}

namespace Kiro::Wave {

class WaveMover : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The editing aid that would move the wave with the view; the running game has no such view.
    Engine::Ref<ZUB::Utilities::AlignMainCamToSceneView> alignCamCtrl;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Kiro::Wave
