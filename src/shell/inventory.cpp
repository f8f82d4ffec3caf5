// The inventory screen: what the player carries, leaving out what they don't.
#include "shell/inventory.h"

#include <string>
#include <vector>

#include "combat/weapons.h"
#include "core/passage.h"

namespace vantrell {

namespace {

void addWeapon(std::vector<std::string>& lines, const std::string& key, const std::string& name,
               std::int32_t clips) {
    if (key == "none") return;
    lines.push_back(name);
    if (clips > 0) lines.push_back(name + " clips (" + std::to_string(clips) + ")");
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

    std::vector<std::string> carried;
    if (s.item1 != "none") carried.push_back(s.item1);
    if (s.item2 != "none") carried.push_back(s.item2);
    if (s.armor > 50)
        carried.push_back("Kevlar Vest");
    else if (s.armor > 25)
        carried.push_back("Damaged Kevlar Vest");
    else if (s.armor > 0)
        carried.push_back("Badly Damaged Kevlar Vest");
    addWeapon(carried, s.primaryWeapon, s.primaryWeaponName, s.primaryClips);
    addWeapon(carried, s.secondaryWeapon, s.secondaryWeaponName, s.secondaryClips);
    if (s.grenades > 0) carried.push_back("Grenade (" + std::to_string(s.grenades) + ")");
    if (s.medHypos > 0) carried.push_back("Med-Hypo (" + std::to_string(s.medHypos) + ")");
    if (!carried.empty()) console.writeLine();
    for (const std::string& line : carried) console.writeLine(line);

    console.writeLine();
    console.pauseAndClear();
}

}  // namespace vantrell
