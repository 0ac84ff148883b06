// Every way the store, the rewarded videos and the sign-in back ends fail: the screen that asked hears the
// right event after its call has returned, nothing stays waiting, and the player's save file is untouched.

#include <functional>
#include <string>

#include "AccountFixture.h"
#include "engine/device/Files.h"
#include "online/ads/VideoAdController.h"
#include "online/login/FirebaseLoginController.h"
#include "online/purchases/InAppPurchaseController.h"

namespace Kiro::OnlineTest {
namespace {

using Backends::Local::LocalStore;

// One row of the table: `before` prepares the fault, the services start, `act` does what the
// screen would do, and `heard` is the complete text expected afterwards.
struct FailureCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // May be nullptr when the back ends need no preparation; the test checks for that, as calling
    // an empty std::function throws.
    std::function<void(AccountFixture&)> before;  // before the services start
    std::function<void(AccountFixture&)> act;
    const char* heard;  // what the screen hears, after the call
};

// The helpers below are not members, yet they reach dataFolder and Frames because AccountFixture
// makes these public.
class BackendFailureTest : public AccountFixture, public ::testing::WithParamInterface<FailureCase> {};

// Replaces the file with 4096 letters x, so the back end finds a file that exists but holds no
// usable data.
void Damage(const std::string& path) { Engine::Files::WriteAtomic(path, std::string(4096, 'x')); }

TEST_P(BackendFailureTest, TheRightEventArrivesAfterTheCallAndTheSaveIsUntouched) {
    std::string saved;
    Engine::Files::ReadAll(savePath, saved);
    if (GetParam().before) GetParam().before(*this);
    Start();
    // Taken after Start, so events raised by preparation or start-up do not count as the answer to
    // the call.
    const auto mark = heard.size();
    GetParam().act(*this);
    // An event raised inside the call would reach a screen that is still in the middle of asking.
    // For the sheet cases this also covers the answer, which is given within `act`.
    EXPECT_EQ(Heard(mark), "") << "raised inside the call";
    // The frames give the back ends time to deliver their answer.
    Frames(4);
    // A sheet still showing means a purchase is left waiting. The failure is noted without ending
    // the test, and the sheet is then answered with no.
    if (store->IsSheetShowing()) {
        ADD_FAILURE() << "the sheet is still up";
        store->AnswerSheet(false);
    }
    // The whole text is compared, so a second event fails the test just as a missing one does.
    EXPECT_EQ(Heard(mark), GetParam().heard);
    EXPECT_FALSE(runtime.IsPaused()) << "a failed video leaves the game running";
    EXPECT_FALSE(videoKit->IsShowing());
    std::string after;
    Engine::Files::ReadAll(savePath, after);
    EXPECT_EQ(after, saved);
}

// Reachability is a static setting of Application rather than of the fixture, hence the unused
// argument.
auto Offline = [](AccountFixture&) { Engine::Application::SetNetworkReachable(false); };
auto DamagedStore = [](AccountFixture& f) { Damage(f.dataFolder.Path(LocalStore::FileName)); };
auto DamagedCloud = [](AccountFixture& f) {
    Damage(f.dataFolder.Path(Backends::Local::LocalCloud::FileName));
};
// The fault is captured by value, because the returned function runs long after this call has
// ended.
auto VideoFault = [](Backends::Local::LocalVideoAds::Fault fault) {
    return [fault](AccountFixture& f) { f.videoKit->Setup().fault = fault; };
};
auto ShowingVideo = [](AccountFixture& f) { f.videos->ShowRewardedAd(Ad::PlacementType::Revive); };
// Only the pointer is captured, so `id` must outlive the test, as a string literal does.
auto Buying = [](const char* id) { return [id](AccountFixture& f) { f.purchases->BuyProduct(id); }; };
// The sheet needs two frames to come up before it can be answered. False cancels the purchase;
// true confirms it, which the Declined case then turns into a refused payment.
auto BuyingThen = [](bool buy) {
    return [buy](AccountFixture& f) {
        f.purchases->BuyProduct("kiro.gems.small");
        f.Frames(2);
        f.store->AnswerSheet(buy);
    };
};
// The name has a default so that only the missing-username case needs to pass one, an empty text.
auto Registering = [](const char* email, const char* password, const char* name = "Nomki") {
    return [=](AccountFixture& f) { f.login->RegisterUserWithEmail(email, password, name); };
};
auto SigningIn = [](const char* email, const char* password) {
    return [=](AccountFixture& f) { f.login->LoginUserWithEmail(email, password); };
};
/// An account made on an earlier start, signed out since.
auto WithAccount = [](const char* email) {
    return [email](AccountFixture& f) {
        // Goes straight to the cloud because the sign-in service does not exist before Start. Two
        // frames let the account be finished before signing out.
        f.cloud->CreateUserWithEmail(email, "seaweed42");
        f.Frames(2);
        f.cloud->SignOut();
    };
};

// "none" stands where the failure comes without a product, as when the store is unavailable or the
// id is unknown; once the sheet has been up, the product id is given. EmailInUse registers the
// same address with a capital letter, so case must not make it a new account. A malformed address
// has its own message at sign-in but gets the general one at registration.
INSTANTIATE_TEST_SUITE_P(
    Failures, BackendFailureTest,
    ::testing::Values(
        // The rewarded videos.
        FailureCase{"VideoOffline", Offline, ShowingVideo, "AdRewardFailed"},
        FailureCase{"VideoNotInitialised", VideoFault(Backends::Local::LocalVideoAds::Fault::NotInitialised),
                    ShowingVideo, "AdRewardFailed"},
        FailureCase{"VideoFailedLoad", VideoFault(Backends::Local::LocalVideoAds::Fault::FailedLoad),
                    ShowingVideo, "AdRewardFailed"},
        FailureCase{"VideoFailedShow", VideoFault(Backends::Local::LocalVideoAds::Fault::FailedShow),
                    ShowingVideo, "AdRewardFailed"},
        // The store.
        FailureCase{"StoreOffline", Offline, Buying("kiro.gems.small"),
                    "PurchaseFailed none PurchasingUnavailable"},
        FailureCase{"StoreNotInitialised",
                    [](AccountFixture& f) { f.store->Setup().fault = LocalStore::Fault::NoAnswer; },
                    Buying("kiro.gems.small"), "PurchaseFailed none PurchasingUnavailable"},
        FailureCase{"StoreDamagedFile", DamagedStore, Buying("kiro.gems.small"),
                    "PurchaseFailed none PurchasingUnavailable"},
        FailureCase{"UnknownProduct", nullptr, Buying("kiro.not.in.catalogue"),
                    "PurchaseFailed none ProductUnavailable"},
        FailureCase{"Cancelled", nullptr, BuyingThen(false), "PurchaseFailed kiro.gems.small UserCancelled"},
        FailureCase{"Declined",
                    [](AccountFixture& f) { f.store->Setup().fault = LocalStore::Fault::PurchaseFails; },
                    BuyingThen(true), "PurchaseFailed kiro.gems.small PaymentDeclined"},
        // Registration, with each message of the platform's codes.
        FailureCase{"MissingUsername", nullptr, Registering("a@kiro.test", "seaweed42", ""),
                    "RegisterError Missing Username"},
        FailureCase{"RegisterMissingEmail", nullptr, Registering("", "seaweed42"),
                    "RegisterError Missing Email"},
        FailureCase{"RegisterMissingPassword", nullptr, Registering("a@kiro.test", ""),
                    "RegisterError Missing Password"},
        FailureCase{"RegisterInvalidEmail", nullptr, Registering("a@kiro", "seaweed42"),
                    "RegisterError Register Failed!"},
        FailureCase{"WeakPassword", nullptr, Registering("a@kiro.test", "sea"),
                    "RegisterError Weak Password"},
        FailureCase{"EmailInUse", WithAccount("a@kiro.test"), Registering("A@kiro.test", "seaweed99"),
                    "RegisterError Email Already in Use"},
        FailureCase{"RegisterOffline", Offline, Registering("a@kiro.test", "seaweed42"),
                    "RegisterError Register Failed!"},
        FailureCase{"RegisterDamagedFile", DamagedCloud, Registering("a@kiro.test", "seaweed42"),
                    "RegisterError Register Failed!"},
        // E-mail sign-in.
        FailureCase{"WrongPassword", WithAccount("a@kiro.test"), SigningIn("a@kiro.test", "seaweed41"),
                    "LoggingInError Wrong Password"},
        FailureCase{"NoAccount", nullptr, SigningIn("b@kiro.test", "seaweed42"),
                    "LoggingInError Account does not Exist"},
        FailureCase{"InvalidEmail", nullptr, SigningIn("b.kiro.test", "seaweed42"),
                    "LoggingInError Invalid Email"},
        FailureCase{"MissingEmail", nullptr, SigningIn("", "seaweed42"), "LoggingInError Missing Email"},
        FailureCase{"MissingPassword", nullptr, SigningIn("a@kiro.test", ""),
                    "LoggingInError Missing Password"},
        FailureCase{"SignInOffline", Offline, SigningIn("a@kiro.test", "seaweed42"),
                    "LoggingInError Login Failed"},
        FailureCase{"SignInDamagedFile", DamagedCloud, SigningIn("a@kiro.test", "seaweed42"),
                    "LoggingInError Login Failed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kiro::OnlineTest
