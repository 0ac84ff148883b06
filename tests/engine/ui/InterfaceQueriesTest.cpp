// What the scripted player asks of the interface: can this be seen, where do I press it, would the press
// get there, and what texts are showing.

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceQueries.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

using namespace Engine;

namespace {

class InterfaceQueriesTest : public EngineTest::UiFixture {
protected:
    // A screen with a group, a button in it and its label.
    InterfaceQueriesTest() {
        Canvas& canvas = MakeCanvas();
        screen = &Element("Screen", canvas.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        group = &screen->AddComponent<CanvasGroup>();
        button = &Box("Play", *screen, {960, 300}, {400, 120});
        button->AddComponent<Image>();
        button->AddComponent<Button>();
        label = &Element("Label", *button, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto& text = label->AddComponent<Text>();
        text.SetFont(Font());
        text.SetText("PLAY");
        Frames(1);
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (auto& t : Interface::VisibleTexts()) out.push_back(t.string);
        return out;
    }
    Object *screen, *button, *label;
    CanvasGroup* group;
};

TEST_F(InterfaceQueriesTest, AnElementIsHiddenByItsGroupsItsColourItsPlaceOrBeingOff) {
    EXPECT_EQ(Interface::HiddenReason(*button), "");
    EXPECT_EQ(Texts(), std::vector<std::string>{"PLAY"});
    EXPECT_EQ(Interface::ScreenRect(*label).min, glm::vec2(760, 240));

    group->alpha = 0;  // a hidden screen: still there, still taking presses, but not seen
    EXPECT_EQ(Interface::HiddenReason(*label), "faded out by its groups");
    EXPECT_TRUE(Texts().empty());
    group->alpha = 1;

    label->GetComponent<Text>()->color.a = 0;
    EXPECT_EQ(Interface::HiddenReason(*label), "transparent");
    label->GetComponent<Text>()->color.a = 1;
    button->GetComponent<Image>()->color.a = 0;  // a clear hit area is seen by what shows on it
    EXPECT_EQ(Interface::HiddenReason(*button), "");
    label->SetActive(false);
    EXPECT_EQ(Interface::HiddenReason(*button), "transparent");
    label->SetActive(true);

    Rt(*button).SetAnchoredPosition({-300, 300});
    EXPECT_EQ(Interface::HiddenReason(*button), "off the screen");
    Rt(*button).SetAnchoredPosition({960, 300});

    screen->SetActive(false);
    EXPECT_EQ(Interface::HiddenReason(*label), "inactive");
    EXPECT_TRUE(Texts().empty());
}

TEST_F(InterfaceQueriesTest, APressPointIsFoundAndACoverIsNamed) {
    glm::vec2 at;
    std::string problem;
    ASSERT_TRUE(Interface::PressPoint(*label, at, problem)) << problem;  // the label's button takes it
    EXPECT_EQ(at, glm::vec2(960, 300));
    EXPECT_EQ(Interface::ElementAt(at).Get(), button);
    EXPECT_EQ(EventSystem::Get().PressTargetAt(at).Get(), button);

    Object& cover = Box("Cover", *screen, {960, 300}, {1000, 500});
    cover.AddComponent<Image>().color = Color::Clear();
    EXPECT_FALSE(Interface::PressPoint(*button, at, problem));
    EXPECT_EQ(problem, "Canvas/Screen/Cover would get the press meant for Canvas/Screen/Play");
    EXPECT_FALSE(EventSystem::Get().PressTargetAt(at));  // the cover takes presses but does nothing with them
    cover.GetComponent<Image>()->raycastTarget = false;
    EXPECT_TRUE(Interface::PressPoint(*button, at, problem));

    // A label on something that takes no presses is no place to press.
    Object& sign = Box("Sign", *screen, {300, 800}, {200, 100});
    sign.AddComponent<Image>();
    Object& note = Element("Note", sign, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& closed = note.AddComponent<Text>();
    closed.SetFont(Font());
    closed.SetText("Closed");
    EXPECT_FALSE(Interface::PressPoint(note, at, problem));
    EXPECT_EQ(problem, "Canvas/Screen/Sign would get the press meant for Canvas/Screen/Sign/Note");

    group->alpha = 0;
    EXPECT_FALSE(Interface::PressPoint(*button, at, problem));
    EXPECT_EQ(problem, "Canvas/Screen/Play is faded out by its groups");
}

}  // namespace
