/*
 * Rides chosen segments over and over with the bot and reports those that hurt it. RideSegments
 * saves the segment pools of the sections, then for each segment fills every pool with it alone,
 * so that the spawner has nothing else to draw, and holds the level's clock at the time that gives
 * the speed under test. VariantSpeeds tells at which speeds a difficulty variant shows, and each
 * variant is ridden near both ends of that span. A ride counts only if the segment was placed
 * while that speed was held. At the end the pools, the level's data and its clock are put back.
 */
#include "playtest/Fairness.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "core/game/GameController.h"
#include "core/game/GameplayData.h"
#include "core/helpers/FloatVariable.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Curve.h"
#include "meta/economy/MetaData.h"
#include "playtest/Autopilot.h"
#include "playtest/Target.h"
#include "rider/player/PlayerController.h"
#include "world/level/LevelController.h"
#include "world/segment/RandomSet.h"
#include "world/segment/SegmentController.h"
#include "world/segment/SegmentDifficultyContainer.h"
#include "world/segment/SegmentObjectData.h"
#include "world/spawner/GameplaySpawner.h"

namespace Playtest {
namespace {

using Kiro::Gameplay::GameplayData;
using Kiro::Segment::SegmentController;
using Kiro::Segment::SegmentObjectData;
using SegmentList = std::vector<Engine::Ref<SegmentObjectData>>;

// The least number of rides; a segment with three or more random layouts gets three.
constexpr int RidesPerSpeed = 2;
constexpr float SecondsPerRide = 40;  // a segment that has not come and gone by then is not arriving
constexpr float BossSeconds = 240;    // a boss fight takes its time
// Steps between the slowest and the fastest. From speed 10 to 20 they are 0.025 apart, so a
// variant shown over a narrower stretch could be missed.
constexpr int SpeedSamples = 400;

// The pools of one section, to be given back.
struct Pools {
    SegmentList fish, chill, basic, special, blocker, transition;
};

// The values are matched to the fields of Pools by position, so their order here must follow the
// declaration there. The lists are copies, and later changes to the section leave them alone.
Pools Take(GameplayData& s) {
    return {s.fishCollectSegmentsToSpawn, s.chillSegmentsToSpawn,   s.basicSegmentsToSpawn,
            s.specialSegmentsToSpawn,     s.blockerSegmentsToSpawn, s.transitionSegmentsToSpawn};
}

// Overwrites the section's own lists, which is why Take must have copied them before the first
// call.
void Give(GameplayData& s, const Pools& p) {
    s.fishCollectSegmentsToSpawn = p.fish;
    s.chillSegmentsToSpawn = p.chill;
    s.basicSegmentsToSpawn = p.basic;
    s.specialSegmentsToSpawn = p.special;
    s.blockerSegmentsToSpawn = p.blocker;
    s.transitionSegmentsToSpawn = p.transition;
}

// Lists each segment once even if it sits in several pools, in the order first met, and drops
// empty references.
std::vector<Engine::Ref<SegmentObjectData>> SegmentsOf(const Pools& p) {
    std::vector<Engine::Ref<SegmentObjectData>> all;
    for (auto* list : {&p.fish, &p.chill, &p.basic, &p.special, &p.blocker, &p.transition})
        for (auto& s : *list)
            if (s && std::find(all.begin(), all.end(), s) == all.end()) all.push_back(s);
    return all;
}

/// The section's zone in lower case, as its folder and the segment paths spell it.
std::string SectionName(const GameplayData& s) {
    std::string name(Engine::EnumName(s.zoneType));
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

float CurveSpeed(const GameplayData& s, float time) {
    // A section with no ramp time counts as being at the end of its curve, which also avoids
    // dividing by zero. The clamp keeps the result between the two speeds: from 10 to 20, a curve
    // value of 0.5 gives 15 and one of 1.2 gives 20.
    const float at = s.maxOutSpeedAfter > 0 ? time / s.maxOutSpeedAfter : 1;
    return s.startSpeed + (s.maxSpeed - s.startSpeed) * std::clamp(s.speedCurve.Evaluate(at), 0.0f, 1.0f);
}

// The first curve time at which the section's speed reaches `speed`.
float TimeForSpeed(const GameplayData& s, float speed) {
    // Walks the curve instead of inverting it, so any shape will do. The time found is the first
    // sample at or above `speed`, so the speed held can be slightly over the one asked for. If no
    // sample reaches it, the end of the ramp is returned.
    for (int i = 0; i <= SpeedSamples; ++i) {
        float t = s.maxOutSpeedAfter * static_cast<float>(i) / SpeedSamples;
        if (CurveSpeed(s, t) >= speed) return t;
    }
    return s.maxOutSpeedAfter;
}

// The variant a segment instance shows: its difficulty container's active child.
int ShownVariant(SegmentController& segment, int& variants) {
    // Without a container the segment has a single form, reported as variant 0 of 1. The count is
    // at least 1 in all cases, and the ride relies on that to tell that the segment has arrived.
    variants = 1;
    auto container = segment.DifficultyContainer();
    if (!container) return 0;
    auto& o = container->object();
    variants = std::max(1, static_cast<int>(o.ChildCount()));
    for (std::size_t i = 0; i < o.ChildCount(); ++i)
        if (o.Child(i).ActiveSelf()) return static_cast<int>(i);
    return 0;
}

// The biggest random set of a segment: how many rides it takes to see each of its layouts.
int LargestRandomSet(SegmentController& segment) {
    // Takes the largest set, not the product of them all: sets of 3 and 4 children give 4, not 12.
    int largest = 1;
    for (auto* set : segment.object().GetComponentsInChildren<Kiro::Segment::RandomSet>(true))
        largest = std::max(largest, static_cast<int>(set->object().ChildCount()));
    return largest;
}

struct Instance {
    // The map of instances is keyed by address, which a later segment may reuse. This handle tells
    // whether the one noted is still there.
    Engine::Ref<SegmentController> segment;
    bool counts = false;  // of the segment under test, placed at the speed under test
    int variant = 0;
};

}  // namespace

// Steps through the section's speeds and returns the lowest and highest at which `variant` is the
// one shown. An index past the last variant is clamped to it, so with two variants an index of 3
// shows variant 1. `variants` must be at least 1, or the clamp's bounds would cross.
glm::vec2 VariantSpeeds(const std::vector<glm::vec2>& ranges, float startSpeed, float maxSpeed, int variants,
                        int variant) {
    // Starts with the low end above the high end, which means "not found". Callers test `x > y`
    // for a variant that never shows in the section.
    glm::vec2 span{1, 0};
    for (int i = 0; i <= SpeedSamples; ++i) {
        float s = startSpeed + (maxSpeed - startSpeed) * static_cast<float>(i) / SpeedSamples;
        int shown = std::clamp(SegmentController::DifficultyIndex(ranges, s), 0, variants - 1);
        if (shown != variant) continue;
        if (span.x > span.y) span = {s, s};
        span.y = s;
    }
    return span;
}

// Appends a row for each speed tried and returns the faults as one text, empty when each segment
// was ridden without a hit. An empty pattern matches every path.
std::string RideSegments(FairnessHost& host, std::string_view pattern, std::vector<FairnessRow>& rows) {
    auto* game = Engine::FindObjectOfType<Kiro::Game::GameController>();
    auto* level = Engine::FindObjectOfType<Kiro::Level::LevelController>();
    if (!game || !game->MetaData() || !level || !level->Spawner())
        return "the fairness ride needs a run under way (until State_Level_Kiroing)";
    auto spawner = level->Spawner();
    auto& scene = Engine::Scene::Current();

    std::vector<Engine::Ref<GameplayData>> sections;
    for (auto& s : game->MetaData()->allEndlessGameplays)
        if (s) sections.push_back(s);
    if (game->tutorialGameplay) sections.push_back(game->tutorialGameplay);
    std::map<GameplayData*, Pools> kept;
    // All pools are saved before the first ride, because each ride overwrites those of every
    // section and not just its own.
    for (auto& s : sections) kept[s.Get()] = Take(*s);
    auto original = level->Data();
    const float originalTime = level->CurrentTime();

    // One bot serves all rides and its tallies keep growing, so the hits of a ride are always a
    // difference between two readings.
    Autopilot bot(Riding::Bot);
    std::string fault;
    auto ride = [&](GameplayData& section, Engine::Ref<SegmentObjectData> segment) {
        const Pools only{{segment}, {segment}, {segment}, {segment}, {segment}, {segment}};
        // Every section gets the same single segment, so even a switch to another section cannot
        // bring in a different one.
        for (auto& s : sections) Give(*s, only);
        level->SetLevelData(Engine::Ref<GameplayData>(&section));
        spawner->Initialize(Engine::Ref<GameplayData>(&section));

        std::map<const SegmentController*, Instance> seen;
        const SegmentController* inside = nullptr;
        int hitsBefore = bot.Hits(), pickupsBefore = bot.Pickups();
        // Zero variants doubles as "not seen yet"; the first instance to show up raises it to at
        // least 1.
        int variants = 0, layouts = 1;
        bool boss = false;
        float speed = section.startSpeed;
        bool counting = false;  // the speed under test is being held; new instances count
        FairnessRow row;
        // One frame of riding: hold the speed, keep the rider alive, notice new and entered segments.
        auto step = [&]() -> const SegmentController* {
            // Goes back to the section under test, since another one would bring its own speeds
            // and difficulty ranges.
            if (level->Data().Get() != &section) {  // a section switch at a segment's end
                level->SetLevelData(Engine::Ref<GameplayData>(&section));
                spawner->Initialize(Engine::Ref<GameplayData>(&section));
            }
            // Written anew each frame, because the clock runs on by itself and the speed would
            // creep up with it.
            SetTarget(scene, "LevelController.CurrentTime", fmt::format("{}", TimeForSpeed(section, speed)));
            // Topping up the health keeps the ride going through many hits. It does not hide them,
            // as the bot counts hurt events and not lost health.
            if (auto* body = dynamic_cast<Kiro::Player::PlayerController*>(game->CurrentPlayer().Get());
                body && body->CurrentHealth() < 50)
                SetTarget(scene, "KiroerController.currentHealth", "100");
            // The order matters: the finger is set before the frame runs, and Observe then reads
            // what that frame brought.
            bot.Decide(host.pressPoint);
            host.frame();
            bot.Observe();
            for (auto* s : Engine::FindObjectsOfType<SegmentController>()) {
                // A known address is skipped only while its handle still holds. Once that segment
                // is gone, a new one at the same address is noted afresh.
                if (seen.contains(s) && seen[s].segment) continue;
                Instance in{Engine::Ref<SegmentController>(s), false, 0};
                if (s->SegmentData() == segment) {
                    int count = 1;
                    in.variant = ShownVariant(*s, count);
                    variants = std::max(variants, count);
                    layouts = std::max(layouts, LargestRandomSet(*s));
                    boss = boss || s->IsBossSegment();
                    // Fixed when the instance is first noticed, so a segment already lying ahead
                    // when the speed changes is not counted for the new speed.
                    in.counts = counting;
                }
                seen[s] = in;
            }
            // The segment under the rider.
            auto* body = dynamic_cast<Kiro::Player::PlayerController*>(game->CurrentPlayer().Get());
            if (!body || !body->Rb()) return inside;
            const float x = body->Rb()->Position().x;
            for (auto& [key, in] : seen) {
                if (!in.segment || !in.segment->Coll()) continue;
                auto b = in.segment->Coll()->Bounds();
                // The right edge is left out, so a rider exactly on the border of two adjoining
                // segments belongs to the one ahead.
                if (b.min.x <= x && x < b.max.x) return key;
            }
            // Over a gap the last segment still counts as the current one, so that a gap is not
            // taken for a change of segment.
            return inside;
        };
        auto seconds = [&](float s) { return static_cast<int>(s * static_cast<float>(host.fps)); };

        // A boss still fighting from the last segment would be counted against this one.
        for (int f = 0; f < seconds(BossSeconds) && (level->CurrentBoss() || level->IsBossFight()); ++f)
            inside = step();
        // First sight of the segment: how many variants and layouts it has.
        for (int f = 0; f < seconds(SecondsPerRide) && variants == 0; ++f) inside = step();
        if (variants == 0) {
            // Gives up on this segment only. The fault is noted, no row is added, and the next
            // segment gets its turn.
            fault += fmt::format("{} never arrived; ", segment->AssetPath());
            return;
        }
        // One or two layouts give 2 rides, three or more give 3, so a set of 8 is sampled and not
        // covered.
        const int ridesWanted = std::max(RidesPerSpeed, std::min(layouts, 3));
        for (int variant = 0; variant < variants; ++variant) {
            glm::vec2 span = VariantSpeeds(section.difficultyRanges, section.startSpeed, section.maxSpeed,
                                           variants, variant);
            // The ends of the span are tried, each moved inward by 0.05 to stay clear of the
            // neighbouring variant: 10 to 14 gives 10.05 and 13.95. A span narrower than 0.3 is
            // tried once in its middle, so 10 to 10.2 gives 10.1. The 0 stands for "never shown"
            // and yields a row without rides.
            std::vector<float> speeds;
            if (span.x > span.y)
                speeds.push_back(0);  // never shown in this section
            else if (span.y - span.x < 0.3f)
                speeds.push_back((span.x + span.y) * 0.5f);
            else
                speeds = {span.x + 0.05f, span.y - 0.05f};
            for (float s : speeds) {
                row = {SectionName(section), segment->AssetPath(), variant, variants, s, 0, 0, 0};
                if (s > 0) {
                    speed = s;
                    counting = true;
                    for (auto& [key, in] : seen) in.counts = false;  // placed at another speed
                    // Allows three rides' time beyond those wanted, for segments already placed
                    // and other variants to pass. Two rides get 200 seconds, or 440 with a boss.
                    const float limit = (boss ? BossSeconds : 0) + SecondsPerRide * (ridesWanted + 3);
                    // Null until the rider first crosses into another segment, so the one it is in
                    // when the speed changes is not counted half ridden.
                    const SegmentController* counted = nullptr;
                    int hits = 0, pickups = 0;
                    for (int f = 0; f < seconds(limit) && row.rides < ridesWanted; ++f) {
                        auto* now = step();
                        if (now != inside) {
                            // Left a segment: it was ridden through.
                            if (counted && seen[counted].counts && seen[counted].variant == variant) {
                                row.rides++;
                                row.hits += hits;
                                row.pickups += pickups;
                            }
                            // From here `hits` and `pickups` belong to the segment just entered;
                            // they join the row only when the rider leaves it.
                            inside = now;
                            counted = now;
                            hits = pickups = 0;
                            hitsBefore = bot.Hits(), pickupsBefore = bot.Pickups();
                        }
                        hits = bot.Hits() - hitsBefore;
                        pickups = bot.Pickups() - pickupsBefore;
                    }
                    counting = false;
                    if (row.rides == 0)
                        fault += fmt::format("{} variant {} at {:.1f} was not ridden; ", segment->AssetPath(),
                                             variant, s);
                }
                // A single hit in any ride is a fault, while pickups are only reported.
                if (row.hits > 0)
                    fault += fmt::format("{} variant {} at {:.1f} was hit {} times in {} rides; ",
                                         segment->AssetPath(), variant, s, row.hits, row.rides);
                host.print(
                    fmt::format("{:<10} {:<40} {:>7} {:>6} {:>5} {:>5} {:>7}{}", row.section, row.segment,
                                fmt::format("{}/{}", row.variant, row.variants),
                                row.speed > 0 ? fmt::format("{:.1f}", row.speed) : std::string("never"),
                                row.rides, row.hits, row.pickups,
                                row.hits > 0 ? "  # last hit: " + bot.Tally().lastHit : std::string()));
                rows.push_back(row);
            }
        }
    };

    host.print(fmt::format("{:<10} {:<40} {:>7} {:>6} {:>5} {:>5} {:>7}", "section", "segment", "variant",
                           "speed", "rides", "hits", "pickups"));
    for (auto& s : sections) {
        for (auto& segment : SegmentsOf(kept[s.Get()])) {
            if (segment->AssetPath().find(pattern) == std::string::npos) continue;
            ride(*s, segment);
        }
    }
    // The pools go back before the level is set up again, so that Initialize meets the section's
    // own lists and not the last segment ridden.
    for (auto& s : sections) Give(*s, kept[s.Get()]);
    if (original) {
        level->SetLevelData(original);
        spawner->Initialize(original);
    }
    SetTarget(scene, "LevelController.CurrentTime", fmt::format("{}", originalTime));
    // The bot may have ended with the finger down, which would carry over into whatever the script
    // does next.
    bot.Release(host.pressPoint);
    // A segment that matched but never arrived leaves no row either. It has left its own fault, so
    // this message is kept for a pattern that matched nothing.
    if (rows.empty() && fault.empty()) fault = fmt::format("no segment's path contains \"{}\"", pattern);
    return fault;
}

}  // namespace Playtest
