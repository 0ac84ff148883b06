#pragma once
// The title word's letter row of the pause and result screens: one icon per letter of the word, the
// taken ones at full opacity. The result screen reveals it letter by letter with a pop each.

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Text;
}
namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::UI {
class IOverlayUI;
}
namespace Kiro::Word {
class IWordsCollector;
}

namespace Kiro::UI::Letter {

class LetterContainerController : public Engine::Component {
public:
    static constexpr float RevealInterval = 0.1f;  // seconds between the letters of the reveal

    void Describe(Engine::Fields& fields) override;

    /// Rebuilds the row at once.
    void Initialize();
    /// Rebuilds the row as a timed reveal.
    void InitializeAnimated();

protected:
    void OnCreate() override;

private:
    void Clear();
    void AddIcon(char letter, bool isActive, bool animated);
    Engine::Routine Reveal();

    Engine::TemplateRef letterIconPrefab;
    Engine::Ref<Engine::Object> letterContainer;
    Engine::Ref<Engine::Text> rewardText;
    Engine::Ref<Word::IWordsCollector> wordCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<IOverlayUI> overlayUI;
    Engine::Ref<Audio::ISfx> sfxCtrl;
};

}  // namespace Kiro::UI::Letter
