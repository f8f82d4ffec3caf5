// Fights under fixed seeds, checked against a small model of the rules written out here
// on its own, so that no expected number is taken from what the game prints; and the
// enemy's turn by what any turn of it must keep, over many seeds.
#include "combat/enemies.h"
#include "combat/fight.h"
#include "combat/fight_round.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace vantrell::testing {
namespace {

using Lines = std::vector<std::string>;
const std::string pausePrompt(ScriptedConsole::pausePrompt);

std::string str(int n) { return std::to_string(n); }

// A fight as it should go: the keys to press, the lines to see and the state to end with.
// "~" stands for a clear, "[status]" for the status block with its menu, and "{07}" marks a
// line in light grey.
class Script {
public:
    Script(std::uint32_t seed, const GameState& state, const EnemyStats& enemy, std::string name)
        : name(std::move(name)), state(state), enemy(enemy), fullHealth(enemy.health), seed_(seed), generator_(seed) {}

    std::uint32_t seed() const { return seed_; }

    // The generator: state times 214013 plus 2531011, bits 16 to 30.
    int peek() const { return static_cast<int>(((generator_ * 214013u + 2531011u) >> 16) & 0x7fff); }
    int draw() {
        const int value = peek();
        generator_ = generator_ * 214013u + 2531011u;
        return value;
    }
    int from(int low, int high) { return draw() % (high - low + 1) + low; }
    int roll() { return from(0, 100); }
    // True when the enemy's next draw hits or misses depending on whether the player hides.
    bool coverMatters() const { return (peek() % 101 < 25) != (peek() % 31 < 25); }
    // Rules out a seed that doesn't play the scenario the way it means to.
    void require(bool holds) { feasible = feasible && holds; }

    void key(std::string k) {
        keys.push_back(std::move(k));
    }
    void line(std::string text) { lines.push_back(std::move(text)); }
    void gain(const std::string& text) { line("{07}" + text); }
    void clear() { line("~"); }
    void menu() { line("[status]"); }
    void pause() {
        line(pausePrompt);
        keys.push_back("x");  // read by the pause
        clear();
    }

    void attacked() {
        clear();
        line("You are attacked by a " + name + ".");
        line("");
    }
    void hit(int damage, const std::string& how) {
        line("You inflict " + str(damage) + how);
        enemy.health -= damage;
    }
    void examine() {
        const char* looks = enemy.health == fullHealth                 ? "uninjured."
                            : enemy.health > enemy.lightlyInjuredAbove ? "lightly injured."
                            : enemy.health > enemy.injuredAbove        ? "injured."
                                                                       : "nearly dead.";
        line("The " + name + " looks " + looks);
    }
    void reloaded(std::int32_t& ammo, std::int32_t& clips, int clipSize, const std::string& weapon) {
        ammo = clipSize;
        --clips;
        line("You load a fresh clip of " + str(clipSize) + " rounds into your " + weapon + ".");
    }
    void enemyTurn() {
        if (enemy.ammo == 0) {
            line("The " + name + " reloads their weapon.");
            enemy.ammo = enemy.clipSize;
            ++reloads;
            return;
        }
        if (from(0, cover) < 25) {
            line("The " + name + " missed.");
            line("");
            return;
        }
        int damage = from(enemy.damageMin, enemy.damageMax);
        if (state.armor > 0 && enemy.damageType == DamageType::absorbable) {
            damage = static_cast<int>(damage * 0.2);
            state.armor -= 5;
        }
        state.health -= damage;
        --enemy.ammo;
        ++hits;
        line("The " + name + " causes " + str(damage) + ".");
        line("");
    }
    void killed() {
        line("You killed the " + name + ".");
        line("");
    }
    // The fight itself ends the game, under its last line.
    void died() {
        line("You have been killed.");
        line("");
        line("{07}" + std::string(33, ' ') + "GAME OVER");
        line("");
        pause();
        result = 1;
    }
    void won() {
        pause();
        result = 0;
    }

    std::string name;
    GameState state;
    EnemyStats enemy;
    int fullHealth;
    int cover = 100;
    int hits = 0;
    int reloads = 0;
    std::vector<std::string> keys;
    Lines lines;
    std::optional<int> result;
    bool feasible = true;

private:
    std::uint32_t seed_;
    std::uint32_t generator_;
};

struct Scenario {
    const char* name;
    const char* enemy;
    std::function<void(Game&)> setup;
    std::function<void(Script&)> play;
};

void PrintTo(const Scenario& scenario, std::ostream* os) { *os << scenario.name; }

// The recorded output in the script's notation.
Lines fightLines(const ScriptedConsole& console) {
    Lines out;
    const auto& screens = console.screens();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (i > 0) out.push_back("~");
        const auto& lines = screens[i].lines;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            std::string text = lines[j].text();
            if (text.starts_with("Health: ")) {
                out.push_back("[status]");
                j += 9;
                continue;
            }
            for (const auto& span : lines[j].spans)
                if (span.color == color::highlight) text = "{07}" + text;
            out.push_back(text);
        }
    }
    return out;
}

