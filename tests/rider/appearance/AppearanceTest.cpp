// Gear on a character model (the worn items' covered body parts add up) and the menu model: its
// rebuilds, its wait for the save, and its reactions.

#include "core/save/ISaveLoad.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/time/Time.h"
#include "meta/gear/CharacterData.h"
#include "meta/gear/CustomizationData.h"
#include "rider/RiderFixture.h"
#include "rider/appearance/PlayerCustomizer.h"
#include "rider/appearance/PlayerUIController.h"
#include "rider/appearance/SkeletonGearPart.h"

namespace Kiro::RiderTest {
namespace {

using Meta::CustomizationCategory;

// Stands in for the save service. The loaded flag is the one thing tests change: it starts true,
// so a test that does not care about the save never waits for it, and the other calls do nothing.
class FakeSave : public Engine::Component, public Save::ISaveLoad {
public:
    bool IsLoaded() override { return loaded; }
    void Save() override {}
    void Load() override {}
    void ResetData() override {}
    void LoadRemoteConfig() override {}
    bool loaded = true;
};

// Each gear list gets two items: index 0 is worn from the start and hides nothing, index 1 is the
// alternative. Tests pick an item by that index, so the order of the calls in the constructor
// matters.
class AppearanceTest : public RiderFixture {
protected:
    AppearanceTest() {
        Gear(meta->allCustomHeads, "head_bandana", {}, true);
        Gear(meta->allCustomHeads, "head_captain", {"hair"});
        Gear(meta->allCustomUpperBodies, "upper_tanktop", {}, true);
        Gear(meta->allCustomUpperBodies, "upper_wetsuit", {"arms"});
        Gear(meta->allCustomLowerBodies, "lower_trunks", {}, true);
        Gear(meta->allCustomLowerBodies, "lower_wetsuit", {"legs", "feet"});
        Gear(meta->allCustomBoards, "board_plank", {}, true);
        Gear(meta->allCustomBoards, "board_fin", {});
        auto& character = Make<Meta::CharacterData>();
        character.characterPrefabRef = Engine::TemplateRef("rider-test/character");
        character.isSelected = true;
        meta->allCharacters.push_back(character);
        save = &services->AddComponent<FakeSave>();
        // Registered in the constructor, so the service is in place before a test body builds a
        // model or a menu.
        ZUB::Common::ServiceLocator::ServiceLocator::Current()->Register<Save::ISaveLoad>(save);
    }
    // Appends an item, so its index is the number of items added before it. An item made as worn
    // is both equipped and selected, which makes the equipped and the preview look equal until a
    // test parts them.
    Meta::CustomizationData& Gear(std::vector<Engine::Ref<Meta::CustomizationData>>& list, std::string id,
                                  std::vector<std::string> hides, bool worn = false) {
        auto& item = Make<Meta::CustomizationData>();
        item.modelID = std::move(id);
        item.modelsToHide = std::move(hides);
        item.isEquipped = item.isSelected = worn;
        list.push_back(item);
        return item;
    }
    /// Equips (or selects) exactly this item of its list.
    void Wear(std::vector<Engine::Ref<Meta::CustomizationData>>& list, std::size_t index,
              bool preview = false) {
        // The one flag chosen by preview is written for the whole list, true at index and false
        // elsewhere, and the other flag keeps its value. No event is raised, so a model already
        // built changes only once something tells it to.
        for (std::size_t i = 0; i < list.size(); ++i)
            (preview ? list[i]->isSelected : list[i]->isEquipped) = i == index;
    }
    /// The active children of a model's container, by name.
    static std::vector<std::string> Shown(Engine::Object& model, std::string_view container) {
        // Names come in child order, so expected lists must follow the order of the container's
        // children. The container itself must exist, as the result of Find is used unchecked.
        std::vector<std::string> names;
        for (auto& child : model.Find(container)->Children())
            if (child->ActiveSelf()) names.push_back(child->Name());
        return names;
    }
    static std::vector<std::string> BodyShown(Engine::Object& model) { return Shown(model, "Body"); }
    // One frame runs before the model is handed back, so tests see it after it has had the chance
    // to dress itself.
    Engine::Ref<Engine::Object> Model() {
        auto o = Engine::Assets::Get().InstantiateNow("rider-test/character");
        Frames(1);
        return o;
    }

