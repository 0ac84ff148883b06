// The heads-up display's pieces over the real run tally and hub: counters, hearts, the title word's row,
// the chest meter, booster toasts, the flying score label and the flashes.

#include <string>
#include <vector>

#include "../../core/game/CoreFixture.h"
#include "StandInWords.h"
#include "engine/assets/Assets.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/economy/BoosterData.h"
#include "rider/boosters/PlayerBoosterController.h"
#include "rider/player/IPlayer.h"
#include "rider/player/PlayerHitType.h"
#include "screens/run/BoosterToasts.h"
#include "screens/run/ChestMeterController.h"
#include "screens/run/FlashEffects.h"
#include "screens/run/HealthBarController.h"
#include "screens/run/HudCounters.h"
#include "screens/run/ScoreEffect.h"
#include "screens/run/WordCollectorUI.h"
#include "world/level/ILevel.h"

namespace Kiro::ScreensTest {
namespace {

using namespace Kiro::UI;
using Meta::BoosterType;

// A rider reduced to a health number and its boosters. Tests write the health directly to stand
// for damage, which raises no event, and call AddHealth() for a gain, which does.
class FakeRider : public Engine::Component, public Player::IPlayer {
public:
    int CurrentHealth() override { return health; }
    void AddHealth(int value) override {
        // Capped at two hearts, with no lower limit. The event carries the amount asked for, not
        // the amount gained: adding 1 at health 2 leaves 2 and still reports 1. Health is updated
        // first, so listeners read the new value.
        health = std::min(health + value, 2);
        PlayerAddHealth.Invoke(value);
    }
    Engine::Ref<Player::PlayerBoosterController> BoosterController() override {
        // Looks on the rider's own object, which is why Rider() puts a booster controller there.
        return {GetComponent<Player::PlayerBoosterController>()};
    }
    int health = 1;
};

// Supplies the distance as a plain field that a test sets before running a frame.
class FakeLevel : public Engine::Component, public Level::ILevel {
public:
    float CurrentTotalDistance() override { return distance; }
    float distance = 0;
};

class HudTest : public CoreTest::CoreFixture {
protected:
    HudTest() : CoreFixture(KIRO_TEST_DIR "/screens/assets") {
        auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
        level = &services->AddComponent<FakeLevel>();
        words = &services->AddComponent<StandInWords>();
        words->word = "NOMKI";
        // Both services are registered under their interfaces before Start(), so they can be
        // looked up from the moment the game starts.
        registry->Register<Level::ILevel>(level);
        registry->Register<Word::IWordsCollector>(words);
        // Booster() uses the enum's value as an index into this list, so the types must be added
        // in the enum's numeric order.
        for (auto type : {BoosterType::Shield, BoosterType::CoinMagnet, BoosterType::FishMagnet,
                          BoosterType::Multiplier}) {
            auto& booster = Make<Meta::BoosterData>();
            booster.type = type;
            meta->allBoosters.push_back(booster);
        }
        Start();
        canvas = Engine::Object::Create("Canvas");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
    }
    /// An element under the canvas.
    Engine::Ref<Engine::Object> Element(const std::string& name, Engine::Ref<Engine::Object> parent = {}) {
        // An empty parent stands for the canvas, so the canvas must exist before the first element
        // is made.
        auto o = Engine::Object::Create(name, parent ? parent : canvas);
        o->AddComponent<Engine::RectTransform>();
        return o;
    }
    Engine::Text& Label(const std::string& name, Engine::Ref<Engine::Object> parent = {}) {
        return Element(name, parent)->AddComponent<Engine::Text>();
    }
    // Health is set before the rider becomes the current player, so whoever asks for it sees the
    // intended value. A test that needs the spawn event raises it itself.
    FakeRider& Rider(int health) {
        auto o = Engine::Object::Create("Rider");
        o->AddComponent<Player::PlayerBoosterController>();
        auto& rider = o->AddComponent<FakeRider>();
        rider.health = health;
        game->SetCurrentPlayer(rider);
        return rider;
    }
    // Valid for the four types added in the constructor; the index is not checked, so another type
    // could read past the end.
    Meta::BoosterData& Booster(BoosterType type) {
        return *meta->allBoosters[static_cast<std::size_t>(type)];
    }

