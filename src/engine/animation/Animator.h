#pragma once
// Plays an AnimatorController on its object: parameters set by code choose the transitions between
// states; a state plays an animation on the object's SkeletonAnimation or a clip of object properties.
// It advances in the Animate stage before the skeletons, on scaled time unless `unscaled`, while enabled;
// enabling it starts again from the entry state with the parameters' defaults.
//
//     Animator: {controller: characters/kiro-animator}
//
//     anim->SetTrigger("Wave");
//     anim->SetFloat("OnWaveHeight", h);
//     if (anim->GetCurrentState().IsName("AirNoGrab")) ...

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {

class Renderer;
class SkeletonAnimation;
class TrackEntry;

struct AnimatorStateInfo {
    std::string_view name;
    /// Plays so far: 0.5 half-way through the first, 1.5 half-way through the second; a state that does
    /// not loop goes on counting past 1 while it holds its last pose.
    float normalizedTime = 0;
    /// Seconds of one play, at speed 1.
    float length = 0;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
public:
    Ref<AnimatorController> controller;
    /// The skeleton that motions play on; the object's own by default.
    Ref<SkeletonAnimation> skeleton;
    float speed = 1;
    /// Runs on real time, whatever the time scale.
    bool unscaled = false;

    /// A state's event, with its name, each time the state's normalised time passes it.
    Engine::Event<const std::string&> Event;

    void Describe(Fields& fields) override;

    // Parameters. An unknown name, or one of another type, logs a warning (once per name).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    /// Switches to a state at once, at a normalised time, with no crossfade.
    void Play(std::string_view state, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentState() const;
    /// A crossfade is running.
    bool IsInTransition() const { return previous >= 0 && fadeTime < fadeDuration; }

    /// Advances by `seconds` (times speed) now; the frame does this by itself.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Binding {
        Ref<Object> target;
        Ref<Component> owner;  // the component holding `color`, or the renderer
        Color* color = nullptr;
        Renderer* renderer = nullptr;
    };
    struct Value {
        float f = 0;
        int i = 0;
    };

    int Parameter(std::string_view name, AnimatorParameterType type) const;
    void Rebind();
    void Enter(int state, float normalizedTime, float fade);
    bool ConditionsHold(const AnimatorTransition& t) const;
    const AnimatorTransition* Due() const;
    float Length(int state) const;
    void CollectEvents(float before, float after, bool inclusive);
    void StartMotion(float fade, float normalizedTime);
    void ApplyClip(int state, float time, float weight);
    void ApplyTrack(const ClipTrack& track, Binding& binding, float time, float weight);
    SkeletonAnimation* Skeleton() const;

    std::vector<Value> values;
    std::vector<std::vector<Binding>> bindings;  // per state, per clip track
    mutable std::vector<std::string> warned;
    int current = -1, previous = -1;
    float stateTime = 0, previousTime = 0;  // seconds, speeded by the state's speed
    float currentLength = 1, previousLength = 1;
    float lastFrom = 0, lastTo = 0;  // normalised times of the last advance, for exit times
    float fadeTime = 0, fadeDuration = 0;
    bool interruptible = false;
    bool fresh = true;           // the next advance includes the state's start time in its events
    bool motionPending = false;  // the current state's animation is yet to be set on the skeleton
    Ref<TrackEntry> entry;
    std::vector<const std::string*> raising;
    const AnimatorController* bound = nullptr;
};

}  // namespace Engine
