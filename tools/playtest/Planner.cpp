#include "playtest/Planner.h"

#include <algorithm>

#include "rider/projectiles/PlayerAimedBulletController.h"

namespace Playtest {
namespace {

// Boxes are widened by a safety margin for what the forecast gets wrong.
constexpr float HazardMargin = 0.3f;
constexpr float PickupMargin = 0.15f;
constexpr float HitCost = 1000;
constexpr float StayCost = 20;
// The middle of the wave's face leaves the most ways out: a little is paid for every step away from it.
constexpr float RoomCost = 0.02f;
// A geyser carries the rider up and out of the wave, blind to what waits at the top beyond the horizon.
constexpr float GeyserCost = 8;

}  // namespace

float Planner::Score(const std::vector<bool>& slots) const {
    RiderModel m = rider;
    float score = 0;
    std::vector<char> got(pickups.size(), 0);
    // Where each shot still to come is aimed, once this plan has put the rider where it is fired.
    std::vector<glm::vec2> aims(hazards.size());
    std::vector<char> aimed(hazards.size(), 0);
    bool hit = false;
    for (int slot = 0; slot < Slots; ++slot) {
        const bool hold = slots[static_cast<std::size_t>(slot)];
        for (int s = 0; s < StepsPerSlot; ++s) {
            const float t = (static_cast<float>(slot * StepsPerSlot + s) + 1) * PhysicsStep;
            const float before = m.y;
            m.inWind = false;
            if (m.mode == RiderModel::Mode::Glide) {
                glm::vec2 c{riderX + riderCenterOffset.x, m.y + riderCenterOffset.y};
                for (auto& w : winds) {
                    glm::vec2 shift = Shift(w, t);
                    if (!Overlaps(c - riderHalf, c + riderHalf, w.min + shift, w.max + shift)) continue;
                    m.inWind = true;
                    m.windFloor = w.min.y + shift.y;
                    m.windHeight = std::max(0.1f, w.max.y - w.min.y);
                }
            }
            m.Step(tuning, hold, PhysicsStep);
            glm::vec2 c{riderX + riderCenterOffset.x, m.y + riderCenterOffset.y};
            glm::vec2 lo = c - riderHalf, hi = c + riderHalf;
            // Ground under the rider: running goes on while there is some; one coming down lands on it.
            const bool falling = m.v <= 0 && m.y > tuning.runningThreshold &&
                                 (m.mode == RiderModel::Mode::Air || m.mode == RiderModel::Mode::Glide ||
                                  m.OnWave() || (m.mode == RiderModel::Mode::Jump && m.jumpTime >= 0.2f));
            if (m.mode == RiderModel::Mode::Run || falling) {
                const SeenBox* under = nullptr;
                for (auto& g : grounds) {
                    glm::vec2 shift = Shift(g, t);
                    const float top = g.max.y + shift.y;
                    if (g.min.x + shift.x > hi.x || g.max.x + shift.x < lo.x) continue;
                    const bool on = m.mode == RiderModel::Mode::Run
                                        ? top > m.y - 1.5f && top < m.y + 0.5f
                                        : before >= top - 0.1f && m.y <= top + 0.1f;
                    if (on && (!under || g.max.y > under->max.y)) under = &g;
                }
                if (under && m.mode == RiderModel::Mode::Run)
                    m.y = under->max.y + Shift(*under, t).y;
                else if (under)
                    m.Land(under->max.y + Shift(*under, t).y, under->rail);
                else if (m.mode == RiderModel::Mode::Run)
                    m.LeaveGround(tuning, hold);
            }
            if (!m.Shielded()) {
                for (auto& h : hoops) {
                    glm::vec2 shift = Shift(h, t);
                    if (Overlaps(lo, hi, h.min + shift, h.max + shift)) {
                        m.mode = RiderModel::Mode::HeadJump;
                        score += 3;
                        break;
                    }
                }
            }
            for (auto& g : geysers) {
                glm::vec2 shift = Shift(g, t);
                if (m.mode != RiderModel::Mode::Geyser && m.y < 0 &&
                    Overlaps(lo, hi, g.min + shift, g.max + shift)) {
                    m.EnterGeyser();
                    score -= GeyserCost;
                }
            }
            for (auto& r : ramps) {
                glm::vec2 shift = Shift(r, t);
                if (Overlaps(lo, hi, r.min + shift, r.max + shift)) m.EnterRamp(r.value);
            }
            // Nothing hurts inside a geyser. The first touch costs the most, the sooner the worse; every
            // further step in harm's way costs a little, so that among plans that cannot miss everything
            // the one that gets out soonest wins.
            for (std::size_t i = 0; i < hazards.size(); ++i) {
                const SeenBox& h = hazards[i];
                if (m.Shielded()) break;
                if (t < h.from) continue;
                glm::vec2 hMin, hMax;
                if (h.aimsOnFire) {
                    if (!aimed[i]) {
                        aims[i] = Kiro::Player::PlayerAimedBulletController::AimPoint({riderX, m.y},
                                                                                      tuning.waveTop);
                        aimed[i] = 1;
                    }
                    glm::vec2 centre{0};
                    if (!ShotCentre(h, aims[i], t, centre)) continue;
                    const glm::vec2 half = (h.max - h.min) * 0.5f;
                    hMin = centre - half, hMax = centre + half;
                } else {
                    glm::vec2 shift = Shift(h, t);
                    hMin = h.min + shift, hMax = h.max + shift;
                }
                if (h.walk > 0) {
                    const float half = (h.max.x - h.min.x) * 0.5f, x = (h.min.x + h.max.x) * 0.5f;
                    const float scroll = -levelSpeed * t;
                    hMin.x = std::max(h.patrolMin, x - h.walk * t) + scroll - half;
                    hMax.x = std::min(h.patrolMax, x + h.walk * t) + scroll + half;
                }
                if (!Overlaps(lo, hi, hMin - HazardMargin, hMax + HazardMargin)) continue;
                score -= hit ? StayCost * (1 - 0.5f * t / Horizon) : HitCost * (2 - t / Horizon);
                hit = true;
                break;
            }
            for (std::size_t i = 0; i < pickups.size(); ++i) {
                if (got[i]) continue;
                auto& p = pickups[i];
                glm::vec2 shift = Shift(p, t);
                if (Overlaps(lo, hi, p.min + shift - PickupMargin, p.max + shift + PickupMargin)) {
                    got[i] = 1;
                    score += p.value * (1 - 0.5f * t / Horizon);
                }
            }
            const float low = lowBand ? -1.0f : 2.0f, high = lowBand ? 1.0f : tuning.waveTop - 3;
            if (m.mode != RiderModel::Mode::Run && m.mode != RiderModel::Mode::Jump)
                score -= RoomCost * (m.y < low ? low - m.y : m.y > high ? m.y - high : 0);
            // In a boss fight the rider shoots from the wave: stay on it, level with the boss.
            if (shooting && m.OnWave()) {
                score += 0.02f;
                if (hasBossBox && m.y + 1 > bossMin.y && m.y + 1 < bossMax.y) score += 0.05f;
            }
        }
    }
    // Keep a little room: ending deep in the air or far under water leaves fewer ways out.
    if (m.mode == RiderModel::Mode::Air && m.v < -12) score -= 0.5f;
    return score;
}

bool Planner::ChooseHold(bool pressed) const {
    // Plans: the finger starts down or up, may change once, and may change back once. Off the ground a
    // press jumps and a second press glides: those plans also lift the finger for one slot soon after
    // the press that jumps.
    const bool grounded = rider.mode == RiderModel::Mode::Run || rider.mode == RiderModel::Mode::Jump;
    const int taps[] = {0, 2, 4};
    std::vector<bool> slots(Slots);
    float best = -1e9f;
    bool bestHold = pressed;
    for (int first = 0; first < 2; ++first) {
        const bool start = first == 1;
        for (int a = 1; a <= Slots; ++a) {
            for (int b = a + 1; b <= Slots + 1; ++b) {
                if (a == Slots && b != Slots + 1) continue;
                const int press = start ? b : a;  // where the finger goes down again
                for (int tap : taps) {
                    if (tap && (!grounded || press + tap >= (start ? Slots : b))) continue;
                    for (int i = 0; i < Slots; ++i)
                        slots[static_cast<std::size_t>(i)] = (i >= a && i < b) ? !start : start;
                    if (tap) slots[static_cast<std::size_t>(press + tap)] = false;
                    float score = Score(slots);
                    // Keep doing what the finger does unless something is better: it saves dithering.
                    if (start == pressed) score += 0.25f;
                    if (score > best) {
                        best = score;
                        bestHold = start;
                    }
                }
            }
        }
    }
    return bestHold;
}

}  // namespace Playtest
