#include "core/window/sound_cue.h"

#include <iterator>
#include <string_view>

#include "core/state/game_state.h"

namespace {

using K = CueKind;

struct FixedKey {
    std::string_view key;
    CueKind kind;
};

// The keys the game's code names itself, by what they tell the player.
// clang-format off
constexpr FixedKey fixedKeys[] = {
    // The interface.
    {"button1", K::Click},   {"button2", K::Click},  {"check1", K::Click},
    {"ok1", K::Confirm},     {"ok2", K::Confirm},    {"answer", K::Confirm},
    {"goodall", K::Confirm}, {"badall", K::Confirm}, // the route chosen
    {"cancel", K::Cancel},   {"question", K::Question}, {"exit", K::Farewell},
    // Refusals; a tree, a wall, a closed gate and the map's edge stop a step alike.
    {"ban1", K::Refusal},    {"ban2", K::Refusal},   {"ban3", K::Refusal},
    {"ban4", K::Refusal},    {"empty", K::Refusal},  {"empty1", K::Refusal},
    {"empty2", K::Refusal},
    {"ban", K::Wall},        {"empty3", K::Wall},    {"hitwall", K::Wall},
    // Saved games.
    {"waitall", K::Wait},    {"save", K::Saved},     {"finish", K::Loaded},
    // Towns and the party.
    {"buy", K::Trade},       {"sell", K::Trade},     {"exchange", K::Trade},
    {"gift", K::Reward},     {"newmember", K::Reward}, {"learnskill", K::Reward},
    {"prize", K::Reward},    {"upgrade", K::Reward}, {"upclass", K::Reward},
    {"upthing", K::Reward},  {"upskill", K::Reward},
    {"changeweapon", K::Item}, {"changearmor", K::Item},
    // Magic.
    {"fairyoccur", K::Spell}, {"callfairy", K::Spell}, {"changegiant", K::Spell},
    {"reborn", K::Spell},
    // The battle.
    {"battlebegin", K::BattleStart}, {"exercise", K::BattleStart},
    {"battlewin", K::BattleWon},
    {"gameover", K::BattleLost},     {"exerciselose", K::BattleLost},
    {"airstep", K::WarriorStep},     {"flystep", K::WarriorStep},
    {"dodge1", K::Miss},     {"dodge2", K::Miss},
    {"trap", K::Trap},       {"suck", K::Trap},      {"blow", K::Trap},
    {"passage", K::Passage}, {"discover", K::Find},
};

// The endings a voice or a terrain key takes.
constexpr FixedKey endings[] = {
    {"hey", K::UnitHere}, {"step", K::WarriorStep}, {"run", K::ComputerStep},
    {"shout", K::Shout},  {"yell", K::Hurt},        {"die", K::Fall},
};
// clang-format on

// A unit without a voice of its own still falls, steps and calls: the ending alone.
bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// The element of the first terrain kind that sounds so; 0 for a key no kind has.
std::int32_t groundOf(std::string_view terrainKey) {
    for (const MapCell& kind : game.terrainKinds)
        if (!kind.soundKey.empty() && kind.soundKey == terrainKey) return kind.element;
    return 0;
}

// A weapon's sound and one digit: level 1 to 5, or 0 for the special attack.
bool isWeaponBlow(std::string_view key) {
    if (key.size() < 2) return false;
    const char level = key.back();
    if (level < '0' || level > '5') return false;
    const std::string_view sound = key.substr(0, key.size() - 1);
    for (const WeaponClassRecord& c : game.weaponClasses)
        if (!c.sound.empty() && c.sound == sound) return true;
    return false;
}

template <class Rows, class Field>
bool anyRowSounds(const Rows& rows, Field field, const std::string& key) {
    for (const auto& row : rows)
        if (row.*field == key) return true;
    return false;
}

bool onBattlefield(std::string MapCell::*field, const std::string& key) {
    for (const auto& column : game.battlefield)
        if (anyRowSounds(column, field, key)) return true;
    return false;
}

} // namespace

SoundCue cueOf(const std::string& key) {
    if (key.empty()) return {};
    for (const FixedKey& f : fixedKeys)
        if (f.key == key) return {f.kind};
    if (isWeaponBlow(key)) return {K::Hit};
    for (const FixedKey& e : endings)
        if (endsWith(key, e.key)) {
            const bool step = e.kind == K::WarriorStep || e.kind == K::ComputerStep;
            return {e.kind, step ? groundOf(key.substr(0, key.size() - e.key.size())) : 0};
        }
    if (anyRowSounds(game.spells, &SpellRecord::sound, key)) return {K::Spell};
    if (anyRowSounds(game.items, &ItemRecord::sound, key)) return {K::Item};
    if (anyRowSounds(game.traps, &TrapRecord::sound, key)) return {K::Trap};
    if (anyRowSounds(game.terrainKinds, &MapCell::soundKey, key)) return {K::Ground, groundOf(key)};
    if (anyRowSounds(game.terrainKinds, &MapCell::operateSound, key) ||
        onBattlefield(&MapCell::operateSound, key))
        return {K::Find};
    if (onBattlefield(&MapCell::soundKey, key)) return {K::Ground};
    if (anyRowSounds(game.plotNodes, &PlotNode::sound, key) ||
        anyRowSounds(game.plotNodes, &PlotNode::altSound, key) ||
        anyRowSounds(game.towns, &TownRecord::arrivalSound, key))
        return {K::Story};
    return {};
}

const char* cueKindName(CueKind kind) {
    // In the order of CueKind, one a kind.
    static constexpr const char* names[] = {
        "None",        "Click",        "Confirm", "Cancel",   "Question", "Refusal", "Wall",
        "WarriorStep", "ComputerStep", "Ground",  "UnitHere", "Shout",    "Hit",     "Hurt",
        "Miss",        "Fall",         "Spell",   "Item",     "Trade",    "Reward",  "BattleStart",
        "BattleWon",   "BattleLost",   "Wait",    "Saved",    "Loaded",   "Trap",    "Passage",
        "Find",        "Story",        "Farewell"};
    static_assert(std::size(names) == cueKindCount, "a name for every kind of cue");
    const int i = static_cast<int>(kind);
    return i >= 0 && i < cueKindCount ? names[i] : "?";
}
