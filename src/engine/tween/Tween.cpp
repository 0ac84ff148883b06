/*
 * Creates tweens and sequences and hands them out as light handles. The state itself is obtained
 * from Tweens; a handle keeps just its slot and serial and looks the state up on each call, so the
 * chained setters do nothing once the lookup fails. Factories give the state a getter and a setter
 * that carry the value as a vec4, whatever its real type. A Sequence puts the states of other
 * tweens on its own timeline and grows its duration to fit them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

namespace Engine {

// Lets the file's free functions turn a state into a handle, and Sequence reach the state behind
// another tween.
struct TweenAccess {
    static Tween Wrap(TweenState& s) { return Tween(s); }
    static TweenState* StateOf(const Tween& t) { return t.State(); }
};

namespace {

using Kind = TweenState::Kind;
using Getter = std::function<glm::vec4()>;
using Setter = std::function<void(const glm::vec4&)>;

glm::vec4 V(glm::vec3 v) { return {v, 0}; }
glm::vec4 V(float v) { return {v, 0, 0, 0}; }

// The common path of the object factories. The target value is stored as strength as well, so
// Punch and Shake can pass their amplitude through the same parameter. A negative duration becomes
// 0.
Tween ObjectTween(Object& o, Kind kind, Getter get, Setter set, glm::vec4 to, float seconds) {
    TweenState& s = Tweens::Get().Create(o, kind);
    s.get = std::move(get);
    s.set = std::move(set);
    s.to = to;
    s.strength = to;
    s.duration = std::max(0.0f, seconds);
    return TweenAccess::Wrap(s);
}

// The closures here capture the object's bare address and do not own it; the same object is given
// to Create as the tween's owner.
Getter LocalPositionOf(Object* o) {
    return [o] { return V(o->LocalPosition()); };
}
Setter SetLocalPositionOf(Object* o) {
    return [o](const glm::vec4& v) { o->SetLocalPosition(glm::vec3(v)); };
}
Getter LocalScaleOf(Object* o) {
    return [o] { return V(o->LocalScale()); };
}
Setter SetLocalScaleOf(Object* o) {
    return [o](const glm::vec4& v) { o->SetLocalScale(glm::vec3(v)); };
}

/// One axis of the world position.
Tween MoveAxis(Object& target, int axis, float to, float seconds) {
    Object* o = &target;
    return ObjectTween(
        target, Kind::Lerp, [o, axis] { return V(o->Position()[axis]); },
        [o, axis](const glm::vec4& v) {
            // The position is read afresh on each write and one component replaced, so something
            // else may move the other axes meanwhile.
            glm::vec3 p = o->Position();
            p[axis] = v.x;
            o->SetPosition(p);
        },
        V(to), seconds);
}

}  // namespace

Tween::Tween(TweenState& state) : slot(state.slot), serial(state.serial) {}

// Null when there is no Tweens or when slot and serial find nothing, so callers must test the
// result.
TweenState* Tween::State() const {
    Tweens* t = Tweens::Current();
    return t ? t->Find(slot, serial) : nullptr;
}

Tween Tween::Make(const Referable& owner, std::function<glm::vec4()> get,
                  std::function<void(const glm::vec4&)> set, glm::vec4 from, glm::vec4 to, float seconds) {
    TweenState& s = Tweens::Get().Create(owner, Kind::Lerp);
    // Must be read before get is moved from below. Without a getter, the from value passed in is
    // the start.
    s.fromGiven = !get;
    s.get = std::move(get);
    s.set = std::move(set);
    s.from = from;
    s.to = to;
    s.duration = std::max(0.0f, seconds);
    return Tween(s);
}

Tween Tween::Move(Object& target, glm::vec3 to, float seconds) {
    Object* o = &target;
    return ObjectTween(
        target, Kind::Lerp, [o] { return V(o->Position()); },
        [o](const glm::vec4& v) { o->SetPosition(glm::vec3(v)); }, V(to), seconds);
}
Tween Tween::MoveY(Object& target, float to, float seconds) { return MoveAxis(target, 1, to, seconds); }

Tween Tween::LocalMove(Object& target, glm::vec3 to, float seconds) {
    return ObjectTween(target, Kind::Lerp, LocalPositionOf(&target), SetLocalPositionOf(&target), V(to),
                       seconds);
}

Tween Tween::Scale(Object& target, glm::vec3 to, float seconds) {
    return ObjectTween(target, Kind::Lerp, LocalScaleOf(&target), SetLocalScaleOf(&target), V(to), seconds);
}
Tween Tween::Scale(Object& target, float to, float seconds) { return Scale(target, glm::vec3(to), seconds); }

Tween Tween::Rotate(Object& target, float toDegrees, float seconds) {
    Object* o = &target;
    return ObjectTween(
        target, Kind::Lerp, [o] { return V(o->Rotation()); },
        [o](const glm::vec4& v) { o->SetRotation(v.x); }, V(toDegrees), seconds);
}

Tween Tween::PunchScale(Object& target, glm::vec3 punch, float seconds, int vibrato, float elasticity) {
    Tween t =
        ObjectTween(target, Kind::Punch, LocalScaleOf(&target), SetLocalScaleOf(&target), V(punch), seconds);
    // The state was created just above, so it is used without a null test.
    TweenState& s = *t.State();
    s.vibrato = vibrato;
    s.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return t;
}

Tween Tween::ShakePosition(Object& target, float seconds, glm::vec3 strength, int vibrato, float randomness,
                           bool fadeOut) {
    Tween t = ObjectTween(target, Kind::Shake, LocalPositionOf(&target), SetLocalPositionOf(&target),
                          V(strength), seconds);
    TweenState& s = *t.State();
    s.vibrato = vibrato;
    s.randomness = randomness;
    s.fadeOut = fadeOut;
    return t;
}

int Tween::Kill(const Referable& target, bool complete) {
    Tweens* t = Tweens::Current();
    return t ? t->Kill(&target, complete) : 0;
}

int Tween::KillAll(bool complete) {
    Tweens* t = Tweens::Current();
    // Passes null where the overload for one target passes its address.
    return t ? t->Kill(nullptr, complete) : 0;
}

// The two Eased overloads replace each other: useCurve decides which applies, so the last call
// wins.
Tween& Tween::Eased(Ease ease) {
    if (auto* s = State()) {
        s->ease = ease;
        s->useCurve = false;
    }
    return *this;
}

Tween& Tween::Eased(const Curve& curve) {
    if (auto* s = State()) {
        s->curve = curve;
        s->useCurve = true;
    }
    return *this;
}

Tween& Tween::Delayed(float seconds) {
    if (auto* s = State()) s->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::Looped(int count, LoopType type) {
    if (auto* s = State()) {
        // Any negative count is stored as -1 and 0 becomes 1, so loops is either -1 or at least 1.
        s->loops = count < 0 ? -1 : std::max(1, count);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::Unscaled() {
    if (auto* s = State()) s->unscaled = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* s = State()) {
        s->onComplete = std::move(fn);
        // Clears an owner left by an earlier call to the other overload, so that it is not tied to
        // the new callback.
        s->callbackOwner = nullptr;
    }
    return *this;
}

Tween& Tween::OnComplete(const Referable& owner, std::function<void()> fn) {
    if (auto* s = State()) {
        s->onComplete = std::move(fn);
        // The handle's index and generation are stored beside the pointer, so the owner can be
        // checked without dereferencing an address that may be stale. A tween holds one completion
        // callback; a later call replaces it.
        s->callbackOwner = &owner;
        s->callbackIndex = owner.HandleIndex();
        s->callbackGeneration = owner.HandleGeneration();
    }
    return *this;
}

void Tween::Kill(bool complete) {
    // A part of a sequence stops playing there; the sequence goes on.
    if (TweenState* s = State()) Tweens::Current()->End(*s, complete);
}

// A state may still be found after its tween has finished, hence the test of done as well.
bool Tween::IsPlaying() const {
    TweenState* s = State();
    return s && !s->done;
}

// Returning false lets the coroutine carry on at once, so awaiting a tween that has ended does not
// hang. Otherwise each waiter gets a Signal of its own, which the tween's state keeps in waiters.
bool Tween::await_suspend(Routine::Handle waiter) const {
    TweenState* s = State();
    if (!s || s->done) return false;
    auto signal = std::make_shared<Signal>();
    s->waiters.push_back(signal);
    signal->await_suspend(waiter);
    return true;
}

// Sequences.

Sequence::Sequence(const Referable& owner) : Tween(Tweens::Get().Create(owner, Kind::Sequence)) {}

void Sequence::Place(float at, Tween tween) {
    TweenState* s = State();
    TweenState* c = TweenAccess::StateOf(tween);
    if (!s) return;
    // A tween can have one parent and a sequence cannot contain itself. A refused tween is logged
    // and leaves items and duration as they were.
    if (!c || c == s || c->parent || c->done) {
        Log::Warning("a sequence of {} cannot take a tween that has ended or belongs to another",
                     s->owner ? s->owner->DebugName() : std::string("nothing"));
        return;
    }
    c->parent = s;
    c->position = 0;
    s->items.push_back({std::max(0.0f, at), c, nullptr});
    // The end moves only if the new part reaches past it: at 0.5 with no delay and a Total of 2, a
    // duration of 1 becomes 2.5. Delay and total are read here once, so set them before placing
    // the tween; a later change does not lengthen the sequence.
    s->duration = std::max(s->duration, at + c->delay + c->Total());
}

Sequence& Sequence::Append(Tween tween) {
    if (TweenState* s = State()) {
        // Saved before Place raises the duration, so that Join can start beside this tween.
        // Appending 1 s and 2 s and then joining 0.5 s starts the last two at 1 and ends at 3.
        s->lastStart = s->duration;
        Place(s->duration, tween);
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (TweenState* s = State()) Place(s->lastStart, tween);
    return *this;
}

// Leaves lastStart alone, so a Join that follows still lines up with the last Append.
Sequence& Sequence::Insert(float at, Tween tween) {
    Place(at, tween);
    return *this;
}

// Adds empty time by moving the end; the next Append starts after it.
Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenState* s = State()) s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // An item without a tween, placed at the present end. It takes no time, so a following Append
    // starts at the same moment.
    if (TweenState* s = State()) s->items.push_back({s->duration, nullptr, std::move(fn)});
    return *this;
}

float Sequence::Duration() const {
    TweenState* s = State();
    return s ? s->duration : 0;
}

}  // namespace Engine
