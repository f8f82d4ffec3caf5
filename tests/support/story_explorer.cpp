// Every command from every reachable state, each run by the real game on a fresh context
// from a copy of the state it starts in, breadth first; then a walk back from every state
// that reached "END OF DEMO".
#include "story_explorer.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <set>
#include <string_view>
#include <unordered_map>

#include "combat/fight_menu.h"
#include "combat/weapons.h"
#include "core/game.h"
#include "core/game_end.h"
#include "fixed_clock.h"
#include "interaction/action_rules.h"
#include "interaction/examine_rules.h"
#include "scenes/scenes.h"
#include "interaction/talk_rules.h"
#include "memory_slot_store.h"
#include "shell/command_loop.h"

namespace vantrell::testing {

namespace {

constexpr std::int32_t cheatHealth = 999999;
// A word no rule and no description names: it stands for every such word.
constexpr std::string_view unnamedWord = "something";

// Thrown by the console to stop a command where the explorer must decide or look.
struct AtPrompt {};
struct NeedWord {};
struct NeedKeys {
    std::string keys;
};
struct NeedTactic {};
struct Stuck {
    std::string why;
};

// The keys a prompt offers: "Run or Shoot?" offers r and s, "Swap ...? (y/n)" y and n.
std::string choiceKeys(std::string_view prompt) {
    if (prompt.ends_with("(y/n)")) return "yn";
    const std::size_t gap = prompt.rfind(" or ");
    if (!prompt.ends_with('?') || gap == std::string_view::npos) return {};
    const std::size_t before = prompt.rfind(' ', gap - 1);
    const char first = prompt[before == std::string_view::npos ? 0 : before + 1];
    const char second = prompt[gap + 4];
    if (!std::isupper(static_cast<unsigned char>(first)) || !std::isupper(static_cast<unsigned char>(second)))
        return {};
    return {static_cast<char>(std::tolower(first)), static_cast<char>(std::tolower(second))};
}

// Plays one step: its words at the prompts that read words, its keys at the choices, its
// tactic in fights, and any other key (a pause, the dream) as a space.
class ExplorerConsole final : public Console {
public:
    ExplorerConsole(const Step& step, int promptsToRun) : step_(step), promptsToRun_(promptsToRun) {}
    void follow(const GameState& state) { state_ = &state; }
    bool sawEndOfDemo = false;

    void setColor(Attribute) override {}
    void restoreColors() override {}
    void clearScreen() override {
        last_.clear();
        current_.clear();
    }
    void dropTypeAhead() override {}
    void writeText(std::string_view text) override {
        if (text == "Command: " && ++prompts_ > promptsToRun_) throw AtPrompt{};
        current_ += text;
        waits_ = 0;
    }
    void writeLine(std::string_view text) override {
        writeText(text);
        if (current_ == "END OF DEMO") sawEndOfDemo = true;
        last_ = std::move(current_);
        current_.clear();
    }
    void readWord(std::string& target) override {
        if (word_ == step_.words.size()) throw NeedWord{};
        target = step_.words[word_++];
    }
    // A step's words are one to a prompt.
    std::string readAnswer() override {
        std::string answer;
        readWord(answer);
        return answer;
    }
    void unreadWords(std::string_view) override { throw Stuck{"a step's word was put back"}; }
    std::string readKey(KeyOffer = anyKey) override {
        const std::string prompt = current_.empty() ? last_ : current_;
        if (prompt == fightMenu[fightMenu.size() - 1]) return fightKey();
        if (prompt == "3. None") return state_->grenades > 0 ? "2" : "3";
        if (const std::string offered = choiceKeys(prompt); !offered.empty()) {
            if (key_ == step_.keys.size()) throw NeedKeys{offered};
            return std::string(1, step_.keys[key_++]);
        }
        // A key that is read again and again with nothing written between is one the
        // explorer doesn't know how to answer.
        if (++waits_ > 20) throw Stuck{"the game waits for a key at \"" + prompt + "\""};
        return " ";
    }

private:
    std::string fightKey() {
        if (++fightTurns_ > 5000) throw Stuck{"a fight that never ends"};
        const GameState& s = *state_;
        Step::Tactic tactic = step_.tactic;
        if (tactic == Step::Tactic::unset) {
            if (s.grenades > 0) throw NeedTactic{};
            tactic = Step::Tactic::fire;
        }
        if (tactic == Step::Tactic::grenadesFirst && s.grenades > 0) return "4";
        if (s.primaryWeapon != "none") return "1";
        if (s.secondaryWeapon != "none") return "2";
        if (s.grenades > 0) return "4";
        throw Stuck{"a fight with no weapon and no grenade"};
    }

