// The login screen from its real template over a sign-in service that records its calls: the buttons of
// each platform, a registration whose passwords differ refused, the service's messages, and the sign-in
// announced 2 s after the service's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/ServiceLocator.h"
#include "engine/Fixture.h"
#include "engine/device/Application.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/login/IFirebaseLogin.h"
#include "screens/debug/LoginController.h"

namespace Kiro::ScreensTest {

// Does nothing by itself: a request is only written down, and the answer comes when a test invokes
// one of the events. This lets a test check the screen between the two.
class RecordingLogin : public Engine::Component, public Online::IFirebaseLogin {
public:
    // The events are handed out by reference, so the screen subscribes to the very objects the
    // tests invoke.
    Engine::Event<>& SignedInSuccessfully() override { return signedIn; }
    Engine::Event<const std::string&>& LoggingInError() override { return loginError; }
    Engine::Event<>& RegisterSuccess() override { return registered; }
    Engine::Event<const std::string&>& RegisterError() override { return registerError; }
    Engine::Event<>& UserSignedOut() override { return signedOut; }
    // There is no user and nobody is logged in, so the screen opens in its signed-out form. A
    // sign-in happens only through the event.
    std::optional<Online::CloudUser> User() override { return std::nullopt; }
    std::string UserId() override { return {}; }
    bool IsLoggedIn() override { return false; }
    // The arguments are joined with blanks in the order received, so swapped fields would show up
    // in the recorded line.
    void LoginUserWithEmail(const std::string& e, const std::string& p) override {
        calls.push_back("login " + e + " " + p);
    }
    void RegisterUserWithEmail(const std::string& e, const std::string& p, const std::string& u) override {
        calls.push_back("register " + e + " " + p + " " + u);
    }
    void LoginUserWithPlayGames() override { calls.push_back("play games"); }
    void LoginUserWithGameCenter() override { calls.push_back("game center"); }
    void SignOutUser() override {}
    Online::IFirebaseDatabase* DefaultDatabase() override { return nullptr; }

    Engine::Event<> signedIn, registered, signedOut;
    Engine::Event<const std::string&> loginError, registerError;
    std::vector<std::string> calls;
};
REGISTER_COMPONENT(RecordingLogin, "Kiro.ScreensTest.RecordingLogin");

namespace {

using Engine::Application::RuntimePlatform;
using ZUB::Common::ServiceLocator::ServiceLocator;

class LoginScreenTest : public EngineTest::EngineFixture {
protected:
    LoginScreenTest() : EngineFixture(KIRO_ASSET_DIR) {
        // The locator is initialized before anything is registered with it, and the service is
        // registered before Open creates the screen that uses it.
        ServiceLocator::Initialize();
        service = &Engine::Object::Create("Services")->AddComponent<RecordingLogin>();
        ServiceLocator::Current()->Register<Online::IFirebaseLogin>(service);
    }
    // The platform is a global setting, so it is put back for the tests that follow.
    ~LoginScreenTest() override { Engine::Application::SetPlatform(RuntimePlatform::Desktop); }

    // The platform is set before the screen is created, so that the buttons are chosen for it. The
    // reference returned lives only as long as the screen, and the announcements are counted from
    // here on.
    UI::LoginController& Open(RuntimePlatform platform = RuntimePlatform::Desktop) {
        Engine::Application::SetPlatform(platform);
        screen = runtime.GetAssets().InstantiateNow("screens/debug/login");
        Frames(1);
        auto* c = screen->GetComponent<UI::LoginController>();
        c->LoggedInSuccessfully.Subscribe(c, 1, [this] { ++announced; });
        return *c;
    }
    // Looks at the whole chain of parents, so a field inside a hidden form counts as hidden even
    // if it is active itself. A missing component counts as not shown.
    static bool Shown(const Engine::Component* c) { return c && c->object().ActiveInHierarchy(); }
    static void Type(Engine::Ref<Engine::InputField>& field, const std::string& text) {
        field->SetText(text);
    }
    // Calls the handlers directly, without a pointer event, so it works on a hidden button too.
    // Visibility has to be checked separately with Shown.
    static void Click(Engine::Ref<Engine::Button>& button) { button->onClick.Invoke(); }

