// TARGET navigation: from the first active component of a class through references, data assets,
// records and lists; writing fields; and comparisons.

#include <gtest/gtest.h>

#include "engine/Fixture.h"
#include "engine/assets/Fields.h"
#include "playtest/Target.h"

using namespace Engine;
using namespace Playtest;

namespace {

// A plain record, neither component nor asset. Targets reach its fields through the list that
// holds it, by way of its own Describe.
struct Currency {
    std::string id;
    int availableAmount = 0;
    void Describe(Fields& f) {
        f.Optional(FIELD(id));
        f.State(FIELD(availableAmount));
    }
};

class MetaData : public DataAsset {
public:
    std::vector<Currency> allCurrencies;
    void Describe(Fields& f) override { f.Optional(FIELD(allCurrencies)); }
};

class Deckhand : public Component {
public:
    float health = 1;
    glm::vec2 offset{0.5f, 2};
    void Describe(Fields& f) override {
        f.Optional(FIELD(health));
        f.Optional(FIELD(offset));
        // Worked out at each reading from health. There is no stored value behind it, which is why
        // SetTarget refuses to write it.
        f.Computed("IsAlive", [this] { return health > 0; });
    }
};
REGISTER_COMPONENT(Deckhand, "Test.Playtest.Deckhand");

class Harbourmaster : public Component {
public:
    Ref<MetaData> metaData;
    Ref<Deckhand> rider;
    // Left null on purpose, for the fault of a path that leads through an empty reference.
    Ref<Deckhand> nobody;
    // Two items, so index 1 is the last valid one and index 2 the first that is refused.
    std::vector<int> scores{3, 5};
    void Describe(Fields& f) override {
        f.Optional(FIELD(metaData));
        f.Optional(FIELD(rider));
        f.Optional(FIELD(nobody));
        f.Optional(FIELD(scores));
    }
};
REGISTER_COMPONENT(Harbourmaster, "Test.Playtest.Harbourmaster");

class TargetTest : public EngineTest::EngineFixture {
protected:
    // The inactive Harbourmaster is created first and has empty references. A search that ignored
    // activity could stop at it, and the paths through metaData and rider would then fail.
    TargetTest() {
        meta.allCurrencies = {{"coins", 120}, {"gems", 4}};
        auto inactive = Object::Create("Asleep");
        inactive->AddComponent<Harbourmaster>();
        inactive->SetActive(false);
        auto o = Object::Create("Harbour");
        auto& game = o->AddComponent<Harbourmaster>();
        // Created as a child of Harbour, which gives the path Harbour/Deckhand that the tests
        // expect in the reference's text.
        auto& rider = Object::Create("Deckhand", o)->AddComponent<Deckhand>();
        // The reference points at the fixture's own asset, so a test can check in meta what was
        // written through a target.
        game.metaData = &meta;
        game.rider = &rider;
    }
    // EXPECT_TRUE records a failure but does not return, so the field is read only if it was
    // found. Otherwise the caller gets an empty text.
    std::string Text(const char* target) {
        auto found = FindTarget(runtime.GetScene(), target);
        EXPECT_TRUE(found) << found.error;
        return found ? found.field.Text() : "";
    }
    // The opposite of Text: finding the target is the failure, and the returned error is left for
    // the caller to compare.
    std::string Fault(const char* target) {
        auto found = FindTarget(runtime.GetScene(), target);
        EXPECT_FALSE(found) << target;
        return found.error;
    }
    MetaData meta;
};

// The class may be given by its short name or by the full name it is registered under. A path that
// ends on a reference gives the component's class and its object's path, not one of its fields.
TEST_F(TargetTest, FieldsAreFoundThroughReferencesRecordsAndLists) {
    EXPECT_EQ(Text("Harbourmaster.metaData.allCurrencies[0].availableAmount"), "120");
    EXPECT_EQ(Text("Harbourmaster.metaData.allCurrencies[1].id"), "gems");
    EXPECT_EQ(Text("Harbourmaster.rider.health"), "1");
    EXPECT_EQ(Text("Test.Playtest.Deckhand.IsAlive"), "true");
    EXPECT_EQ(Text("Harbourmaster.scores[1]"), "5");
    EXPECT_EQ(Text("Harbourmaster.rider"), "Deckhand on Harbour/Deckhand");
}

TEST_F(TargetTest, FaultsSayWhereTheWayEnds) {
    struct Case {
        const char* target;
        const char* fault;
    };
    // The expected texts are fragments. Where a field is missing, they include the list of fields
    // that do exist, in the order in which Describe names them, so reordering Describe changes the
    // message.
    for (auto c : std::initializer_list<Case>{
             {"Harbourmaster", "is not Class.field"},
             {"Boat.speed", "no active Boat"},
             {"Harbourmaster.meta", "has no field meta (it has metaData, rider, nobody, scores)"},
             {"Harbourmaster.nobody.health", "Harbourmaster.nobody is null"},
             {"Harbourmaster.scores[2]", "the list has 2 items"},
             {"Harbourmaster.rider[0]", "is not a list"},
             {"Harbourmaster.scores[0].x", "scores[0] (int) has no fields"},
             {"Harbourmaster.metaData.allCurrencies[0].amount",
              "has no field amount (it has id, availableAmount)"},
             {"Harbourmaster.scores[x]", "[x] is not an index"},
             {"Harbourmaster.rider.", "a field name is missing"},
         }) {
        auto fault = Fault(c.target);
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.target << " -> " << fault;
    }
}

// SetTarget returns an empty string when it has written the value, and otherwise the reason why
// not. The three refusals differ: a text that does not convert, a computed field, and a reference.
TEST_F(TargetTest, SetWritesFromTextAndRefusesWhatCannotBeWritten) {
    auto& scene = runtime.GetScene();
    EXPECT_EQ(SetTarget(scene, "Harbourmaster.metaData.allCurrencies[0].availableAmount", "7"), "");
    EXPECT_EQ(meta.allCurrencies[0].availableAmount, 7);
    EXPECT_EQ(SetTarget(scene, "Deckhand.offset", "[1, -2]"), "");
    // Read back through FindTarget, so writing and reading must agree on how a vector is written
    // as text.
    EXPECT_EQ(Text("Deckhand.offset"), "[1, -2]");
    EXPECT_NE(SetTarget(scene, "Deckhand.health", "lots").find("does not fit"), std::string::npos);
    EXPECT_NE(SetTarget(scene, "Deckhand.IsAlive", "false").find("computed"), std::string::npos);
    EXPECT_NE(SetTarget(scene, "Harbourmaster.rider", "x").find("cannot be set"), std::string::npos);
}

TEST(CompareTest, NumbersVectorsAndTexts) {
    struct Case {
        const char *actual, *op, *expected;
        bool holds;
    };
    for (auto c : std::initializer_list<Case>{
             {"0.10000000149011612", "==", "0.1", true},  // a float's text against the number written
             {"3", "<", "3", false},
             {"3", "<=", "3", true},
             {"2.5", ">", "-1", true},
             {"10", "!=", "10.0", false},
             {"true", "==", "true", true},
             {"true", "==", "1", true},
             {"[1, 2]", "==", "1 2", true},
             {"[1, 2]", "==", "[1, 2.5]", false},
             {"Deckhand on Harbour/Deckhand", "==", "Deckhand on Harbour/Deckhand", true},
             {"gems", "!=", "coins", true},
             {"gems", "<", "coins", false},
         }) {
        // Compare returns an empty text when the comparison holds, so empty has to agree with
        // holds.
        EXPECT_EQ(Compare(c.actual, c.op, c.expected).empty(), c.holds)
            << c.actual << " " << c.op << " " << c.expected;
    }
}

}  // namespace
