#pragma once
// The program as the game sees it: its version, whether it runs unattended (the scripted player and
// tests), whether the network is reachable, opening links, and how much memory it holds.

#include <functional>
#include <string>
#include <string_view>

namespace Engine::Application {

/// "0.1.0"
const std::string& Version();

/// True in the scripted player and in tests (the default until the program clears it): nothing waits
/// for a person, links are only logged.
bool IsBatchMode();
void SetBatchMode(bool batch);

/// The kind of device the game runs on. This build runs on a desktop; the scripted player and tests may
/// stand in for a phone (--platform).
enum class RuntimePlatform { Desktop, Android, IPhone };
RuntimePlatform Platform();
void SetPlatform(RuntimePlatform platform);

/// False with --offline: the game behaves as on a device without a network.
bool NetworkReachable();
void SetNetworkReachable(bool reachable);

/// Opens a web link ("https://...") in the desktop's browser, or a mail link ("mailto:...") in its mail
/// program. The link is handed over as one argument, never through a shell; anything but an http,
/// https or mailto link is refused. In batch mode the link is logged instead. Returns false when the
/// link was refused or could not be handed over.
bool OpenUrl(std::string_view url);
bool OpenMail(std::string_view mailtoLink);

/// The program's resident memory in MiB (0 when the system does not say).
double ResidentMiB();

}  // namespace Engine::Application