    RecordingLogin* service = nullptr;
    Engine::Ref<Engine::Object> screen;
    int announced = 0;
};

TEST_F(LoginScreenTest, EachPlatformShowsItsOwnGameServicesButtonAndADesktopOnlyTheEmailOne) {
    struct Case {
        RuntimePlatform platform;
        bool playGames, gameCenter;
    };
    for (Case c : {Case{RuntimePlatform::Desktop, false, false}, Case{RuntimePlatform::Android, true, false},
                   Case{RuntimePlatform::IPhone, false, true}}) {
        auto& login = Open(c.platform);
        EXPECT_TRUE(Shown(login.emailLoginBtn.Get()));
        EXPECT_EQ(Shown(login.playGamesLoginBtn.Get()), c.playGames);
        EXPECT_EQ(Shown(login.gameCenterLoginBtn.Get()), c.gameCenter);
        if (c.playGames) Click(login.playGamesLoginBtn);
        if (c.gameCenter) Click(login.gameCenterLoginBtn);
        // The old screen is removed and a frame passes before the next one opens, so that two are
        // never up together. The login reference is not valid beyond this point.
        screen->Destroy();
        Frames(1);
    }
    // The list covers all three platforms: the desktop adds nothing, and the other two each add
    // one call, in the order of the cases.
    EXPECT_EQ(service->calls, (std::vector<std::string>{"play games", "game center"}));
}

TEST_F(LoginScreenTest, ARegistrationWhosePasswordsDifferIsRefusedAndPasswordsAreMasked) {
    auto& login = Open();
    Click(login.showRegisterBtn);
    EXPECT_TRUE(Shown(login.usernameRegisterField.Get()));
    Type(login.usernameRegisterField, "Nomki");
    Type(login.emailRegisterField, "nomki@kiro.test");
    Type(login.passwordRegisterField, "seaweed42");
    // Same length and same characters with the last two swapped, so only a real comparison of the
    // texts finds the difference.
    Type(login.passwordVerifyField, "seaweed24");
    Frames(1);
    // Nine characters give nine stars. Only the text drawn is masked: the registration below still
    // sends the real password.
    EXPECT_EQ(login.passwordRegisterField->textComponent->GetText(), "*********");
    Click(login.registerBtn);
    // The refusal comes from the screen itself, before the service is asked.
    EXPECT_TRUE(service->calls.empty());
    EXPECT_TRUE(Shown(login.warningRegisterText.Get()));
    EXPECT_EQ(login.warningRegisterText->GetText(), "Passwords do not match");

    // Only the second password is typed again; the call below shows that the refused attempt kept
    // the other fields.
    Type(login.passwordVerifyField, "seaweed42");
    Click(login.registerBtn);
    EXPECT_EQ(service->calls, std::vector<std::string>{"register nomki@kiro.test seaweed42 Nomki"});
    // The service's refusals appear in the same text as the screen's own, replacing what stood
    // there.
    service->registerError.Invoke("Email Already in Use");
    EXPECT_EQ(login.warningRegisterText->GetText(), "Email Already in Use");
    // A new account is not signed in: the sign-in form comes back for it.
    service->registered.Invoke();
    EXPECT_FALSE(Shown(login.warningRegisterText.Get()));
    EXPECT_TRUE(Shown(login.emailLoginField.Get()));
    EXPECT_FALSE(Shown(login.usernameRegisterField.Get()));
}

TEST_F(LoginScreenTest, TheLatestMessageShowsAndASignInIsAnnouncedTwoSecondsLater) {
    auto& login = Open();
    Type(login.emailLoginField, "nomki@kiro.test");
    Type(login.passwordLoginField, "seaweed41");
    Click(login.loginBtn);
    EXPECT_EQ(service->calls, std::vector<std::string>{"login nomki@kiro.test seaweed41"});
    service->loginError.Invoke("Wrong Password");
    // The second message replaces the first without another press of the button.
    service->loginError.Invoke("Account does not Exist");
    EXPECT_TRUE(Shown(login.warningLoginText.Get()));
    EXPECT_EQ(login.warningLoginText->GetText(), "Account does not Exist");

    // The form changes at once: the warning goes, the confirmation appears and the button is
    // hidden. Only the announcement waits.
    service->signedIn.Invoke();
    EXPECT_FALSE(Shown(login.warningLoginText.Get()));
    EXPECT_TRUE(Shown(login.confirmLoginText.Get()));
    EXPECT_FALSE(Shown(login.emailLoginBtn.Get()));
    // The two waits bracket the delay: nothing at 1.9 s, and exactly one announcement by 2.1 s.
    Seconds(1.9f);
    EXPECT_EQ(announced, 0);
    Seconds(0.2f);
    EXPECT_EQ(announced, 1);

    // Opened again: empty fields and no messages, and the sign-in buttons stay hidden.
    screen->SetActive(false);
    // The same screen is switched off and on instead of being created anew, so the login reference
    // stays valid, and the emptied fields show that opening clears what was typed.
    screen->SetActive(true);
    EXPECT_EQ(login.emailLoginField->text, "");
    EXPECT_EQ(login.passwordLoginField->text, "");
    EXPECT_FALSE(Shown(login.confirmLoginText.Get()));
    EXPECT_FALSE(Shown(login.emailLoginBtn.Get()));
    // Closing only deactivates the screen; the object still exists and can be asked for its state.
    Click(login.closeBtn);
    EXPECT_FALSE(screen->ActiveSelf());
}

}  // namespace
}  // namespace Kiro::ScreensTest
