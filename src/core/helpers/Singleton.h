#pragma once
// The one component of type T in the scene, found on first ask.

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace ZUB_Core::Common {

template <class T>
class Singleton : public Engine::Component {
public:
    static T* Instance() {
        if (!_instance) {
            auto* scene = Engine::Scene::CurrentOrNull();
            if (scene) _instance = Engine::Ref<T>(scene->FindObjectOfType<T>());
        }
        return _instance.Get();
    }

private:
    static inline Engine::Ref<T> _instance;
};

}  // namespace ZUB_Core::Common