std::string summary(const GameState& s, const EnemyStats& e) {
    return "health " + str(s.health) + ", armor " + str(s.armor) + ", primary " + s.primaryWeapon + " " +
           str(s.primaryAmmo) + "/" + str(s.primaryClips) + ", secondary " + s.secondaryWeapon + " " +
           str(s.secondaryAmmo) + "/" + str(s.secondaryClips) + ", grenades " + str(s.grenades) + ", hypos " +
           str(s.medHypos) + "; enemy health " +
           str(e.health) + ", armor " + str(e.armor) + ", ammo " + str(e.ammo);
}

void withAk(Game& g, int ammo, int clips) {
    g.state.primaryWeapon = "AK";
    g.state.primaryAmmo = ammo;
    g.state.primaryClips = clips;
}
void with9mm(Game& g, int ammo, int clips) {
    g.state.secondaryWeapon = "9mm";
    g.state.secondaryAmmo = ammo;
    g.state.secondaryClips = clips;
}
void withMagnum(Game& g) {
    g.state.secondaryWeapon = "Magnum";
    g.state.secondaryAmmo = 4;
    g.state.secondaryClips = 2;
}

void itemMenu(Script& x) {
    x.key("4");
    x.clear();
    x.line("1. Med-Hypo (" + str(x.state.medHypos) + ")");
    x.line("2. Grenade (" + str(x.state.grenades) + ")");
    x.line("3. None");
}

// Throws the one grenade carried: 100 to 150 damage kills any enemy of the table at once.
void grenade(Script& x) {
    itemMenu(x);
    x.key("2");
    x.cover = 100;
    const int damage = x.from(100, 150);
    x.enemy.health -= damage;
    --x.state.grenades;
    x.clear();
    x.line("Your grenade causes " + str(damage) + " damage.");
}

// "1 secondary clip", "2 secondary clips".
std::string clipsGained(int n, const char* which) {
    return "You gain " + str(n) + " " + which + (n == 1 ? " clip." : " clips.");
}

// Clips left by a guard or an officer for the slot holding its weapon: 0 to 2.
void clipsDropped(Script& x, int& clips, const char* which) {
    const int n = x.from(0, 2);
    x.require(n > 0);
    x.gain(clipsGained(n, which));
    clips += n;
}

// An empty slot (no old name) is offered the weapon to take; a full one, to swap.
void offer(Script& x, const std::string& oldName, const std::string& newName, const std::string& key) {
    const std::string article = newName.starts_with('A') ? "an " : "a ";
    x.line(oldName.empty() ? "Take the " + newName + "? (y/n)" : "Swap " + oldName + " for " + article + newName + "? (y/n)");
    x.key(key);
    x.clear();
}

// The fight's opening, then one grenade that kills the enemy at once.
void killedByGrenade(Script& x) {
    x.attacked();
    x.menu();
    grenade(x);
    x.killed();
}

// The guard's pistol accepted: one full clip, no spare, then the clips he may leave for it.
void tookPistol(Script& x) {
    x.gain("You gain a 9mm Pistol.");
    x.state.secondaryWeapon = "9mm";
    x.state.secondaryAmmo = 17;
    x.state.secondaryClips = 0;
    clipsDropped(x, x.state.secondaryClips, "secondary");
}

