/*
 * Advances the tweens of one runtime from a single hook in the Animate stage. For each state that
 * no sequence drives, Update adds the frame time to its position; Render turns the time after the
 * delay into a loop and a fraction, and hands the resulting value to the setter. A sequence
 * renders its parts itself through RenderSequence, so Update passes over them. Ending a tween only
 * marks it done and releases its waiters; Update later frees the slot, so code still working on a
 * state during callbacks keeps a valid reference.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Runtime.h"
#include "engine/device/Log.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

Tweens* current = nullptr;
std::uint64_t nextSerial = 1;  // never reused, so a handle from an earlier runtime matches nothing

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float EndSlack = 1e-5f;  // frame times summed in float fall short of the end by this much

// The owner pointer may dangle once the target is gone, so the generation check must come before
// it is followed.
std::string OwnerName(const TweenState& s) {
    return s.owner && s.OwnerAlive() ? s.owner->DebugName() : std::string("a gone target");
}

// An exception from a callback is logged here, so the caller still goes on to release the waiters.
void Guarded(const TweenState& s, const std::function<void()>& fn, const char* what) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("{} in {} of a tween of {}", e.what(), what, OwnerName(s));
    }
}

bool CallbackOwnerAlive(const TweenState& s) {
    return !s.callbackOwner || Detail::HandleGenerationOf(s.callbackIndex) == s.callbackGeneration;
}

// Splits time into a loop index and a fraction of that loop. With a duration of 2 and 3 loops, t =
// 5 gives loop 2 and u = 0.5. At t = 6 the division gives loop 3, which is pulled back to loop 2
// with u = 1, so a finished tween rests on its end and not on the start of a fourth loop.
void LoopPosition(const TweenState& s, float t, int& loop, float& u) {
    // A zero duration can't be divided by; such a tween is at its end at once.
    if (s.duration <= 0) {
        loop = s.Infinite() ? 0 : s.loops - 1;
        u = 1;
        return;
    }
    float n = t / s.duration;
    loop = static_cast<int>(std::floor(n));
    u = n - static_cast<float>(loop);
    if (!s.Infinite() && loop >= s.loops) {
        loop = s.loops - 1;
        u = 1;
    }
}

float Eased(const TweenState& s, float u) { return s.useCurve ? s.curve.Evaluate(u) : Evaluate(s.ease, u); }

bool Backwards(const TweenState& s, int loop) { return s.loopType == LoopType::Yoyo && loop % 2 == 1; }

// Each swing is half a sine wave, smaller than the one before, on alternating sides. With vibrato
// 2 there are 3 swings; u = 0.5 gives x = 1.5, so k = 1, f = 0.5, and the offset is -2/3 of the
// strength times the elasticity.
glm::vec4 PunchOffset(const TweenState& s, float u) {
    int swings = std::max(0, s.vibrato) + 1;
    float x = u * static_cast<float>(swings);
    // At u = 1 this stays in the last swing with f = 1, where the sine is back at about zero.
    int k = std::min(static_cast<int>(x), swings - 1);
    float f = x - static_cast<float>(k);
    float amplitude = 1 - static_cast<float>(k) / static_cast<float>(swings);
    float side = k % 2 == 0 ? 1 : -s.elasticity;
    return s.strength * (amplitude * side * std::sin(Pi * f));
}

glm::vec4 ShakeOffset(const TweenState& s, float u) {
    // A path from rest through each point and back to rest.
    int n = static_cast<int>(s.points.size());
    // n points make n + 1 segments, as rest lies at both ends. With 3 points, u = 0.5 gives x = 2,
    // exactly on the second point.
    float x = u * static_cast<float>(n + 1);
    int seg = std::min(static_cast<int>(x), n);
    float f = x - static_cast<float>(seg);
    glm::vec4 a = seg == 0 ? glm::vec4(0) : s.points[static_cast<std::size_t>(seg - 1)];
    glm::vec4 b = seg == n ? glm::vec4(0) : s.points[static_cast<std::size_t>(seg)];
    return a + (b - a) * f;
}

}  // namespace

Tweens::Tweens() : shakes(Runtime::Current().Options().seed ^ 0x5EEDu) {
    current = this;
    hook = Runtime::Current().AddHook(Stage::Animate, [this] { Update(); });
    states.reserve(64);
}

Tweens::~Tweens() {
    // The hook captures this registry, so it must go first; the runtime itself may already be
    // gone.
    if (auto* r = Runtime::CurrentOrNull()) r->RemoveHook(hook);
    if (current == this) current = nullptr;
}

Tweens& Tweens::Get() { return Runtime::Current().Service<Tweens>(); }

Tweens* Tweens::Current() { return current; }

// A reused slot was reset by Free, so only the fields that differ from the defaults are set. The
// fresh serial makes handles to the slot's former tween miss.
TweenState& Tweens::Create(const Referable& owner, TweenState::Kind kind) {
    TweenState* s;
    if (!freeSlots.empty()) {
        s = states[freeSlots.back()].get();
        freeSlots.pop_back();
    } else {
        states.push_back(std::make_unique<TweenState>());
        s = states.back().get();
        s->slot = static_cast<std::uint32_t>(states.size() - 1);
    }
    s->serial = nextSerial++;
    s->kind = kind;
    s->owner = &owner;
    s->ownerIndex = owner.HandleIndex();
    s->ownerGeneration = owner.HandleGeneration();
    s->ease = kind == TweenState::Kind::Sequence ? Ease::Linear : Ease::OutQuad;
    s->createdFrame = Time::FrameCount();
    return *s;
}

// A tween that has ended is still found until Update frees it, so callers must look at `done` too.
TweenState* Tweens::Find(std::uint32_t slot, std::uint64_t serial) {
    if (serial == 0 || slot >= states.size()) return nullptr;
    TweenState* s = states[slot].get();
    return s->serial == serial ? s : nullptr;
}

std::size_t Tweens::Count() const {
    return static_cast<std::size_t>(
        std::count_if(states.begin(), states.end(), [](auto& s) { return s->serial && !s->done; }));
}

int Tweens::Kill(const Referable* owner, bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
        TweenState& s = *states[i];
        if (!s.serial || s.done) continue;
        // Pointer, index and generation must all match, since a new object may sit at the address
        // of a destroyed one.
        if (owner && (s.owner != owner || s.ownerIndex != owner->HandleIndex() ||
                      s.ownerGeneration != owner->HandleGeneration()))
            continue;
        End(s, complete);
        ++killed;
    }
    return killed;
}

void Tweens::End(TweenState& s, bool complete) {
    if (s.done) return;
    // With the target gone there is nothing to jump to, so even a completing kill just stops the
    // tween.
    if (complete && s.OwnerAlive()) {
        Render(s, s.Total());
        Complete(s);
        return;
    }
    s.done = true;
    auto waiters = std::move(s.waiters);
    s.waiters.clear();
    for (auto& w : waiters) w->Complete();
}

void Tweens::Complete(TweenState& s) {
    // Set before the callback, so a callback that kills this same tween finds it ended and isn't
    // called again.
    s.done = true;
    if (s.onComplete && s.OwnerAlive() && CallbackOwnerAlive(s)) Guarded(s, s.onComplete, "the completion");
    auto waiters = std::move(s.waiters);
    s.waiters.clear();
    for (auto& w : waiters) w->Complete();
}

// Parts go back with their sequence, because Update never frees a state that has a parent.
void Tweens::Free(TweenState& s) {
    for (auto& item : s.items)
        if (item.child) Free(*item.child);
    // A part of a sequence that never reached its end still lets its waiters go.
    auto waiters = std::move(s.waiters);
    for (auto& w : waiters) w->Complete();
    auto slot = s.slot;
    // Drops the callbacks with all they captured and zeroes the serial, which marks the slot free;
    // the slot number has to be put back.
    s = TweenState{};
    s.slot = slot;
    freeSlots.push_back(slot);
}

// Runs at the first Render, hence after the delay, and reads the start value from the target then.
void Tweens::Start(TweenState& s) {
    s.started = true;
    switch (s.kind) {
        case TweenState::Kind::Lerp:
            if (!s.fromGiven && s.get) s.from = s.get();
            s.change = s.to - s.from;
            break;
        case TweenState::Kind::Punch:
            s.from = s.get();
            break;
        case TweenState::Kind::Shake: {
            s.from = s.get();
            // Vibrato 10 over 0.5 seconds gives 5 points; very short shakes still get 2.
            int n = std::max(2, static_cast<int>(std::lround(static_cast<float>(s.vibrato) * s.duration)));
            s.points.clear();
            float angle = shakes.Range(0.0f, 360.0f);
            for (int k = 0; k < n; ++k) {
                if (k > 0) angle += 180 + shakes.Range(-s.randomness, s.randomness);
                // With 5 points the sizes fade as 1, 0.8, 0.6, 0.4, 0.2.
                float size = s.fadeOut ? 1 - static_cast<float>(k) / static_cast<float>(n) : 1;
                float r = glm::radians(angle);
                s.points.push_back(glm::vec4(std::cos(r) * s.strength.x, std::sin(r) * s.strength.y,
                                             shakes.Range(-1.0f, 1.0f) * s.strength.z, 0) *
                                   size);
            }
            break;
        }
        case TweenState::Kind::Sequence:
            // Lies before zero, so that a callback placed at time 0 counts as passed on the first
            // play.
            s.lastTime = -1;
            break;
    }
}

void Tweens::Render(TweenState& s, float t) {
    if (s.done) return;
    if (!s.started) Start(s);
    t = std::clamp(t, 0.0f, s.Infinite() ? t : s.Total());
    int loop;
    float u;
    LoopPosition(s, t, loop, u);
    switch (s.kind) {
        case TweenState::Kind::Lerp: {
            // A backward loop mirrors the time before easing, so it retraces the same curve.
            glm::vec4 v = s.from + s.change * Eased(s, Backwards(s, loop) ? 1 - u : u);
            // Moving from 0 to 10 with a linear ease, halfway through loop 2 gives 5 + 20 = 25.
            if (s.loopType == LoopType::Incremental) v += s.change * static_cast<float>(loop);
            s.set(v);
            break;
        }
        case TweenState::Kind::Punch:
            s.set(s.from + PunchOffset(s, u));
            break;
        case TweenState::Kind::Shake:
            s.set(s.from + ShakeOffset(s, u));
            break;
        case TweenState::Kind::Sequence: {
            if (loop != s.lastLoop) {
                // Finish the loop that was playing, then begin the new one.
                if (loop > s.lastLoop) RenderSequence(s, Backwards(s, s.lastLoop) ? 0 : s.duration);
                s.lastLoop = loop;
                if (!Backwards(s, loop)) {
                    // Rearms the callbacks and the parts' completions for another forward play. A
                    // loop running back keeps the last time, which is how RenderSequence sees that
                    // time is falling.
                    s.lastTime = -1;
                    for (auto& item : s.items)
                        if (item.child) item.child->completedInParent = false;
                }
            }
            float k = Eased(s, Backwards(s, loop) ? 1 - u : u);
            RenderSequence(s, k * s.duration);
            break;
        }
    }
}

void Tweens::RenderSequence(TweenState& s, float time) {
    bool forward = time >= s.lastTime;
    float last = s.lastTime;
    s.lastTime = time;
    // Fixed up front, so items a callback adds wait for the next call. Items are reached by index
    // because adding may move them in memory.
    std::size_t n = s.items.size();
    for (std::size_t j = 0; j < n && !s.done; ++j) {
        // Running back visits the items in reverse, so where several drive one value the earlier
        // item writes last.
        std::size_t i = forward ? j : n - 1 - j;
        TweenState* c = s.items[i].child;
        float at = s.items[i].at;
        if (!c) {
            // Fires once per pass: for a callback at 0.5, a step from 0.48 to 0.52 crosses it, and
            // the next step starts beyond it. The same slack on both sides keeps a near-exact hit
            // from firing twice.
            if (forward && last + EndSlack < at && at <= time + EndSlack) {
                auto fn = s.items[i].callback;  // the callback may add to this sequence
                if (fn) Guarded(s, fn, "a callback");
            }
            continue;
        }
        if (c->done) continue;
        if (!c->OwnerAlive()) {
            End(*c, false);
            continue;
        }
        float local = time - at - c->delay;
        if (local < 0) {
            // A part that hasn't started is left alone, or it would capture its start value too
            // early. A started one is held at its start, as when the sequence plays back past it.
            if (c->started) Render(*c, 0);
            continue;
        }
        float total = c->Total();
        Render(*c, std::min(local, total));
        // The part isn't marked done, since a later loop may play it again.
        if (forward && local >= total - EndSlack && !c->completedInParent) {
            c->completedInParent = true;
            if (c->onComplete && CallbackOwnerAlive(*c)) Guarded(*c, c->onComplete, "the completion");
            auto waiters = std::move(c->waiters);
            c->waiters.clear();
            for (auto& w : waiters) w->Complete();
        }
    }
}

void Tweens::Update() {
    const std::uint64_t frame = Time::FrameCount();
    const float scaled = Time::Delta(), real = Time::UnscaledDelta();
    // Tweens made during this pass are appended; they start on the next frame.
    for (std::size_t i = 0; i < states.size(); ++i) {
        // States are held by pointer, so this reference survives a setter or callback that makes
        // tweens and grows the list.
        TweenState& s = *states[i];
        if (!s.serial || s.parent) continue;
        if (!s.done) {
            if (!s.OwnerAlive()) {
                End(s, false);
            } else if (s.createdFrame != frame) {
                try {
                    s.position += s.unscaled ? real : scaled;
                    float t = s.position - s.delay;
                    if (t >= 0) {
                        if (!s.Infinite() && t >= s.Total() - EndSlack) {
                            // Renders the exact end, not the frame's time, so the last value
                            // doesn't depend on the frame rate.
                            Render(s, s.Total());
                            Complete(s);
                        } else {
                            Render(s, t);
                        }
                    }
                } catch (const std::exception& e) {
                    Log::Error("{} in a tween of {}", e.what(), OwnerName(s));
                    // A tween that throws is stopped without completing, and the others still
                    // advance.
                    End(s, false);
                }
            }
        }
        // Also collects tweens killed since the last pass.
        if (s.done) Free(s);
    }
}

}  // namespace Engine
