// The invisible zones that change the run as the rider passes: the section switch, the overlay texts,
// the thumb hint, the end of the on-wave tutorial, and the scripted tutorial that pauses the run while
// the guide talks, step by step in real time.

#include "core/game/GameData.h"
#include "core/game/GameplayData.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "world/mechanics/RideFixture.h"
#include "world/mechanics/TriggerPlayerChangeGameplay.h"
#include "world/mechanics/TriggerPlayerOverlayText.h"
#include "world/mechanics/TriggerPlayerOverlayTextZoneName.h"
#include "world/mechanics/TriggerPlayerShowThumb.h"
#include "world/mechanics/TriggerPlayerTutorialFinished.h"
#include "world/mechanics/TriggerPlayerTutorialSequence.h"

using namespace Kiro;
using Engine::Ref;
using Condition = Tutorial::SequenceElement::ConditionType;

namespace {

// Each test runs a zone the same way: Zone() builds it switched off, the test fills in its fields,
// Activate() turns all the zones on, and Enter() or Exit() fires the event of its collider by
// hand. No rider moves and no physics step is needed, so where a zone stands does not matter. What
// a zone does is then read from the level, the overlay and the game data, or from the three
// counters, which the constructor ties to the level's events.
class TriggerZonesTest : public RideTest::RideFixture {
protected:
    TriggerZonesTest() : rider(MakeRider({15, 2})) {
        RealGuide();
        events->LevelPaused().Subscribe(levelObject.Get(), 1, [this] { ++paused; });
        events->LevelUnpaused().Subscribe(levelObject.Get(), 2, [this] { ++unpaused; });
        events->WaveTutorialFinished().Subscribe(levelObject.Get(), 3, [this] { ++tutorialsFinished; });
    }
    template <class T>
    T& Zone() {
        auto o = Engine::Object::Create(typeid(T).name());
        // The object stays off while its components are added, so a test can still set fields such
        // as screenPos or sequenceElements before the zone is switched on.
        o->SetActive(false);
        o->AddComponent<Player::PlayerCollider>();
        auto& t = o->AddComponent<T>();
        zones.push_back(o);
        return t;
    }
    void Activate() {
        for (auto& o : zones) o->SetActive(true);
    }
    // No frame runs here: whatever a test checks right after Enter has to happen inside the event
    // itself. The collider is used without a null check, so the zone must come from Zone(), which
    // adds one.
    void Enter(Engine::Component& zone) {
        zone.GetComponent<Player::PlayerCollider>()->PlayerEntered.Invoke(Ref<Player::IPlayer>(&rider));
    }
    void Exit(Engine::Component& zone) {
        zone.GetComponent<Player::PlayerCollider>()->PlayerExited.Invoke(Ref<Player::IPlayer>(&rider));
    }
    // The frame lets the game read the new input. The pointer stays down until Release() lifts the
    // same pointer 0, which is how a test holds the thumb over several steps.
    void Press() {
        Engine::InputFeed::Get().PointerDown(0, {400, 300});
        Frames(1);
    }
    void Release() {
        Engine::InputFeed::Get().PointerUp(0, {400, 300});
        Frames(1);
    }
    // Gives the text alone, whether or not the guide is on show; tests ask IsShowing() for that.
    std::string Saying() const { return overlay->granny->mainText->GetText(); }

