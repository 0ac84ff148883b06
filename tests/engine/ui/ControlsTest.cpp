// Toggles and their groups, sliders, and text fields, driven through the pointer and the keyboard.

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFixture.h"

using namespace Engine;

namespace {

/// Game code that reads keys directly.
class KeyReader : public Component {
public:
    int spaces = 0, enters = 0;
    void OnUpdate() override {
        if (Input::GetKeyDown(Key::Space)) ++spaces;
        if (Input::GetKeyDown(Key::Enter)) ++enters;
    }
};
REGISTER_COMPONENT(KeyReader, "Test.KeyReader");

using ControlsTest = EngineTest::UiFixture;

TEST_F(ControlsTest, ToggleGroupsKeepOneOnAndSayWhatChanged) {
    Canvas& canvas = MakeCanvas();
    auto& group = Box("Options", canvas.object(), {960, 540}, {900, 100}).AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        Object& o = Box("Option" + std::to_string(i), group.object(), {150 + 300.0f * i, 50}, {200, 100});
        o.AddComponent<Image>();
        Object& tick = Box("Tick", o, {100, 50}, {40, 40});
        auto& t = o.AddComponent<Toggle>();
        t.graphic = &tick.AddComponent<Image>();
        t.SetGroup(Ref<ToggleGroup>(group));
        t.onValueChanged.Subscribe(
            &t, 1, [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    Frames(1);  // the group starts with one on: the first
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_EQ(toggles[0]->graphic->tint.a, 1);
    EXPECT_EQ(toggles[1]->graphic->tint.a, 0);

    heard.clear();
    Click({960, 540});  // the middle one
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{toggles[1]});
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_EQ(toggles[0]->graphic->tint.a, 0);

    Click({960, 540});  // the one that is on stays on
    EXPECT_TRUE(toggles[1]->IsOn());
    group.allowSwitchOff = true;
    Click({960, 540});
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_EQ(heard.back(), "1-");

    // Out of the group, a toggle just turns over.
    toggles[2]->SetGroup(nullptr);
    toggles[0]->SetIsOn(true);
    Click({1260, 540});
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
}

TEST_F(ControlsTest, ASliderFollowsTheDragAndKeepsToWholeNumbers) {
    Canvas& canvas = MakeCanvas();
    Object& o = Box("Amount", canvas.object(), {960, 540}, {400, 40});  // x 760 to 1160
    o.AddComponent<Image>();
    Object& fill = Element("Fill", o, {0, 0}, {0, 1}, {0, 0}, {0, 0});
    Object& handle = Element("Handle", o, {0, 0}, {0, 1}, {0, 0}, {20, 0});
    handle.AddComponent<Image>();
    auto& slider = o.AddComponent<Slider>();
    slider.fillRect = &Rt(fill);
    slider.handleRect = &Rt(handle);
    slider.maxValue = 10;
    std::vector<float> heard;
    slider.onValueChanged.Subscribe(&slider, 1, [&heard](float v) { heard.push_back(v); });

    Press({760 + 400 * 0.27f, 540});  // off the handle: the value jumps there
    EXPECT_NEAR(slider.Value(), 2.7f, 1e-4f);
    EXPECT_NEAR(Rt(fill).AnchorMax().x, 0.27f, 1e-4f);
    EXPECT_NEAR(Rt(handle).AnchorMin().x, 0.27f, 1e-4f);
    for (float x : {900.0f, 1000.0f, 1300.0f}) Move({x, 560});
    Release({1300, 560});
    EXPECT_EQ(slider.Value(), 10);  // held at the end
    EXPECT_EQ(heard.size(), 4u);

    // Taken by the handle, the value moves with the pointer from where it was, not to it.
    slider.wholeNumbers = true;
    slider.SetValue(5);
    Frames(1);
    glm::vec2 grip = ScreenRect(handle).Center() + glm::vec2(6, 0);
    Drag(grip, grip + glm::vec2(80, 0));
    EXPECT_EQ(slider.Value(), 7);  // 80 of 400 is 2, whole
    slider.direction = SliderDirection::RightToLeft;
    Frames(1);
    EXPECT_NEAR(Rt(fill).AnchorMin().x, 0.3f, 1e-4f);  // the fill runs from the right end now
    Click({760 + 400 * 0.21f, 540});
    EXPECT_EQ(slider.Value(), 8);  // 7.9 from the right end, whole
    EXPECT_NEAR(Rt(fill).AnchorMin().x, 0.2f, 1e-4f);
}

TEST_F(ControlsTest, AFocusedTextFieldTakesTheTypingAndSwallowsKeys) {
    auto& game = Object::Create("Game")->AddComponent<KeyReader>();
    Canvas& canvas = MakeCanvas();
    Object& o = Box("Name", canvas.object(), {960, 540}, {600, 80});
    o.AddComponent<Image>();
    Object& label = Element("Text", o, {0, 0}, {1, 1}, {0, 0}, {-20, 0});
    Object& hint = Element("Placeholder", o, {0, 0}, {1, 1}, {0, 0}, {-20, 0});
    auto& field = o.AddComponent<InputField>();
    auto& shown = label.AddComponent<Text>();
    shown.SetFont(Font());
    field.textComponent = &shown;
    auto& placeholder = hint.AddComponent<Text>();
    placeholder.SetFont(Font());
    placeholder.SetText("Your name");
    field.placeholder = &placeholder;
    field.characterLimit = 6;
    std::vector<std::string> ended;
    field.onEndEdit.Subscribe(&field, 1, [&ended](const std::string& s) { ended.push_back(s); });
    auto& feed = InputFeed::Get();
    auto key = [&](Key k) {
        feed.KeyDown(k);
        Frames(1);
        feed.KeyUp(k);
        Frames(1);
    };

    key(Key::Space);
    EXPECT_EQ(game.spaces, 1);  // nothing is focused yet
    Click({960, 540});
    EXPECT_TRUE(field.IsFocused());
    feed.Text("Ki ");
    key(Key::Space);
    feed.Text("roooooo\x01");  // past the limit, and a control character
    Frames(1);
    EXPECT_EQ(field.text, "Ki roo");
    EXPECT_EQ(game.spaces, 1);  // the game saw none of it
    key(Key::Backspace);
    key(Key::Left);
    key(Key::Delete);
    EXPECT_EQ(field.text, "Ki r");
    EXPECT_EQ(field.textComponent->GetText(), "Ki r");
    EXPECT_EQ(field.placeholder->tint.a, 0);
    key(Key::Enter);  // ends the edit; the game does not see that Enter either
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Ki r"});
    EXPECT_EQ(game.enters, 0);
    key(Key::Space);
    EXPECT_EQ(game.spaces, 2);

    // Escape restores the text the edit began with; a press elsewhere ends an edit too.
    Click({960, 540});
    feed.Text("x");
    key(Key::Escape);
    EXPECT_EQ(field.text, "Ki r");
    Click({960, 540});
    Click({100, 100});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended.size(), 3u);

    // What each kind of field lets in, and what it shows.
    struct Case {
        InputContentType type;
        const char* typed;
        const char* text;
        const char* shown;
    };
    for (const Case& c :
         {Case{InputContentType::Standard, "\xC3\xA9t\xC3\xA9!", "\xC3\xA9t\xC3\xA9!", "\xC3\xA9t\xC3\xA9!"},
          Case{InputContentType::Email, "a b@c@d.\xC3\xA9", "ab@cd.", "ab@cd."},
          Case{InputContentType::Password, "s3cr\xC3\xA9t", "s3cr\xC3\xA9t", "******"}}) {
        SCOPED_TRACE(c.typed);
        field.contentType = c.type;
        field.characterLimit = 0;
        field.SetText("");
        Click({960, 540});
        feed.Text(c.typed);
        Frames(1);
        EXPECT_EQ(field.text, c.text);
        EXPECT_EQ(field.textComponent->GetText(), c.shown);
        key(Key::Enter);
    }
}

}  // namespace