// clang-format off
const Scenario scenarios[] = {
    {"ClubbingWithANearlyEmptyAk", "guard",
     [](Game& g) { withAk(g, 2, 0); },
     [](Script& x) {
         x.attacked(); x.menu();
         x.key("1"); x.clear();
         x.require(x.roll() >= 25);
         x.hit(x.from(20, 40), " by using your AK-74 as a club.");
         x.enemyTurn(); x.menu();
     }},
    {"AMissedClubbingSpendsNothing", "guard",
     [](Game& g) { withAk(g, 2, 0); },
     [](Script& x) {
         x.attacked(); x.menu();
         x.key("1"); x.clear();
         x.require(x.roll() == 24);  // the highest roll that misses
         x.line("You missed.");
         x.enemyTurn(); x.menu();
     }},
    {"AMissedShotSpendsItsRoundsAndAHitToo", "guard",
     [](Game& g) { withAk(g, 30, 0); },
     [](Script& x) {
         x.attacked(); x.menu();
         x.key("1"); x.clear();
         x.require(x.roll() < 30);
         x.line("You missed.");
         x.state.primaryAmmo = 27;
         x.enemyTurn(); x.menu();
         x.key("1"); x.clear();
         x.require(x.roll() >= 30);
         x.hit(x.from(40, 60), " with your AK-74.");
         x.state.primaryAmmo = 24;
         x.enemyTurn(); x.menu();
     }},
    // A roll of exactly the miss chance is a hit.
    {"AShotRollingTheMissChanceHits", "guard",
     [](Game& g) { withAk(g, 30, 0); },
     [](Script& x) {
         x.attacked(); x.menu();
         x.key("1"); x.clear();
         x.require(x.roll() == 30);
         x.hit(x.from(40, 60), " with your AK-74.");
         x.state.primaryAmmo = 27;
         x.enemyTurn(); x.menu();
     }},
    {"ThePistolFiresItsLastRoundThenWhips", "guard",
     [](Game& g) { with9mm(g, 1, 0); },
     [](Script& x) {
         x.attacked(); x.menu();
         x.key("2"); x.clear();
         x.require(x.roll() >= 20);
         x.hit(x.from(15, 30), " with your 9mm Pistol.");
         x.state.secondaryAmmo = 0;
         x.enemyTurn(); x.menu();
         x.key("2"); x.clear();
         x.require(x.roll() >= 25);
         x.hit(x.from(5, 15), " by pistol-whipping with your 9mm Pistol.");
         x.enemyTurn(); x.menu();
     }},
    {"MinigunOutOfAmmoStillLetsTheEnemyActAndEndsHiding", "guard",
     [](Game& g) { g.state.primaryWeapon = "Minigun"; g.state.primaryAmmo = 49; },
     [](Script& x) {
         x.attacked(); x.menu();
         x.key("3"); x.clear();
         x.line("You hide behind a nearby object.");
         x.cover = 30;
         x.require(x.coverMatters()); x.enemyTurn(); x.menu();
         x.key("1"); x.clear();
         x.line("Out of ammo.");
         x.cover = 100;
         x.require(x.coverMatters()); x.enemyTurn(); x.menu();
     }},
    {"HidingLastsThroughWaitingExaminingAndReloading", "guard",
     [](Game& g) { withAk(g, 5, 2); },
     [](Script& x) {
         x.attacked(); x.menu();
         x.key("3"); x.clear();
         x.line("You hide behind a nearby object.");
         x.cover = 30;
         x.require(x.coverMatters()); x.enemyTurn(); x.menu();
         x.key("3"); x.clear();
         x.line("You wait behind the object.");
         x.require(x.coverMatters()); x.enemyTurn(); x.menu();
         x.key("5"); x.clear();
         x.examine();
         x.require(x.coverMatters()); x.enemyTurn(); x.menu();
         x.key("6"); x.clear();
         x.reloaded(x.state.primaryAmmo, x.state.primaryClips, 30, "AK-74");  // the 5 rounds are lost
         x.require(x.coverMatters()); x.enemyTurn(); x.menu();
     }},
    {"AFullClipAndNoClipsRefuseToReloadAndTakeNoTurn", "guard",
     [](Game& g) { withAk(g, 30, 2); with9mm(g, 3, 0); },
     [](Script& x) {
         x.attacked(); x.menu();
         x.key("6"); x.clear();
         x.line("Your clip is full.");
         x.pause(); x.menu();
         x.key("7"); x.clear();
         x.line("Out of clips.");
         x.pause(); x.menu();
     }},
    // A rifle handed over for nothing leaves its clip size and a spare clip behind; still
    // the empty slot can be neither fired nor reloaded, and saying so takes no turn.
    {"AnEmptySlotSaysSoAndTakesNoTurn", "guard",
     [](Game& g) { g.primaryStats.clipSize = 30; g.state.primaryAmmo = 5; g.state.primaryClips = 1; },
     [](Script& x) {
         x.attacked(); x.menu();
         for (const char* k : {"1", "6"}) {
             x.key(k); x.clear();
             x.line("You have no primary weapon.");
             x.pause(); x.menu();
         }
         for (const char* k : {"2", "7"}) {
             x.key(k); x.clear();
             x.line("You have no secondary weapon.");
             x.pause(); x.menu();
         }
     }},
    {"ASecondaryReloadSaysWhatItLoaded", "guard",
     [](Game& g) { with9mm(g, 2, 2); },
     [](Script& x) {
         x.attacked(); x.menu();
         x.key("7"); x.clear();
         x.reloaded(x.state.secondaryAmmo, x.state.secondaryClips, 17, "9mm Pistol");
         x.enemyTurn(); x.menu();
     }},
    {"KeysOutsideTheMenuAreIgnoredSilently", "guard",
     [](Game&) {},
     [](Script& x) {
         x.attacked(); x.menu();
         for (const char* k : {"0", "8", "x", "A", " ", ""}) x.key(k);
         x.key("5"); x.clear();
         x.examine();
         x.enemyTurn(); x.menu();
     }},
    {"TheItemMenuWithNothingInIt", "guard",
     [](Game&) {},
     [](Script& x) {
         x.attacked(); x.menu();
         itemMenu(x);
         x.key("3"); x.clear();  // None: no turn
         x.menu();
         itemMenu(x);
         x.key("x"); x.key("2");  // keys outside the item menu are ignored
         x.line(""); x.line("Out of Grenades.");
         x.pause(); x.menu();
         itemMenu(x);
         x.key("1");
         x.line(""); x.line("Out of Med-Hypos.");
         x.enemyTurn(); x.menu();
     }},
    {"AHypoAtFullHealthIsRefusedAndOneWhileHiddenKeepsTheCover", "guard",
     [](Game& g) { g.state.medHypos = 2; },
     [](Script& x) {
         x.attacked(); x.menu();
         itemMenu(x);
         x.key("1");
         x.line(""); x.line("You are at full health.");
         x.pause(); x.menu();
         x.key("3"); x.clear();
         x.line("You hide behind a nearby object.");
         x.cover = 30;
         x.enemyTurn(); x.menu();
         x.require(x.state.health < 100);
         itemMenu(x);
         x.key("1"); x.clear();
         x.line("You regain " + str(100 - x.state.health) + " health from the hypo.");
         x.state.health = 100;
         x.state.medHypos = 1;
         x.require(x.coverMatters()); x.enemyTurn(); x.menu();
     }},
    {"AGuardReloadsAfterFifteenHitsAndItsMissesDontCount", "guard",
     [](Game& g) { g.state.health = 999999; },
     [](Script& x) {
         x.attacked(); x.menu();
         while (x.reloads == 0 && x.keys.size() < 60) {
             x.key("5"); x.clear();
             x.examine();
             x.enemyTurn(); x.menu();
         }
         x.require(x.reloads == 1 && x.hits == 15 && x.keys.size() > 16);
         x.key("5"); x.clear();  // a full clip again: the next hit leaves 14
         x.examine();
         x.require(x.peek() % 101 >= 25);
         x.enemyTurn(); x.menu();
     }},
    {"ARatNeverReloads", "mutant rat",
     [](Game& g) { g.state.health = 999999; },
     [](Script& x) {
         x.attacked(); x.menu();
         for (int turn = 0; turn < 25; ++turn) {
             x.key("5"); x.clear();
             x.examine();
             x.enemyTurn(); x.menu();
         }
         x.require(x.hits > 15);  // more than a guard's clip
     }},
    // However light the first blow, the rat no longer looks uninjured.
    {"ARatLooksHurtByEveryBlow", "mutant rat",
     [](Game& g) { with9mm(g, 0, 0); },
     [](Script& x) {
         x.attacked(); x.menu();
         x.key("5"); x.clear();
         x.examine();
         x.require(x.lines.back() == "The mutant rat looks uninjured.");
         x.enemyTurn(); x.menu();
         for (const char* looks : {"lightly injured.", "injured.", "nearly dead."}) {
             x.key("2"); x.clear();
             x.require(x.roll() >= 25);
             x.hit(x.from(5, 15), " by pistol-whipping with your 9mm Pistol.");
             x.require(x.enemy.health > 0);
             x.enemyTurn(); x.menu();
             x.key("5"); x.clear();
             x.examine();
             x.require(x.lines.back() == std::string("The mutant rat looks ") + looks);
             x.enemyTurn(); x.menu();
         }
     }},
    {"TheKillingShotEndsTheFightAtOnce", "mutant rat",
     [](Game& g) { withAk(g, 30, 0); },
     [](Script& x) {
         x.attacked(); x.menu();
         x.key("1"); x.clear();
         x.require(x.roll() >= 30);
         x.hit(x.from(40, 60), " with your AK-74.");
         x.state.primaryAmmo = 27;
         x.killed();
         x.won();
     }},
    {"AKillingGrenadeWithThePistolHeldBringsClipsAndNoOffer", "guard",
     [](Game& g) { with9mm(g, 10, 1); g.state.grenades = 1; },
     [](Script& x) {
         killedByGrenade(x);
         clipsDropped(x, x.state.secondaryClips, "secondary");
         x.won();
     }},
    {"TheGuardsPistolTakenForTheMagnum", "guard",
     [](Game& g) { withMagnum(g); g.state.grenades = 1; },
     [](Script& x) {
         killedByGrenade(x);
         offer(x, ".50cal Magnum", "9mm Pistol", "y");
         tookPistol(x);
         x.won();
     }},
    {"TheGuardsPistolDeclinedWithN", "guard",
     [](Game& g) { withMagnum(g); g.state.grenades = 1; },
     [](Script& x) {
         killedByGrenade(x);
         offer(x, ".50cal Magnum", "9mm Pistol", "n");
         x.won();  // no pistol clips for a pistol left behind
     }},
    {"TheGuardsPistolDeclinedWithCapitalY", "guard",
     [](Game& g) { withMagnum(g); g.state.grenades = 1; },
     [](Script& x) {
         killedByGrenade(x);
         offer(x, ".50cal Magnum", "9mm Pistol", "Y");
         x.won();
     }},
    {"TheGuardsPistolDeclinedWithAnArrowKey", "guard",
     [](Game& g) { withMagnum(g); g.state.grenades = 1; },
     [](Script& x) {
         killedByGrenade(x);
         offer(x, ".50cal Magnum", "9mm Pistol", "");
         x.won();
     }},
    {"AnEmptySlotIsOfferedTheWeaponToTake", "guard",
     [](Game& g) { g.state.grenades = 1; },
     [](Script& x) {
         killedByGrenade(x);
         offer(x, "", "9mm Pistol", "y");
         tookPistol(x);
         x.won();
     }},
    {"AnOfficersRifleTakenBringsRifleClipsAndAHypo", "PSC Officer",
     [](Game& g) { g.state.grenades = 1; g.state.primaryWeaponName = "Laser Rifle"; },
     [](Script& x) {
         killedByGrenade(x);
         offer(x, "", "AK-74", "y");  // the name the slot last had is not shown
         x.gain("You gain an AK-74.");
         x.state.primaryWeapon = "AK";
         x.state.primaryAmmo = 30;
         x.state.primaryClips = 0;
         x.state.primaryWeaponName = "AK-74";
         clipsDropped(x, x.state.primaryClips, "primary");
         x.require(x.from(0, 1) == 1);
         x.gain("You gain a Med-Hypo.");
         x.state.medHypos = 1;
         x.won();
     }},
    {"AnOfficerKilledWithTheRifleHeldMayLeaveNothing", "PSC Officer",
     [](Game& g) { withAk(g, 30, 0); g.state.grenades = 1; },
     [](Script& x) {
         killedByGrenade(x);
         x.require(x.from(0, 2) == 0);
         x.require(x.from(0, 1) == 0);
         x.won();
     }},
    {"KilledByTheEnemysAnswer", "guard",
     [](Game& g) { g.state.health = 10; },
     [](Script& x) {
         x.attacked(); x.menu();
         x.key("5"); x.clear();
         x.examine();
         x.enemyTurn();
         x.require(x.state.health <= 0);
         x.died();
     }},
    {"AFightStartedAtHealthZeroIsLostAtOnce", "guard",
     [](Game& g) { g.state.health = 0; g.state.grenades = 1; },
     [](Script& x) {
         x.attacked();
         x.died();
     }},
    // Nothing of the tables deals absorbable damage, so the armour rule is shown on an enemy
    // left in the record by hand and a weapon key the table doesn't know.
    {"ArmourTakesFourFifthsOfAbsorbableHitsAndWearsOut", "drone",
     [](Game& g) {
         g.enemy = EnemyStats{.health = 200, .lightlyInjuredAbove = 100, .injuredAbove = 50, .armor = 7,
                              .damageMin = 24, .damageMax = 24, .ammo = -1, .clipSize = -1,
                              .damageType = DamageType::absorbable, .weapon = "none"};
         g.state.armor = 5;  // worn to exactly 0 by the first hit
         g.state.primaryWeapon = "Railgun";
         g.state.primaryWeaponName = "Railgun";
         g.state.primaryAmmo = 10;
         g.primaryStats = WeaponStats{.damageMin = 24, .damageMax = 24, .clipSize = 10,
                                      .damageType = DamageType::absorbable, .roundsPerShot = 1,
                                      .meleeMin = 0, .meleeMax = 0, .missChance = 0};
     },
     [](Script& x) {
         x.attacked(); x.menu();
         for (int shot = 0; shot < 3; ++shot) {
             x.key("1"); x.clear();
             x.roll();  // a miss chance of 0 never misses
             int damage = x.from(24, 24);
             if (x.enemy.armor > 0) {
                 damage = static_cast<int>(damage * 0.2);
                 x.enemy.armor -= 5;
             }
             x.hit(damage, " with your Railgun.");
             --x.state.primaryAmmo;
             x.require(x.peek() % 101 >= 25);  // every answer lands: 4, then 24 twice
             x.enemyTurn(); x.menu();
         }
     }},
    {"AGrenadeEndsHiding", "drone",
     [](Game& g) {
         g.enemy = EnemyStats{.health = 500, .lightlyInjuredAbove = 100, .injuredAbove = 50, .damageMin = 1,
                              .damageMax = 9, .ammo = -1, .clipSize = -1, .damageType = DamageType::physical,
                              .weapon = "none"};
         g.state.grenades = 1;
     },
     [](Script& x) {
         x.attacked(); x.menu();
         x.key("3"); x.clear();
         x.line("You hide behind a nearby object.");
         x.cover = 30;
         x.require(x.coverMatters()); x.enemyTurn(); x.menu();
         grenade(x);
         x.require(x.coverMatters()); x.enemyTurn(); x.menu();
     }},
};
// clang-format on