    RideTest::FakeRider& rider;
    std::vector<Ref<Engine::Object>> zones;
    int paused = 0, unpaused = 0, tutorialsFinished = 0;
};

TEST_F(TriggerZonesTest, TheRunFlowZonesSwitchTheSectionShowTextsAndTheThumb) {
    auto& change = Zone<Level::TriggerPlayerChangeGameplay>();
    auto& text = Zone<Level::TriggerPlayerOverlayText>();
    text.overlayText = "Mind the urchins!";
    auto& thumb = Zone<Level::TriggerPlayerShowThumb>();
    thumb.screenPos = {0.3f, 0.25f};
    Activate();

    Enter(change);
    EXPECT_EQ(level->nextGameplays, 1);
    Enter(text);
    ASSERT_EQ(overlay->infos.size(), 1u);
    EXPECT_EQ(overlay->infos[0].text, "Mind the urchins!");
    // Packing the three floats into a vector compares them in one go. The test sets nothing but
    // the text, so these are the values a zone shows with when it is given no others.
    EXPECT_EQ(glm::vec3(overlay->infos[0].duration, overlay->infos[0].opacity, overlay->infos[0].fontSize),
              glm::vec3(1, 0.75f, 70));
    Enter(thumb);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(overlay->thumb->thumbCanvas->alpha, 1);
    // screenPos is a fraction of a 1920 x 1080 layout: 0.3 and 0.25 land at 576 and 270. The
    // comparison is exact, so the expected value is worked out with the same float products.
    EXPECT_EQ(overlay->thumb->thumbMover->AnchoredPosition(), glm::vec2(0.3f * 1920, 0.25f * 1080));
    Exit(thumb);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(overlay->thumb->thumbCanvas->alpha, 0);
}

TEST_F(TriggerZonesTest, TheZoneNameShowsOnceTheTutorialIsPlayedAndAnUnknownIndexCountsAsTheFirst) {
    auto& section = Make<Gameplay::GameplayData>();
    level->data = Ref<Gameplay::GameplayData>(&section);
    auto& name = Zone<Level::TriggerPlayerOverlayTextZoneName>();
    Activate();
    // The names, and later the index, change after the zone is on and between entries, so it has
    // to read them anew at each entry.
    section.allLevelNames = {"Sunny Shallows", "Palm Point"};
    section.currentNameIndex = 1;
    Enter(name);
    EXPECT_TRUE(overlay->infos.empty());  // the on-wave tutorial has not been played

    gameData->isOnWaveTutorialPlayed = true;
    Enter(name);
    // Index 7 is past the end of a list of two, so the name falls back to entry 0.
    section.currentNameIndex = 7;
    Enter(name);
    section.allLevelNames.clear();
    Enter(name);  // no names: nothing to show
    // Four entries give two texts: the first comes before the tutorial flag is set and the last
    // finds an empty list.
    ASSERT_EQ(overlay->infos.size(), 2u);
    EXPECT_EQ(overlay->infos[0].text, "Palm Point");
    EXPECT_FLOAT_EQ(overlay->infos[0].duration, 2);
    EXPECT_FLOAT_EQ(overlay->infos[0].fontSize, 70);
    EXPECT_EQ(overlay->infos[1].text, "Sunny Shallows");
}

TEST_F(TriggerZonesTest, FinishingTheTutorialMarksItPlayedAndDropsItsDistance) {
    auto& finished = Zone<Level::TriggerPlayerTutorialFinished>();
    Activate();
    // A distance other than 0 is set first, so that the 0 checked below can only come from the
    // zone.
    level->distance = 120;
    Enter(finished);
    EXPECT_TRUE(gameData->isOnWaveTutorialPlayed);
    EXPECT_FLOAT_EQ(level->distance, 0);
    EXPECT_EQ(tutorialsFinished, 1);
}

TEST_F(TriggerZonesTest, ASequenceWithoutStepsPausesAndResumesTheRunAtOnce) {
    auto& sequence = Zone<Level::TriggerPlayerTutorialSequence>();
    Activate();
    Enter(sequence);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(unpaused, 1);
    // Both recorded calls are false, although the run has been unpaused by now; a sequence with
    // steps is expected to leave the same list.
    EXPECT_EQ(level->runningCalls, (std::vector<bool>{false, false}));
    EXPECT_EQ(collector->CurrentTutorialIndex(), 1);
    EXPECT_FALSE(overlay->granny->IsShowing());
}

TEST_F(TriggerZonesTest, EachStepWaitsInRealTimeForItsOwnCondition) {
    auto& sequence = Zone<Level::TriggerPlayerTutorialSequence>();
    // Builds one step. The time matters to the Timed step, the one that passes it; the others
    // leave it at 0.
    auto step = [](const char* text, Condition condition, float time = 0) {
        Tutorial::SequenceElement e;
        e.grannyText = text;
        e.condition = condition;
        e.time = time;
        return e;
    };
    sequence.sequenceElements = {
        step("Tap to start", Condition::SimpleClick), step("Look!", Condition::CustomEvent),
        step("Hold", Condition::OnThumbDown),         step("Let go", Condition::OnThumbUp),
        step("Wait", Condition::Timed, 0.5f),         step("Tap once more", Condition::SimpleClick)};
    Activate();
    Enter(sequence);
    Engine::Time::SetScale(0);  // the level pauses the run: every wait here is in real time
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(Saying(), "Tap to start");
    EXPECT_TRUE(overlay->granny->IsShowing());
    EXPECT_TRUE(overlay->granny->blockerObj->ActiveSelf());
    auto* bubble = overlay->granny->speechBubbleCanvas->GetComponent<Engine::RectTransform>();
    EXPECT_FLOAT_EQ(bubble->AnchoredPosition().y, 286);
    EXPECT_EQ(bubble->SizeDelta(), glm::vec2(736.6f, 361.68f));

    // The first tap counts only after 1.15 s.
    Seconds(0.6f);
    Press();
    Release();
    // The early tap came at 0.6 s and this check falls at about 0.9 s, both short of 1.15 s. The
    // next wait brings the step to about 1.3 s, so the second tap counts.
    Seconds(0.3f);
    EXPECT_EQ(Saying(), "Tap to start");
    Seconds(0.4f);
    Press();  // held on
    EXPECT_EQ(sequence.currentSequenceIndex, 1);
    // A custom step goes on after its 0.15 s on show; the thumb already held satisfies "Hold" at once.
    Seconds(0.2f);
    // "Look!" has gone after 0.15 s, so "Hold" has been up for about 0.05 s. It is still seen
    // although the thumb is down already; 0.2 s later it has given way.
    EXPECT_EQ(Saying(), "Hold");
    Seconds(0.2f);
    EXPECT_EQ(Saying(), "Let go");
    // Half a second with the thumb still down shows that this step does not run out by itself: it
    // needs the release.
    Seconds(0.5f);
    EXPECT_EQ(Saying(), "Let go");
    Release();
    Seconds(0.2f);
    EXPECT_EQ(Saying(), "Wait");
    // "Wait" came up somewhere within the last 0.2 s, so it has now had at least 0.6 s, more than
    // its own 0.5 s.
    Seconds(0.6f);
    EXPECT_EQ(Saying(), "Tap once more");
    // The run stays paused from the first step to the last, with no resume between steps.
    EXPECT_EQ(unpaused, 0);
    Seconds(0.2f);
    Press();  // later taps count after the 0.15 s on show
    Release();
    EXPECT_EQ(unpaused, 1);
    EXPECT_FALSE(overlay->granny->IsShowing());
    EXPECT_EQ(level->runningCalls, (std::vector<bool>{false, false}));
    // The scale is set through a static call and not on an object of this test, so it is put back
    // to 1 here.
    Engine::Time::SetScale(1);
}

}  // namespace
