// The sign-in service over the cloud on this device: a registration is not a sign-in, a signed-in user
// is remembered over a restart, only the user's own node takes a copy, signing out stops the copies, and
// the game services sign in where the platform is a phone.

#include <string>

#include "AccountFixture.h"
#include "backends/Backends.h"
#include "core/services/ServiceLocator.h"
#include "engine/device/Files.h"
#include "online/login/FirebaseLoginController.h"
#include "online/platform/FirebaseDatabaseHelper.h"
#include "online/platform/IFirebaseInit.h"

namespace Kiro::OnlineTest {
namespace {

using Engine::Application::RuntimePlatform;
using ZUB::Common::ServiceLocator::ServiceLocator;

class SignInTest : public AccountFixture {
protected:
    void Register(const std::string& email = "nomki@kiro.test", const std::string& name = "Nomki") {
        login->RegisterUserWithEmail(email, "seaweed42", name);
        Frames(3);
    }
    void SignIn(const std::string& email = "nomki@kiro.test") {
        login->LoginUserWithEmail(email, "seaweed42");
        Frames(3);
    }
    /// The cloud's answer to a write, a frame later.
    std::string Write(const std::string& node) {
        auto request = Backends::Cloud().SetRawJsonValue(node, "{\"coins\": 5}");
        Frames(2);
        return request.Result().ok ? "written" : request.Result().error;
    }
};

TEST_F(SignInTest, ARegistrationIsNoSignInTheSignInIsRememberedAndThePasswordIsOnlyHashed) {
    Start();
    Register();
    EXPECT_EQ(Heard(), "RegisterSuccess");
    ASSERT_TRUE(login->User());
    EXPECT_EQ(login->User()->displayName, "Nomki");
    EXPECT_EQ(login->User()->userId.size(), 28u);
    EXPECT_FALSE(login->IsLoggedIn());
    SignIn();
    EXPECT_EQ(Heard(), "RegisterSuccess, SignedInSuccessfully");
    EXPECT_TRUE(login->IsLoggedIn());
    const std::string id = login->UserId();

    // The next start takes the user over as soon as the platform is up, with no screen involved.
    StartAgain();
    EXPECT_EQ(Heard(), "SignedInSuccessfully");
    EXPECT_EQ(login->UserId(), id);
    EXPECT_EQ(login->User()->displayName, "Nomki");

    std::string file;
    ASSERT_TRUE(Engine::Files::ReadAll(dataFolder.Path(Backends::Local::LocalCloud::FileName), file));
    EXPECT_EQ(file.find("seaweed42"), std::string::npos);
    EXPECT_NE(file.find("$argon2id$"), std::string::npos);
}

TEST_F(SignInTest, OnlyTheUsersOwnNodeTakesACopyAndSigningOutStopsTheCopies) {
    Start();
    Register("other@kiro.test", "Other");
    const std::string other = login->UserId();
    Register();
    SignIn();
    const std::string mine = login->UserId();
    ASSERT_NE(other, mine);
    EXPECT_EQ(Write("users/" + mine), "written");
    EXPECT_EQ(Write("users/" + mine + "/username"), "written");
    EXPECT_EQ(Write("users/" + other), "permission denied: users/" + other);
    EXPECT_EQ(Write("users"), "permission denied: users");
    EXPECT_EQ(Write("users/" + mine + "/../" + other), "not a valid path: users/" + mine + "/../" + other);

    ASSERT_NE(login->DefaultDatabase(), nullptr);
    login->SignOutUser();
    Frames(2);
    EXPECT_FALSE(login->IsLoggedIn());
    EXPECT_EQ(login->UserId(), "");  // the save service copies nothing now
    EXPECT_EQ(Write("users/" + mine), "permission denied: nobody is signed in");
    StartAgain();
    EXPECT_EQ(Heard(), "");  // nobody to take over
}

struct GameServicesCase {
    const char* name;
    RuntimePlatform platform;
    bool playGames;  // else Game Center
    Backends::Local::LocalGameServices::Fault fault;
    bool signsIn;
    bool credentialRefused = false;  // Game Center: a credential was asked for and not given
};

class GameServicesTest : public SignInTest, public ::testing::WithParamInterface<GameServicesCase> {};

TEST_P(GameServicesTest, SignsInHalfASecondAfterThePlatformConfirmedTheUserOnlyOnItsPhone) {
    Engine::Application::SetPlatform(GetParam().platform);
    gameServices->fault = GetParam().fault;
    Start();
    if (GetParam().playGames)
        login->LoginUserWithPlayGames();
    else
        login->LoginUserWithGameCenter();
    Frames(5);  // the platform has confirmed the user by now, if it will
    EXPECT_EQ(Heard(), "");
    Seconds(0.5f);
    EXPECT_EQ(Heard(), GetParam().signsIn ? "SignedInSuccessfully" : "");
    EXPECT_EQ(login->IsLoggedIn(), GetParam().signsIn);
    if (GetParam().signsIn) EXPECT_EQ(login->User()->displayName, gameServices->playerName);
    EXPECT_EQ(LoggedContaining("GC Credential Task"), GetParam().credentialRefused);
}

using Fault = Backends::Local::LocalGameServices::Fault;
INSTANTIATE_TEST_SUITE_P(
    Platforms, GameServicesTest,
    ::testing::Values(
        GameServicesCase{"PlayGamesOnAndroid", RuntimePlatform::Android, true, Fault::None, true},
        GameServicesCase{"GameCenterOnIPhone", RuntimePlatform::IPhone, false, Fault::None, true},
        GameServicesCase{"PlayGamesOnDesktop", RuntimePlatform::Desktop, true, Fault::None, false},
        GameServicesCase{"GameCenterOnAndroid", RuntimePlatform::Android, false, Fault::None, false},
        GameServicesCase{"PlayGamesDeclined", RuntimePlatform::Android, true, Fault::Declined, false},
        // A failed authentication ends the sign-in: no credential is asked for.
        GameServicesCase{"GameCenterDeclined", RuntimePlatform::IPhone, false, Fault::Declined, false},
        GameServicesCase{"GameCenterWithoutCredential", RuntimePlatform::IPhone, false,
                         Fault::CredentialFails, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignInTest, ACodeOfTheGameServicesSignsInOnceAndAMadeUpOneNever) {
    Engine::Application::SetPlatform(RuntimePlatform::Android);
    Start();
    gameServices->ConfigurePlayGames("test-client", false);
    auto code = gameServices->AuthenticatePlayGames();
    Frames(2);
    ASSERT_EQ(code.Result().status, Backends::SignInStatus::Success);
    Backends::Credential credential{"playgames", code.Result().serverAuthCode};
    auto first = cloud->SignInWithCredential(credential);
    auto again = cloud->SignInWithCredential(credential);
    auto madeUp = cloud->SignInWithCredential({"playgames", "0123456789abcdef"});
    Frames(2);
    EXPECT_TRUE(first.Result().ok);
    EXPECT_EQ(again.Result().errorCode, Backends::AuthError::InvalidCredential);
    EXPECT_EQ(madeUp.Result().errorCode, Backends::AuthError::InvalidCredential);
}

TEST_F(SignInTest, TheDatabaseHelperOpensOnlyAnAvailablePlatformAndAsksForThePlayerNode) {
    for (bool reachable : {false, true}) {
        Engine::Application::SetNetworkReachable(reachable);
        StartAgain();
        auto& helper = services->AddComponent<OnlineServices::FirebaseDatabaseHelper>();
        // The start-up state checks the platform once; a later check is heard as it.
        OnlineServices::IFirebaseInit& init = *ServiceLocator::Find<OnlineServices::IFirebaseInit>();
        init.Initialize();
        Frames(3);
        EXPECT_EQ(helper.HasDatabase(), reachable);
        if (!reachable) continue;
        Register();
        SignIn();
        auto exists = helper.SaveExists();
        Frames(2);
        EXPECT_TRUE(exists.IsDone() && exists.Succeeded());
        EXPECT_FALSE(exists.Result());
        Write("Player");
        exists = helper.SaveExists();
        Frames(2);
        EXPECT_TRUE(exists.Result());
    }
}

}  // namespace
}  // namespace Kiro::OnlineTest