    const Step& step_;
    const int promptsToRun_;
    const GameState* state_ = nullptr;
    int prompts_ = 0;
    std::size_t word_ = 0;
    std::size_t key_ = 0;
    int waits_ = 0;
    int fightTurns_ = 0;
    std::string last_;
    std::string current_;
};

struct Outcome {
    enum Kind { prompt, endOfDemo, ending, needWord, needKeys, needTactic, stuck } kind;
    GameState state{};
    std::string detail{};  // the keys offered, or why the game is stuck
};

// From a new game (no state given) to its first prompt, or one command from `from`.
Outcome run(const GameState* from, const Step& step) {
    ExplorerConsole console(step, from == nullptr ? 0 : 1);
    FixedClock clock{1};
    MemorySlotStore slots;
    Game game{console, clock, slots};
    Session session;
    console.follow(game.state);
    try {
        if (from != nullptr) {
            game.state = *from;
            applyWeaponTable(game);
        } else {
            newGame(game.state);
            game.state.health = cheatHealth;
            openingScene(game);
        }
        commandLoop(game, session, false);
    } catch (const AtPrompt&) {
        return {Outcome::prompt, game.state};
    } catch (const GameEnded&) {
        return {console.sawEndOfDemo ? Outcome::endOfDemo : Outcome::ending};
    } catch (const ProgramExit&) {
        return {Outcome::ending};
    } catch (const NeedWord&) {
        return {Outcome::needWord};
    } catch (const NeedKeys& need) {
        return {Outcome::needKeys, {}, need.keys};
    } catch (const NeedTactic&) {
        return {Outcome::needTactic};
    } catch (const Stuck& stuck) {
        return {Outcome::stuck, {}, stuck.why};
    }
    return {Outcome::ending};  // not reached: the command loop never returns
}

// What tells states apart. Health is the cheat's. Ammunition only decides how a fight goes,
// and under the cheat a fight is won with any weapon, loaded or not (an empty gun is a
// club), so rounds and clips don't count; hypos count as some or none: one is
// all a trade asks.
std::string stateKey(const GameState& s) {
    std::string key =
        s.location + '|' + s.primaryWeapon + '|' + s.secondaryWeapon + '|' + s.item1 + '|' + s.item2;
    for (std::int32_t n : {s.armor, s.grenades, std::clamp(s.medHypos, 0, 1), s.alarm, s.guard, s.civ})
        key += '|' + std::to_string(n);
    return key;
}

// The words of a text that hold a digit: what a player would type at a keypad.
void addCodes(std::set<std::string>& out, std::string_view text) {
    std::string word;
    for (char c : std::string(text) + ' ') {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            word += c;
            continue;
        }
        if (std::ranges::any_of(word, [](char d) { return std::isdigit(static_cast<unsigned char>(d)); }))
            out.insert(word);
        word.clear();
    }
}

// Keeps what examine's replies write, to read the codes in them.
class ReplyText final : public Console {
public:
    std::string text;
    void setColor(Attribute) override {}
    void restoreColors() override {}
    void clearScreen() override {}
    void dropTypeAhead() override {}
    void writeText(std::string_view written) override { text += written; }
    void writeLine(std::string_view written) override { (text += written) += '\n'; }
    void readWord(std::string&) override { throw Stuck{"an examine reply asks for a word"}; }
    std::string readAnswer() override { throw Stuck{"an examine reply asks for a word"}; }
    void unreadWords(std::string_view) override {}
    std::string readKey(KeyOffer = anyKey) override {
        if (text.ends_with(std::string(pausePrompt) + '\n')) return " ";
        throw Stuck{"an examine reply asks for a key"};
    }
};

std::span<const RuleRow> rulesOf(std::string_view verb) {
    if (verb == "action") return actionRules();
    if (verb == "talk") return talkRules();
    return examineRules();
}

// The words to try with a verb at a place: every word a rule of that verb names there, and
// one word that no rule names. A word asked for after the object (what to use the key with,
// the code for a keypad) is one the place knows for any verb, or a code that one of
// examine's replies shows.
class Vocabulary {
public:
    Vocabulary() {
        ReplyText reply;
        FixedClock clock{1};
        MemorySlotStore slots;
        Game game{reply, clock, slots};
        for (const RuleRow& rule : examineRules()) rule.run(game);
        addCodes(codes_, reply.text);
    }