class FightScenario : public GameFixture, public ::testing::WithParamInterface<Scenario> {};

TEST_P(FightScenario, PlaysAsTheModelSays) {
    const Scenario& scenario = GetParam();
    scenario.setup(game);
    // The enemy as the fight will load it (its row is the enemy table's test's to check), or
    // as the scenario left it in the record for a name the table doesn't know.
    const EnemyStats left = game.enemy;
    loadEnemy(game, scenario.enemy);
    const EnemyStats enemyAtStart = game.enemy;
    game.enemy = left;

    // The first seed under which the scenario goes the way it is written.
    std::optional<Script> expected;
    for (std::uint32_t seed = 1; seed < 200000 && !expected; ++seed) {
        Script x(seed, game.state, enemyAtStart, scenario.enemy);
        scenario.play(x);
        if (x.feasible) expected = std::move(x);
    }
    ASSERT_TRUE(expected) << "no seed plays this scenario";

    clock.set(expected->seed());
    for (const std::string& k : expected->keys) {
        if (k.empty())
            console.pressSpecialKey();
        else
            press(k);
    }
    const Outcome outcome = play([&] { fight(game, scenario.enemy); });

    const Outcome ends = !expected->result ? programExit(0) : *expected->result == 1 ? gameEnded : returned;
    EXPECT_EQ(outcome, ends) << "seed " << expected->seed();
    EXPECT_EQ(fightLines(console), expected->lines);
    EXPECT_EQ(summary(game.state, game.enemy), summary(expected->state, expected->enemy));
    EXPECT_FALSE(console.inputLeft()) << "keys left unread";
    EXPECT_EQ(game.random.next(), expected->draw()) << "a different number of draws";
    EXPECT_EQ(console.color(), color::normal);
}

