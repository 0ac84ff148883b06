// The pause screen's rows: the music and sound switches, which follow and flip the game data's settings
// and tell the sound services, and the last chest the run has earned.

#include "RunScreensFixture.h"
#include "engine/animation/AnimationState.h"
#include "engine/ui/SkeletonGraphic.h"
#include "meta/chests/ChestData.h"
#include "meta/flow/AudioOptionController.h"

namespace Kiro::ScreensTest {
namespace {

// Builds two switch rows and a chest icon under the hub's pause panel and opens the panel through
// the pause button, so that settings, labels, sound events and analytics are checked as one chain.
// Two subscriptions append each announced value to music and sfx, so the vectors hold both the
// values and how often they were sent. A test sets the settings or earns the chests before it
// calls Pause, because the panel takes them up as it opens.
class PauseScreenTest : public RunScreensTest {
protected:
    PauseScreenTest() {
        auto& pause = *hub->pausePanelCtrl;
        pause.musicOptionCtrl = Row("Music");
        pause.sfxOptionCtrl = Row("Sound");
        auto chest = Engine::Object::Create("Chest", pause.object());
        // Hidden from the start, so a test that finds the chest active knows the panel turned it
        // on.
        chest->SetActive(false);
        auto& graphic = chest->AddComponent<Engine::SkeletonGraphic>();
        graphic.figure = Engine::FigureRef("screens-test/chest");
        pause.chestIcon = graphic;
        pause.chestIdleAnim = Engine::AnimationRef("screens-test/chest#idle");
        events->AudioMusicOptionChanged().Subscribe(hub, 10, [this](bool on) { music.push_back(on); });
        events->AudioSfxOptionChanged().Subscribe(hub, 11, [this](bool on) { sfx.push_back(on); });
        gameData->isOnWaveTutorialPlayed = true;
    }
    Meta::AudioOptionController& Row(const char* name) {
        auto o = Engine::Object::Create(name, hub->pausePanelCtrl->object());
        auto& row = o->AddComponent<Meta::AudioOptionController>();
        row.onOffBtn = Engine::Object::Create("Switch", o)->AddComponent<Engine::Button>();
        row.onOffText = Engine::Object::Create("Label", o)->AddComponent<Engine::Text>();
        row.onOffObj = Engine::Object::Create("Off", o);
        row.musicIconBg = Engine::Object::Create("Icon", o)->AddComponent<Engine::Image>();
        return row;
    }
    void Pause() {
        // The button needs a ride to pause, so one is started when the riding state is not the
        // current one.
        if (!In<State_UI_KiroingMain>()) StartRide();
        hub->pauseButton->onClick.Invoke();
    }
    std::vector<bool> music, sfx;
};

TEST_F(PauseScreenTest, OpeningFollowsTheSettingsAndASwitchFlipsOne) {
    // The two settings differ on purpose: a row that read the other's setting would show the wrong
    // label.
    gameData->isMusicOn = false;
    gameData->isSfxOn = true;
    Pause();
    auto& pause = *hub->pausePanelCtrl;
    EXPECT_EQ(pause.musicOptionCtrl->onOffText->GetText(), "OFF");
    EXPECT_EQ(pause.sfxOptionCtrl->onOffText->GetText(), "ON");
    // Opening alone announces each setting once, without a switch being touched.
    EXPECT_EQ(music, (std::vector<bool>{false}));
    EXPECT_EQ(sfx, (std::vector<bool>{true}));
    auto musicSent = analytics->Of(Analytics::AnalyticEvent::game_paused_music);
    auto sfxSent = analytics->Of(Analytics::AnalyticEvent::game_paused_sfx);
    ASSERT_EQ(musicSent.size(), 1u);
    ASSERT_EQ(sfxSent.size(), 1u);
    // The flag travels as a 64-bit whole number, 0 for off and 1 for on; std::get throws if the
    // value is of another kind.
    EXPECT_EQ(std::get<std::int64_t>(musicSent[0][0].value), 0);
    EXPECT_EQ(std::get<std::int64_t>(sfxSent[0][0].value), 1);
    pause.musicOptionCtrl->onOffBtn->onClick.Invoke();
    EXPECT_TRUE(gameData->isMusicOn);
    EXPECT_EQ(pause.musicOptionCtrl->onOffText->GetText(), "ON");
    EXPECT_EQ(music, (std::vector<bool>{false, true}));
    // Still the single entry from the opening: flipping the music does not announce the sound
    // again.
    EXPECT_EQ(sfx.size(), 1u);
    // Closed, the rows are not heard.
    hub->pauseCloseButton->onClick.Invoke();
    // The flag was left true, so a row that still listened would flip it to false here.
    pause.musicOptionCtrl->onOffBtn->onClick.Invoke();
    EXPECT_TRUE(gameData->isMusicOn);
}

TEST_F(PauseScreenTest, TheLastChestEarnedIdlesInItsSkinAndNoneStaysHidden) {
    Ladder({10, 20});
    meta->allChests[0]->chestSkinName = "plain";
    meta->allChests[1]->chestSkinName = "gold";
    auto& chest = *hub->pausePanelCtrl->chestIcon;
    Pause();
    EXPECT_FALSE(chest.object().ActiveSelf());
    hub->pauseCloseButton->onClick.Invoke();
    collector->AddCollectedIngredient(10);
    collector->AddCollectedIngredient(20);
    // The skin check below means nothing unless both chests were earned, so the test stops here
    // otherwise.
    ASSERT_EQ(collector->CollectedChests().size(), 2u);
    Pause();
    EXPECT_TRUE(chest.object().ActiveSelf());
    // The first chest's skin is "plain", so "gold" shows that the later one was taken.
    EXPECT_EQ(chest.GetSkeleton().SkinName(), "gold");
    auto* idle = chest.AnimationState().GetCurrent(0);
    ASSERT_NE(idle, nullptr);
    EXPECT_TRUE(idle->loop);
}

}  // namespace
}  // namespace Kiro::ScreensTest
