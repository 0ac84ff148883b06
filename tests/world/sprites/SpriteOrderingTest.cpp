// Sorting orders from cyclic ranges, the zone that puts the rider behind an object, the looping fader and
// the texture scrolled at the level's speed.

#include <gtest/gtest.h>

#include <vector>

#include "../../core/game/CoreFixture.h"
#include "core/helpers/FloatVariable.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Draw.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Curve.h"
#include "rider/player/IPlayer.h"
#include "world/level/ILevel.h"
#include "world/sprites/SpriteFaderController.h"
#include "world/sprites/SpriteOrderChangeListener.h"
#include "world/sprites/SpriteOrderChangeTrigger.h"
#include "world/sprites/SpriteOrderController.h"
#include "world/sprites/SpriteOrderManager.h"
#include "world/sprites/SpriteScrollerController.h"

namespace Kiro::SpritesTest {
namespace {

using ZUB::Common::ServiceLocator::ServiceLocator;

// Builds on the running game: the manager is added after Start, so it exists before a test
// switches on its first controller. Controllers made through Sprite register their range with it
// and take their order from it.
class SpriteOrderingTest : public CoreTest::CoreFixture {
protected:
    SpriteOrderingTest() {
        Start();
        manager = &services->AddComponent<Sprites::SpriteOrderManager>();
    }
    /// A sprite of that kind, with its order controller.
    Engine::SpriteRenderer& Sprite(const std::string& name, const std::string& kind, int from, int to) {
        // The object stays off while it is put together, because the controller takes its order on
        // being enabled. Switched on any earlier, it would ask before its kind, renderer and range
        // were set.
        auto o = Engine::Object::Create(name);
        o->SetActive(false);
        auto& sprite = o->AddComponent<Engine::SpriteRenderer>();
        auto& order = o->AddComponent<Sprites::SpriteOrderController>();
        order.typeName = kind;
        order.spriteRenderer = sprite;
        order.orderRangeStart = from;
        order.orderRangeEnd = to;
        o->SetActive(true);
        return sprite;
    }
    Sprites::SpriteOrderManager* manager = nullptr;
};

TEST_F(SpriteOrderingTest, RangesCycleUpwardsDownwardsOrStandStill) {
    struct Row {
        int from, to;
        std::vector<int> orders;
    };
    // The first order handed out is the one after the start, and the start itself comes round only
    // when the cycle wraps. So 10 to 12 gives 11, 12, then 10, and the falling range 0 to -3 gives
    // -1, -2, -3, then 0.
    const Row rows[] = {
        {10, 12, {11, 12, 10, 11, 12, 10}},
        {0, -3, {-1, -2, -3, 0, -1}},
        {5, 5, {5, 5, 5}},
    };
    for (const Row& row : rows) {
        // Each row gets a kind of its own, since a second range for a known kind would not take
        // hold.
        const std::string kind = "kind" + std::to_string(row.from) + "_" + std::to_string(row.to);
        manager->RegisterRange(kind, row.from, row.to);
        std::vector<int> got;
        for (std::size_t i = 0; i < row.orders.size(); ++i) got.push_back(manager->GetOrderValue(kind));
        EXPECT_EQ(got, row.orders) << kind;
    }
    // A kind that was not registered gives 0 rather than a failure.
    EXPECT_EQ(manager->GetOrderValue("unknown"), 0);
}

TEST_F(SpriteOrderingTest, TheFirstRangeOfAKindHoldsAndEveryEnablingTakesTheNextOrder) {
    auto& first = Sprite("coin", "coin", 10, 12);
    // The second range lies far from the first, so an order of 12 can only have come from the
    // range 10 to 12.
    auto& second = Sprite("coin (1)", "coin", 100, 200);
    EXPECT_EQ(first.sortingOrder, 11);
    EXPECT_EQ(second.sortingOrder, 12) << "the first controller's range is used for both";
    // Going off and on again counts as a new enabling. The cycle has given 11 and 12 by now, so
    // its next step wraps to 10.
    first.object().SetActive(false);
    first.object().SetActive(true);
    EXPECT_EQ(first.sortingOrder, 10) << "the next of the cycle, not its old one";
}

TEST_F(SpriteOrderingTest, AnInvalidKindGetsOrderZeroAndASortingGroupTakesTheOrder) {
    auto o = Engine::Object::Create("fish");
    o->SetActive(false);
    // This object has a sorting group and no sprite renderer, so the order has to reach the group.
    // With the range 40 to 50 the first order is 41.
    auto& group = o->AddComponent<Engine::SortingGroup>();
    auto& order = o->AddComponent<Sprites::SpriteOrderController>();
    order.typeName = "fish";
    order.sortingGroup = group;
    order.orderRangeStart = 40;
    order.orderRangeEnd = 50;
    o->SetActive(true);
    EXPECT_EQ(group.sortingOrder, 41);

    // The object is called seaweed but its kind says coral, and the validation below replaces such
    // a kind with the invalid one.
    auto& stray = Sprite("seaweed", "coral", 3, 9);
    stray.object().GetComponent<Sprites::SpriteOrderController>()->ValidateTypeName();
    EXPECT_EQ(stray.object().GetComponent<Sprites::SpriteOrderController>()->typeName,
              Sprites::SpriteOrderController::InvalidTypeName);
    // The order is taken on enabling, so the changed kind shows in the sprite only after the
    // object has been off and on.
    stray.object().SetActive(false);
    stray.object().SetActive(true);
    EXPECT_EQ(stray.sortingOrder, 0);
}

TEST_F(SpriteOrderingTest, TheManagerIsFiledWhileEnabledAndStartsEmptyEachTime) {
    EXPECT_EQ(ServiceLocator::Current()->Get<Sprites::ISpriteOrderManager>().Get(), manager);
    manager->RegisterRange("coin", 1, 3);
    // Disabling takes the service out of the locator. Enabling files it again with its ranges
    // forgotten: had coin kept 1 to 3, the last call would give 2 and not 0.
    manager->SetEnabled(false);
    EXPECT_FALSE(ServiceLocator::Current()->HasService<Sprites::ISpriteOrderManager>());
    manager->SetEnabled(true);
    EXPECT_EQ(manager->GetOrderValue("coin"), 0);
}

// A rider reduced to its sorting group, which is all that these tests need from a player.
struct RiderWithGroup : Engine::Component, Player::IPlayer {
    Engine::Ref<Engine::SortingGroup> SortingGroupCtrl() override { return group; }
    Engine::Ref<Engine::SortingGroup> group;
};

TEST_F(SpriteOrderingTest, TheRiderAboveAnObjectsBaseInItsZoneIsDrawnJustBehindIt) {
    auto rock = Engine::Object::Create("Rock");
    rock->AddComponent<Engine::SortingGroup>().sortingOrder = 20;
    auto& zone = rock->AddComponent<Engine::BoxCollider2D>();
    zone.SetTrigger(true);
    zone.SetSize({4, 4});  // base at y -2
    rock->AddComponent<Sprites::SpriteOrderChangeTrigger>().sortingGroup =
        *rock->GetComponent<Engine::SortingGroup>();

    auto riderObj = Engine::Object::Create("Rider");
    // The rider starts outside the zone, which reaches from x -2 to 2, so its own order of 50 is
    // still in place when it first enters.
    riderObj->SetPosition({10, 0, 0});
    auto& group = riderObj->AddComponent<Engine::SortingGroup>();
    group.sortingOrder = 50;
    auto& box = riderObj->AddComponent<Engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize({1, 1});
    auto& listener = riderObj->AddComponent<Sprites::SpriteOrderChangeListener>();
    listener.isPlayer = true;
    auto& rider = riderObj->AddComponent<RiderWithGroup>();
    rider.group = group;
    // The group is set before the spawn is announced, so that whoever hears the event can already
    // ask the rider for it.
    events->InvokePlayerSpawned(Engine::Ref<Player::IPlayer>(&rider));
    Frames(2);

    riderObj->SetPosition({0, 0, 0});  // bottom at -0.5, above the base
    Frames(2);
    // One below the rock's 20.
    EXPECT_EQ(group.sortingOrder, 19);
    // At y -2.2 the rider's box spans -2.7 to -1.7 and still overlaps the zone. The order returns
    // to 50 because of the height alone, without the rider having left.
    riderObj->SetPosition({0, -2.2f, 0});  // bottom below the base
    Frames(2);
    EXPECT_EQ(group.sortingOrder, 50);
    riderObj->SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_EQ(group.sortingOrder, 19);
    riderObj->SetPosition({10, 0, 0});
    Frames(2);
    EXPECT_EQ(group.sortingOrder, 50) << "leaving the zone restores the order";
}

TEST_F(SpriteOrderingTest, AFaderRunsItsCurveAtItsSpeed) {
    auto o = Engine::Object::Create("Glow");
    auto& sprite = o->AddComponent<Engine::SpriteRenderer>();
    auto& fader = o->AddComponent<Sprites::SpriteFaderController>();
    // With on at 1, off at 0 and a straight curve, the opacity is 1 minus the phase, and the phase
    // is the time times the speed, wrapped at 1.
    fader.onValue = 1;
    fader.offValue = 0;
    fader.fadeSpeed = 2;
    fader.fadeCurve = Engine::Curve::Linear(0, 0, 1, 1);
    Frames(7);  // 7/60 s x 2 = 0.2333
    EXPECT_NEAR(sprite.color.a, 1 - 7.0f / 30, 1e-4);
    Frames(15);  // 22/60 x 2 = 0.7333
    EXPECT_NEAR(sprite.color.a, 1 - 22.0f / 30, 1e-4);
    Frames(8);  // a whole cycle past 0.5 s: 30/60 x 2 = 1, so the phase wraps to 0
    EXPECT_NEAR(sprite.color.a, 1, 1e-3);

    // A flat curve gives 0.25 at any phase, so the opacity must be 1 - 0.25 = 0.75. It also shows
    // that a curve exchanged during the run is used from the next frame.
    fader.fadeCurve = Engine::Curve::Constant(0.25f);
    Frames(1);
    EXPECT_NEAR(sprite.color.a, 0.75f, 1e-5);
    EXPECT_FLOAT_EQ(sprite.color.r, 1) << "only the opacity moves";
}

// A level that supplies nothing but its speed.
struct ScrollLevel : Engine::Component, Level::ILevel {
    Engine::Ref<ZUB_Core::Types::FloatVariable> CurrentLevelSpeed() override { return speed; }
    Engine::Ref<ZUB_Core::Types::FloatVariable> speed;
};

TEST_F(SpriteOrderingTest, ATextureScrolledAtSpeedTenTimesAFiftiethMovesHalfItsWidthASecond) {
    auto& speedAsset = Make<ZUB_Core::Types::FloatVariable>();
    speedAsset.value = 10;
    // Adding the component does not file it with the locator, so the scroller runs its first 30
    // frames without a level.
    auto& level = services->AddComponent<ScrollLevel>();
    level.speed = speedAsset;
    auto o = Engine::Object::Create("Sand");
    o->SetActive(false);
    auto& sprite = o->AddComponent<Engine::SpriteRenderer>();
    auto& scroller = o->AddComponent<Sprites::SpriteScrollerController>();
    scroller.scrollSpeedMultiplier = 0.05f;
    o->SetActive(true);
    Frames(30);
    EXPECT_EQ(scroller.CurrentOffset(), glm::vec2(0)) << "no level: nothing moves";

    ServiceLocator::Current()->Register<Level::ILevel>(&level);
    o->SetActive(false);
    Frames(1);
    o->SetActive(true);
    Frames(1);  // the level is found at the end of the first frame
    // Speed 10 times 0.05 is half a width a second, and 60 frames make one second. The offset runs
    // downwards: -0.5 wraps to 0.5, and after another second -1 wraps to 0.
    Frames(60);
    EXPECT_NEAR(scroller.CurrentOffset().x, 0.5f, 1e-3) << "-0.5 wrapped into 0..1";
    Frames(60);
    EXPECT_NEAR(scroller.CurrentOffset().x, 0, 1e-3);
    EXPECT_TRUE(sprite.properties.Has("_ScrollOffset"));

    // Switching the object off must clear the offset in the sprite's properties, or the texture
    // would stay shifted.
    o->SetActive(false);
    EXPECT_EQ(glm::vec2(sprite.properties.GetVector("_ScrollOffset")), glm::vec2(0)) << "put back";
}

}  // namespace
}  // namespace Kiro::SpritesTest
