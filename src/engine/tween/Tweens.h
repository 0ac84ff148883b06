#pragma once
// The tween registry: one per runtime (Runtime::Current().Service<Tweens>()), advancing every running
// tween in the Animate stage. States live in reused slots, so a frame of running tweens allocates nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/time/Random.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"

namespace Engine {

struct TweenState {
    enum class Kind : std::uint8_t { Lerp, Punch, Shake, Sequence };
    struct Item {
        float at = 0;
        TweenState* child = nullptr;  // or a callback
        std::function<void()> callback;
    };

    std::uint64_t serial = 0;  // 0: a free slot
    std::uint32_t slot = 0;
    Kind kind = Kind::Lerp;

    // The target: the tween ends with it.
    const Referable* owner = nullptr;
    std::uint32_t ownerIndex = 0, ownerGeneration = 0;

    float duration = 0;  // seconds of one loop
    float delay = 0;
    float position = 0;  // seconds run, delay included
    int loops = 1;       // -1: until killed
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool useCurve = false;
    Curve curve;
    bool unscaled = false, started = false, done = false;
    TweenState* parent = nullptr;  // the sequence that plays it
    bool completedInParent = false;
    std::uint64_t createdFrame = 0;

    glm::vec4 from{0}, to{0}, change{0};
    bool fromGiven = false;
    std::function<glm::vec4()> get;
    std::function<void(const glm::vec4&)> set;

    // Punch and shake.
    glm::vec4 strength{0};
    int vibrato = 10;
    float elasticity = 1, randomness = 90;
    bool fadeOut = true;
    std::vector<glm::vec4> points;

    // A sequence.
    std::vector<Item> items;
    float cursor = 0;     // where the next Append goes
    float lastStart = 0;  // where the last Append or Join went
    float lastTime = -1;  // the sequence time last played, within its loop
    int lastLoop = 0;

    std::function<void()> onComplete;
    const Referable* callbackOwner = nullptr;
    std::uint32_t callbackIndex = 0, callbackGeneration = 0;
    std::vector<std::shared_ptr<Signal>> waiters;

    bool OwnerAlive() const { return !owner || Detail::HandleGenerationOf(ownerIndex) == ownerGeneration; }
    bool Infinite() const { return loops < 0; }
    /// Seconds from the end of the delay to the end of the last loop (one loop when infinite).
    float Total() const { return duration * static_cast<float>(loops < 0 ? 1 : loops); }
};

class Tweens {
public:
    Tweens();
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    /// The current runtime's registry, made on first use.
    static Tweens& Get();
    /// The registry if there is one.
    static Tweens* Current();

    TweenState& Create(const Referable& owner, TweenState::Kind kind);
    TweenState* Find(std::uint32_t slot, std::uint64_t serial);
    /// Ends tweens of `owner` (every tween when null); returns how many.
    int Kill(const Referable* owner, bool complete);
    /// Ends one tween: jumps to its end and completes it, or just stops it.
    void End(TweenState& s, bool complete);
    /// Tweens running or waiting, sequences' parts included.
    std::size_t Count() const;
    RandomSource& Shakes() { return shakes; }

    void Update();
    /// Plays `s` at `t` seconds after its delay (clamped to its length).
    void Render(TweenState& s, float t);

private:
    void Start(TweenState& s);
    void RenderSequence(TweenState& s, float time);
    void Complete(TweenState& s);
    void Free(TweenState& s);

    std::vector<std::unique_ptr<TweenState>> states;
    std::vector<std::uint32_t> freeSlots;
    RandomSource shakes;
    int hook = 0;
};

}  // namespace Engine
