/*
 * Runs the state machine of each enabled animator once per Animate stage. Enabling one puts it on
 * a list shared by the runtime and resets its values, clip targets and state; after that, game
 * code only changes parameter values or calls Play. Advance does the work in a fixed order: start
 * a waiting motion, take at most one transition, move the times on, collect the events passed,
 * write the clips and raise the events. Motions are handed to track 0 of a SkeletonAnimation,
 * which then plays them itself, while clips are written straight to the objects here. Transitions
 * are tested against the normalised times that the step before left in lastFrom and lastTo.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"
#include "engine/render/Draw.h"
#include "engine/time/Time.h"

namespace Engine {

REGISTER_COMPONENT(Animator, "Engine.Animator");

namespace {

constexpr int AnimatorsHookOrder = 10;  // after tweens, before the skeletons whose animations they set
// The least length, in seconds, that Length gives a state with an animation or a clip. State times
// are divided by it and looping clips take their remainder by it, so it must stay above zero.
constexpr float ShortestLength = 1e-4f;
constexpr float EndSlack = 1e-5f;  // frame times summed in float fall short of a mark by this much

/// The enabled animators, advanced in the Animate stage.
class Animators {
public:
    Animators() {
        hook = Runtime::Current().AddHook(Stage::Animate, [this] { Update(); }, AnimatorsHookOrder);
    }
    ~Animators() {
        if (auto* r = Runtime::CurrentOrNull()) r->RemoveHook(hook);
    }
    static Animators* GetOrNull() {
        auto* r = Runtime::CurrentOrNull();
        return r ? r->FindService<Animators>() : nullptr;
    }
    void Add(Animator& a) { items.push_back(&a); }
    // Leaves a null in the slot instead of erasing it, because a handler may disable an animator
    // while Update is walking the list. Erasing would shift the later ones down and one would miss
    // its turn.
    void Remove(Animator& a) {
        auto it = std::find(items.begin(), items.end(), &a);
        if (it == items.end()) return;
        *it = nullptr;
        holes = true;
    }
    void Update() {
        const float scaled = Time::Delta(), real = Time::UnscaledDelta();
        // The count is taken before the loop, so an animator enabled by a handler waits for the
        // next frame. Items are reached by index because such an Add may reallocate the vector.
        for (std::size_t i = 0, n = items.size(); i < n; ++i) {
            Animator* a = items[i];
            if (!a) continue;
            // Caught per animator, so one that throws does not keep the rest from advancing.
            try {
                a->Advance(a->unscaled ? real : scaled);
            } catch (const std::exception& e) {
                Log::Error("{} in {}", e.what(), a->DebugName());
            }
        }
        // Nulls are dropped only here, once the walk is over.
        if (holes) std::erase(items, nullptr);
        holes = false;
    }

private:
    std::vector<Animator*> items;
    bool holes = false;
    int hook = 0;
};

float Mix(float a, float b, float w) { return a + (b - a) * w; }

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "";
}

}  // namespace

void Animator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(controller));
    fields.Optional(FIELD(skeleton));
    fields.Optional(FIELD(speed));
    fields.Optional(FIELD(unscaled));
}

void Animator::OnEnable() {
    Runtime::Current().Service<Animators>().Add(*this);
    Rebind();
}

void Animator::OnDisable() {
    // Looks the list up without creating it, so disabling an animator while the runtime shuts down
    // does not bring the service back.
    if (auto* a = Animators::GetOrNull()) a->Remove(*this);
}

SkeletonAnimation* Animator::Skeleton() const {
    return skeleton ? skeleton.Get() : GetComponent<SkeletonAnimation>();
}

// Parameters.

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    // Without a controller the setters do nothing and the getters return false or 0, with no
    // warning.
    if (!controller) return -1;
    int i = controller->FindParameter(name);
    if (i >= 0 && controller->parameters[static_cast<std::size_t>(i)].type == type) return i;
    // The list is kept by name alone, so a name used first with one wrong type and then with
    // another warns once. It outlives Rebind.
    if (std::find(warned.begin(), warned.end(), name) == warned.end()) {
        warned.emplace_back(name);
        Log::Warning("{} has no {} parameter \"{}\"", DebugName(), TypeName(type), name);
    }
    return -1;
}

// The trigger stays raised across frames until a transition with a condition on it is taken,
// ResetTrigger is called or the animator is enabled again.
void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0)
        values[static_cast<std::size_t>(i)].i = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0)
        values[static_cast<std::size_t>(i)].i = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, AnimatorParameterType::Bool); i >= 0)
        values[static_cast<std::size_t>(i)].i = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, AnimatorParameterType::Float); i >= 0)
        values[static_cast<std::size_t>(i)].f = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name, AnimatorParameterType::Int); i >= 0)
        values[static_cast<std::size_t>(i)].i = value;
}
bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && values[static_cast<std::size_t>(i)].i != 0;
}
float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? values[static_cast<std::size_t>(i)].f : 0;
}
int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Int);
    return i >= 0 ? values[static_cast<std::size_t>(i)].i : 0;
}

// States.

void Animator::Rebind() {
    current = previous = -1;
    entry = nullptr;
    if (!controller) return;
    const AnimatorController& c = *controller;
    values.assign(c.parameters.size(), {});
    for (std::size_t i = 0; i < values.size(); ++i) {
        const AnimatorParameter& p = c.parameters[i];
        values[i].f = p.defaultValue.value;
        // Triggers start lowered whatever their default says. For the others the fraction is cut
        // off: a default of 2.7 gives i = 2 and f = 2.7.
        values[i].i = p.type == AnimatorParameterType::Trigger ? 0 : static_cast<int>(p.defaultValue.value);
    }
    // Clip targets, found again on each enabling: the object's tree may have changed.
    bindings.assign(c.states.size(), {});
    for (std::size_t s = 0; s < c.states.size(); ++s) {
        for (const ClipTrack& track : c.states[s].clip.tracks) {
            Binding b;
            Object* target = object().Find(track.path);
            if (!target) {
                Log::Error("{}: no object at \"{}\" for the state \"{}\"", DebugName(), track.path,
                           c.states[s].name);
            } else {
                b.target = target;
                if (track.property == ClipProperty::Color) {
                    for (auto& comp : target->Components()) {
                        FieldPointer f = FindField(*comp, "color");
                        // The traits must match before the cast below, since a field named "color"
                        // could hold another type. The first component with a real Color wins.
                        if (f && f.value && f.traits == &TraitsOf<Color>()) {
                            b.owner = comp.get();
                            b.color = static_cast<Color*>(f.value);
                            break;
                        }
                    }
                    if (!b.color) Log::Error("{}: nothing at \"{}\" has a colour", DebugName(), track.path);
                } else if (track.property == ClipProperty::Material) {
                    b.renderer = target->GetComponent<Renderer>();
                    b.owner = b.renderer;
                    if (!b.renderer) Log::Error("{}: nothing at \"{}\" is drawn", DebugName(), track.path);
                }
            }
            // Pushed even when nothing was found, so that binding i still belongs to clip track i.
            // ApplyTrack skips one whose target is empty.
            bindings[s].push_back(b);
        }
    }
    Enter(c.entryIndex, 0, 0);
}

float Animator::Length(int state) const {
    const AnimatorStateData& s = controller->states[static_cast<std::size_t>(state)];
    if (!s.motion.empty()) {
        if (SkeletonAnimation* sk = Skeleton())
            if (const Animation* a = sk->AnimationState().Data().FindAnimation(s.motion))
                return std::max(a->Duration(), ShortestLength);
        // No skeleton or no such animation: one second stands in, so normalised time still runs
        // and exit times can still be reached.
        return 1;
    }
    return std::max(s.ClipLength(), ShortestLength);
}

// Only one fading state is kept. If a transition interrupts a fade from A to B, B becomes the
// previous state and A is dropped at once. With no fade, or no state before, the new one shows at
// full weight from the start.
void Animator::Enter(int state, float normalizedTime, float fade) {
    if (fade > 0 && current >= 0) {
        previous = current;
        previousTime = stateTime;
        previousLength = currentLength;
    } else {
        previous = -1;
    }
    fadeDuration = std::max(0.0f, fade);
    fadeTime = 0;
    current = state;
    currentLength = Length(state);
    stateTime = normalizedTime * currentLength;
    // Both ends are equal, so no exit time of a looping state counts as passed until the state has
    // advanced. A state that holds can leave at once if its exit time is not past the start.
    lastFrom = lastTo = normalizedTime;
    fresh = true;
    entry = nullptr;
    // A state without a motion starts nothing on the skeleton, so track 0 is left as it is.
    motionPending = !controller->states[static_cast<std::size_t>(state)].motion.empty();
    StartMotion(fadeDuration, normalizedTime);
}

// Called on entry and again at each Advance until the skeleton has a figure. A late start passes
// lastTo, so the animation joins at the point the state has reached, not at its beginning.
void Animator::StartMotion(float fade, float normalizedTime) {
    if (!motionPending) return;
    SkeletonAnimation* sk = Skeleton();
    if (!sk || !sk->figure.IsSet()) return;  // set once there is one
    const AnimatorStateData& s = controller->states[static_cast<std::size_t>(current)];
    TrackEntry& e = sk->AnimationState().SetAnimation(0, s.motion, s.loop);
    e.mixDuration = fade;
    // Scaled by the animation's own duration: 0.25 of a 2 second animation starts it at 0.5
    // seconds.
    e.trackTime = normalizedTime * e.GetAnimation().Duration();
    e.timeScale = s.speed * speed;
    entry = &e;
    motionPending = false;
    // Measured again, since Enter may have had to use the one second that Length falls back on.
    currentLength = Length(current);
}

void Animator::Play(std::string_view name, float normalizedTime) {
    if (!controller) return;
    int s = controller->FindState(name);
    if (s < 0) {
        Log::Error("{} has no state \"{}\"", DebugName(), name);
        return;
    }
    Enter(s, normalizedTime, 0);
}

AnimatorStateInfo Animator::GetCurrentState() const {
    if (!controller || current < 0) return {};
    const AnimatorStateData& s = controller->states[static_cast<std::size_t>(current)];
    // The name is a view into the controller's data, so copy it to keep it longer than the
    // controller.
    return {s.name, stateTime / currentLength, currentLength, s.loop};
}

// All conditions must hold, and a transition with none passes. Each condition's index must be
// valid for both values and the controller's parameters.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    using Mode = AnimatorConditionMode;
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values[static_cast<std::size_t>(c.index)];
        bool isFloat =
            controller->parameters[static_cast<std::size_t>(c.index)].type == AnimatorParameterType::Float;
        float x = isFloat ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
            case Mode::If:
                holds = v.i != 0;
                break;
            case Mode::IfNot:
                holds = v.i == 0;
                break;
            case Mode::Greater:
                holds = x > c.threshold;
                break;
            case Mode::Less:
                holds = x < c.threshold;
                break;
            case Mode::Equals:
                // The threshold loses its fraction here: 2.9 compares as 2.
                holds = v.i == static_cast<int>(c.threshold);
                break;
            case Mode::NotEqual:
                holds = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// The first transition in the controller's order that passes wins, so that order is the priority.
const AnimatorTransition* Animator::Due() const {
    const bool loop = controller->states[static_cast<std::size_t>(current)].loop;
    for (const AnimatorTransition& t : controller->transitions) {
        // A negative fromIndex means from any state. Such a transition does not restart the state
        // it leads to unless toSelf is set.
        if (t.fromIndex >= 0 ? t.fromIndex != current : t.toIndex == current && !t.toSelf) continue;
        if (t.exitTime >= 0) {
            // A looping state passes its exit time once a loop; one that holds stays past it.
            float a = lastFrom + EndSlack - t.exitTime, b = lastTo + EndSlack - t.exitTime;
            // With exit time 0.75, a step from 1.7 to 1.8 gives a = 0.95 and b = 1.05; the floor
            // rises from 0 to 1, so it is reached. If the conditions fail in that step, the loop
            // must come round again. The test b >= 0 keeps an exit time of 2.5 from passing at 0.5
            // in the first loop.
            bool reached = loop ? b >= 0 && std::floor(b) > std::floor(a) : b >= 0;
            if (!reached) continue;
        }
        if (ConditionsHold(t)) return &t;
    }
    return nullptr;
}

// Takes normalised times that count whole plays. In a loop, going from 0.9 to 1.1 tries k = 0 and
// k = 1, so an event at 0.05 is found at 1.05. A state that does not loop uses only k = 0. Time
// running backwards raises nothing.
void Animator::CollectEvents(float before, float after, bool inclusive) {
    const AnimatorStateData& s = controller->states[static_cast<std::size_t>(current)];
    if (s.events.empty() || after < before) return;
    long first = s.loop ? static_cast<long>(std::floor(before)) : 0;
    long last = s.loop ? static_cast<long>(std::floor(after)) : 0;
    // Bounds the work when a very short loop meets a long step: at 0.0001 seconds a play, a step
    // of 0.1 seconds covers about 1000 loops, of which the last 65 are looked at.
    first = std::max(first, last - 64);
    for (long k = first; k <= last; ++k)
        for (const AnimatorStateEvent& e : s.events) {
            float t = static_cast<float>(k) + e.time;
            // Both ends are shifted by the same slack. An event at 0.5 is raised by a step ending
            // at 0.499995, and the next step, starting there, does not raise it again. The first
            // step after entry includes its start, so an event at time 0 is heard.
            if ((inclusive ? t >= before : t > before + EndSlack) && t <= after + EndSlack)
                raising.push_back(&e.name);
        }
}

void Animator::Advance(float seconds) {
    if (!controller || current < 0) return;
    const AnimatorController& c = *controller;
    const float dt = seconds * speed;
    StartMotion(fadeDuration, lastTo);

    if (!IsInTransition() || interruptible) {
        if (const AnimatorTransition* t = Due()) {
            // Lowers each trigger the transition tests, so one SetTrigger does not fire it twice.
            // Triggers of transitions not taken stay raised.
            for (const AnimatorCondition& cond : t->conditions)
                if (c.parameters[static_cast<std::size_t>(cond.index)].type == AnimatorParameterType::Trigger)
                    values[static_cast<std::size_t>(cond.index)].i = 0;
            // Belongs to the fade now starting: while it runs, other transitions are considered
            // only if this is set.
            interruptible = t->interruptible;
            Enter(t->toIndex, 0, t->duration);
        }
    }

    // Read after the transition, so a state just entered gets the whole of this step.
    const AnimatorStateData& s = c.states[static_cast<std::size_t>(current)];
    const float before = stateTime / currentLength;
    stateTime += dt * s.speed;
    const float after = stateTime / currentLength;
    lastFrom = before;
    lastTo = after;
    // Set at each step, so a change of speed reaches an animation already playing.
    if (auto* e = entry.Get()) e->timeScale = s.speed * speed;
    if (previous >= 0) {
        previousTime += dt * c.states[static_cast<std::size_t>(previous)].speed;
        // The fade runs on the animator's speed too: at speed 2, a fade of 0.4 seconds is over in
        // 0.2.
        fadeTime += dt;
        if (fadeTime >= fadeDuration) previous = -1;
    }
    raising.clear();
    CollectEvents(before, after, fresh);
    fresh = false;

    // Clips: what is fading out first, then the current state over it.
    if (previous >= 0) ApplyClip(previous, previousTime, 1);
    // The previous clip is written in full and this one blended over it. If they give 10 and 20,
    // then 0.1 seconds into a 0.4 second fade the weight is 0.25 and the result 12.5.
    ApplyClip(current, stateTime, previous >= 0 && fadeDuration > 0 ? fadeTime / fadeDuration : 1);

    // Raised last, so handlers find the clips already written and may call Play.
    for (const std::string* name : raising) Event.Invoke(*name);
}

void Animator::ApplyClip(int state, float time, float weight) {
    const AnimatorStateData& s = controller->states[static_cast<std::size_t>(state)];
    if (s.clip.Empty()) return;
    float length = std::max(s.ClipLength(), ShortestLength);
    // At 2.3 seconds a one second clip shows 0.3 if it loops and stays at 1 if it does not.
    float t = s.loop ? std::fmod(time, length) : std::min(time, length);
    auto& list = bindings[static_cast<std::size_t>(state)];
    for (std::size_t i = 0; i < s.clip.tracks.size() && i < list.size(); ++i)
        ApplyTrack(s.clip.tracks[i], list[i], t, weight);
}

void Animator::ApplyTrack(const ClipTrack& track, Binding& b, float time, float w) {
    Object* o = b.target.Get();
    if (!o) return;
    const float v = track.curve.Evaluate(time);
    switch (track.property) {
        case ClipProperty::PositionX:
        case ClipProperty::PositionY:
        case ClipProperty::PositionZ: {
            glm::vec3 p = o->LocalPosition();
            // Relies on PositionX, PositionY and PositionZ being consecutive in ClipProperty.
            int axis = static_cast<int>(track.property) - static_cast<int>(ClipProperty::PositionX);
            p[axis] = Mix(p[axis], v, w);
            o->SetLocalPosition(p);
            break;
        }
        case ClipProperty::ScaleX:
        case ClipProperty::ScaleY:
        case ClipProperty::Scale: {
            glm::vec3 sc = o->LocalScale();
            // Scale passes both tests and sets x and y alike; z is left alone.
            if (track.property != ClipProperty::ScaleY) sc.x = Mix(sc.x, v, w);
            if (track.property != ClipProperty::ScaleX) sc.y = Mix(sc.y, v, w);
            o->SetLocalScale(sc);
            break;
        }
        case ClipProperty::Rotation:
            // Blended as a plain number, with no wrap at a full turn.
            o->SetLocalRotation(Mix(o->LocalRotation(), v, w));
            break;
        case ClipProperty::Active: {
            // On or off from the last key passed: no easing between.
            const auto& keys = track.curve.Keys();
            // Finds the first key later than now, so a key exactly at this time already counts as
            // passed. Before the first key that key's value holds, and a track with no keys means
            // on.
            auto after =
                std::upper_bound(keys.begin(), keys.end(), time, [](float t, auto& k) { return t < k.time; });
            float held =
                after == keys.begin() ? (keys.empty() ? 1.0f : keys.front().value) : (after - 1)->value;
            // Cannot be blended, so a state fading in takes over the switch from half-way through
            // the fade.
            if (w >= 0.5f) o->SetActive(held >= 0.5f);
            break;
        }
        case ClipProperty::Color:
            // color is a raw pointer into the component, so owner is checked first: it reads as
            // empty once the component is gone.
            if (b.owner && b.color) *b.color = Color::Lerp(*b.color, track.ColorAt(time), w);
            break;
        case ClipProperty::Material:
            if (b.owner && b.renderer)
                b.renderer->properties.SetFloat(
                    track.material, Mix(b.renderer->properties.GetFloat(track.material, v), v, w));
            break;
    }
}

}  // namespace Engine
