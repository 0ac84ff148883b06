#pragma once
// The program itself: the command line, the window and the frame loop in real time.

namespace Kiro {

/// Runs the game; returns the exit status.
int RunProgram(int argc, char** argv);

}  // namespace Kiro
