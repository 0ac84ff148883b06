/*
 * Prints a line of text to a file for a drawn frame. Open makes the file and registers WriteFrame
 * as a Draw hook; from then on the runtime drives the work, and the destructor undoes both.
 * WriteFrame builds its line from the clock, the input, the main camera and the scene. Between
 * calls it remembers the player it found, the x of the colliders and the last list of states, so
 * that it can tell what changed.
 */
#include "engine/device/FrameLog.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/device/StateReporters.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// Searches depth first and skips an inactive object with all that hangs below it; root itself is
// not tested. Null when no active object has the tag.
Object* FindTagged(const Object& root, std::string_view tag) {
    for (auto& child : root.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (child->CompareTag(tag)) return child.get();
        if (auto* found = FindTagged(*child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

FrameLog::~FrameLog() {
    // The hook goes first, since its lambda holds this object and prints to the file. The runtime
    // must still exist here.
    if (runtime) runtime->RemoveHook(hook);
    if (file) std::fclose(file);
}

bool FrameLog::Open(Runtime& rt, const std::string& path) {
    file = std::fopen(path.c_str(), "we");
    if (!file) return false;
    runtime = &rt;
    // Before anything is drawn: every position is final for the frame.
    hook = rt.AddHook(Stage::Draw, [this] { WriteFrame(); }, -1000);
    return true;
}

void FrameLog::WriteFrame() {
    if (runtime->IsPaused()) return;
    std::string line = fmt::format("f={} t={:.5f} dt={:.5f} steps={}", Time::FrameCount(), Time::RealNow(),
                                   Time::Delta(), runtime->LastFrameSteps());
    std::string edges;
    auto edge = [&](std::string_view name, char sign) {
        edges += fmt::format("{}{}{}", edges.empty() ? "" : ",", name, sign);
    };
    for (int b = 0; b < 3; ++b) {
        if (Input::GetMouseButtonDown(b)) edge(fmt::format("mouse{}", b), '+');
        if (Input::GetMouseButtonUp(b)) edge(fmt::format("mouse{}", b), '-');
    }
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        auto key = static_cast<Key>(k);
        if (Input::GetKeyDown(key)) edge(KeyName(key), '+');
        if (Input::GetKeyUp(key)) edge(KeyName(key), '-');
    }
    if (!edges.empty()) line += " in=" + edges;
    if (Camera* cam = Camera::Main()) {
        glm::vec3 c = cam->object().Position();
        line += fmt::format(" cam={:.5f},{:.5f},{:.5f}", c.x, c.y, c.z);
        // The search through the scene runs only while no active player is held.
        if (!player || !player->ActiveInHierarchy()) player = FindTagged(runtime->GetScene().Top(), "Player");
        if (player) {
            glm::vec3 p = player->Position();
            glm::vec3 s = cam->WorldToScreenPoint(p);
            line += fmt::format(" ppu={:.3f} player={:.3f},{:.3f}", cam->PixelsPerUnitAt(cam->DistanceTo(p)),
                                s.x, s.y);
        }
    }
    // Built anew on each call, so colliders that are gone drop out; the old pointers serve only as
    // keys and are not followed.
    std::unordered_map<const Collider2D*, float> now;
    std::vector<float> moved;
    for (auto* solid : runtime->GetScene().FindObjectsOfType<Collider2D>()) {
        float x = solid->object().Position().x;
        now[solid] = x;
        if (auto was = drawnX.find(solid); was != drawnX.end() && x != was->second)
            moved.push_back(x - was->second);
    }
    drawnX = std::move(now);
    if (!moved.empty()) {
        // Puts just the middle element in its place, without a full sort. Moves of -0.2, -0.17,
        // -0.17 and 3 give index 4 / 2 = 2 and so -0.17: one fast object does not sway the result.
        std::nth_element(moved.begin(), moved.begin() + static_cast<long>(moved.size() / 2), moved.end());
        line += fmt::format(" scroll={:.6f}", moved[moved.size() / 2]);
    }
    std::string states;
    for (auto& report : StateReporters::Get().Active()) states += (states.empty() ? "" : ",") + report.state;
    if (states != lastStates) {
        line += " states=" + states;
        lastStates = states;
    }
    fmt::print(file, "{}\n", line);
    std::fflush(file);
}

}  // namespace Engine
