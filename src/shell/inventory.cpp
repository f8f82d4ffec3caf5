// The inventory screen: health and armor, then what the player carries, leaving out what they
// don't.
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

// Health, in red when it runs low as in a fight, and the vest's armor.
void writeCondition(Game& game) {
    Console& console = game.console;
    console.writeText("Health: ");
    if (game.state.health <= 25) console.setColor(color::danger);
    console.writeLine(std::to_string(game.state.health));
    console.setColor(color::normal);
    console.writeLine("Armor: " + std::to_string(game.state.armor));
}

}  // namespace

void showInventory(Game& game) {
    Console& console = game.console;
    const GameState& s = game.state;
    console.clearScreen();
    writeHeading(console, "Inventory", "=========");
    // Brings the names up to date, and may load a spare clip into an empty weapon.
    refreshWeaponStats(game);

    writeCondition(game);
    // A blank line sets the things carried apart, where there are any.
    if (s.item1 != "none" || s.item2 != "none" || s.armor > 0 || s.primaryWeapon != "none" ||
        s.secondaryWeapon != "none" || s.grenades > 0 || s.medHypos > 0)
        console.writeLine();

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
    pauseAndClear(console);
}

}  // namespace vantrell
