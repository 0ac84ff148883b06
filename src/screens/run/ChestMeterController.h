#pragma once
// The chest meter of the heads-up display: ingredients gathered toward the next chest as "120/500" and a
// filled bar; the chest flashes a moment after each ingredient, plays its earn animation when a chest is
// earned (then shows that chest), and slides away once the run has earned every chest there is.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Animator;
class Canvas;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine
namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Game {
class IGame;
class ILevelCollector;
}  // namespace Kiro::Game
namespace Kiro::Meta {
class MetaData;
}

namespace Kiro::UI {

class ChestMeterController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void OnIngredientsUpdated();
    void OnChestAdded();
    bool IsAnimatingToNextChest() const { return isAnimatingToNextChest; }

    Engine::Ref<Engine::Text> chestScoreText;
    Engine::Ref<Engine::Image> chestIcon;
    Engine::Ref<Engine::Image> chestMeterImg;
    Engine::Ref<Engine::Image> chestFlashImg;
    Engine::Ref<Engine::CanvasGroup> chestHighlighterCanvas;
    Engine::Ref<Engine::Object> numberPopFxObj;
    Engine::Ref<Engine::Animator> gleenAnimObj;
    Engine::Ref<Engine::Animator> flashAnimObj;
    Engine::Ref<Engine::Object> glowObj;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    /// The tally has begun a run and not every chest is earned yet.
    bool Counting() const;
    void UpdateTextAndMeter();
    void PunchChestIcon(float scaleValue, float duration);
    void MoveOut();
    Engine::Routine FlashChest();
    Engine::Routine ShowAnimAndHideAfter(Engine::Ref<Engine::Animator> animator);
    Engine::Routine AnimateNextChest();

    Engine::Ref<Game::ILevelCollector> levelCollector;
    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Meta::MetaData> metaData;
    bool isAnimatingToNextChest = false;
    Engine::Ref<Engine::Canvas> canvas;
};

}  // namespace Kiro::UI