    const std::vector<std::string>& at(std::string_view verb, const std::string& location) {
        const std::string key = std::string(verb) + ' ' + location;
        if (auto it = cache_.find(key); it != cache_.end()) return it->second;
        std::set<std::string> words{std::string(unnamedWord)};
        if (verb == "after") {
            words.insert(codes_.begin(), codes_.end());
            for (std::string_view known : {"action", "talk", "examine"})
                for (const std::string& word : at(known, location)) words.insert(word);
        } else {
            for (const RuleRow& rule : rulesOf(verb))
                if (covers(rule.at, location))
                    for (std::string_view word : rule.words) words.emplace(word);
        }
        std::vector<std::string>& out = cache_[key];
        out.assign(words.begin(), words.end());
        return out;
    }
    const std::vector<std::string>& after(const std::string& location) { return at("after", location); }

private:
    std::set<std::string> codes_;
    // Entries stay where they are as the map grows: callers hold references to them.
    std::unordered_map<std::string, std::vector<std::string>> cache_;
};

class Search {
public:
    Exploration explore() {
        nodes_.push_back(Node{});  // the main menu, before New Game
        for (std::size_t i = 0; i < nodes_.size() && !result_.stuck; ++i) expand(i);
        result_.states = nodes_.size() - 1;
        if (result_.stuck) return result_;

        // Walk back from every state that reached the end.
        std::vector<std::vector<std::size_t>> from(nodes_.size());
        std::deque<std::size_t> queue;
        std::vector<bool> canWin(nodes_.size(), false);
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            for (std::size_t next : nodes_[i].next) from[next].push_back(i);
            if (nodes_[i].wins) {
                canWin[i] = true;
                queue.push_back(i);
            }
        }
        while (!queue.empty()) {
            const std::size_t i = queue.front();
            queue.pop_front();
            for (std::size_t before : from[i])
                if (!canWin[before]) {
                    canWin[before] = true;
                    queue.push_back(before);
                }
        }
        for (std::size_t i = 1; i < nodes_.size(); ++i)
            if (!canWin[i]) result_.deadEnds.push_back(pathTo(i));
        return result_;
    }

private:
    struct Node {
        std::optional<GameState> state;  // none: before New Game
        std::size_t parent = 0;
        Step step;
        std::vector<std::size_t> next;
        bool wins = false;
    };

    std::vector<Step> pathTo(std::size_t i) const {
        std::vector<Step> path;
        for (; i != 0; i = nodes_[i].parent) path.push_back(nodes_[i].step);
        std::reverse(path.begin(), path.end());
        return path;
    }

    void expand(std::size_t i) {
        if (!nodes_[i].state) {
            tryStep(i, Step{});
            return;
        }
        const GameState state = *nodes_[i].state;
        for (const char* move : {"forward", "back", "left", "right"}) tryStep(i, Step{.words = {move}});
        for (const char* verb : {"action", "talk", "examine"})
            for (const std::string& word : words_.at(verb, state.location)) tryStep(i, Step{.words = {verb, word}});
    }

    void tryStep(std::size_t i, const Step& step) {
        if (result_.stuck) return;
        ++result_.commandsRun;
        const std::optional<GameState>& from = nodes_[i].state;
        Outcome outcome = run(from ? &*from : nullptr, step);
        switch (outcome.kind) {
            case Outcome::prompt: {
                outcome.state.health = cheatHealth;
                auto [it, fresh] = index_.try_emplace(stateKey(outcome.state), nodes_.size());
                if (fresh) nodes_.push_back(Node{outcome.state, i, step, {}, false});
                nodes_[i].next.push_back(it->second);
                break;
            }
            case Outcome::endOfDemo:
                nodes_[i].wins = true;
                break;
            case Outcome::ending:
                break;
            case Outcome::needWord:
                if (step.words.size() >= 4) return stuck(i, step, "a command that asks for word after word");
                for (const std::string& word : words_.after(nodes_[i].state->location)) {
                    Step longer = step;
                    longer.words.push_back(word);
                    tryStep(i, longer);
                }
                break;
            case Outcome::needKeys:
                if (step.keys.size() >= 8)
                    return stuck(i, step, "a command that asks for choice after choice");
                for (char key : outcome.detail) {
                    Step longer = step;
                    longer.keys += key;
                    tryStep(i, longer);
                }
                break;
            case Outcome::needTactic:
                for (Step::Tactic tactic : {Step::Tactic::fire, Step::Tactic::grenadesFirst}) {
                    Step chosen = step;
                    chosen.tactic = tactic;
                    tryStep(i, chosen);
                }
                break;
            case Outcome::stuck:
                return stuck(i, step, outcome.detail);
        }
    }

    void stuck(std::size_t i, const Step& step, std::string why) {
        std::vector<Step> path = pathTo(i);
        path.push_back(step);
        result_.stuck = std::pair{std::move(path), std::move(why)};
    }

    std::vector<Node> nodes_;
    std::unordered_map<std::string, std::size_t> index_;
    Vocabulary words_;
    Exploration result_;
};

}  // namespace

std::string describe(const Step& step) {
    std::string typed;
    for (const std::string& word : step.words) typed += (typed.empty() ? "" : " ") + word;
    std::string out = step.words.empty() ? std::string("New Game") : '`' + typed + '`';
    if (!step.keys.empty()) out += " \"" + step.keys + "\"";
    if (step.tactic == Step::Tactic::grenadesFirst) out += " [grenades first]";
    return out;
}

Exploration exploreFromNewGame() { return Search().explore(); }

}  // namespace vantrell::testing