INSTANTIATE_TEST_SUITE_P(Fights, FightScenario, ::testing::ValuesIn(scenarios),
                         [](const auto& info) { return std::string(info.param.name); });

using Fight = GameFixture;

TEST_F(Fight, ANameMatchingNoEnemyIsWonAtOnceBeforeAndAfterAnotherFight) {
    // Before any fight the record is all zero: won, nothing offered, nothing dropped.
    press("x");
    EXPECT_EQ(play([&] { fight(game, "Guard"); }), returned);
    EXPECT_EQ(fightLines(console),
              (Lines{"~", "You are attacked by a Guard.", "", "You killed the Guard.", "", pausePrompt, "~"}));

    // A won guard fight leaves the guard's loot rules behind for the next unknown name.
    game.state.secondaryWeapon = "9mm";
    game.state.secondaryAmmo = 17;
    game.state.grenades = 1;
    press("42x");
    EXPECT_EQ(play([&] { fight(game, "guard"); }), returned);
    EXPECT_LE(game.enemy.health, 0);

    console.forget();
    const int clipsBefore = game.state.secondaryClips;
    clock.set(7);
    Script x(7, game.state, game.enemy, "PSC");
    x.attacked();
    x.killed();
    const int n = x.from(0, 2);
    if (n > 0) x.gain(clipsGained(n, "secondary"));
    x.pause();
    press("x");
    EXPECT_EQ(play([&] { fight(game, "PSC"); }), returned);
    EXPECT_EQ(fightLines(console), x.lines);
    EXPECT_EQ(game.state.secondaryClips, clipsBefore + n);
}

