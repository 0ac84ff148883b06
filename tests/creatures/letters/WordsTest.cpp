// The title word: a fresh word at each level load, letter pickups that always show the next missing
// letter, and a word spelled to its end, after which the letters hide and count nothing.

#include <gtest/gtest.h>

#include "creatures/PickupFixture.h"
#include "creatures/letters/State_Letter.h"
#include "engine/render/text/TextRenderer.h"

namespace Kiro::PickupTest {
namespace {

class WordsTest : public PickupFixture {
protected:
    WordsTest() {
        events->PlayerPickedLetter().Subscribe(services.Get(), 1, [this](char c) { heard += c; });
        MakePlayer();
        RiderAway();
    }
    Engine::Ref<Engine::Object> Letter(glm::vec3 at) {
        auto o = Spawn("creatures/pickups/letter", at);
        Frames(2);
        return o;
    }
    static std::string Shown(const Engine::Ref<Engine::Object>& letter) {
        return letter->Find("Geo/Text")->GetComponent<Engine::TextRenderer>()->text;
    }
    std::string heard;
};

TEST_F(WordsTest, LevelLoadChoosesAWordAndForgetsTheLetters) {
    words->allWords = {"NOMKI", "KIRO"};
    int announced = 0;
    words->IsInitialized().Subscribe(services.Get(), 1, [&] { ++announced; });
    words->PlayerPickedLetter('X');
    events->InvokeLevelLoaded(level);
    EXPECT_TRUE(words->CollectedLetters().empty());
    const std::string word = words->GetCurrentWord();
    EXPECT_TRUE(word == "NOMKI" || word == "KIRO");
    EXPECT_EQ(words->GetCurrentLetter(), word.substr(0, 1));
    EXPECT_EQ(announced, 1);
}

TEST_F(WordsTest, TwoLettersSpellTheWordToItsEnd) {
    events->InvokeLevelLoaded(level);
    auto a = Letter({10, 2, 0});
    auto b = Letter({20, 2, 0});
    EXPECT_EQ(Shown(a), "K");
    EXPECT_EQ(Shown(b), "K");
    Touch(a);
    EXPECT_EQ(Shown(b), "I") << "every letter shows the next one";
    EXPECT_TRUE(In<Pickup::State_Letter_Pickup>(*a));
    Seconds(0.5f);
    EXPECT_FALSE(a) << "released once faded";
    // The rest of the word from new letters.
    for (int i = 0; i < 2; ++i) {
        auto next = Letter({10, 2, 0});
        Touch(next);
        RiderAway();
        Seconds(0.5f);
    }
    EXPECT_EQ(words->GetCurrentLetter(), "O");
    EXPECT_FALSE(words->IsCompleted());
    Touch(b);
    EXPECT_TRUE(words->IsCompleted());
    EXPECT_EQ(words->GetCurrentLetter(), "");
    EXPECT_EQ(heard, "KIRO");
    EXPECT_EQ(std::string(words->CollectedLetters().begin(), words->CollectedLetters().end()), "KIRO");
    // A letter met after the word is complete shows nothing and counts nothing.
    RiderAway();
    auto late = Letter({10, 2, 0});
    EXPECT_FALSE(late->Find("Geo")->ActiveSelf());
    Touch(late);
    EXPECT_EQ(heard, "KIRO");
    EXPECT_TRUE(late);
}

TEST_F(WordsTest, TakenLetterFadesAndGrows) {
    events->InvokeLevelLoaded(level);
    auto a = Letter({10, 2, 0});
    auto* text = a->Find("Geo/Text")->GetComponent<Engine::TextRenderer>();
    Touch(a);
    Seconds(0.15f);
    EXPECT_GT(text->style.color.a, 0.0f);
    EXPECT_LT(text->style.color.a, 1.0f);
    EXPECT_GT(text->object().LocalScale().x, 1.0f);
    EXPECT_LT(text->object().LocalScale().x, 2.0f);
    Seconds(0.3f);
    EXPECT_FALSE(a) << "released once it has faded out, 0.4 s after the touch";
}

}  // namespace
}  // namespace Kiro::PickupTest
