#pragma once
// The store wrapper and the sign-in service over the real local back ends (store, cloud, game services)
// in the fixture's own data folder, with every event they raise written down in order.

#include <memory>
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "backends/local/LocalCloud.h"
#include "backends/local/LocalGameServices.h"
#include "backends/local/LocalStore.h"
#include "backends/local/LocalVideoAds.h"
#include "engine/device/Application.h"

namespace Kiro::Purchases {
class InAppPurchaseController;
}
namespace Kiro::Online {
class FirebaseLoginController;
}
namespace Kiro::Ad {
class VideoAdController;
}

namespace Kiro::OnlineTest {

class AccountFixture : public OnlineFixture {
public:
    AccountFixture();
    ~AccountFixture() override;
    using OnlineFixture::dataFolder;
    using OnlineFixture::Frames;

    /// The services as start-up files them; the platform check runs as the start-up state asks for it.
    void Start();
    /// A start of the game on the same data folder: new back ends and services.
    void StartAgain();
    /// Presses a button of the store's sheet through the input, as a finger would ("Buy", "Cancel").
    void Press(const std::string& button);
    /// What was heard since `from`, joined by ", ".
    std::string Heard(std::size_t from = 0) const;

    std::shared_ptr<Backends::Local::LocalStore> store = std::make_shared<Backends::Local::LocalStore>();
    std::shared_ptr<Backends::Local::LocalCloud> cloud = std::make_shared<Backends::Local::LocalCloud>();
    std::shared_ptr<Backends::Local::LocalGameServices> gameServices =
        std::make_shared<Backends::Local::LocalGameServices>();
    std::shared_ptr<Backends::Local::LocalVideoAds> videoKit =
        std::make_shared<Backends::Local::LocalVideoAds>();
    Purchases::InAppPurchaseController* purchases = nullptr;
    Online::FirebaseLoginController* login = nullptr;
    Ad::VideoAdController* videos = nullptr;
    std::vector<std::string> heard;
    Timeline soundTimeline;
    /// Where a save file of the player's lies; the back ends never touch it.
    std::string savePath;

private:
    void Install();
    Engine::Ref<Engine::Object> holder;
};

}  // namespace Kiro::OnlineTest
