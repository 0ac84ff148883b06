// Templates and data assets: loading, nesting, references that follow the copy, and faults that name
// their file, line and field.

#include "engine/Fixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"

using namespace Engine;

namespace {

enum class Side { Left, Right };
REFLECT_ENUM(Side, Left, Right)

struct Stop {
    std::string name;
    glm::vec2 at{0};
    void Describe(Fields& f) {
        f.Required(FIELD(name));
        f.Optional(FIELD(at));
    }
};

// A data asset that boats refer to; the instance test checks that two boats share one of these
// rather than each having a copy.
class TestTuning : public DataAsset {
public:
    float gravity = 0;
    std::vector<std::string> names;
    void Describe(Fields& f) override {
        f.Optional(FIELD(gravity));
        f.Optional(FIELD(names));
    }
};
REGISTER_DATA(TestTuning, "Test.TestTuning");

class Flagpole : public Component {
public:
    float height = 0;
    void Describe(Fields& f) override { f.Optional(FIELD(height)); }
};
REGISTER_COMPONENT(Flagpole, "Test.Flagpole");

// Carries one field of each shape that instantiation must copy or redirect: plain values, an enum,
// a shared data asset, references to an object and to a component, and lists of references and of
// records.
class Hull : public Component {
public:
    float speed = 1;
    Side side = Side::Left;
    Ref<TestTuning> tuning;
    Ref<Object> mast;
    Ref<Flagpole> flag;
    std::vector<Ref<Object>> crew;
    std::vector<Stop> stops;
    int knots = 0;
    void Describe(Fields& f) override {
        f.Optional(FIELD(speed));
        f.Optional(FIELD(side));
        f.Optional(FIELD(tuning));
        f.Required(FIELD(mast));
        f.Optional(FIELD(flag));
        f.Optional(FIELD(crew));
        f.Optional(FIELD(stops));
        // Run state is still declared, so it can be found by name while the game runs.
        f.State(FIELD(knots));
        // A computed value has no storage: the lambda works it out from the current speed when it
        // is read, so 4.5 reads as true.
        f.Computed("Fast", [this] { return speed > 4; });
    }
};
REGISTER_COMPONENT(Hull, "Test.Hull");

// Names templates in every shape a field can take: alone, in a list, in a record, and through a
// data asset that refers back to itself.
struct Wake {
    TemplateRef splash;
    void Describe(Fields& f) { f.Optional(FIELD(splash)); }
};

// Can refer to another Cargo, so assets may form a chain or a loop that a walk over them has to
// end.
class Cargo : public DataAsset {
public:
    std::vector<TemplateRef> crates;
    Ref<Cargo> more;
    void Describe(Fields& f) override {
        f.Optional(FIELD(crates));
        f.Optional(FIELD(more));
    }
};

// Names templates directly, through records and through a data asset; its reference to an object
// lets a test point it back at its own tree.
class Launcher : public Component {
public:
    TemplateRef shot;
    std::vector<Wake> wakes;
    Ref<Cargo> cargo;
    Ref<Object> self;
    void Describe(Fields& f) override {
        f.Optional(FIELD(shot));
        f.Optional(FIELD(wakes));
        f.Optional(FIELD(cargo));
        f.Optional(FIELD(self));
    }
};
REGISTER_COMPONENT(Launcher, "Test.Launcher");

using TemplateTest = EngineTest::EngineFixture;

TEST_F(TemplateTest, TheTemplatesAnObjectNamesAreFoundThroughListsRecordsChildrenAndDataAssets) {
    Cargo cargo, spare;
    // The empty reference in the middle has to be skipped, and test/shot is named by the launcher
    // too, so it tests that repeats are dropped.
    cargo.crates = {TemplateRef("test/crate"), TemplateRef(), TemplateRef("test/shot")};
    cargo.more = &spare;
    spare.crates = {TemplateRef("test/barrel")};
    spare.more = &cargo;  // a loop is walked once

    auto root = std::make_unique<Object>("Root");  // a detached tree, as a prototype is
    auto& launcher = root->AddComponent<Launcher>();
    launcher.shot = TemplateRef("test/shot");
    launcher.wakes = {Wake{TemplateRef("test/splash")}};
    // Points back at the root being walked, so following object references blindly would go round
    // for ever.
    launcher.self = root.get();
    auto& deck = root->AddChild(std::make_unique<Object>("Deck"));
    deck.AddComponent<Launcher>().cargo = &cargo;

    std::vector<std::string> found;
    // The walk meets shot and splash on the root, then goes to the deck's cargo: crate is new, the
    // empty one is passed over, shot is known already. The spare cargo adds barrel, and its link
    // back to the first adds nothing.
    for (const TemplateRef& ref : Assets::TemplatesNamedBy(*root)) found.push_back(ref.Path());
    EXPECT_EQ(found, (std::vector<std::string>{"test/shot", "test/splash", "test/crate", "test/barrel"}))
        << "each once, in the order met, none empty";
    EXPECT_EQ(Assets::Get().Holds("test/crate"), 0) << "nothing is loaded";
}

TEST_F(TemplateTest, AnInstanceCopiesItsTemplateAndItsReferencesFollowTheCopy) {
    auto& assets = runtime.GetAssets();
    // One instance is moved and the other left at the origin; the mast's world x of 5, checked
    // below, shows that children follow the position given here.
    auto a = assets.InstantiateNow("test/boat", {.position = {5, 0, 0}});
    auto b = assets.InstantiateNow("test/boat");
    EXPECT_EQ(a->Name(), "Boat(Clone)");
    EXPECT_TRUE(a->CompareTag("Player"));
    auto* hull = a->GetComponent<Hull>();
    ASSERT_NE(hull, nullptr);
    EXPECT_FLOAT_EQ(hull->speed, 4.5f);
    EXPECT_EQ(hull->side, Side::Right);
    // The reference must lead to this copy's own mast, neither to the template's nor, as checked a
    // few lines down, to the second boat's.
    EXPECT_EQ(hull->mast.Get(), a->Find("Mast"));
    EXPECT_EQ(&hull->flag->object(), a->Find("Mast/Flag"));
    // Asserted because the next line indexes the list.
    ASSERT_EQ(hull->crew.size(), 2u);
    EXPECT_EQ(hull->crew[0].Get(), a->Find("Deck/Sailor"));
    EXPECT_NE(hull->mast.Get(), b->GetComponent<Hull>()->mast.Get());
    EXPECT_EQ(hull->stops[1].name, "second");
    EXPECT_FLOAT_EQ(hull->stops[1].at.y, 4);
    // A data asset is shared by every instance.
    EXPECT_FLOAT_EQ(hull->tuning->gravity, -9.81f);
    // Compares addresses, not values: both boats point to one and the same tuning.
    EXPECT_EQ(hull->tuning.Get(), b->GetComponent<Hull>()->tuning.Get());
    // The nested template keeps its own fields but takes the override.
    EXPECT_FLOAT_EQ(a->Find("Deck/Sailor")->GetComponent<Flagpole>()->height, 9);
    EXPECT_FLOAT_EQ(a->Find("Mast")->Position().x, 5);
    // Each of the two instances keeps its own hold on the template.
    EXPECT_EQ(assets.Holds("test/boat"), 2);
    // A list under a class name gives that many components of it; an override changes them by position.
    auto heights = [&](const char* path) {
        // Keeps only the Flagpoles among the object's components, in component order, which is the
        // position that an override counts by.
        std::vector<float> found;
        for (auto& c : a->Find(path)->Components())
            if (auto* pole = dynamic_cast<Flagpole*>(c.get())) found.push_back(pole->height);
        return found;
    };
    EXPECT_EQ(heights("Deck/Sailor/Lanterns"), (std::vector<float>{1, 2}));
    // The override reaches only the second pole, 2 becoming 7, while the first keeps its 1.
    EXPECT_EQ(heights("Deck/Lookout/Lanterns"), (std::vector<float>{1, 7}));
}

TEST_F(TemplateTest, AnInstanceFreedWithItsParentDropsItsHoldAndItsTemplateCanBeUnloaded) {
    auto& assets = runtime.GetAssets();
    auto boat = assets.InstantiateNow("test/boat");
    // Parented to the boat, so it is freed with it and never released by itself; its hold has to
    // be dropped all the same.
    auto aboard = assets.InstantiateNow("test/sailor", {.parent = boat});
    auto ashore = assets.InstantiateNow("test/sailor");
    // One hold each for the sailor aboard and the one ashore; instantiating the boat adds none to
    // this count.
    EXPECT_EQ(assets.Holds("test/sailor"), 2);
    assets.ReleaseInstance(*boat);  // the sailor aboard goes with it, unreleased
    // The counts are read after a frame has run, once the release has taken effect. A Ref to a
    // freed object then tests as false, which is how the sailor aboard is seen to be gone.
    Frames(1);
    EXPECT_FALSE(aboard);
    EXPECT_EQ(assets.Holds("test/boat"), 0);
    EXPECT_EQ(assets.Holds("test/sailor"), 1);
    // A new instance may take a freed one's slot: the counts stay right.
    auto again = assets.InstantiateNow("test/boat");
    EXPECT_EQ(assets.Holds("test/boat"), 1);
    assets.ReleaseInstance(*again);
    assets.ReleaseInstance(*ashore);
    Frames(1);
    EXPECT_EQ(assets.Holds("test/sailor"), 0);
    // Boat and sailor are both without holds now. At least two, since other unused templates may
    // be loaded and go as well.
    EXPECT_GE(assets.UnloadUnused(), 2);
}

TEST_F(TemplateTest, FieldsAreFoundByNameWithRunStateAndComputedValues) {
    auto a = runtime.GetAssets().InstantiateNow("test/boat");
    auto& hull = *a->GetComponent<Hull>();
    hull.knots = 7;
    EXPECT_EQ(FindField(hull, "knots").Text(), "7");
    EXPECT_EQ(FindField(hull, "Fast").Text(), "true");
    EXPECT_EQ(FindField(hull, "side").Text(), "Right");
    // The result gives access to the field itself, not to a copy: fromText parses "2.5" and writes
    // it straight into hull.speed.
    auto speed = FindField(hull, "speed");
    ASSERT_TRUE(speed.traits->fromText(speed.value, "2.5"));
    EXPECT_FLOAT_EQ(hull.speed, 2.5f);
    // For a field that refers to an object, Target gives the object referred to.
    EXPECT_EQ(FindField(hull, "mast").Target(), a->Find("Mast"));
    // A name that is not declared gives an empty result, which tests as false.
    EXPECT_FALSE(FindField(hull, "nothing"));
}

TEST_F(TemplateTest, FaultsNameTheFileTheLineAndTheField) {
    auto& assets = runtime.GetAssets();
    struct Case {
        const char* templatePath;
        const char* expected;
    };
    for (auto c : {Case{"test/broken", "broken.yaml:3: speed: expected a number"},
                   Case{"test/unknown", "unknown.yaml:4: sped: is not a field here"},
                   Case{"test/missing", "missing.yaml:0: no such template"}}) {
        try {
            // Must throw; a template that loads is recorded as a failure and the remaining cases
            // still run.
            assets.LoadTemplateNow(c.templatePath);
            ADD_FAILURE() << c.templatePath << " loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

class Requester : public Component {
public:
    Ref<Object> got;
    bool called = false;
    // The assignment happens only when the routine resumes with the instance, so got stays empty
    // if the routine is ended while it waits.
    Routine Fetch() { got = co_await Assets::Get().Instantiate(TemplateRef("test/sailor")); }
};
REGISTER_COMPONENT(Requester, "Test.Requester");

// Covers the ways of asking for an instance: awaited in a routine, with a callback, awaited by a
// routine that ends early, and asked for by an object destroyed before the answer.
TEST_F(TemplateTest, ARequestCompletesOnTheNextFrameAndNeverInsideTheCall) {
    auto& r = Object::Create("R")->AddComponent<Requester>();
    r.StartRoutine(r.Fetch());
    EXPECT_FALSE(r.got);
    auto request = runtime.GetAssets().Instantiate(TemplateRef("test/sailor"));
    request.OnComplete(&r, [&](const Ref<Object>&) { r.called = true; });
    // Nothing may be done yet, even straight after the request, so callers can finish setting up
    // before the result reaches them.
    EXPECT_FALSE(request.IsDone());
    // A single frame serves both the awaiting routine and the callback.
    Frames(1);
    EXPECT_TRUE(r.got);
    EXPECT_TRUE(r.called);
    EXPECT_TRUE(request.Succeeded());

    // The routine that awaited it has ended by the time it arrives: the instance is released.
    auto& gone = Object::Create("Gone")->AddComponent<Requester>();
    gone.StartRoutine(gone.Fetch());
    gone.object().SetActive(false);  // ends its routines at once
    // Counted after the routine has ended and before the instance can arrive. An equal count later
    // means that the arrival left nothing behind in the scene.
    auto before = runtime.GetScene().ObjectCount();
    Frames(2);
    EXPECT_EQ(runtime.GetScene().ObjectCount(), before);
    EXPECT_FALSE(gone.got);
    // Asked for without waiting, it arrives even though its requester is gone.
    auto& other = Object::Create("Other")->AddComponent<Requester>();
    auto orphan = runtime.GetAssets().Instantiate(TemplateRef("test/sailor"));
    orphan.OnComplete(&other, [&](const Ref<Object>&) { other.called = true; });
    // Destroyed while the request is still open. The request itself is held by this test, so its
    // result can be looked at afterwards.
    other.object().Destroy();
    Frames(1);
    EXPECT_TRUE(orphan.Succeeded());
    EXPECT_TRUE(orphan.Result());
}

}  // namespace
