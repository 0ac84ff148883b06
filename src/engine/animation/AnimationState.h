#pragma once
// Tracks of animations playing on a skeleton. Each track plays one entry at a time and crossfades from the
// one before over the new entry's mixDuration; entries queued with AddAnimation follow on. Higher tracks
// play over lower ones. Update advances time and raises the entries' events; Apply poses a skeleton.
//
//     auto& entry = state.SetAnimation(0, "appear", false);
//     entry.mixDuration = 0;
//     entry.Complete.Subscribe(this, &Urchin::OnAppeared);   // void OnAppeared(TrackEntry&)
//
// Events are raised after the update that caused them, in order; a handler may set animations (they
// count from the next update). An entry that is fading out raises nothing more. An entry lives until it has
// stopped showing (End), then any Ref to it reads as empty.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {

class AnimationRef;

class TrackEntry : public Referable {
public:
    const Animation& GetAnimation() const { return *animation; }
    const std::string& AnimationName() const { return animation->Name(); }
    std::string DebugName() const override;

    bool loop = false;
    /// Seconds (of this track's time) before it starts: set by AddAnimation.
    float delay = 0;
    /// Seconds played, speeded by timeScale; may be set to start part-way.
    float trackTime = 0;
    /// This entry's speed (2 plays it twice as fast).
    float timeScale = 1;
    /// Seconds to crossfade from what played before; the figure's default unless set.
    float mixDuration = 0;
    float mixTime = 0;
    /// The part of the animation played: from animationStart to animationEnd seconds.
    float animationStart = 0;
    float animationEnd = 0;

    /// The time in the animation that the track shows now.
    float AnimationTime() const;
    /// It has played to its end at least once.
    bool IsComplete() const;

    /// Each time it plays to its end (each loop, or once).
    Engine::Event<TrackEntry&> Complete;
    /// When it stops showing: replaced and mixed out, cleared, or dropped from the queue.
    Engine::Event<TrackEntry&> End;
    /// An animation event passed while it played.
    Engine::Event<TrackEntry&, const AnimationEvent&> Event;

private:
    friend class AnimationState;
    const Animation* animation = nullptr;
    int track = 0;
    TrackEntry* mixingFrom = nullptr;
    TrackEntry* next = nullptr;
    bool updated = false;  // has been through an update (its first one includes its start time)
    bool ended = false;
};

class AnimationState {
public:
    explicit AnimationState(const SkeletonData& data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *data; }

    /// Plays an animation now, crossfading from what the track shows. An unknown name logs an error and
    /// plays nothing (the entry completes at once).
    TrackEntry& SetAnimation(int track, std::string_view animation, bool loop);
    TrackEntry& SetAnimation(int track, const AnimationRef& animation, bool loop);
    /// Plays an animation after the last one queued on the track: `delay` seconds after that one starts,
    /// or, when `delay` <= 0, at its end (less the new entry's mix) plus `delay`.
    TrackEntry& AddAnimation(int track, std::string_view animation, bool loop, float delay);
    TrackEntry& AddAnimation(int track, const AnimationRef& animation, bool loop, float delay);
    /// Fades the track out to what lies below it over `mixDuration` seconds.
    TrackEntry& SetEmptyAnimation(int track, float mixDuration);
    /// Stops a track at once; its entries end.
    void ClearTrack(int track);
    /// The entry a track plays, or nullptr.
    TrackEntry* GetCurrent(int track) const;

    /// Advances every track by `delta` seconds (times timeScale) and raises the events that fall in it.
    void Update(float delta);
    /// Poses the skeleton: each track over the ones below, from the set-up pose. What no animation keys
    /// now or keyed at the last Apply keeps the value it has (so code may set it); attachments change only
    /// where an animation keys them. Returns whether any track played.
    bool Apply(Skeleton& skeleton);

    float timeScale = 1;

    /// Every animation event any track passes, after the entry's own Event: what listens to a figure
    /// whatever plays on it (a sound on a clip's cue) subscribes here.
    Engine::Event<TrackEntry&, const AnimationEvent&> Event;

private:
    enum class Raise { Complete, End, Event };
    struct Pending {
        TrackEntry* entry;
        Raise what;
        const AnimationEvent* event;
    };

    TrackEntry& NewEntry(int track, const Animation& animation, bool loop);
    TrackEntry& Set(int track, const Animation& animation, bool loop);
    const Animation& Find(std::string_view name) const;
    void UpdateEntry(TrackEntry& e, float delta);
    void EndEntry(TrackEntry& e);
    void ApplyEntry(TrackEntry& e, Skeleton& skeleton, float weight);
    void MarkKeyed(const TrackEntry& e);
    void Drain();

    const SkeletonData* data;
    std::vector<TrackEntry*> tracks;
    std::vector<std::unique_ptr<TrackEntry>> entries;
    std::vector<Pending> pending;
    SkeletonPose base;
    // What animations keyed at the last Apply and this one: bits 1 rotate, 2 translate, 4 scale, 8 colour.
    std::vector<std::uint8_t> keyedBefore, keyedNow;
    bool draining = false;
};

}  // namespace Engine
