#pragma once
// Tweens: a value that moves to another over some seconds. Each belongs to its target (an object, a
// component, any Referable): it ends when the target is destroyed, and outlives routines and
// deactivation. They advance in the Animate stage, on scaled time unless made Unscaled, starting with
// the frame after the one that made them.
//
//     co_await Tween::MoveY(transform(), -sinkDepth, 0.4f).Eased(Ease::InBack);
//     Tween::Value(group, 1.0f, 0.0f, 0.4f, [&g = group](float a) { g.alpha = a; });
//     Tween::PunchScale(icon, {0.3f, 0.3f, 0}, 0.25f, 0, 0);   // one pulse out and back
//     Tween::Kill(icon);                                        // every tween of the icon, not completed
//
// Values are captured when a tween starts (after its delay), so a delayed tween moves from wherever the
// target is by then. Awaiting a tween in a routine resumes it when the tween completes or is killed.

#include <cstdint>
#include <functional>
#include <type_traits>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Object;
class Curve;
struct TweenState;

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop runs backwards
    Incremental,  // each loop goes on from where the last ended
};
REFLECT_ENUM(LoopType, Restart, Yoyo, Incremental)

/// The kinds of value a tween can move: float, glm::vec2/3/4 and Color.
template <class T>
struct TweenValue;
template <>
struct TweenValue<float> {
    static glm::vec4 ToVec(float v) { return {v, 0, 0, 0}; }
    static float FromVec(const glm::vec4& v) { return v.x; }
};
template <>
struct TweenValue<glm::vec2> {
    static glm::vec4 ToVec(glm::vec2 v) { return {v, 0, 0}; }
    static glm::vec2 FromVec(const glm::vec4& v) { return {v.x, v.y}; }
};
template <>
struct TweenValue<glm::vec3> {
    static glm::vec4 ToVec(glm::vec3 v) { return {v, 0}; }
    static glm::vec3 FromVec(const glm::vec4& v) { return {v.x, v.y, v.z}; }
};
template <>
struct TweenValue<glm::vec4> {
    static glm::vec4 ToVec(glm::vec4 v) { return v; }
    static glm::vec4 FromVec(const glm::vec4& v) { return v; }
};
template <>
struct TweenValue<Color> {
    static glm::vec4 ToVec(Color c) { return c.ToVec4(); }
    static Color FromVec(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
};
template <class T>
concept Tweenable = requires(T v, glm::vec4 w) {
    { TweenValue<T>::ToVec(v) } -> std::same_as<glm::vec4>;
    { TweenValue<T>::FromVec(w) } -> std::same_as<T>;
};

/// A handle to a running tween. Copies refer to the same tween; a handle to a tween that has ended
/// does nothing. The settings return the handle so they chain; set them in the frame that makes it.
class Tween {
public:
    Tween() = default;

    // Objects. Move is the world position, LocalMove the local one; Scale is the local scale; Rotate
    // turns the world rotation (degrees about z) to the value given.
    static Tween Move(Object& target, glm::vec3 to, float seconds);
    static Tween MoveY(Object& target, float to, float seconds);
    static Tween LocalMove(Object& target, glm::vec3 to, float seconds);
    static Tween Scale(Object& target, glm::vec3 to, float seconds);
    static Tween Scale(Object& target, float to, float seconds);
    static Tween Rotate(Object& target, float toDegrees, float seconds);