    FakeLevel* level = nullptr;
    StandInWords* words = nullptr;
    Engine::Ref<Engine::Object> canvas;
};

TEST_F(HudTest, CountersFollowTheTallyTheDistanceAndTheMultiplier) {
    auto& coins = Label("Coins");
    auto& score = coins.object().AddComponent<ScoreController>();
    score.coinScoreText = coins;
    auto& metres = Label("Distance");
    metres.object().AddComponent<DistanceMeterController>().distanceText = metres;
    auto& times = Label("Multiplier");
    // A marker text: as long as it stays, the controller has not written to the label.
    times.SetText("editor");
    times.object().AddComponent<MultiplierController>().multiplierText = times;
    Frames();
    EXPECT_EQ(coins.GetText(), "0");
    EXPECT_EQ(metres.GetText(), "0000");
    // No frame runs before the check, so the coin label must react to the tally's event. The
    // distance below is different: it is read anew on a frame.
    collector->AddCoinScore(128);
    EXPECT_EQ(coins.GetText(), "128");

    // The distance is cut, not rounded, and padded to four digits: 999.9 gives "0999", while 12345
    // keeps its five digits.
    for (auto [distance, shown] : {std::pair{7.0f, "0007"}, {999.9f, "0999"}, {12345.0f, "12345"}}) {
        level->distance = distance;
        Frames();
        EXPECT_EQ(metres.GetText(), shown);
    }
    // The multiplier booster sets the value without news: the label waits for MultiplierUpdated.
    for (auto [value, shown] : {std::pair{1.0f, "1x"}, {2.0f, "2x"}, {1.5f, "1.5x"}}) {
        collector->SetCollectedMultiplier(value);
        EXPECT_EQ(times.GetText(), "editor");
        collector->MultiplierUpdated().Invoke();
        EXPECT_EQ(times.GetText(), shown);
        // The marker goes back so that the next round can again tell an untouched label from a
        // rewritten one.
        times.SetText("editor");
    }
    // A label that is switched off ignores the event, so the marker left by the last round stays.
    times.object().SetActive(false);
    collector->MultiplierUpdated().Invoke();
    EXPECT_EQ(times.GetText(), "editor");
}

TEST_F(HudTest, HeartsLeaveTheRowOnePerHitAndComeBackWithARevive) {
    auto bar = Element("Hearts");
    auto row = Element("Row", bar);
    auto& hearts = bar->AddComponent<HealthBarController>();
    hearts.iconContainerTrans = row;
    hearts.iconPrefab = Engine::TemplateRef("screens-test/heart");
    Frames();
    auto& rider = Rider(2);
    events->InvokePlayerSpawned(rider);
    ASSERT_EQ(row->ChildCount(), 2u);

    // The event does not change the rider's health, so each test step lowers the health first and
    // then reports the hit.
    auto hit = [&] { events->InvokePlayerHit(rider, 1, Player::PlayerHitType::FallOnWave); };
    // Taken before the hit, because the heart leaves the row at once and could no longer be found
    // by index. The reference turns false when the heart is destroyed, which is checked below.
    Engine::Ref<Engine::Object> last(&row->Child(1));
    rider.health = 1;
    hit();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Parent(), bar.Get());  // out of the layout, fading red
    EXPECT_FLOAT_EQ(last->GetComponent<Engine::Image>()->color.r, 1);
    EXPECT_FLOAT_EQ(last->GetComponent<Engine::Image>()->color.g, 0);
    Engine::Ref<Engine::Object> first(&row->Child(0));
    // Short enough that the first heart is still fading when the second is hit, so two fades
    // overlap.
    Seconds(0.2f);
    rider.health = 0;
    hit();  // a second hit soon after takes the one before
    EXPECT_EQ(first->Parent(), bar.Get());
    hit();  // nothing left: nothing goes
    // By now 1.3 seconds have passed since the first hit and 1.1 since the second, so both fades
    // are over.
    Seconds(1.1f);
    EXPECT_FALSE(last);
    EXPECT_FALSE(first);
    EXPECT_EQ(row->ChildCount(), 0u);

