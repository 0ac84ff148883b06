#pragma once
// A scripted tutorial: the run pauses while the guide talks through its steps, each waiting for a tap,
// the thumb, a time or nothing; all waits are in real time.

#include <vector>

#include "engine/scene/Routine.h"
#include "world/mechanics/SequenceElement.h"
#include "world/mechanics/TriggerPlayerBase.h"

namespace Kiro::Level {

class TriggerPlayerTutorialSequence : public TriggerPlayerBase {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<Tutorial::SequenceElement> sequenceElements;
    /// The step shown.
    int currentSequenceIndex = 0;

    // Where the guide's speech bubble goes in this sequence, reference pixels.
    static constexpr float BubbleHeightPos = 286;
    static constexpr float BubbleHeight = 361.68f;
    static constexpr float BubbleWidth = 736.6f;

protected:
    void OnUpdate() override;
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player) override;

private:
    Engine::Routine PlaySequence();
};

}  // namespace Kiro::Level
