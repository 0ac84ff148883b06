// The options screen from its real template: the sound switches write the game data, report and
// announce each change, the links open the publisher's addresses, and the support mail's escaping
// keeps the body whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/Backends.h"
#include "core/services/ServiceLocator.h"
#include "engine/device/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/flow/AudioOptionController.h"
#include "meta/flow/OptionsScreenController.h"
#include "online/OnlineFixture.h"
#include "online/analytics/FirebaseAnalyticsController.h"

namespace {

using Kiro::Meta::OptionsScreenController;
using ZUB::Common::ServiceLocator::ServiceLocator;

// Stands the options screen up over a recording analytics backend, two event listeners and a log
// listener, so a test can press a button and compare what was stored, reported, announced and
// opened. The tests change gameData first and then call Initialize, which itself reports and
// announces both switches; those entries stay in the lists until a test clears them.
class OptionsScreenTest : public Kiro::OnlineTest::OnlineFixture {
protected:
    // The sink can be handed over here although it is declared further down, because member
    // initializers run before the constructor body.
    OptionsScreenTest() : OnlineFixture(KIRO_ASSET_DIR) {
        ::Backends::Install(std::shared_ptr<::Backends::IAnalyticsBackend>(sink));
        auto& analytics = AddService<Kiro::Analytics::FirebaseAnalyticsController>();
        ServiceLocator::Current()->Register<Kiro::Analytics::IFirebaseAnalytics>(&analytics);
        events->AudioMusicOptionChanged().Subscribe(services.Get(), 1,
                                                    [this](bool on) { music.push_back(on); });
        events->AudioSfxOptionChanged().Subscribe(services.Get(), 2, [this](bool on) { sfx.push_back(on); });
        // Opened links and mails are observed through their log lines, so no browser result is
        // needed. The line is a view, hence the copy into a string.
        logId = Engine::Log::AddListener([this](Engine::LogLevel, std::string_view line) {
            if (line.starts_with("open ")) opened.emplace_back(line);
        });
        root = runtime.GetAssets().InstantiateNow("meta/options");
        screen = root->GetComponent<OptionsScreenController>();
    }
    // The listener captures this fixture, so it must go before the members do; a later log line
    // would otherwise write into a destroyed vector.
    ~OptionsScreenTest() override { Engine::Log::RemoveListener(logId); }

    // Flattens the recorded events to strings in the order they were sent. Parameters are appended
    // only when there are more than three, so the opening event reads "options_pop_open" while a
    // switch reads "options_music:music_enabled=w:0".
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (auto& e : sink->events) names.push_back(e.name + (e.params.size() > 3 ? ":" + e.Shape() : ""));
        return names;
    }
    static std::string Label(const Kiro::Meta::AudioOptionController& row) {
        return row.onOffText->GetText();
    }

    std::shared_ptr<Kiro::OnlineTest::RecordingAnalytics> sink =
        std::make_shared<Kiro::OnlineTest::RecordingAnalytics>();
    std::vector<bool> music, sfx;
    std::vector<std::string> opened;
    int logId = -1;
    Engine::Ref<Engine::Object> root;
    OptionsScreenController* screen = nullptr;
};

TEST_F(OptionsScreenTest, SettingUpReportsAndAnnouncesTheStoredSwitchesOnce) {
    // The two flags differ, so swapped switches would show up in the events, the labels and the
    // marks alike.
    gameData.isMusicOn = false;
    gameData.isSfxOn = true;
    screen->Initialize(meta);
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"options_music:music_enabled=w:0", "options_sfx:sfx_enabled=w:1"}));
    // Comparing with a one-element list checks the count as well as the value: a second
    // announcement during setup would fail here.
    EXPECT_EQ(music, std::vector<bool>{false});
    EXPECT_EQ(sfx, std::vector<bool>{true});
    EXPECT_EQ(Label(*screen->musicOptionCtrl), "OFF");
    EXPECT_TRUE(screen->musicOptionCtrl->onOffObj->ActiveSelf()) << "the off mark shows";
    EXPECT_EQ(Label(*screen->sfxOptionCtrl), "ON");
    EXPECT_FALSE(screen->sfxOptionCtrl->onOffObj->ActiveSelf());
}

