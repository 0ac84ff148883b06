#pragma once
// For builds that run without graphics: removes the level and the meta screen from the scene at start.
// It acts only where it is placed in a scene.

#include "engine/scene/Component.h"

class CleanSceneController : public Engine::Component {
public:
    void DestroyLevelControllerAndMeta();

protected:
    void OnCreate() override;
};
