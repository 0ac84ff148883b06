// Records go to JSON and back through their field lists, keys in order.

#include <gtest/gtest.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Json.h"

using namespace Engine;

namespace {

enum class Kind { Plain, Fancy };
REFLECT_ENUM(Kind, Plain, Fancy)
enum class Tier { One = 1, Three = 3 };
// The values leave a gap at 2, which the naming test uses as a value that no enumerator has.
REFLECT_ENUM(Tier, One = 1, Three = 3)

struct Slot {
    int index = 0;
    bool isEmpty = true;
    std::string name;
    void Describe(Fields& f) {
        f.Optional(FIELD(index));
        f.Optional(FIELD(isEmpty));
        f.Optional(FIELD(name));
    }
};

// Holds a field of each kind the format has to carry: text, number, enum and a list of records,
// and one run-state field that must stay out.
struct Doc {
    std::string appVersion = "1.0";
    float ratio = 0.25f;
    Kind kind = Kind::Fancy;
    std::vector<Slot> slots;
    int timer = 0;
    void Describe(Fields& f) {
        f.Optional(FIELD(appVersion));
        f.Optional(FIELD(ratio));
        f.Optional(FIELD(kind));
        f.Optional(FIELD(slots));
        f.State(FIELD(timer));  // run state is not saved
    }
};

TEST(JsonTest, ARecordRoundTripsWithItsKeysInOrder) {
    Doc doc;
    // The quotes in the name must be escaped on the way out and restored on the way in.
    doc.slots = {{0, false, "a \"quoted\" name"}, {1, true, ""}};
    std::string text = WriteJson(SaveRecordFields(doc));
    // A brace, a line break and a four-space indent make six characters before the first key, so
    // this pins both the layout and the field order.
    EXPECT_EQ(text.find("\"appVersion\""), 6u);
    // An enum is written as its number, 1 for Fancy, and not as its name.
    EXPECT_LT(text.find("\"ratio\": 0.25"), text.find("\"kind\": 1"));
    EXPECT_EQ(text.find("timer"), std::string::npos);

    Doc back;
    // Set to something other than the default, so the load has to overwrite it for the check below
    // to pass.
    back.appVersion = "old";
    LoadContext ctx;
    auto node = ParseJson(text, "SaveData.json");
    TraitsOf<Doc>().load(&back, node, "doc", ctx);
    EXPECT_EQ(back.appVersion, "1.0");
    EXPECT_EQ(back.kind, Kind::Fancy);
    ASSERT_EQ(back.slots.size(), 2u);
    EXPECT_EQ(back.slots[0].name, "a \"quoted\" name");
    EXPECT_FALSE(back.slots[0].isEmpty);
    // Writing the loaded record again compares all the saved fields at once, including those not
    // checked one by one.
    EXPECT_EQ(WriteJson(SaveRecordFields(back)), text);
}

TEST(JsonTest, AReflectedValueIsNamedAsItsListNamesIt) {
    EXPECT_EQ(Engine::EnumName(Kind::Fancy), "Fancy");
    EXPECT_EQ(Engine::EnumName(Tier::Three), "Three");
    // A value without an enumerator is named "?" instead of failing.
    EXPECT_EQ(Engine::EnumName(static_cast<Tier>(2)), "?");
}

TEST(JsonTest, BrokenTextNamesItsLine) {
    try {
        ParseJson("{\n  \"a\": 1,\n  oops\n}", "SaveData.json");
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_EQ(e.Line(), 3);
        EXPECT_EQ(e.File(), "SaveData.json");
    }
}

TEST(JsonTest, NestingThousandsDeepIsRefusedWithoutExhaustingTheStack) {
    // One text nests lists, the other objects, and neither is ever closed. An object cannot start
    // where a key belongs either, yet the fault reported must be the depth.
    for (std::string deep : {std::string(100000, '['), std::string(200000, '{') + "\"a\":1"}) {
        try {
            ParseJson(deep, "SaveData.json");
            FAIL();
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), "SaveData.json");
            EXPECT_NE(std::string(e.what()).find("nested too deep"), std::string::npos) << e.what();
        }
    }
    // Brackets inside texts are only text, and the depth of a real document is far from the limit.
    const std::string brackets(1000, '[');
    // The escaped quote at the end must not close the text early, and the 1000 brackets before it
    // must not count as depth.
    EXPECT_EQ(ParseJson("{\"name\": \"" + brackets + "\\\"\"}", "x").Get("name")->Scalar(), brackets + "\"");
    EXPECT_TRUE(ParseJson(std::string(60, '[') + std::string(60, ']'), "x").IsList());
}

}  // namespace
