/*
 * Plays animations on numbered tracks and blends them into a skeleton's pose. Update moves time
 * on, starts queued entries and collects events; Apply then writes the pose from the times it
 * left. Entries are owned by one list and linked by raw pointers: next for what is queued,
 * mixingFrom for what is fading out. Callbacks are not raised on the spot but put in pending,
 * which Drain empties once the tracks are consistent, freeing ended entries afterwards.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/AnimationRef.h"
#include "engine/device/Log.h"

namespace Engine {
namespace {

constexpr float EndSlack = 1e-5f;  // frame times summed in float fall short of an end by this much
// Bounds the work when a very short loop meets a long frame; the latest passes are kept and older
// ones raise nothing.
constexpr long MaxLoopsPerUpdate = 64;

// One byte of these bits per bone or slot tells Apply which properties animations have touched.
enum KeyedBits : std::uint8_t { KeyRotate = 1, KeyTranslate = 2, KeyScale = 4, KeyColor = 8 };

}  // namespace

// Entries.

std::string TrackEntry::DebugName() const {
    return fmt::format("{} on track {}", animation ? animation->Name() : std::string("nothing"), track);
}

float TrackEntry::AnimationTime() const {
    float duration = animationEnd - animationStart;
    // Also keeps fmod from dividing by zero. For a loop from 1 to 3, track time 5 gives 1 + 1 = 2,
    // and -0.5 wraps to 1.5 and gives 2.5.
    if (duration <= 0) return animationStart;
    if (loop) {
        float t = std::fmod(trackTime, duration);
        return animationStart + (t < 0 ? t + duration : t);
    }
    return animationStart + std::clamp(trackTime, 0.0f, duration);
}

bool TrackEntry::IsComplete() const { return trackTime + EndSlack >= animationEnd - animationStart; }

// The state.

AnimationState::AnimationState(const SkeletonData& d) : data(&d) {
    // Bones come first and slots after them, so slot i sits at the bone count plus i.
    keyedBefore.assign(d.Bones().size() + d.Slots().size(), 0);
    keyedNow = keyedBefore;
}

AnimationState::~AnimationState() = default;

const Animation& AnimationState::Find(std::string_view name) const {
    if (const Animation* a = data->FindAnimation(name)) return *a;
    Log::Error("the figure {} has no animation \"{}\"", data->Path(), name);
    // A wrong name still yields an entry, so callers can go on subscribing to what they get back.
    return SkeletonData::Empty();
}

// Expects a track of 0 or more; both callers clamp it, since a negative one would turn into a huge
// index. Entries are held by unique_ptr, so pointers to them survive the list growing.
TrackEntry& AnimationState::NewEntry(int track, const Animation& animation, bool loop) {
    auto e = std::make_unique<TrackEntry>();
    e->animation = &animation;
    e->track = track;
    e->loop = loop;
    e->animationEnd = animation.Duration();
    e->mixDuration = data->DefaultMix();
    entries.push_back(std::move(e));
    if (tracks.size() <= static_cast<std::size_t>(track))
        tracks.resize(static_cast<std::size_t>(track) + 1, nullptr);
    return *entries.back();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    return track >= 0 && static_cast<std::size_t>(track) < tracks.size()
               ? tracks[static_cast<std::size_t>(track)]
               : nullptr;
}

void AnimationState::EndEntry(TrackEntry& e) {
    // An entry can be reached along several paths, and this keeps its End from being raised twice.
    // It stays allocated until Drain has raised that End.
    if (e.ended) return;
    e.ended = true;
    pending.push_back({&e, Raise::End, nullptr});
}

TrackEntry& AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    return Set(track, Find(name), loop);
}

TrackEntry& AnimationState::Set(int track, const Animation& animation, bool loop) {
    track = std::max(track, 0);
    TrackEntry& e = NewEntry(track, animation, loop);
    TrackEntry* current = tracks[static_cast<std::size_t>(track)];
    if (current) {
        // Queued entries that never started get their End too.
        for (TrackEntry* q = current->next; q; q = q->next) EndEntry(*q);
        current->next = nullptr;
        // If A is showing and B then C are set before the next update, C fades from A and B ends
        // unseen.
        if (!current->updated) {
            // It never showed: the new entry takes its place and fades from what it faded from.
            e.mixingFrom = current->mixingFrom;
            current->mixingFrom = nullptr;
            EndEntry(*current);
        } else {
            e.mixingFrom = current;
        }
    }
    tracks[static_cast<std::size_t>(track)] = &e;
    Drain();
    return e;
}

TrackEntry& AnimationState::SetAnimation(int track, const AnimationRef& animation, bool loop) {
    return SetAnimation(track, animation.Name(), loop);
}

TrackEntry& AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    track = std::max(track, 0);
    const Animation& animation = Find(name);
    TrackEntry* last = GetCurrent(track);
    while (last && last->next) last = last->next;
    TrackEntry& e = NewEntry(track, animation, loop);
    // On an empty track the entry becomes current at once and counts its delay down by itself,
    // with no previous entry to measure against.
    if (!last) {
        tracks[static_cast<std::size_t>(track)] = &e;
        e.delay = std::max(0.0f, delay);
        return e;
    }
    // A delay of 0 or less counts back from the point where the fade would finish just as the
    // previous entry ends. After a 2 s animation with a 0.2 s mix, 0 starts at 1.8 and -0.3 at
    // 1.5.
    if (delay <= 0) delay = std::max(0.0f, last->animationEnd - last->animationStart - e.mixDuration) + delay;
    e.delay = std::max(0.0f, delay);  // seconds of the previous entry's track time
    last->next = &e;
    return e;
}

TrackEntry& AnimationState::AddAnimation(int track, const AnimationRef& animation, bool loop, float delay) {
    return AddAnimation(track, animation.Name(), loop, delay);
}

TrackEntry& AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    TrackEntry& e = Set(track, SkeletonData::Empty(), false);
    // Replaces the default mix before any update has used it. The empty entry goes on holding the
    // track after the fade, until it is replaced or cleared.
    e.mixDuration = std::max(0.0f, mixDuration);
    return e;
}

// Ends the current entry, its queue and its fading chain with no fade. The next Apply puts what
// they keyed back to the set-up pose.
void AnimationState::ClearTrack(int track) {
    TrackEntry* e = GetCurrent(track);
    if (!e) return;
    for (TrackEntry* q = e->next; q; q = q->next) EndEntry(*q);
    for (TrackEntry* f = e; f; f = f->mixingFrom) EndEntry(*f);
    tracks[static_cast<std::size_t>(track)] = nullptr;
    Drain();
}

void AnimationState::Update(float delta) {
    delta *= timeScale;
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        TrackEntry* e = tracks[t];
        if (!e) continue;
        float d = delta;
        if (e->delay > 0) {
            e->delay -= d * e->timeScale;
            if (e->delay > 0) continue;
            // Time left over after the delay goes to the entry: a delay of 0.1 in a 0.25 s update
            // leaves 0.15 s. Dividing by timeScale turns track time back into update time, because
            // UpdateEntry multiplies by it again.
            d = e->timeScale != 0 ? -e->delay / e->timeScale : 0;
            e->delay = 0;
        }
        UpdateEntry(*e, d);
        // The next queued entry starts once this one's track time reaches its delay.
        if (TrackEntry* n = e->next; n && e->trackTime >= n->delay) {
            // The overshoot is passed on so that no time is lost: a track time of 1.9 against a
            // delay of 1.8 starts the next entry 0.1 s in. One queued entry at most starts per
            // track and update.
            float over = e->timeScale != 0 ? (e->trackTime - n->delay) / e->timeScale : 0;
            e->next = nullptr;
            n->delay = 0;
            n->mixingFrom = e;
            tracks[t] = n;
            UpdateEntry(*n, over);
        }
    }
    // Handlers run after the loop, so they can't change the tracks while it walks them.
    Drain();
}

void AnimationState::UpdateEntry(TrackEntry& e, float delta) {
    // What it fades from keeps playing, silently, until the fade is over.
    if (TrackEntry* from = e.mixingFrom) {
        // The whole chain keeps playing, but just the newest fade's mixTime moves, so older fades
        // inside it hold the proportions they had. When the newest is done the entire chain ends.
        for (TrackEntry* f = from; f; f = f->mixingFrom) f->trackTime += delta * f->timeScale;
        e.mixTime += delta;
        if (e.mixTime >= e.mixDuration) {
            for (TrackEntry* f = from; f; f = f->mixingFrom) EndEntry(*f);
            e.mixingFrom = nullptr;
        }
    }

    const float before = e.trackTime, after = before + delta * e.timeScale;
    e.trackTime = after;
    // The first update includes its starting time; without that an event at time 0 would be
    // missed.
    const bool first = !e.updated;
    e.updated = true;
    const float duration = e.animationEnd - e.animationStart;
    // Events in [from, to] (from excluded unless `inclusive`), in times from animationStart.
    auto window = [&](float from, float to, bool inclusive) {
        for (const AnimationEvent& ev : e.animation->Events()) {
            float t = ev.time - e.animationStart;
            if (t < 0 || t > duration) continue;
            // Leaving out the start keeps an event that lies exactly where one update stopped from
            // being raised again by the next.
            if ((inclusive ? t >= from : t > from) && t <= to + EndSlack)
                pending.push_back({&e, Raise::Event, &ev});
        }
    };
    if (duration <= 0) {
        // An animation without length raises its events at time 0 and one Complete, on the first
        // update, even when looping.
        if (first) {
            window(0, 0, true);
            pending.push_back({&e, Raise::Complete, nullptr});
        }
        return;
    }
    if (after < before) return;  // played backwards: no events
    if (e.loop) {
        // Walks each pass the update touches. With duration 1, going from 0.9 to 2.1 gives k 0 to
        // 2: events after 0.9 up to 1, then 0 to 1, then 0 to 0.1, with a Complete after each of
        // the first two.
        long k0 = static_cast<long>(std::floor((before + EndSlack) / duration));
        long k1 = static_cast<long>(std::floor((after + EndSlack) / duration));
        k0 = std::max(k0, k1 - MaxLoopsPerUpdate);
        for (long k = k0; k <= k1; ++k) {
            float lo = static_cast<float>(k) * duration;
            float a = std::max(before, lo) - lo, b = std::min(after, lo + duration) - lo;
            window(a, b, first || k > k0);
            if (k < k1) pending.push_back({&e, Raise::Complete, nullptr});
        }
    } else {
        // Once the end has been reached, later updates begin past it and raise nothing more.
        if (first || before + EndSlack < duration) window(before, std::min(after, duration), first);
        if ((first || before + EndSlack < duration) && after + EndSlack >= duration)
            pending.push_back({&e, Raise::Complete, nullptr});
    }
}

void AnimationState::Drain() {
    // A handler that sets an animation comes back here; the pass already running raises what it
    // added.
    if (draining) return;
    draining = true;
    // Handlers may set animations: what they cause is appended and raised in this same pass.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        // Copied because a handler may append to pending and move its storage.
        Pending p = pending[i];
        switch (p.what) {
            case Raise::Complete:
                p.entry->Complete.Invoke(*p.entry);
                break;
            case Raise::End:
                p.entry->End.Invoke(*p.entry);
                break;
            case Raise::Event:
                p.entry->Event.Invoke(*p.entry, *p.event);
                Event.Invoke(*p.entry, *p.event);
                break;
        }
    }
    pending.clear();
    draining = false;
    // Freed after the whole pass, since pending items point at their entries until then.
    std::erase_if(entries, [](const std::unique_ptr<TrackEntry>& e) { return e->ended; });
}

// Posing.

void AnimationState::MarkKeyed(const TrackEntry& e) {
    const std::size_t slots = data->Bones().size();
    // Follows the fade chain, so what just the outgoing animation keys is reset as well before
    // blending.
    for (const TrackEntry* x = &e; x; x = x->mixingFrom) {
        const Animation& a = *x->animation;
        for (auto& tl : a.bones)
            keyedNow[static_cast<std::size_t>(tl.bone)] |=
                tl.property == Animation::Property::Rotate      ? KeyRotate
                : tl.property == Animation::Property::Translate ? KeyTranslate
                                                                : KeyScale;
        for (auto& tl : a.colors) keyedNow[slots + static_cast<std::size_t>(tl.slot)] |= KeyColor;
    }
}

bool AnimationState::Apply(Skeleton& skeleton) {
    std::fill(keyedNow.begin(), keyedNow.end(), 0);
    bool any = false;
    for (TrackEntry* e : tracks)
        if (e && e->delay <= 0) {
            MarkKeyed(*e);
            any = true;
        }
    // What is keyed now, or was keyed last time and may be left where an animation put it, starts from
    // the set-up pose.
    auto bones = skeleton.Bones();
    const std::size_t boneCount = bones.size();
    for (std::size_t i = 0; i < boneCount; ++i) {
        // A bone the last pose rotated but no current animation keys is put back once, then left
        // alone, so other code may set it from then on.
        std::uint8_t k = keyedNow[i] | keyedBefore[i];
        if (!k) continue;
        Bone& b = bones[i];
        const BoneData& setup = b.Data();
        if (k & KeyRotate) b.rotation = setup.rotation;
        if (k & KeyTranslate) {
            b.x = setup.x;
            b.y = setup.y;
        }
        if (k & KeyScale) {
            b.scaleX = setup.scaleX;
            b.scaleY = setup.scaleY;
        }
    }
    auto slots = skeleton.Slots();
    for (std::size_t i = 0; i < slots.size(); ++i)
        if ((keyedNow[boneCount + i] | keyedBefore[boneCount + i]) & KeyColor)
            slots[i].color = slots[i].Data().color;
    // This pose's marks become the next one's "before"; the swapped-out buffer is cleared when
    // Apply starts again.
    std::swap(keyedNow, keyedBefore);

    for (TrackEntry* e : tracks) {
        if (!e || e->delay > 0) continue;
        // Copied anew for each track, so a higher track blends over the result of the lower ones,
        // while both sides of a fade share one base.
        skeleton.CopyPose(base);
        ApplyEntry(*e, skeleton, 1);
    }
    return any;
}

void AnimationState::ApplyEntry(TrackEntry& e, Skeleton& skeleton, float weight) {
    float own = weight;
    if (e.mixingFrom) {
        // The weight is split between old and new: 0.05 s into a 0.2 s mix, alpha is 0.25, the
        // outgoing side gets 0.75 and the new one 0.25. A chain splits the outgoing share again at
        // each link.
        float alpha = e.mixDuration > 0 ? std::min(1.0f, e.mixTime / e.mixDuration) : 1.0f;
        ApplyEntry(*e.mixingFrom, skeleton, weight * (1 - alpha));
        own = weight * alpha;
    }
    // Attachments follow whichever side of a fade weighs more.
    e.animation->Apply(skeleton, base, e.AnimationTime(), own, own >= 0.5f);
}

}  // namespace Engine
