// The inventory screen: what the player carries, leaving out what they don't.
#include "shell/inventory.h"

#include <string>

#include "combat/weapons.h"
#include "core/passage.h"

namespace vantrell {

namespace {

// clang-format off
constexpr Passage wholeVest({"Kevlar Vest"}, Layout::asWritten);
constexpr Passage damagedVest({"Damaged Kevlar Vest"}, Layout::asWritten);
constexpr Passage badlyDamagedVest({"Badly Damaged Kevlar Vest"}, Layout::asWritten);
// clang-format on

void writeWeapon(Console& console, const std::string& key, const std::string& name, std::int32_t clips) {
    if (key == "none") return;
    console.writeLine(name);
    if (clips > 0) console.writeLine(name + " clips (" + std::to_string(clips) + ")");
}

}  // namespace

void showInventory(Game& game) {
    Console& console = game.console;
    const GameState& s = game.state;
    console.clearScreen();
    writeHeading(console, "Inventory", "=========");
    // Brings the names up to date, and may load a spare clip into an empty weapon.
    refreshWeaponStats(game);

    if (s.item1 != "none") console.writeLine(s.item1);
    if (s.item2 != "none") console.writeLine(s.item2);
    if (s.armor > 50)
        writeLines(console, wholeVest);
    else if (s.armor > 25)
        writeLines(console, damagedVest);
    else if (s.armor > 0)
        writeLines(console, badlyDamagedVest);
    writeWeapon(console, s.primaryWeapon, s.primaryWeaponName, s.primaryClips);
    writeWeapon(console, s.secondaryWeapon, s.secondaryWeaponName, s.secondaryClips);
    if (s.grenades > 0) console.writeLine("Grenade (" + std::to_string(s.grenades) + ")");
    if (s.medHypos > 0) console.writeLine("Med-Hypo (" + std::to_string(s.medHypos) + ")");

    console.writeLine();
    console.pauseAndClear();
}

}  // namespace vantrell
