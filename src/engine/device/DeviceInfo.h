#pragma once
// What the game may tell about the machine it runs on: the support mail lists it and the start-up
// logs it. The graphics values come from the window's GL context once there is one; without a window
// they say so. Memory that the driver does not report counts as plenty (see Screen::GraphicsMemoryMB).

#include <string>

namespace Engine::DeviceInfo {

int ProcessorFrequencyMHz();
int ProcessorCount();
std::string ProcessorType();

std::string GraphicsDeviceName();
/// The graphics interface in use: "OpenGL ES 3.2 Mesa 22.3.6", or "none" without a window.
std::string GraphicsDeviceType();
int GraphicsMemoryMB();
/// The shading language version as a whole number: 30 for GLSL ES 3.00, 32 for 3.20.
int GraphicsShaderLevel();
/// Drawing happens on the game's own thread.
bool GraphicsMultiThreaded();

/// "Debian GNU/Linux 12 (bookworm), Linux 6.1.0 x86_64"
std::string OperatingSystem();

/// A random identifier made on first use and kept in the preferences, so it lasts across runs.
std::string UniqueId();

}  // namespace Engine::DeviceInfo