    FakeSave* save = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(AppearanceTest, TheWornItemsShowAndTheBodyPartsTheyCoverTogetherStayHidden) {
    auto model = Model();
    EXPECT_EQ(Shown(*model, "Head"), Names{"head_bandana"});
    // Nothing worn at the start hides anything, so all six body parts show.
    EXPECT_EQ(BodyShown(*model), (Names{"face", "hair", "ears", "arms", "legs", "feet"}));

    // The second head model, a wetsuit top and bottom: the head's cover is not undone by the later ones.
    Wear(meta->allCustomHeads, 1);
    Wear(meta->allCustomUpperBodies, 1);
    Wear(meta->allCustomLowerBodies, 1);
    // The hidden parts are the union of three lists: hair from the head, arms from the top, legs
    // and feet from the bottom. Of the six parts, face and ears remain.
    events->InvokeCharacterCustomizationChanged();
    EXPECT_EQ(Shown(*model, "Head"), Names{"head_captain"});
    EXPECT_EQ(Shown(*model, "Upper"), Names{"upper_wetsuit"});
    EXPECT_EQ(Shown(*model, "Board"), Names{"board_plank"});
    EXPECT_EQ(BodyShown(*model), (Names{"face", "ears"}));

    // Taking the cap off brings the hair back.
    Wear(meta->allCustomHeads, 0);
    events->InvokeCharacterCustomizationChanged();
    // Only the hair returns. The wetsuit pieces are still equipped, so arms, legs and feet stay
    // hidden.
    EXPECT_EQ(BodyShown(*model), (Names{"face", "hair", "ears"}));
}

TEST_F(AppearanceTest, APreviewShowsTheSelectedItemsAndACategoryWithNoneKeepsItsLook) {
    auto model = Model();
    // Only the selected flags move here. The plank and the bandana stay equipped, so seeing the
    // other items proves that the preview reads the selection.
    Wear(meta->allCustomBoards, 1, true);
    Wear(meta->allCustomHeads, 1, true);
    for (auto& item : meta->allCustomLowerBodies) item->isSelected = false;
    // The event names the board alone, yet the selected head item shows as well.
    events->InvokeCharacterCustomizationPreviewChanged(CustomizationCategory::Board);
    EXPECT_EQ(Shown(*model, "Board"), Names{"board_fin"});
    EXPECT_EQ(Shown(*model, "Head"), Names{"head_captain"});
    // No lower item is selected any more, and the trunks shown before stay on instead of leaving
    // the container empty.
    EXPECT_EQ(Shown(*model, "Lower"), Names{"lower_trunks"});
    EXPECT_EQ(BodyShown(*model), (Names{"face", "ears", "arms", "legs", "feet"}));

    // An id that names no model shows none of the category's.
    meta->allCustomBoards[1]->modelID = "board_missing";
    // The item is still selected, but its id matches no child. This differs from having no
    // selection, where the old look is kept.
    events->InvokeCharacterCustomizationPreviewChanged(CustomizationCategory::Board);
    EXPECT_TRUE(Shown(*model, "Board").empty());
}

TEST_F(AppearanceTest, AGearPartShowsItsOwnPiecesOnItsSlotsAndTakesOffOnlyItsOwn) {
    auto figure = Engine::Object::Create("Figure");
    // Kept inactive while it is put together, so the skeleton has its figure by the time the
    // object is switched on.
    figure->SetActive(false);
    auto& skeleton = figure->AddComponent<Engine::SkeletonAnimation>();
    skeleton.figure = Engine::FigureRef("rider-test/waver");
    figure->SetActive(true);
    // Builds a part under the figure and returns it still inactive, so the test decides when each
    // part goes on and in what order.
    auto part = [&](std::string name, std::vector<std::string> slots) -> Engine::Object& {
        auto o = Engine::Object::Create(std::move(name), figure);
        o->SetActive(false);
        auto& p = o->AddComponent<Player::SkeletonGearPart>();
        p.skeleton = skeleton;
        p.slots = std::move(slots);
        return *o;
    };
    // An empty slot reads as an empty string, so slots with and without a piece can be compared
    // the same way.
    auto shown = [&](std::string_view slot) -> std::string {
        auto* a = skeleton.GetSkeleton().FindSlot(slot)->Attachment();
        return a ? a->name : "";
    };
    Engine::Object& hat = part("hat", {"hat", "legs"});  // "hat-cap" is its piece; the legs have none
    Engine::Object& bare = part("bare", {"hat"});
    Frames(1);
    // The legs must show something first, or finding the slot empty later would prove nothing.
    ASSERT_EQ(shown("legs"), "legs");

    hat.SetActive(true);
    EXPECT_EQ(shown("hat"), "hat-cap");
    EXPECT_EQ(shown("legs"), "") << "a slot with none of its pieces shows nothing";
    // This part has no piece for the slot, so switching it on empties the slot and takes it over
    // from the hat.
    bare.SetActive(true);
    EXPECT_EQ(shown("hat"), "");
    hat.SetActive(false);  // the slot is no longer the hat's: it stays as the other part left it
    EXPECT_EQ(shown("hat"), "");
    hat.SetActive(true);
    // The mirror case: the hat took the slot back when it was switched on again, so the other part
    // going off must leave the cap alone.
    bare.SetActive(false);
    EXPECT_EQ(shown("hat"), "hat-cap");
}

// The menu is left inactive, so each test can set up gear, save and camera before switching it on.
// The controller's models are gathered under one container, which lets tests count them.
class MenuModelTest : public AppearanceTest {
protected:
    MenuModelTest() {
        menu = Engine::Object::Create("Menu");
        menu->SetActive(false);
        container = Engine::Object::Create("Models", menu);
        ui = &menu->AddComponent<Player::PlayerUIController>();
        ui->modelPrefabContainer = container;
        sprite = Engine::Object::Create("Picture", Engine::Ref<Engine::Object>());
    }
    // Gives a word instead of failing when there is no animator yet, so a missing model shows up
    // as a plain mismatch.
    std::string_view AnimState() { return ui->Anim() ? ui->Anim()->GetCurrentState().name : "none"; }
    // Null for no model and also for several, so a result that is not null proves the previous
    // model is gone too.
    Engine::Object* OnlyModel() { return container->ChildCount() == 1 ? &container->Child(0) : nullptr; }