    events->InvokePlayerDied(rider);
    // Health goes from 0 to 1, so the emptied row gets one heart back.
    rider.AddHealth(1);  // the revive
    Frames();
    EXPECT_EQ(row->ChildCount(), 1u);
    rider.AddHealth(1);  // a gain rebuilds the whole row at once
    EXPECT_EQ(hearts.CurrentHealthIcons().size(), 2u);
}

TEST_F(HudTest, TheWordRowFillsInPickupOrderAndHidesTwoSecondsAfterTheLastLetter) {
    auto row = Element("Letters");
    auto* rect = Engine::RectTransform::Of(*row);
    // The row starts at its hidden height, the same 200 it must return to at the end.
    rect->SetAnchoredPosition({0, 200});
    auto& ui = row->AddComponent<WordCollectorUI>();
    ui.letterUIPrefab = Engine::TemplateRef("screens-test/slot");
    ui.container = row;
    Frames();
    ui.OnPlayerPickedLetter('X');  // no slots yet: only the slide
    // Makes one slot for each letter of "NOMKI", hence five.
    words->Initialize();
    ASSERT_EQ(ui.AllLetterTexts().size(), 5u);
    EXPECT_EQ(ui.AllLetterTexts()[0]->GetText(), "");  // inactive labels are found and emptied too
    // The same letters in another order than the word's, so the row can be seen to fill in order
    // of pickup and not by place in the word.
    for (char c : std::string("KIMON")) events->InvokePlayerPickedLetter(c);
    events->InvokePlayerPickedLetter('Z');  // a sixth letter finds no empty slot
    std::string shown;
    for (auto& label : ui.AllLetterTexts()) shown += label->GetText();
    EXPECT_EQ(shown, "KIMON");
    Seconds(0.5f);
    EXPECT_NEAR(rect->AnchoredPosition().y, -75, 0.5f);
    Seconds(1.8f);
    events->InvokePlayerPickedLetter('Q');  // restarts the hide timer
    // This is 4.2 seconds after the 'Z', when the row would be long gone had 'Q' not restarted the
    // timer. The wait below makes it 2.5 seconds after 'Q', enough for the pause and the slide
    // out.
    Seconds(1.9f);
    EXPECT_NEAR(rect->AnchoredPosition().y, -75, 0.5f);
    Seconds(0.6f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 200, 0.5f);
}

// Sets up a ladder of two chests that need 500 ingredients each and a meter wired to it. The first
// chest's sprite and the meter's initial sprite have different references, so a test can tell
// which one is showing.
class ChestMeterTest : public HudTest {
protected:
    ChestMeterTest() {
        Ladder({500, 500});
        meta->allChests[0]->chestIcon = Engine::Sprite("screens-test/first");
        meterObj = Element("Chest Meter");
        Engine::RectTransform::Of(*meterObj)->SetAnchoredPosition({0, 150});
        meter = &meterObj->AddComponent<ChestMeterController>();
        meter->chestScoreText = Label("Score", meterObj);
        auto icon = Element("Icon", meterObj);
        meter->chestIcon = icon->AddComponent<Engine::Image>();
        meter->chestIcon->SetSprite(Engine::Sprite("screens-test/editor"));
        meter->chestMeterImg = Element("Fill", meterObj)->AddComponent<Engine::Image>();
        auto flash = Element("Flash", icon);
        // The flash starts switched off, so its active flag alone shows whether it is flashing.
        flash->SetActive(false);
        meter->chestFlashImg = flash->AddComponent<Engine::Image>();
        // Starts the tally once the meter's references are set; the frame after it lets the meter
        // show its first values.
        collector->Initialize();
        Frames();
    }
    Engine::Ref<Engine::Object> meterObj;
    ChestMeterController* meter = nullptr;
};

TEST_F(ChestMeterTest, CountsTowardTheNextChestAndFlashesAMomentAfterEachIngredient) {
    EXPECT_EQ(meter->chestScoreText->GetText(), "0/500");
    collector->AddCollectedIngredient(120);
    EXPECT_EQ(meter->chestScoreText->GetText(), "120/500");
    // 120 of 500 is 0.24 of the bar.
    EXPECT_FLOAT_EQ(meter->chestMeterImg->fillAmount, 0.24f);
    // The flash is still off at 0.8 seconds, on at 0.9 and off again at 1.3, so it is delayed and
    // brief.
    Seconds(0.8f);
    EXPECT_FALSE(meter->chestFlashImg->object().ActiveSelf());
    Seconds(0.1f);
    EXPECT_TRUE(meter->chestFlashImg->object().ActiveSelf());
    Seconds(0.4f);
    EXPECT_FALSE(meter->chestFlashImg->object().ActiveSelf());
}

TEST_F(ChestMeterTest, EarningAChestShowsItAndTheLastOneSlidesTheMeterAway) {
    // 500 of these earn the first chest and the other 5 count toward the second.
    collector->AddCollectedIngredient(505);
    EXPECT_TRUE(meter->IsAnimatingToNextChest());
    EXPECT_EQ(meter->chestScoreText->GetText(), "5/500");  // the leftover over the next chest's need
    EXPECT_EQ(meter->chestIcon->GetSprite().Reference(), "screens-test/editor");
    // The icon changes partway through the animation, not when the chest is earned, and it shows
    // the chest just earned.
    Seconds(0.3f);
    EXPECT_EQ(meter->chestIcon->GetSprite().Reference(), "screens-test/first");
    Seconds(1);
    EXPECT_FALSE(meter->chestFlashImg->object().ActiveSelf());  // no flash for the earning ingredient
    EXPECT_FALSE(meter->IsAnimatingToNextChest());

    // With the 5 left over this makes exactly 500, which earns the last chest. The meter stays
    // active while it slides and is switched off afterwards.
    collector->AddCollectedIngredient(495);
    EXPECT_TRUE(meterObj->ActiveSelf());
    Seconds(0.4f);
    EXPECT_FALSE(meterObj->ActiveSelf());
    collector->AddCollectedIngredient(100);  // every chest earned: nothing changes
    // The text still holds the count from before the last chest: earning that one does not rewrite
    // it.
    EXPECT_EQ(meter->chestScoreText->GetText(), "5/500");
}

TEST_F(ChestMeterTest, AChestThatNeedsNothingGivesAnEmptyBar) {
    // A plain division would give 0 by 0, which is NaN and fails the comparison below; the bar
    // must read 0 instead.
    meta->allChests[0]->ingredientsNeeded = 0;
    // Growing the list from two to three adds an empty entry, which the meter has to get past.
    meta->allChests.resize(3);  // and a hole in the ladder after the next
    // Starting the tally again makes the meter take up the changed ladder.
    collector->Initialize();
    EXPECT_FLOAT_EQ(meter->chestMeterImg->fillAmount, 0);
}

// Gives the coin magnet and the multiplier their full ten seconds, so that their toasts do not
// leave for lack of time before a test wants them to. Toasts are loaded from a template, so frames
// have to pass between CreateToast() and the first Toast() call.
class ToastTest : public HudTest {
protected:
    ToastTest() {
        auto o = Element("Boosters");
        toasts = &o->AddComponent<BoosterToastScreenController>();
        toasts->toastPrefab = Engine::TemplateRef("screens-test/toast");
        toasts->toastContainer = o;
        Rider(1);
        for (auto type : {BoosterType::CoinMagnet, BoosterType::Multiplier}) {
            Booster(type).totalActiveTime = 10;
            Booster(type).timeLeft = 10;
        }
        Frames();
    }
    // The index follows the current list and shifts when a toast is removed, so a test that
    // watches one toast leave must keep its own reference.
    BoosterToastController* Toast(std::size_t i) { return toasts->AllToastCtrl()[i].Get(); }
    BoosterToastScreenController* toasts = nullptr;
};

TEST_F(ToastTest, EachTimedBoosterGetsAToastWhoseMeterDrainsAndWhichLeavesWhenRemoved) {
    toasts->CreateToast(BoosterType::CoinMagnet);
    toasts->CreateToast(BoosterType::Multiplier);
    EXPECT_TRUE(toasts->AllToastCtrl().empty());  // they arrive later
    Frames(2);
    ASSERT_EQ(toasts->AllToastCtrl().size(), 2u);
    EXPECT_EQ(Toast(0)->Type(), BoosterType::CoinMagnet);
    EXPECT_EQ(Toast(1)->Type(), BoosterType::Multiplier);
    EXPECT_FALSE(Toast(0)->multiplierText->object().ActiveSelf());
    EXPECT_TRUE(Toast(1)->multiplierText->object().ActiveSelf());
    EXPECT_EQ(Toast(1)->multiplierText->GetText(), "2X");

    // 2.5 of 10 seconds left fills a quarter of the meter.
    Booster(BoosterType::CoinMagnet).timeLeft = 2.5f;
    Frames();
    EXPECT_FLOAT_EQ(Toast(0)->meter->fillAmount, 0.25f);
    // Held before the removal, after which index 0 is the multiplier's toast.
    Engine::Ref<BoosterToastController> magnet(Toast(0));
    toasts->RemoveToast(BoosterType::CoinMagnet);
    toasts->RemoveToast(BoosterType::FishMagnet);  // none listed: nothing
    // The toast leaves the list at once, but its object lives on until it has moved out.
    ASSERT_EQ(toasts->AllToastCtrl().size(), 1u);
    EXPECT_TRUE(magnet->IsMovingOut());
    Seconds(0.45f);
    EXPECT_FALSE(magnet);  // released
}

TEST_F(ToastTest, AToastWhoseBoosterHasRunOutLeavesOnItsOwn) {
    // Removed while still loading: the container finds nothing, the toast goes on its first frame.
    Booster(BoosterType::CoinMagnet).timeLeft = 0;
    toasts->CreateToast(BoosterType::CoinMagnet);
    toasts->RemoveToast(BoosterType::CoinMagnet);
    Frames(2);
    // Unlike a toast taken out by RemoveToast(), one that leaves on its own stays listed while it
    // moves out and drops off the list at the end.
    ASSERT_EQ(toasts->AllToastCtrl().size(), 1u);
    Engine::Ref<BoosterToastController> toast(Toast(0));
    EXPECT_TRUE(toast->IsMovingOut());
    Seconds(0.45f);
    EXPECT_FALSE(toast);
    EXPECT_TRUE(toasts->AllToastCtrl().empty());
}

TEST_F(HudTest, AScoreLabelShowsTheMultipliedValueSizedByValueAndFliesForOneOverSpeedSeconds) {
    // The text shows value times multiplier, rounded: 3 at 1.5 is 4.5 and reads "5". The scale
    // comes from the value before multiplying, as 1 + (value - 1) / 99 kept between 1 and 2. So 10
    // gives 1 + 9/99, 1 at double stays at 1, 0 is raised to 1 and 500 is held at 2.
    struct Case {
        int value;
        float multiplier;
        const char* text;
        float scale;
    };
    for (auto c : {Case{10, 1, "10", 1 + 9.0f / 99}, Case{0, 2, "0", 1}, Case{1, 2, "2", 1},
                   Case{3, 1.5f, "5", 1 + 2.0f / 99}, Case{500, 1, "500", 2}}) {
        // Must come before SetInfo(), which works out the text from the multiplier.
        collector->SetCollectedMultiplier(c.multiplier);
        auto label = Engine::Assets::Get().InstantiateNow("screens-test/score");
        label->GetComponent<ScoreEffect>()->SetInfo({}, c.value);
        EXPECT_EQ(label->GetComponentInChildren<Engine::TextRenderer>()->text, c.text);
        EXPECT_NEAR(label->LocalScale().x, c.scale, 1e-5f);
        // The label still exists at 0.45 seconds and is gone at 0.55, which puts its flight at
        // about half a second.
        Seconds(0.45f);
        EXPECT_TRUE(label);
        Seconds(0.1f);
        EXPECT_FALSE(label) << "value " << c.value;
    }
}

TEST_F(HudTest, TheTextFlashBlinksFasterAndTheImageFlashRunsItsCourse) {
    auto& text = Label("Blink");
    auto& blink = text.object().AddComponent<TextFlashController>();
    blink.text = text;
    Frames();
    blink.StartFlash();
    std::vector<int> toggles;  // frames at which the colour changed
    // The text starts visible, so the first recorded toggle is the one that hides it.
    bool visible = true;
    for (int f = 1; f <= 50; ++f) {
        Frames();
        if (blink.IsVisible() != visible) toggles.push_back(f);
        visible = blink.IsVisible();
    }
    // 0.2 s, 0.38 s, 0.54 s, 0.68 s ... at 60 frames a second, each toggle waiting for its whole frame.
    ASSERT_GE(toggles.size(), 4u);
    // The waits shrink by 0.02 seconds each time, from 0.2 to 0.18, 0.16 and 0.14. At 60 frames a
    // second, 0.2 is frame 12, 0.38 is 22.8 and so frame 23, and 0.54 is 32.4 and so frame 33.
    EXPECT_NEAR(toggles[0], 12, 1);
    EXPECT_NEAR(toggles[1], 23, 1);
    EXPECT_NEAR(toggles[2], 33, 1);
    // The fourth toggle falls at 0.68 seconds, frame 41, so the gaps compared are about 8 frames
    // and 11.
    EXPECT_LT(toggles[3] - toggles[2], toggles[1] - toggles[0]);
    blink.StopFlash();
    EXPECT_FALSE(blink.IsOn);

    auto o = Element("Flash");
    auto& flash = o->AddComponent<ImageFlashController>();
    flash.image = o->AddComponent<Engine::Image>();
    flash.onColor = Engine::Color::White();
    flash.offColor = Engine::Color::Clear();
    // Switched off beforehand to show that StartFlash() activates the object itself.
    o->SetActive(false);
    flash.StartFlash(0.2f, 0.05f, 0.5f);
    EXPECT_TRUE(o->ActiveSelf());
    Seconds(1.9f);
    // Counts the changes over the next 30 frames, from 1.9 to 2.4 seconds after the start, to
    // catch the flash near its end.
    int changes = 0;
    bool on = flash.IsOn();
    for (int f = 0; f < 30; ++f) {
        Frames();
        if (flash.IsOn() != on) ++changes;
        on = flash.IsOn();
    }
    EXPECT_GT(changes, 0);  // still blinking, ever faster, near the end
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(flash.image->color.a, 0);  // done, on the off colour
}

}  // namespace
}  // namespace Kiro::ScreensTest