// A declined weapon leaves the empty slot empty in name too: the next offer reads the same.
TEST_F(Fight, AnOfferDeclinedIsMadeAgainInTheSameWords) {
    for (int fightNumber = 0; fightNumber < 2; ++fightNumber) {
        console.forget();
        game.state.grenades = 1;
        press("42n ");
        EXPECT_EQ(play([&] { fight(game, "guard"); }), returned);
        const auto& screens = console.screens();
        const Lines won = screens.at(screens.size() - 3).texts();
        ASSERT_EQ(won.size(), 4u);
        EXPECT_EQ(won[3], "Take the 9mm Pistol? (y/n)");
        EXPECT_EQ(game.state.secondaryWeapon, "none");
        EXPECT_EQ(game.state.secondaryWeaponName, "");
    }
}

// What a page shows as buttons: the menu without the fire key of an empty slot, the item
// menu, the offer's y and n (though any key declines), and any key at the pause.
TEST_F(Fight, EachKeyWaitOffersTheKeysItTakes) {
    game.state.grenades = 1;
    game.state.primaryWeapon = "AK";
    game.state.secondaryWeapon = "none";
    press("2 42n ");  // the empty slot's key is on offer too, and its pause takes any key
    EXPECT_EQ(play([&] { fight(game, "guard"); }), returned);
    using Offers = std::vector<std::vector<std::string>>;
    EXPECT_EQ(console.offers(), (Offers{{"1", "2", "3", "4", "5", "6", "7"},
                                        {},
                                        {"1", "2", "3", "4", "5", "6", "7"},
                                        {"1", "2", "3"},
                                        {"y", "n"},
                                        {}}));
}

