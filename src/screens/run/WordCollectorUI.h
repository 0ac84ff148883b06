#pragma once
// The title word's row on the heads-up display: an empty slot per letter of the run's word, filled in
// pickup order; the row slides down on each letter and back up 2 s after the last.

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Text;
class RectTransform;
}  // namespace Engine
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Word {
class IWordsCollector;
}

namespace Kiro::UI {

class WordCollectorUI : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Builds an empty slot for each letter of the run's word.
    void Initialize();
    void OnPlayerPickedLetter(char letter);

    Engine::TemplateRef letterUIPrefab;
    Engine::Ref<Engine::Object> container;
    const std::vector<Engine::Ref<Engine::Text>>& AllLetterTexts() const { return allLetterTexts; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SlideTo(float y, bool arriving);
    Engine::Routine HideLater();

    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Word::IWordsCollector> wordCtrl;
    std::vector<Engine::Ref<Engine::Text>> allLetterTexts;
    Engine::RoutineHandle hideRoutine;
};

}  // namespace Kiro::UI
