#pragma once
// The in-game log console: the newest lines of the game's log over the screen, warnings and errors
// marked. The debug menu switches it on and off; while on it follows the log as lines arrive.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Text;
}

namespace Kiro::UI {

class LogConsole : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The newest `count` lines of the log, oldest first, one a line, each cut to `maxLength` characters
    /// (the cut marked with "...").
    static std::string NewestLines(int count, int maxLength);

    Engine::Ref<Engine::Text> logText;
    /// How many of the newest lines show.
    int maxLines = 14;
    /// Characters a line keeps, so that it fits the slate's width.
    int maxLineLength = 60;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    int listenerId = -1;
    bool dirty = false;
};

}  // namespace Kiro::UI