    /// Swings the local scale out by `punch` and back to where it was. `vibrato` counts the
    /// swings after the first (0: one swing out and back); `elasticity` (0..1) is how far the swings go
    /// past the start on the other side.
    static Tween PunchScale(Object& target, glm::vec3 punch, float seconds, int vibrato = 10,
                            float elasticity = 1);
    /// Shakes the local position by up to `strength` on each axis, `vibrato` shakes a second, each
    /// turning away from the last by 180 degrees give or take `randomness`; ends where it started.
    static Tween ShakePosition(Object& target, float seconds, glm::vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    /// Any value from `from` to `to`, handed to `setter` each frame; ends with `owner`.
    template <Tweenable T>
    static Tween Value(const Referable& owner, T from, T to, float seconds,
                       std::type_identity_t<std::function<void(T)>> setter) {
        return Make(owner, nullptr, Setter<T>(std::move(setter)), TweenValue<T>::ToVec(from),
                    TweenValue<T>::ToVec(to), seconds);
    }
    /// Any value from what `getter` reads when the tween starts to `to`; ends with `owner`.
    template <Tweenable T>
    static Tween To(const Referable& owner, std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T to, float seconds) {
        return Make(
            owner, [g = std::move(getter)] { return TweenValue<T>::ToVec(g()); },
            Setter<T>(std::move(setter)), glm::vec4(0), TweenValue<T>::ToVec(to), seconds);
    }

    /// Ends every tween of `target` (not those of its children or components); returns how many.
    /// With `complete`, each first jumps to its end and calls its OnComplete.
    static int Kill(const Referable& target, bool complete = false);
    /// Ends every tween there is.
    static int KillAll(bool complete = false);

    // Settings.
    Tween& Eased(Ease ease);
    /// A curve over 0..1 as the ease: its value at the tween's normalised time.
    Tween& Eased(const Curve& curve);
    Tween& Delayed(float seconds);
    /// `count` plays in all; -1 loops until killed.
    Tween& Looped(int count, LoopType type = LoopType::Restart);
    /// Runs on real time, whatever the time scale.
    Tween& Unscaled();
    /// Called once, when the last loop ends (or Kill with complete), while the target lives.
    Tween& OnComplete(std::function<void()> fn);
    /// The same, and only while `owner` lives too.
    Tween& OnComplete(const Referable& owner, std::function<void()> fn);

    void Kill(bool complete = false);
    /// Running or waiting out its delay.
    bool IsPlaying() const;

    // Awaiting in a routine.
    bool await_ready() const { return !IsPlaying(); }
    bool await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}

protected:
    friend struct TweenAccess;
    explicit Tween(TweenState& state);
    TweenState* State() const;
    static Tween Make(const Referable& owner, std::function<glm::vec4()> get,
                      std::function<void(const glm::vec4&)> set, glm::vec4 from, glm::vec4 to, float seconds);
    template <class T>
    static std::function<void(const glm::vec4&)> Setter(std::function<void(T)> s) {
        return [s = std::move(s)](const glm::vec4& v) { s(TweenValue<T>::FromVec(v)); };
    }

    std::uint32_t slot = 0;
    std::uint64_t serial = 0;
};

/// Tweens, intervals and callbacks placed on one timeline that plays as a single tween. The tweens put
/// into it stop running on their own (give them their settings first: their length is taken when they
/// are placed); the sequence's clock drives them.
///
///     Sequence seq(object());
///     seq.Append(Tween::MoveY(transform(), 2, 0.5f)).Join(Tween::Scale(transform(), 1.2f, 0.5f))
///        .AppendInterval(0.2f).AppendCallback([this] { Land(); });
///     co_await seq;
class Sequence : public Tween {
public:
    Sequence() = default;
    /// A new, empty sequence that ends with `owner`.
    explicit Sequence(const Referable& owner);

    /// At the end of what is there.
    Sequence& Append(Tween tween);
    /// At the start of the last thing appended or joined, alongside it.
    Sequence& Join(Tween tween);
    /// At a time from the start of the sequence.
    Sequence& Insert(float at, Tween tween);
    Sequence& AppendInterval(float seconds);
    /// Called when the sequence passes this point, on each loop (not while playing a yoyo loop back).
    Sequence& AppendCallback(std::function<void()> fn);
    /// Seconds of one loop.
    float Duration() const;

    Sequence& Eased(Ease ease) { return Self(Tween::Eased(ease)); }
    Sequence& Delayed(float seconds) { return Self(Tween::Delayed(seconds)); }
    Sequence& Looped(int count, LoopType type = LoopType::Restart) {
        return Self(Tween::Looped(count, type));
    }
    Sequence& Unscaled() { return Self(Tween::Unscaled()); }
    Sequence& OnComplete(std::function<void()> fn) { return Self(Tween::OnComplete(std::move(fn))); }
    Sequence& OnComplete(const Referable& owner, std::function<void()> fn) {
        return Self(Tween::OnComplete(owner, std::move(fn)));
    }

private:
    Sequence& Self(Tween&) { return *this; }
    void Place(float at, Tween tween);
};

}  // namespace Engine
