// The fixed lines a fight writes; the lines that carry numbers and names are made as
// they are written.
#pragma once

#include "core/passage.h"

namespace vantrell::fightText {

// clang-format off
inline constexpr Passage outOfAmmo({"Out of ammo."}, Layout::asWritten);
inline constexpr Passage missed({"You missed."}, Layout::asWritten);
inline constexpr Passage takeCover({"You hide behind a nearby object."}, Layout::asWritten);
inline constexpr Passage stayInCover({"You wait behind the object."}, Layout::asWritten);
inline constexpr Passage noItem({"3. None"}, Layout::asWritten);
inline constexpr Passage outOfHypos({"Out of Med-Hypos."}, Layout::asWritten);
inline constexpr Passage fullHealth({"You are at full health."}, Layout::asWritten);
inline constexpr Passage outOfGrenades({"Out of Grenades."}, Layout::asWritten);
inline constexpr Passage outOfClips({"Out of clips."}, Layout::asWritten);
inline constexpr Passage noPrimary({"You have no primary weapon."}, Layout::asWritten);
inline constexpr Passage noSecondary({"You have no secondary weapon."}, Layout::asWritten);
inline constexpr Passage clipFull({"Your clip is full."}, Layout::asWritten);
inline constexpr Passage killed({"You have been killed."}, Layout::asWritten);
// clang-format on

}  // namespace vantrell::fightText
