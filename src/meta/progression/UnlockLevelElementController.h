/*
 * Keeps one set of three colours per state and applies a whole set at a time. The card stores no
 * locked flag of its own: the caller compares levels and picks the state.
 */
#pragma once
// What a roadmap row unlocks: a picture and a name on a card, tinted and padlocked while locked.

#include <string>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kiro::Meta {

class UnlockLevelElementController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetToLocked();
    void SetToUnlocked();
    void SetNameAndIcon(const std::string& name, const Engine::Sprite& icon);

    Engine::Ref<Engine::Image> bgImage;
    Engine::Ref<Engine::Image> mainIcon;
    Engine::Ref<Engine::Text> mainNameText;
    // Active only in the locked state; without it the colours alone tell the states apart.
    Engine::Ref<Engine::Object> lockedContainerObj;
    Engine::Color lockedBGColor = Engine::Color::Hex(0x9AA3B5);
    Engine::Color lockedTextColor = Engine::Color::Hex(0x5B6275);
    Engine::Color lockedMainIconColor = Engine::Color::Hex(0x3A4152);
    Engine::Color unlockedBGColor = Engine::Color::White();
    Engine::Color unlockedTextColor = Engine::Color::Hex(0x1B2A49);
    Engine::Color unlockedMainIconColor = Engine::Color::White();

private:
    // The order is background, text, icon. All three share one type, so swapped arguments would
    // still compile.
    void Tint(Engine::Color bg, Engine::Color text, Engine::Color icon);
};

}  // namespace Kiro::Meta
