#pragma once
// One chest slot as the player sees it, built from its slot record: empty, counting down on the device
// clock, or waiting to be opened. Its own small machine (State_Chest_*) decides which; selecting the slot
// asks the current state what to do.

#include <string>

#include "engine/animation/AnimationRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Button;
class Image;
class SkeletonGraphic;
class Text;
class TrackEntry;
}  // namespace Engine
namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Analytics {
class IFirebaseAnalytics;
}
namespace Kiro::Audio {
class AudioController;
class ISfx;
}  // namespace Kiro::Audio
namespace Kiro::Game {
class IGame;
}

namespace Kiro::Meta {

class ChestData;
class ChestSlotContainer;
class MetaData;
struct ChestSlotSaveData;

class ChestSlotView : public Engine::Component {
public:
    static constexpr const char* ShineActiveProperty = "_ShineActive";
    /// Seconds between the start of the opening animation and the reward screen.
    static constexpr float OpenDelay = 0.45f;

    void Describe(Engine::Fields& fields) override;

    /// Takes its container, record and slot index, finds the tier, dresses the chest and starts its
    /// machine (which enters State_Chest_Init).
    void Initialize(Engine::Ref<ChestSlotContainer> slotCtrl, ChestSlotSaveData* chestSlotSaveData,
                    int index);
    /// Lifts the chest to the selection place, or puts it back.
    void SelectChest(bool value);
    /// Plays the opening and, 0.45 s later, empties the slot and shows the rewards; once.
    void OpenChest(bool sendAnalytics);
    /// Empties the record, rebuilds the slot and shows the chest's rewards.
    void ClaimReward();
    /// The discard: the slot empties now and is rebuilt when the animation has played.
    void RemoveChest();
    void RemoveChestSaveData();
    void ActivateShine(bool show);
    /// "2d 3h 5m", "3h 5m", "5m 9s" or "9s".
    static std::string FormatTime(double totalSeconds);
    void SetTime(double totalSeconds, Engine::Text& text) const;
    /// The open-now gem price at a countdown fraction.
    int GetInstantOpenPrice(float unlockLerp) const;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    /// The slot's record, looked up each time: the record list may be replaced by a loaded save.
    ChestSlotSaveData* SlotSaveData() const;
    int CurrentIndex() const { return currentIndex; }
    Engine::Ref<ChestSlotContainer> SlotCtrl() const { return slotCtrl; }
    Engine::Ref<ChestData> Data() const { return chestData; }
    float UnlockLerp() const { return unlockLerp; }
    double TimeLeft() const { return timeLeft; }  // seconds
    bool IsOpening() const { return isOpening; }
    void SetUnlockLerp(float value) { unlockLerp = value; }
    void SetTimeLeft(double seconds) { timeLeft = seconds; }

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::Object> fullObj;
    Engine::Ref<Engine::Object> countdownStateObj;
    Engine::Ref<Engine::Object> waitForOpenStateObj;
    Engine::Ref<Engine::Object> waitForUnlockStateObj;
    Engine::Ref<Engine::Object> adLockedStateObj;
    Engine::Ref<Engine::Object> emptyStateObj;
    Engine::Ref<Engine::Object> selectedChestObj;
    Engine::Ref<Engine::Object> chestTableContainerObj;
    Engine::Ref<Engine::Object> chestTableMoverObj;
    Engine::Ref<Engine::SkeletonGraphic> chestIcon;
    Engine::AnimationRef despawnAnim;
    Engine::AnimationRef discardAnim;
    Engine::Ref<Engine::Image> bgImg;
    /// The shine over the background, on while the chest is cooking or ready.
    Engine::Ref<Engine::Object> shineObj;
    Engine::Ref<Engine::Text> totalTimeText;
    Engine::Ref<Engine::Text> timeLeftText;
    Engine::Ref<Engine::Button> selectBtn;
    Engine::Ref<Audio::AudioController> audioCtrl;

private:
    void OnCreate() override;
    void OnDiscardAnimationCompleted(Engine::TrackEntry&);
    Engine::Routine Opening();

    Engine::Ref<MetaData> metaData;
    int currentIndex = 0;
    Engine::Ref<ChestSlotContainer> slotCtrl;
    Engine::Ref<ChestData> chestData;
    float unlockLerp = 0;
    double timeLeft = 0;
    bool isOpening = false;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<Analytics::IFirebaseAnalytics> analyticsCtrl;
};

}  // namespace Kiro::Meta