TEST_F(OptionsScreenTest, TogglingMusicTwiceComesBackAndReportsEachPress) {
    gameData.isMusicOn = true;
    screen->Initialize(meta);
    screen->Show();
    Frames(1);
    // Setup has already reported and announced both switches. Events and music are emptied to
    // leave just the presses; sfx is not, which is why its expected size at the end is one.
    sink->events.clear();
    music.clear();
    screen->musicOptionCtrl->onOffBtn->onClick.Invoke();
    EXPECT_FALSE(gameData.isMusicOn);
    EXPECT_EQ(Label(*screen->musicOptionCtrl), "OFF");
    screen->musicOptionCtrl->onOffBtn->onClick.Invoke();
    EXPECT_TRUE(gameData.isMusicOn);
    EXPECT_EQ(Label(*screen->musicOptionCtrl), "ON");
    // Starting from on, the first press reports 0 and the second 1: the event carries the state
    // after the press.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"options_music:music_enabled=w:0",
                                                "options_music:music_enabled=w:1"}));
    EXPECT_EQ(music, (std::vector<bool>{false, true}));
    EXPECT_TRUE(sfx.size() == 1) << "the sound switch was not touched";
}

TEST_F(OptionsScreenTest, ShowReportsTheOpeningAndBackHidesTheScreenAfterTellingTheFlow) {
    screen->Initialize(meta);
    // Drops the two switch events from setup so that the opening event stands alone.
    sink->events.clear();
    int backs = 0;
    // The handler runs inside the button press, which lets it check the screen's state at that
    // moment; after the press returns it would be too late.
    screen->BackButtonPressed.Subscribe(services.Get(), 3, [&] {
        ++backs;
        EXPECT_TRUE(screen->object().ActiveSelf()) << "the flow hears of it before the screen goes";
    });
    screen->Show();
    EXPECT_EQ(Sent(), std::vector<std::string>{"options_pop_open"});
    screen->backBtn->onClick.Invoke();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(screen->object().ActiveSelf());
    screen->backBtn->onClick.Invoke();
    EXPECT_EQ(backs, 1) << "a hidden screen holds no handlers";
}

TEST_F(OptionsScreenTest, TheLinksOpenThePublishersAddressesAfterReportingThem) {
    gameData.termsURL = "https://example.com/terms";
    gameData.privacyURL = "https://example.com/privacy";
    gameData.supportURL = "help@example.com";
    screen->Initialize(meta);
    screen->Show();
    sink->events.clear();
    screen->termsBtn->onClick.Invoke();
    screen->privacyBtn->onClick.Invoke();
    screen->supportBtn->onClick.Invoke();
    // The two link events have too few parameters for Sent to spell them out, while the support
    // event adds level, coins and gems and so appears with its values.
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"options_terms_of_service", "options_privacy_link",
                                        "options_support:xp_level=w:4,coin_meter=w:120,gem_meter=w:7"}));
    // An assertion that stops the test, since the lines below index the list and would read past
    // the end of a shorter one.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "open link: https://example.com/terms");
    EXPECT_EQ(opened[1], "open link: https://example.com/privacy");
    // Only the start is compared, because the rest of the mail is system information that differs
    // between machines.
    EXPECT_TRUE(
        opened[2].starts_with("open mail: mailto:help@example.com?subject=Nomki%20Kiro%20Support&body="))
        << opened[2];
}

// Fixes the escaping byte by byte: a space becomes %20 and not a plus, hex digits are lower case,
// and ~ _ - . * ( ) pass through unchanged. The accented letter is two bytes in UTF-8, c3 and a9,
// so it gives two codes.
TEST(OptionsMailTest, EscapingTurnsSpacesReservedAndForeignBytesIntoPercentCodes) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"Nomki Kiro Support", "Nomki%20Kiro%20Support"},
        {"Intel & Co\n", "Intel%20%26%20Co%0a"},
        {"1+1=2?", "1%2b1%3d2%3f"},
        {"a@b;c:d/e\\f\"g'h", "a%40b%3bc%3ad%2fe%5cf%22g%27h"},
        {"<>!#%$,{}|^[]`", "%3c%3e%21%23%25%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {"Caf\xc3\xa9 ~_-.*()", "Caf%c3%a9%20~_-.*()"},
    };
    for (const auto& c : cases) EXPECT_EQ(OptionsScreenController::MyEscapeURL(c.text), c.escaped) << c.text;
}

// In a mail link a bare ampersand starts the next header field, so a body holding "A&B" would end
// after the A. Escaped to A%26B it stays in one piece; the address keeps its plain @.
TEST(OptionsMailTest, AProcessorNameWithAnAmpersandDoesNotCutTheBody) {
    const std::string link =
        OptionsScreenController::SupportMailLink("help@example.com", "Type: A&B\nNext: 1");
    EXPECT_EQ(link,
              "mailto:help@example.com?subject=Nomki%20Kiro%20Support&body=Type%3a%20A%26B%0aNext%3a%201");
    // The real body is checked by its fixed opening and one later label, leaving out the values in
    // between, which depend on the machine.
    const std::string body = OptionsScreenController::SupportMailBody();
    EXPECT_TRUE(body.starts_with("How can we help you? \n\nYour System Info:\nProcessor Frequency: "))
        << body;
    EXPECT_NE(body.find("\nGraphics Shader Level: "), std::string::npos);
}

}  // namespace
