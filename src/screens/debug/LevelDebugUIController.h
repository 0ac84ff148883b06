#pragma once
// The level readout on the run's screens: the level's speed, time, current segment with the sets chosen
// in it, and difficulty index, each shown while the debug menu's switch for it is on.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Text;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class ILevelCollector;
}
namespace Kiro::Level {
class ILevel;
}
namespace Kiro::Segment {
class SegmentController;
}

namespace Kiro::UI {

class IOverlayUI;

class LevelDebugUIController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Text> SpeedText() const { return speedText; }
    Engine::Ref<Engine::Text> TimeText() const { return timeText; }
    Engine::Ref<Engine::Text> SegmentText() const { return segmentText; }
    Engine::Ref<Engine::Text> DifficultyText() const { return difficultyText; }
    Engine::Ref<Engine::Text> CollectedFishText() const { return collectedFishText; }

    /// "Beach, SET Hard, RAND  A B": the segment's first name word, the difficulty set shown (the last
    /// active child of its difficulty container, "zero" for none) and the children shown by each random
    /// set in it. Without a container only the word and ", SET ".
    static std::string DescribeSegment(const std::string& segmentName,
                                       const Engine::Object* difficultyContainer);
    /// "mm:ss" of the minutes of the hour and the seconds of the minute.
    static std::string FormatLevelTime(float seconds);

    Engine::Ref<Engine::Text> speedText;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::Text> segmentText;
    Engine::Ref<Engine::Text> difficultyText;
    Engine::Ref<Engine::Text> collectedFishText;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLevelLoaded(Engine::Ref<Level::ILevel> level);
    void OnPlayerEnteredSegment(Engine::Ref<Segment::SegmentController> segment);

    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<IOverlayUI> overlayUI;
    Engine::Ref<Game::ILevelCollector> levelCollector;
    Engine::Ref<Level::ILevel> levelCtrl;
};

}  // namespace Kiro::UI
