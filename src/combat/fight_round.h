// What a fight keeps while it runs, shared by its turn loop, the player's actions and its end.
#pragma once

#include <cstdint>
#include <string>

#include "combat/round_text.h"
#include "core/game.h"

namespace vantrell {

struct FightRound {
    Game& game;
    std::string enemyName;
    // The enemy misses when a draw from 0 to cover is below 25; hiding drops it to 30.
    std::int32_t cover = 100;
    // The enemy's health as the fight began, against which examine tells a wound.
    std::int32_t fullHealth = 0;
    RoundText text;
};

// Reads keys until one of the menu's acts; true when that action took a turn.
bool playerAction(FightRound& round);

// The victory screen with its offer and loot.
void victory(FightRound& round);

// Armour above 0 lets a fifth of an absorbable hit through, and wears down 5 points doing so.
std::int32_t throughArmor(std::int32_t damage, std::int32_t& armor, DamageType damageType);

}  // namespace vantrell
