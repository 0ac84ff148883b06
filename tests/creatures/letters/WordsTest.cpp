// The title word: a fresh word at each level load, letter pickups that always show the next missing
// letter, and a word spelled to its end, after which the letters hide and count nothing.

#include <gtest/gtest.h>

#include "creatures/PickupFixture.h"
#include "creatures/letters/LetterContainerController.h"
#include "creatures/letters/State_Letter.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Kiro::PickupTest {
namespace {

// Drives the title word from three sides: letter objects touched by the rider, direct calls on
// words, and the row of icons that the pause and result screens show. InvokeLevelLoaded comes
// first in the tests that spell, since it is what picks the word the letters read. A touch passes
// the letter to words and to the PlayerPickedLetter event, where the subscription in the
// constructor adds it to heard, so heard and CollectedLetters can be compared at the end. Letter
// runs two frames after the spawn, which lets the object start before its text is read or the
// rider comes.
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
    // Puts one letter in the tally before the load. Without it the empty tally checked below would
    // prove nothing.
    words->PlayerPickedLetter('X');
    events->InvokeLevelLoaded(level);
    EXPECT_TRUE(words->CollectedLetters().empty());
    const std::string word = words->GetCurrentWord();
    // Either word may be picked, so the checks accept both and derive the first letter from
    // whichever came.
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
    // Half a second outlasts the fade of 0.4 s, so the Ref must have gone null by now.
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
    // Past the last letter the current letter is an empty string, not the O again.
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
    // 0.15 s lies inside the 0.4 s fade, so alpha and scale must both be strictly between their
    // ends. With the next 0.3 s the total is 0.45 s, just past the release.
    Seconds(0.15f);
    EXPECT_GT(text->style.color.a, 0.0f);
    EXPECT_LT(text->style.color.a, 1.0f);
    EXPECT_GT(text->object().LocalScale().x, 1.0f);
    EXPECT_LT(text->object().LocalScale().x, 2.0f);
    Seconds(0.3f);
    EXPECT_FALSE(a) << "released once it has faded out, 0.4 s after the touch";
}

// The pause screen's row for KIRO with two letters taken, and the result screen's reveal.
TEST_F(WordsTest, LetterRowShowsTheTakenLettersInFull) {
    events->InvokeLevelLoaded(level);
    words->PlayerPickedLetter('K');
    words->PlayerPickedLetter('I');
    auto row = Spawn("creatures/letters/letter-row", {0, 0, 0});
    auto* ctrl = row->GetComponent<UI::Letter::LetterContainerController>();
    auto icons = [&] {
        std::string letters;
        std::vector<float> alphas;
        for (auto& icon : row->Find("Letters")->Children()) {
            // An icon marked for destruction can still be listed among the children. Counting it
            // would mix an old row with the new one once the row is built again.
            if (icon->IsBeingDestroyed()) continue;
            letters += icon->Find("Letter")->GetComponent<Engine::Text>()->GetText();
            alphas.push_back(icon->GetComponent<Engine::CanvasGroup>()->alpha);
        }
        return std::make_pair(letters, alphas);
    };
    ctrl->Initialize();
    // Alpha 1 marks the taken K and I, 0.2 the missing R and O.
    EXPECT_EQ(icons(), std::make_pair(std::string("KIRO"), std::vector<float>{1, 1, 0.2f, 0.2f}));
    Frames(1);
    ctrl->InitializeAnimated();
    Seconds(0.15f);
    // The first icon comes at once and the second at 0.1 s, so 0.15 s shows two. By 0.45 s all
    // four are there.
    EXPECT_EQ(icons().first, "KI") << "one letter each 0.1 s";
    Seconds(0.3f);
    EXPECT_EQ(icons(), std::make_pair(std::string("KIRO"), std::vector<float>{1, 1, 0.2f, 0.2f}));
    auto letters = row->Find("Letters")->Children();
    EXPECT_TRUE(letters[0]->Find("Pop")->ActiveSelf()) << "a taken letter pops";
    EXPECT_FALSE(letters[3]->Find("Pop")->ActiveSelf());
}

}  // namespace
}  // namespace Kiro::PickupTest
