#pragma once
// The rider states that the course and the camera look for, by class name: the rider's machine is
// compared by the exact class of its current state.

#include <initializer_list>
#include <string_view>

namespace Kiro::Player {
class IPlayer;
}

namespace Kiro::Mechanics::RiderStates {

inline constexpr std::string_view Running = "State_Kiroer_Running";
inline constexpr std::string_view RunningJump = "State_Kiroer_RunningJump";
inline constexpr std::string_view Geysir = "State_Kiroer_Geysir";
inline constexpr std::string_view Gliding = "State_Kiroer_Gliding";
inline constexpr std::string_view DiedInOcean = "State_Kiroer_DiedInOcean";
inline constexpr std::string_view DiedOnWave = "State_Kiroer_DiedOnWave";
inline constexpr std::string_view DiedInSky = "State_Kiroer_DiedInSky";

/// Whether the rider's current state is of one of these classes (exactly, not derived).
bool IsIn(Player::IPlayer& player, std::initializer_list<std::string_view> stateNames);

}  // namespace Kiro::Mechanics::RiderStates