// Keys pressed ahead during a fight are dropped (on a terminal; the scripted console only
// records where) before the first line of either ending, and again before an offer.
TEST_F(Fight, KeysPressedAheadAreDroppedWhereAFightEnds) {
    game.state.grenades = 1;
    press("42n ");
    EXPECT_EQ(play([&] { fight(game, "guard"); }), returned);
    const auto& screens = console.screens();
    const ScriptedConsole::Screen& won = screens.at(screens.size() - 3);
    ASSERT_EQ(won.texts().size(), 4u);
    EXPECT_EQ(won.texts()[1], "You killed the guard.");
    EXPECT_EQ(won.typeAheadDrops, (std::vector<std::size_t>{1, 3}));

    console.forget();
    game.state.health = 1;
    game.state.secondaryWeapon = "9mm";
    game.state.secondaryAmmo = 17;
    clock.set(3);
    console.pressKeys(std::string(200, '3'));
    EXPECT_EQ(play([&] { fight(game, "guard"); }), gameEnded);
    const auto& lostScreens = console.screens();
    const ScriptedConsole::Screen& lost = lostScreens.at(lostScreens.size() - 2);  // under the game over
    const Lines texts = lost.texts();
    const auto killed = std::find(texts.begin(), texts.end(), "You have been killed.");
    ASSERT_NE(killed, texts.end());
    EXPECT_EQ(lost.typeAheadDrops, (std::vector<std::size_t>{static_cast<std::size_t>(killed - texts.begin())}));
}

TEST_F(Fight, TwoFightsStartedInTheSameSecondDrawTheSameNumbers) {
    game.state.health = 999999;
    clock.set(12345);
    press("5");
    play([&] { fight(game, "guard"); });
    const Lines first = fightLines(console);
    console.forget();
    press("5");
    play([&] { fight(game, "guard"); });
    EXPECT_EQ(fightLines(console), first);
}

struct StatusCase {
    int health, armor, primaryAmmo, primaryClips, secondaryAmmo, secondaryClips;
    Lines lines;
    Attribute healthColor;
};

TEST_F(Fight, TheStatusBlockKeepsItsFieldWidthsAndColours) {
    const Lines menu = {"",
                        "1. Fire Primary Weapon     6. Reload Primary Weapon",
                        "2. Fire Secondary Weapon   7. Reload Secondary Weapon",
                        "3. Duck and Cover",
                        "4. Item",
                        "5. Examine (takes your turn)"};
    // clang-format off
    const StatusCase cases[] = {
        {100, 0, 30, 2, 17, 0,
         {"Health:          100",
          "Armor:             0",
          "Primary Ammo:     30    Primary Clips:    2",
          "Secondary Ammo:   17    Secondary Clips:  0"},
         color::normal},
        {26, 50, 1000, 10, 5, 3,
         {"Health:           26",
          "Armor:            50",
          "Primary Ammo:   1000    Primary Clips:   10",
          "Secondary Ammo:    5    Secondary Clips:  3"},
         color::normal},
        // Numbers wider than their fields are written whole.
        {25, -5, 12345, 100, -1, -7,
         {"Health:           25",
          "Armor:            -5",
          "Primary Ammo:   12345    Primary Clips:   100",
          "Secondary Ammo:   -1    Secondary Clips: -7"},
         color::danger},
        // The widest numbers there are still fit the lines.
        {2147483647, -2147483647 - 1, -2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647,
         {"Health:         2147483647",
          "Armor:          -2147483648",
          "Primary Ammo:   -2147483648    Primary Clips:   -2147483648",
          "Secondary Ammo: 2147483647    Secondary Clips: 2147483647"},
         color::normal},
        {1, 0, 1, 0, 1, 0,
         {"Health:            1",
          "Armor:             0",
          "Primary Ammo:      1    Primary Clips:    0",
          "Secondary Ammo:    1    Secondary Clips:  0"},
         color::danger},
    };
    // clang-format on
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        console.forget();
        GameState& s = game.state;
        s.health = c.health;
        s.armor = c.armor;
        s.primaryAmmo = c.primaryAmmo;
        s.primaryClips = c.primaryClips;
        s.secondaryAmmo = c.secondaryAmmo;
        s.secondaryClips = c.secondaryClips;
        EXPECT_EQ(play([&] { fight(game, "guard"); }), programExit(0));  // waiting for a key

        Lines expected = {"You are attacked by a guard.", ""};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        expected.insert(expected.end(), menu.begin(), menu.end());
        EXPECT_EQ(screen(), expected);

        const auto& healthLine = console.screen().lines.at(2);
        ASSERT_EQ(healthLine.spans.size(), c.healthColor == color::normal ? 1u : 2u);
        EXPECT_EQ(healthLine.spans.back().color, c.healthColor);
        EXPECT_EQ(healthLine.spans.front().color, color::normal);
        for (std::size_t i = 3; i < console.screen().lines.size(); ++i)
            for (const auto& span : console.screen().lines[i].spans) EXPECT_EQ(span.color, color::normal);
    }
}

struct TurnTally {
    int turns = 0, hits = 0, misses = 0, reloads = 0;
    bool inRange = true, reloadedOnlyWhenEmpty = true;
    long damage = 0;
};

