// The engine's example figure (assets/animations/engine-test): it loads, and its animator waves on the
// trigger and idles again.

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"

using namespace Engine;

namespace {

// Drives a figure and its animator through a whole runtime, with no drawing, and reads the result
// from the posed bones as well as from the animator's state.
TEST(ExampleFigureTest, TheWaverWavesOnItsTriggerAndIdlesAgain) {
    RuntimeOptions options;
    options.assetRoot = KIRO_TEST_DIR "/engine/assets";
    Runtime runtime(options);
    auto o = Object::Create("Waver");
    // The object stays inactive until figure, skin and controller are set, so its components
    // become active with all three in place.
    o->SetActive(false);
    auto& skeleton = o->AddComponent<SkeletonAnimation>();
    skeleton.figure = FigureRef("engine-test/waver");
    skeleton.skin = "cap";
    auto& animator = o->AddComponent<Animator>();
    animator.controller = &runtime.GetAssets().Data<AnimatorController>("engine-test/waver-animator");
    o->SetActive(true);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) runtime.FrameWithoutDrawing(1.0f / 60);
    };
    frames(30);
    EXPECT_EQ(skeleton.AnimationState().GetCurrent(0)->AnimationName(), "idle");
    EXPECT_NE(skeleton.GetSkeleton().FindSlot("hat")->Attachment(), nullptr) << "the cap skin shows the cap";
    // The idle angle is measured rather than assumed, so the later check is on how far the arm
    // turned.
    float hanging = skeleton.GetSkeleton().FindBone("arm")->WorldRotation();
    animator.SetTrigger("Wave");
    // 15 frames are 0.25 s, which catches the wave under way; the 75 below bring it to 1.5 s after
    // the trigger.
    frames(15);
    EXPECT_TRUE(animator.GetCurrentState().IsName("Wave"));
    EXPECT_GT(skeleton.GetSkeleton().FindBone("arm")->WorldRotation(), hanging + 90) << "the arm is up";
    frames(75);
    EXPECT_TRUE(animator.GetCurrentState().IsName("Idle"));
}

}  // namespace
