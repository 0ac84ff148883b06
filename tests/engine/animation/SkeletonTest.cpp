// Cut-out skeletons: the figure format, bone transforms, posing at a time, skins, drawing and the
// component's clock.

#include <string>
#include <vector>

#include "engine/Fixture.h"
#include "engine/animation/AnimationRef.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/BoneFollower.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonDrawing.h"
#include "engine/assets/DataNode.h"
#include "engine/render/SpriteLibrary.h"

using namespace Engine;

namespace {

constexpr const char* Stick = "animation-test/stick";

// Gives each test the stick figure's data and, where the clock matters, a live component that
// plays it. Tests of bones, skins and drawing build a bare Skeleton from the data and need no
// frames.
class SkeletonTest : public EngineTest::EngineFixture {
protected:
    // The base fixture is constructed before this initializer runs, so the engine is already up
    // when the figure is loaded.
    const SkeletonData& figure = SkeletonData::Load(Stick);

    /// A skeleton component on an object, set up before the object is activated.
    SkeletonAnimation& Figure(std::string animation = "", bool loop = true) {
        auto o = Object::Create("Stick");
        // Activation comes last because the component takes its figure and first animation from
        // these fields; the caller gets it back already posed, before a frame has run.
        o->SetActive(false);
        auto& s = o->AddComponent<SkeletonAnimation>();
        s.figure = FigureRef(Stick);
        s.animation = std::move(animation);
        s.loop = loop;
        o->SetActive(true);
        return s;
    }
};

// Compares each axis on its own, so a failure shows which one is off, with the label to tell the
// calls apart.
void ExpectNear(glm::vec2 a, glm::vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}

TEST_F(SkeletonTest, BonesComposeTheirParentsAndFlipMirrorsTheWhole) {
    Skeleton s(figure);
    struct Case {
        const char* bone;
        glm::vec2 position;
        float rotation;
    };
    // The positions are read straight after construction, so a new skeleton already stands in its
    // set-up pose. The hand sits one unit along the arm: turned by 90 degrees that unit points up,
    // so (0.5, 1.5) becomes (0.5, 2.5).
    for (auto c : {Case{"root", {0, 0}, 0}, Case{"body", {0, 1}, 0}, Case{"arm", {0.5f, 1.5f}, 90},
                   Case{"hand", {0.5f, 2.5f}, 90}}) {
        Bone* b = s.FindBone(c.bone);
        ASSERT_NE(b, nullptr) << c.bone;
        ExpectNear(b->WorldPosition(), c.position, c.bone);
        EXPECT_NEAR(b->WorldRotation(), c.rotation, 1e-3f) << c.bone;
    }
    // The arm is 0.5 to the right of the body and 0.5 above it. Doubling scaleX makes the x offset
    // 1, the flip turns it into -1, and y stays 1.5.
    s.FindBone("body")->scaleX = 2;
    s.flipX = true;
    // Scale and flip are plain fields; this call carries them down the bones into the world
    // positions.
    s.UpdateWorldTransform();
    ExpectNear(s.FindBone("arm")->WorldPosition(), {-1, 1.5f}, "scaled and mirrored");
    EXPECT_EQ(s.FindBone("nose"), nullptr);
}

TEST_F(SkeletonTest, AnAnimationPosesTheSkeletonAtATimeWithItsCurves) {
    Skeleton s(figure);
    AnimationState state(figure);
    state.SetAnimation(0, "raise", false);
    // Time, pose and world transforms are three separate steps: Update moves the clock, Apply
    // writes the bones' local values, and UpdateWorldTransform derives the positions. Halfway
    // through, the arm's set-up 90 degrees have come down to 45, so the hand is at cos 45 and sin
    // 45, 0.70711 each, from the arm.
    state.Update(0.5f);
    state.Apply(s);
    s.UpdateWorldTransform();
    EXPECT_NEAR(s.FindBone("arm")->rotation, 45, 1e-4f) << "rotations add to the set-up pose";
    ExpectNear(s.FindBone("hand")->WorldPosition(), {0.5f + 0.70711f, 1.5f + 0.70711f}, "hand");

    // A mix duration of zero keeps the outgoing "raise" from blending into the values, which would
    // blur the exact numbers below.
    state.SetAnimation(0, "curves", false).mixDuration = 0;
    // 0.49 lies just before the middle. The linear keys have gone 0.49 of their way: scaleX is 1 +
    // 0.49, scaleY is 1 + 2 * 0.49 = 1.98, and the head's alpha is 1 - 0.49 = 0.51.
    state.Update(0.49f);
    state.Apply(s);
    Bone& body = *s.FindBone("body");
    EXPECT_FLOAT_EQ(body.rotation, 0) << "a stepped key holds";
    EXPECT_NEAR(body.scaleX, 1.49f, 1e-3f) << "a straight bezier is linear";
    EXPECT_NEAR(body.scaleY, 1.98f, 1e-3f);
    EXPECT_NEAR(s.FindSlot("head")->color.a, 0.51f, 1e-3f);
    EXPECT_EQ(s.FindSlot("head")->Attachment()->name, "head");
    EXPECT_FLOAT_EQ(s.FindBone("arm")->rotation, 90) << "no longer keyed: back to the set-up pose";
    // Brings the track to 1.0 in all, where the stepped rotation and the head's attachment have
    // switched to their next keys. The reference to the body taken above sees the new pose.
    state.Update(0.51f);
    state.Apply(s);
    EXPECT_FLOAT_EQ(body.rotation, 10);
    EXPECT_EQ(s.FindSlot("head")->Attachment()->name, "head-blink");

    // What no animation keys keeps what code gave it.
    s.FindSlot("arm")->color = Color::Black();
    // Applied again at the same time, with no update between, so the only thing that could change
    // the arm's colour is Apply itself resetting a slot that isn't keyed.
    state.Apply(s);
    EXPECT_EQ(s.FindSlot("arm")->color, Color::Black());
}

// Checks KeyCurve::Apply against a brute-force walk along the same curve, so the expected values
// do not depend on the way Apply solves for x.
TEST(KeyCurveTest, ABezierKeyFollowsItsCurve) {
    // The second and third curves have x = u³ and x = 1 - (1 - u)³, so x stands still at one end,
    // which is hard on a solver that divides by the slope. The fourth overshoots: near x = 0.8 its
    // y is about 1.09, so the result must not be clamped to 1.
    for (auto c : {KeyCurve{KeyCurve::Kind::Bezier, 0.42f, 0, 0.58f, 1},
                   KeyCurve{KeyCurve::Kind::Bezier, 0, 0, 0, 1}, KeyCurve{KeyCurve::Kind::Bezier, 1, 0, 1, 1},
                   KeyCurve{KeyCurve::Kind::Bezier, 0.2f, 0.6f, 0.4f, 1.4f}}) {
        for (float x : {0.0f, 0.05f, 0.25f, 0.5f, 0.8f, 0.99f, 1.0f}) {
            // The point of the curve nearest to x, found by walking along it finely.
            float best = 0, bestDistance = 2;
            // Both x and px stay between 0 and 1, so the starting distance of 2 is beaten by the
            // first point. Neighbouring points are at most about 0.00015 apart in x.
            for (int i = 0; i <= 20000; ++i) {
                float u = static_cast<float>(i) / 20000, v = 1 - u;
                // The cubic Bezier formula with its ends fixed at (0, 0) and (1, 1): the first
                // end's term is zero and the last one's is u³.
                float px = 3 * v * v * u * c.x1 + 3 * v * u * u * c.x2 + u * u * u;
                if (std::abs(px - x) < bestDistance) {
                    bestDistance = std::abs(px - x);
                    best = 3 * v * v * u * c.y1 + 3 * v * u * u * c.y2 + u * u * u;
                }
            }
            EXPECT_NEAR(c.Apply(x), best, 2e-3f)
                << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2 << " at " << x;
        }
    }
    // A stepped key gives 0 progress right up to the next key, even at 0.99.
    EXPECT_EQ((KeyCurve{KeyCurve::Kind::Stepped}.Apply(0.99f)), 0);
}

TEST_F(SkeletonTest, SkinsAndAttachmentsSwitchTheGroupsShown) {
    Skeleton s(figure);
    // A slot may show nothing, in which case its attachment is null; the lambda turns that into a
    // name that can be compared like the others.
    auto shown = [&](const char* slot) {
        const AttachmentData* a = s.FindSlot(slot)->Attachment();
        return a ? a->name : std::string("nothing");
    };
    EXPECT_EQ(shown("head"), "head");
    EXPECT_TRUE(s.SetSkin("hat"));
    EXPECT_EQ(shown("head"), "head-hat");
    EXPECT_EQ(shown("arm"), "arm");
    // A skin replaces the one before it rather than adding to it, so the hat is gone as well as
    // the arm.
    EXPECT_TRUE(s.SetSkin("armless"));
    EXPECT_EQ(shown("head"), "head") << "a skin that leaves a slot out shows the figure's own";
    EXPECT_EQ(shown("arm"), "nothing");
    // An attachment can be set by hand on one slot over what the skin chose; the blink is no part
    // of the armless skin's choice seen just above.
    EXPECT_TRUE(s.SetAttachment("head", "head-blink"));
    EXPECT_EQ(shown("head"), "head-blink");
    // Nothing has been logged by the calls that succeeded, so the messages looked for below come
    // from the refused ones.
    EXPECT_TRUE(logged.empty());

    // Refused requests return false and change nothing: an unknown skin, an attachment the head
    // slot does not have, and an unknown slot. The skin and the blink set before must both survive
    // them.
    EXPECT_FALSE(s.SetSkin("tuxedo"));
    EXPECT_FALSE(s.SetAttachment("head", "arm"));
    EXPECT_FALSE(s.SetAttachment("tail", "head"));
    EXPECT_EQ(s.SkinName(), "armless");
    EXPECT_EQ(shown("head"), "head-blink");
    EXPECT_TRUE(LoggedContaining("no skin \"tuxedo\""));
    EXPECT_TRUE(LoggedContaining("no attachment \"arm\""));
    // The default skin gives back the figure's own attachments, so the hidden arm returns.
    EXPECT_TRUE(s.SetSkin("default"));
    EXPECT_EQ(shown("arm"), "arm");
}

TEST_F(SkeletonTest, GroupsAreDrawnWhereTheArtHasThemAndFollowTheirBones) {
    Skeleton s(figure);
    // Only the body is moved. Arm and head hang from it, so each centre expected below is 1
    // further right than in the set-up pose.
    s.FindBone("body")->x = 1;
    s.UpdateWorldTransform();
    DrawList list;
    SkeletonDrawSettings settings;
    DrawSkeleton(s, list, settings);  // asks for the art
    // The art arrives after it has been asked for, so the first draw only starts the loading and
    // the test waits up to 10 s for it.
    ASSERT_TRUE(SpriteLibrary::Get().WaitUntilIdle(10));
    // Drops whatever the first draw left, so the count below is of one draw alone.
    list.Clear();
    DrawSkeleton(s, list, settings);
    ASSERT_EQ(list.Vertices().size(), 12u) << "a quad for each of arm, body and head";
    // The four corners of a quad lie together in the vertex list, so quad n starts at vertex 4n,
    // and their mean is the middle of the group whatever its rotation.
    auto centre = [&](int quad) {
        glm::vec3 sum(0);
        for (int i = 0; i < 4; ++i) sum += list.Vertices()[static_cast<std::size_t>(quad * 4 + i)].position;
        return glm::vec2(sum / 4.0f);
    };
    // Back to front by the slots' order: arm, body, then the head (order 5).
    EXPECT_NEAR(centre(0).x, 1.5f, 0.02f);
    EXPECT_NEAR(centre(0).y, 2.0f, 0.02f);
    EXPECT_NEAR(centre(1).x, 1.0f, 0.02f);
    EXPECT_NEAR(centre(1).y, 1.5f, 0.02f);
    EXPECT_NEAR(centre(2).x, 1.0f, 0.02f);
    EXPECT_NEAR(centre(2).y, 2.3f, 0.02f);

    glm::vec2 lo, hi;
    // The bounds cover the moved figure, on the same world scale as the centres: the left edge is
    // 0.75 and the top 2.5, above the head's centre at 2.3.
    ASSERT_TRUE(SkeletonBounds(s, lo, hi));
    EXPECT_NEAR(lo.x, 0.75f, 0.02f);
    EXPECT_NEAR(hi.y, 2.5f, 0.02f);

    // The head goes by its alpha and the arm by the skin, which leaves the body's single quad, 4
    // vertices.
    s.FindSlot("head")->color.a = 0;
    s.SetSkin("armless");
    list.Clear();
    DrawSkeleton(s, list, settings);
    EXPECT_EQ(list.Vertices().size(), 4u) << "a hidden slot and a transparent one draw nothing";
}

TEST_F(SkeletonTest, AFigureShowsItsFirstPoseAtOnceAndAHiddenOneDoesNotAdvance) {
    auto& s = Figure("step");
    EXPECT_NEAR(s.GetSkeleton().FindBone("body")->x, 0, 1e-5f);
    // The entry is kept by reference, so the checks below read the live track's time after frames
    // have run.
    auto& entry = s.AnimationState().SetAnimation(0, "step", true);
    entry.mixDuration = 0;
    entry.trackTime = 0.25f;
    // Advancing by zero poses the figure at the time just set without moving the clock: 0.25 s
    // into the step puts the body at 0.5.
    s.Advance(0);
    EXPECT_NEAR(s.GetSkeleton().FindBone("body")->x, 0.5f, 1e-5f);

    // Three frames of 1/60 s add 0.05, from 0.25 to 0.3.
    Frames(3);
    EXPECT_NEAR(entry.trackTime, 0.3f, 1e-4f);
    s.object().SetActive(false);
    // If the hidden figure went on, these ten frames would add about 0.17 s, far outside the
    // tolerance.
    Frames(10);
    EXPECT_NEAR(entry.trackTime, 0.3f, 1e-4f) << "hidden: it holds";
    s.object().SetActive(true);
    s.timeScale = 2;
    // At double speed the same three frames add 0.1 instead of 0.05, so 0.3 becomes 0.4.
    Frames(3);
    EXPECT_NEAR(entry.trackTime, 0.4f, 1e-4f);
}

TEST_F(SkeletonTest, AFigureThatDoesNotReadIsReportedOnce) {
    auto o = Object::Create("Ghost");
    o->SetActive(false);
    o->AddComponent<SkeletonAnimation>().figure = FigureRef("animation-test/nobody");
    o->SetActive(true);
    // Several frames run so that a report repeated on each of them would show up in the count.
    Frames(3);
    // Asserted rather than expected, because the next line reads logged[0].
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(LoggedContaining("no such figure")) << logged[0];
}

TEST_F(SkeletonTest, ABoneFollowerStaysOnItsBone) {
    auto& s = Figure("raise", false);
    s.object().SetPosition({10, 0, 0});
    auto f = Object::Create("Held");
    // The depth differs from the skeleton's 0, so the check on z shows that the follower takes
    // only x and y from the bone.
    f->SetPosition({0, 0, -2});
    f->SetActive(false);
    auto& follower = f->AddComponent<BoneFollower>();
    follower.skeleton = &s;
    follower.bone = "hand";
    f->SetActive(true);
    // Half of "raise" leaves the arm at 45 degrees, with the hand at (0.5 + 0.70711, 1.5 +
    // 0.70711) in the figure. The skeleton's own x of 10 is added, and the follower takes the
    // hand's rotation too.
    Seconds(0.5f);
    EXPECT_NEAR(f->Position().x, 10.5f + 0.70711f, 1e-2f);
    EXPECT_NEAR(f->Position().y, 1.5f + 0.70711f, 1e-2f);
    EXPECT_FLOAT_EQ(f->Position().z, -2) << "keeps its own depth";
    EXPECT_NEAR(f->Rotation(), 45, 0.5f);
}

TEST_F(SkeletonTest, FaultsInAFigureNameItsLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const std::string head = "art: animation-test/stick\n";
    for (auto c : {
             Case{"bones:\n  - {name: a, parent: b}\n", "3: parent: no bone \"b\" before this one"},
             Case{"bones:\n  - {name: a, rotaton: 3}\n", "3: rotaton: is not a field here"},
             Case{"bones: [{name: a}]\nslots:\n  - {name: s, bone: a, attachment: cape}\n",
                  "4: attachment: art \"animation-test/stick\" has no group with id \"cape\""},
             Case{"bones: [{name: a}]\nanimations:\n  x:\n    bones:\n      a:\n        rotate: [{time: 1}, "
                  "{time: 0.5}]\n",
                  "7: time: keys must be in time order"},
             Case{"bones: [{name: a}]\nanimations:\n  x: {duration: 0.5, events: [{name: e, time: 1}]}\n",
                  "4: duration: is shorter than the keys"},
             Case{"bones: [{name: a}]\nskins: {s: {wing: arm}}\n", "3: wing: no slot \"wing\""},
         }) {
        try {
            // Each text has to throw here. The failure on the next line does not leave the test,
            // so one case that loads does not hide the rest.
            SkeletonData::FromNode(DataNode::ParseText(head + c.text, "figure.yaml"), "figure");
            ADD_FAILURE() << c.text << " loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

// The text form is the figure's path, a '#' and the animation's name, and it comes back unchanged
// from ToText.
TEST_F(SkeletonTest, AnAnimationReferenceNamesAFigureAndOneOfItsAnimations) {
    AnimationRef ref;
    EXPECT_TRUE(ref.FromText("animation-test/stick#raise"));
    EXPECT_EQ(ref.Figure(), Stick);
    // Asserted because the next line follows the pointer.
    ASSERT_NE(ref.Get(), nullptr);
    EXPECT_FLOAT_EQ(ref.Get()->Duration(), 1);
    EXPECT_EQ(ref.ToText(), "animation-test/stick#raise");
    // FromText checks both halves against the content: a known figure without that animation is
    // refused just as an unknown figure is.
    EXPECT_FALSE(ref.FromText("animation-test/stick#fly"));
    EXPECT_FALSE(ref.FromText("animation-test/nobody#raise"));
    LoadContext ctx;
    try {
        // From content the same bad name is a ContentError instead of a false return, so that it
        // can say what is wrong.
        ref.Load(DataNode::ParseText("animation-test/stick#fly", "t.yaml"), "animRef", ctx);
        ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("has no animation \"fly\""), std::string::npos) << e.what();
    }
}

}  // namespace
