// Pictures of the result screen from its real template, to look at: the chest dropping while the card
// counts, the counted screen with a record and the title word turned into rewards, at 16:9, 4:3 and 21:9,
// and the chest flying home. Written to build/<preset>/result-*.png.

#include "../../core/game/CoreFixture.h"
#include "StandInWords.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "meta/chests/ChestData.h"
#include "meta/economy/CurrencyData.h"
#include "screens/run/KiroResultScreenController.h"

namespace Kiro::ScreensTest {

// Takes screenshots through the engine's graphics context, by two free functions that other
// sources can link to and by a fixture that brings the result screen to chosen moments. The test
// skips itself with the reason when no context can be had. Otherwise it fixes the rewards and the
// distance, shows the screen once and lets time pass between shots, so the waits and their order
// decide what each picture holds.
bool CanTakePictures(std::string& whyNot) { return Engine::Graphics::EnsureContext(&whyNot); }
bool TakePicture(const std::string& name) {
    return Engine::Graphics::Get().Screenshot(std::string(KIRO_BIN_DIR "/") + name + ".png");
}

namespace {

using UI::KiroResultScreenController;

class ResultPicturesTest : public CoreTest::CoreFixture {
protected:
    ResultPicturesTest() : CoreFixture(KIRO_ASSET_DIR) {
        words = &services->AddComponent<StandInWords>();
        words->letters = {'K', 'I', 'R', 'O'};
        ZUB::Common::ServiceLocator::ServiceLocator::Current()->Register<Word::IWordsCollector>(words);
        Start();
        Engine::Screen::SetSize(1920, 1080);
    }
    // The screen size is shared by the whole program, so it is put back for the tests that follow.
    ~ResultPicturesTest() override { Engine::Screen::Reset(); }
    void Shoot(const std::string& name) {
        // A failed picture fails the test but returns from this helper only, so the later pictures
        // are still tried.
        ASSERT_TRUE(Engine::Graphics::Get().Screenshot(std::string(KIRO_BIN_DIR "/result-") + name + ".png"));
    }
    KiroResultScreenController& Screen() {
        auto root = runtime.GetAssets().InstantiateNow("screens/run");
        return *root->GetComponentInChildren<KiroResultScreenController>(true);
    }
    StandInWords* words = nullptr;
};

TEST_F(ResultPicturesTest, Pictures) {
    std::string whyNot;
    if (!Engine::Graphics::EnsureContext(&whyNot)) GTEST_SKIP() << whyNot;
    Ladder({10, 40});
    meta->allChests[0]->chestSkinName = "coral";
    auto& letterChest = Make<Meta::ChestData>();
    letterChest.specificRewards.push_back({Make<Meta::CurrencyData>(), 120});
    meta->letterChest = letterChest;
    collector->SetTotalDistance(1287.6f);
    collector->AddCoinScore(342);
    // 18 passes the ladder's 10 and falls short of its 40, so only the first chest, the coral one,
    // is earned.
    collector->AddCollectedIngredient(18);
    gameData->highScoreDistance = 900;
    auto& screen = Screen();
    screen.Show();
    Seconds(1.3f);
    Shoot("counting");
    Seconds(7);
    Shoot("counted");
    for (auto [w, name] : {std::pair{1440, "4x3"}, {2520, "21x9"}}) {
        Engine::Screen::SetSize(w, 1080);
        // Gives the layout time to follow the new size before the picture.
        Frames(2);
        Shoot(std::string("counted-") + name);
    }
    Engine::Screen::SetSize(1920, 1080);
    screen.continueBtn->onClick.Invoke();
    // Short of the 0.6 seconds within which ResultScreenTest expects the flight to be over, so the
    // chest is caught on its way.
    Seconds(0.35f);
    Shoot("continue");
}

}  // namespace
}  // namespace Kiro::ScreensTest
