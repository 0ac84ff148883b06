#pragma once
// Gives its sprite (or sorting group) the next order of its kind each time it is enabled.

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class SortingGroup;
class SpriteRenderer;
}  // namespace Engine

namespace Kiro::Sprites {

class ISpriteOrderManager;

class SpriteOrderController : public Engine::Component {
public:
    static constexpr const char* InvalidTypeName = "Invalid TypeName!";

    void Describe(Engine::Fields& fields) override;
    /// Takes the next order of its kind and applies it.
    void SetOrderValue();
    /// Content check: a kind that is empty or not part of the object's name becomes invalid (order 0).
    void ValidateTypeName();

    std::string typeName;
    Engine::Ref<Engine::SortingGroup> sortingGroup;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    int orderRangeStart = 0;
    int orderRangeEnd = 0;

protected:
    void OnEnable() override;

private:
    Engine::Ref<ISpriteOrderManager> orderManager;
};

}  // namespace Kiro::Sprites