    Engine::Ref<Engine::Object> menu, container, sprite;
    Player::PlayerUIController* ui = nullptr;
};

TEST_F(MenuModelTest, TheModelIsBuiltDressedAfterTheSaveHasLoadedAndIdles) {
    Wear(meta->allCustomHeads, 1);
    save->loaded = false;
    menu->SetActive(true);
    // The save is still unread during these frames, yet the model must already be there and
    // dressed.
    Frames(4);
    Engine::Object* model = OnlyModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(AnimState(), "Idle");
    EXPECT_EQ(Shown(*model, "Head"), Names{"head_captain"}) << "dressed by itself";
    // No event follows this change, so the later switch to the bandana can come only from the
    // controller noticing that the save has loaded.
    Wear(meta->allCustomHeads, 0);  // as the save would have it once read
    Frames(2);
    EXPECT_EQ(Shown(*model, "Head"), Names{"head_captain"}) << "waits for the save";
    save->loaded = true;
    Frames(1);
    EXPECT_EQ(Shown(*model, "Head"), Names{"head_bandana"});
}

TEST_F(MenuModelTest, ACharacterChangeRebuildsOneModelInThePreviewOrTheEquippedLook) {
    menu->SetActive(true);
    Frames(4);
    // The captain's head is now selected while the bandana stays equipped, so the look shown tells
    // which of the two the rebuild used.
    Wear(meta->allCustomHeads, 1, true);
    events->InvokeCharacterChanged(true);
    // No frame has run since the first request, so two rebuilds overlap and must still end in a
    // single model.
    events->InvokeCharacterChanged(true);  // while the first is still loading
    Frames(4);
    ASSERT_NE(OnlyModel(), nullptr);
    EXPECT_EQ(Shown(*OnlyModel(), "Head"), Names{"head_captain"});

    // The selection is not reset, so the bandana appears because false asks for the equipped look.
    events->InvokeCharacterChanged(false);  // leaving the gear screen
    Frames(4);
    ASSERT_NE(OnlyModel(), nullptr);
    EXPECT_EQ(Shown(*OnlyModel(), "Head"), Names{"head_bandana"});
}

TEST_F(MenuModelTest, ItReactsToAnEquipAndPlaysItsSpecialIdleEveryFiveToFifteenSeconds) {
    menu->SetActive(true);
    Frames(4);
    events->InvokeCharacterCustomizationChanged();
    Frames(2);
    EXPECT_EQ(AnimState(), "ItemChanged");
    Seconds(2);

    std::vector<double> specials;
    bool inSpecial = false;
    // That is 90 s at 60 frames a second. With gaps of 15 s at most, even the slowest run gives
    // the five starts asked for below.
    for (int frame = 0; frame < 60 * 90; ++frame) {
        Frames(1);
        const bool now = AnimState() == "Special";
        // Only the frame that enters the state counts, so one long special idle is recorded once
        // and the gaps run from start to start.
        if (now && !inSpecial) specials.push_back(Engine::Time::Now());
        inSpecial = now;
    }
    ASSERT_GE(specials.size(), 5u);
    for (std::size_t i = 1; i < specials.size(); ++i) {
        // The 0.05 s of slack allows for the state being sampled once a frame.
        EXPECT_GE(specials[i] - specials[i - 1], 5 - 0.05);
        EXPECT_LE(specials[i] - specials[i - 1], 15 + 0.05);
    }
}

TEST_F(MenuModelTest, ClearingTheRenderTextureHidesTheModelAndItsPicture) {
    auto& cam = Engine::Object::Create("Cam", menu)->AddComponent<Engine::Camera>();
    ui->renderTextureCam = cam;
    ui->renderSpriteObj = sprite;
    menu->SetActive(true);
    Frames(2);
    ui->ClearRenderTexture();
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_FALSE(sprite->ActiveSelf());
    // The camera must let go of its texture as well, not merely be hidden along with the menu it
    // sits under.
    EXPECT_FALSE(cam.targetTexture);
}

}  // namespace
}  // namespace Kiro::RiderTest