// The enemy's turns of a fight in which the player only examines, or hides and waits.
TurnTally enemyTurns(const std::string& name, bool hiding, std::uint32_t seed, int examines) {
    ScriptedConsole console;
    FixedClock clock{seed};
    MemorySlotStore slots;
    Game game{console, clock, slots};
    game.state.health = 999999;
    loadEnemy(game, name);
    const EnemyStats enemy = game.enemy;
    console.pressKeys(hiding ? "3" : "5");
    for (int i = 1; i < examines; ++i) console.pressKeys(hiding ? "3" : "5");
    try {
        fight(game, name);
    } catch (const ProgramExit&) {  // out of keys, the fight still on
    }
    TurnTally t;
    int sinceReload = 0;
    const std::string causes = "The " + name + " causes ";
    for (const auto& screen : console.screens())
        for (const std::string& line : screen.texts()) {
            if (line.starts_with(causes)) {
                const int n = std::stoi(line.substr(causes.size()));
                t.inRange = t.inRange && n >= enemy.damageMin && n <= enemy.damageMax;
                t.damage += n;
                ++t.hits;
                ++sinceReload;
            } else if (line == "The " + name + " missed.") {
                ++t.misses;
            } else if (line == "The " + name + " reloads their weapon.") {
                t.reloadedOnlyWhenEmpty = t.reloadedOnlyWhenEmpty && sinceReload == enemy.clipSize;
                sinceReload = 0;
                ++t.reloads;
            }
        }
    t.turns = t.hits + t.misses + t.reloads;
    EXPECT_EQ(game.state.health, 999999 - t.damage) << "seed " << seed;
    return t;
}

// Every turn of the enemy's is a hit within its range, a miss, or a reload once its clip is
// spent; a quarter of the shots miss in the open, most of them behind cover.
TEST(EnemyTurn, HitsWithinItsRangeMissesByCoverAndReloadsAnEmptyClip) {
    for (const bool hiding : {false, true}) {
        for (const char* name : {"guard", "mutant rat"}) {
            SCOPED_TRACE(std::string(name) + (hiding ? ", hidden" : ", in the open"));
            TurnTally all;
            for (std::uint32_t seed = 1; seed <= 60; ++seed) {
                const TurnTally t = enemyTurns(name, hiding, seed, 20);
                EXPECT_EQ(t.turns, 20) << "seed " << seed;
                EXPECT_TRUE(t.inRange) << "seed " << seed;
                EXPECT_TRUE(t.reloadedOnlyWhenEmpty) << "seed " << seed;
                all.hits += t.hits;
                all.misses += t.misses;
                all.reloads += t.reloads;
            }
            // A draw from 0 to 100 below 25 misses; hidden, a draw from 0 to 30.
            const double missed = double(all.misses) / (all.hits + all.misses);
            if (hiding) {
                EXPECT_GT(missed, 0.70);
                EXPECT_LT(missed, 0.90);
            } else {
                EXPECT_GT(missed, 0.17);
                EXPECT_LT(missed, 0.33);
            }
            if (name == std::string("mutant rat")) EXPECT_EQ(all.reloads, 0);
            if (name == std::string("guard") && !hiding) EXPECT_GT(all.reloads, 0);
        }
    }
}

struct HypoCase {
    int health, medHypos;
    std::string line;
    int healthAfter;
};

TEST_F(Fight, AHypoReportsWhatItReallyGives) {
    const HypoCase cases[] = {
        {70, 2, "You regain 30 health from the hypo.", 100},
        {30, 1, "You regain 50 health from the hypo.", 80},
        {50, 1, "You regain 50 health from the hypo.", 100},
        {-20, 1, "You regain 50 health from the hypo.", 30},
        {999999, 1, "You regain -999899 health from the hypo.", 100},
    };
    for (const HypoCase& c : cases) {
        SCOPED_TRACE(c.health);
        console.forget();
        game.state.health = c.health;
        game.state.medHypos = c.medHypos;
        useMedHypo(game);
        EXPECT_EQ(console.clears(), 1);
        EXPECT_EQ(screen(), Lines{c.line});
        EXPECT_EQ(game.state.health, c.healthAfter);
        EXPECT_EQ(game.state.medHypos, c.medHypos - 1);
    }
}

// Armour worn to nothing, or below it as a save file may hold, stops nothing and wears no
// further; only an absorbable hit is absorbed.
TEST(ThroughArmor, AbsorbsAFifthOfAnAbsorbableHitWhileArmourIsLeft) {
    struct Case {
        std::int32_t damage, armor;
        DamageType type;
        std::int32_t through, armorAfter;
    };
    const Case cases[] = {
        {23, 10, DamageType::absorbable, 4, 5},
        {23, 1, DamageType::absorbable, 4, -4},
        {-7, 10, DamageType::absorbable, -1, 5},
        {23, 0, DamageType::absorbable, 23, 0},
        {23, -5, DamageType::absorbable, 23, -5},
        {23, 10, DamageType::physical, 23, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.damage << " on armour " << c.armor);
        std::int32_t armor = c.armor;
        EXPECT_EQ(throughArmor(c.damage, armor, c.type), c.through);
        EXPECT_EQ(armor, c.armorAfter);
    }
}

}  // namespace
}  // namespace vantrell::testing
