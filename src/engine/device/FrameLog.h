#pragma once
// One line a drawn frame, for measuring how play feels in a real window: the frame's number, real
// time and scaled time step, the physics steps it ran, the input that arrived for it, where the main camera
// stands, where the player (the object tagged "Player") is drawn on screen, and the active states
// whenever they change. The program writes it with --frame-log FILE:
//
//     f=812 t=14.2031 dt=0.01667 steps=1 in=mouse0+ cam=31.204,1.5,-10 ppu=72.0 player=266.1,201.7
//         scroll=-0.17
//     f=812 ... states=State_Game_Main,State_Kiroer_OnWaveGoingUp,...
//
// `in` lists edges: mouse0+ (the left button went down), Space- (the space bar went up) and so on;
// `ppu` is screen pixels per world unit at the player's distance; `scroll` is how far the drawn world
// moved sideways since the last frame, in world units: the median of the solids (objects with a
// collider: the course, its obstacles and pickups) that moved.
// Fields without a value are left out.

#include <cstdio>
#include <string>
#include <unordered_map>

#include "engine/scene/Ref.h"

namespace Engine {

class Object;
class Collider2D;
class Runtime;

class FrameLog {
public:
    FrameLog() = default;
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    /// Writes a line for every frame the runtime draws, from the next one on; false when the file
    /// cannot be made.
    bool Open(Runtime& runtime, const std::string& path);

private:
    void WriteFrame();

    Runtime* runtime = nullptr;
    std::FILE* file = nullptr;
    int hook = 0;
    std::string lastStates;
    Ref<Object> player;
    std::unordered_map<const Collider2D*, float> drawnX;  // where each solid stood last frame
};

}  // namespace Engine
