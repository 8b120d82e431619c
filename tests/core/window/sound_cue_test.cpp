// The kind of cue each sound key stands for, for a player who has no sound files: every
// key the game can play has one, composed keys take the kind their ending tells, and the
// sounds a listening player most needs to tell apart fall into kinds of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/state/game_state.h"
#include "core/window/sound.h"
#include "core/window/sound_cue.h"
#include "data/maps/stage_maps.h"
#include "support/game_fixture.h"
#include "support/play/stages.h"
#include "support/source_scan/sound_keys.h"

namespace source_scan {
// For the test output: battle/units/defeat.cpp:59 ending "die"
void PrintTo(const SoundKeyUse& use, std::ostream* out) {
    *out << use.file << ":" << use.line << " " << pieceName(use.piece) << " \"" << use.key << "\"";
}
} // namespace source_scan

namespace {

using SoundCueTest = TablesTest;
using source_scan::KeyPiece;
using source_scan::SoundKeyUse;

// The sound keys the game's code names itself, read from all its sources where they are
// played, queued or passed on, whatever their spelling (support/source_scan/sound_keys.h).
// The tables' keys are not in the code: the tests below read them from the built tables.
const std::vector<SoundKeyUse>& keysInCode() {
    static const std::vector<SoundKeyUse> uses =
        source_scan::soundKeysNamed(source_scan::filesUnder(GAME_SOURCE_DIR));
    return uses;
}

// Why a literal that the code plays, queues or passes on as a sound gives no cue, or
// nothing when it gives one. An ending gives one when it ends a key of a kind after some
// voice, weapon or terrain of the tables ("0" after a weapon's sound).
std::string withoutKind(const SoundKeyUse& use) {
    const std::string at = use.file + ":" + std::to_string(use.line) + ": \"" + use.key + "\"";
    switch (use.piece) {
    case KeyPiece::Whole:
        if (cueOf(use.key).kind != CueKind::None) return {};
        return at + " is played with no kind of cue: give it its kind in fixedKeys "
                    "(core/window/sound_cue.cpp)";
    case KeyPiece::Ending: {
        if (cueOf(use.key).kind != CueKind::None) return {};
        std::set<std::string> heads;
        for (const CharacterRecord& c : game.catalogue)
            heads.insert({c.voice, c.altVoice, c.formVoice});
        for (const WeaponClassRecord& c : game.weaponClasses)
            heads.insert(c.sound);
        for (const MapCell& kind : game.terrainKinds)
            heads.insert(kind.soundKey);
        heads.erase("");
        for (const std::string& head : heads)
            if (cueOf(head + use.key).kind != CueKind::None) return {};
        return at + " ends a sound key with no kind of cue after any voice, weapon or terrain "
                    "of the tables: give the ending its kind in sound_cue.cpp";
    }
    case KeyPiece::Head:
    case KeyPiece::Middle:
        break;
    }
    return at + " is the " + source_scan::pieceName(use.piece) +
           " of a sound key whose other pieces are made as the game runs, so no test can " +
           "tell its cue: play the whole key";
}

TEST_F(SoundCueTest, EveryKeyTheCodeNamesHasAKind) {
    std::set<std::string> keys;
    for (const SoundKeyUse& use : keysInCode())
        keys.insert(use.key);
    // The scan sees the keys whichever way the code passes them on: played, refused,
    // announced, with the view cursor, swapped, queued, set aside in a variable, chosen by
    // a condition, written into a member that is played, or ending a record's key.
    for (const char* seen : {"hitwall",      "ban3",    "upclass", "upgrade",  "button1",
                             "changeweapon", "upthing", "trap",    "discover", "airstep",
                             "flystep",      "dodge1",  "dodge2",  "save",     "finish",
                             "swallow",      "hey",     "die",     "yell",     "0"})
        EXPECT_TRUE(keys.contains(seen)) << seen;
    for (const SoundKeyUse& use : keysInCode())
        if (const std::string fault = withoutKind(use); !fault.empty()) ADD_FAILURE() << fault;
}

// The scan on a small game of its own: each way a key reaches a sound.
TEST(SoundKeyScanTest, FindsAKeyEveryWayTheCodePlaysQueuesOrPassesItOn) {
    const std::vector<source_scan::SourceFile> files = {
        {"battle/battle_info.h", R"src(
void tellBattleEvent(const std::string& soundKey, SoundQueueSlot slot, const std::string& message);
void refuse(const std::string& soundKey, const std::string& message = {});
void refuseQuietly(const std::string& soundKey = "ban4");
)src"},
        {"battle/battle_info.cpp", R"src(
void tellBattleEvent(const std::string& soundKey, SoundQueueSlot slot, const std::string& message) {
    if (battleInfoOn()) {
        playSound(soundKey);
        showMessage(message);
    } else {
        game.soundQueue[slot] = soundKey;
    }
}
void refuse(const std::string& soundKey, const std::string& message) {
    playSound(soundKey);
    if (!message.empty()) showMessage(message);
}
void refuseQuietly(const std::string& soundKey) { refuse(soundKey); }
)src"},
        {"core/window/window_model.h", R"src(
struct WindowModel {
    void tellBattleEvent(const std::string& newText);
    void showText(const std::string& t) { tellBattleEvent(t); }
};
)src"},
        {"town/inventory.cpp", R"src(
namespace {
void refuse(const std::string& message) {
    playSound("ban3");
    showMessage(message);
}
} // namespace
void sell() {
    refuse("武器正在使用中，不能卖出！");
    win().tellBattleEvent("卖出了。"); // a member of the same name takes no sound
    win().showText("卖出了。");
}
)src"},
        {"battle/units/experience.cpp", R"src(
void gain(CharacterRecord& c) {
    const char* sound = "upgrade";
    while (more()) sound = classLevel(c.level) ? "upclass" : "upgrade";
    tellBattleEvent(sound, levelUpSlot, c.name + "升级了！");
    refuse("ban" + std::to_string(c.level));
    refuseQuietly();
}
)src"},
        {"battle/combat/blow.cpp", R"src(
struct Outcome {
    std::string hitSound;
    std::string yell = "ouch";
};
const std::string& forRoute(const std::string& plain, const std::string& alternative) {
    return demonMonk() ? alternative : plain;
}
void sayHey(const std::string& voice) { playSound(voice + "hey"); }
void blow(Outcome& outcome, const WeaponClassRecord& weapon, bool special, int level) {
    outcome.hitSound = weapon.sound + (special ? std::string("0") : std::to_string(level));
    playSound(outcome.hitSound);
    playSound(outcome.yell);
    playSound(forRoute(node.sound, "rebornalt"));
    sayHey("xiaoming");
    sayHey(unit.voice);
    playSound(
        up ? "flystep"
           : "airstep");
    game.soundQueue[giantSlot] = "change" "giant";
}
)src"},
        {"battle/flow/tables.cpp", R"src(
#define PLAY(key) playSound(key)
#define WALL_SOUND "hitwall"
constexpr const char* steps[] = {"step1", u8"step2"};
struct Refusal {
    int code;
    const char* sound;
};
constexpr Refusal refusals[] = {{1, "ban1"}, {.code = 2, .sound = "ban2"}};
void table(int c, int i) {
    static constexpr struct {
        const char* what;
        const char* sound;
    } finds[] = {{"门", "discover"}};
    for (const Refusal& r : refusals)
        if (r.code == c) playSound(r.sound);
    for (const auto& [what, sound] : finds) playSound(sound);
    playSound(steps[i]);
    const auto cue = [](const std::string& k) { playSound(k); };
    cue("lambdakey");
    PLAY("macrokey");
    playSound(WALL_SOUND);
    // playSound("commented");
    showMessage("playSound(\"quoted\")");
    playSound(R"(talisman_up)");
    const int many = 1'000; const char quote = '"'; playSound("afterquote");
}
)src"},
    };
    const auto key = [](const char* file, int line, const char* k, KeyPiece piece) {
        return SoundKeyUse{file, line, k, piece};
    };
    const KeyPiece whole = KeyPiece::Whole, ending = KeyPiece::Ending, head = KeyPiece::Head;
    EXPECT_EQ(source_scan::soundKeysNamed(files),
              (std::vector<SoundKeyUse>{
                  key("battle/battle_info.h", 4, "ban4", whole),
                  key("battle/combat/blow.cpp", 4, "ouch", whole),
                  key("battle/combat/blow.cpp", 9, "hey", ending),
                  key("battle/combat/blow.cpp", 11, "0", ending),
                  key("battle/combat/blow.cpp", 14, "rebornalt", whole),
                  key("battle/combat/blow.cpp", 15, "xiaominghey", whole),
                  key("battle/combat/blow.cpp", 18, "flystep", whole),
                  key("battle/combat/blow.cpp", 19, "airstep", whole),
                  key("battle/combat/blow.cpp", 20, "changegiant", whole),
                  key("battle/flow/tables.cpp", 3, "hitwall", whole),
                  key("battle/flow/tables.cpp", 4, "step1", whole),
                  key("battle/flow/tables.cpp", 4, "step2", whole),
                  key("battle/flow/tables.cpp", 9, "ban1", whole),
                  key("battle/flow/tables.cpp", 9, "ban2", whole),
                  key("battle/flow/tables.cpp", 14, "discover", whole),
                  key("battle/flow/tables.cpp", 20, "lambdakey", whole),
                  key("battle/flow/tables.cpp", 21, "macrokey", whole),
                  key("battle/flow/tables.cpp", 25, "talisman_up", whole),
                  key("battle/flow/tables.cpp", 26, "afterquote", whole),
                  key("battle/units/experience.cpp", 3, "upgrade", whole),
                  key("battle/units/experience.cpp", 4, "upclass", whole),
                  key("battle/units/experience.cpp", 4, "upgrade", whole),
                  key("battle/units/experience.cpp", 6, "ban", head),
                  key("town/inventory.cpp", 4, "ban3", whole),
              }));
}

TEST_F(SoundCueTest, EveryKeyComposedFromTheTablesHasTheKindOfItsEnding) {
    std::set<std::string> voices;
    for (const CharacterRecord& c : game.catalogue)
        for (const std::string* v : {&c.voice, &c.altVoice, &c.formVoice})
            if (!v->empty()) voices.insert(*v);
    ASSERT_GT(voices.size(), 50u);
    const std::pair<const char*, CueKind> voiceEndings[] = {{"hey", CueKind::UnitHere},
                                                            {"step", CueKind::WarriorStep},
                                                            {"shout", CueKind::Shout},
                                                            {"yell", CueKind::Hurt},
                                                            {"die", CueKind::Fall}};
    for (const std::string& v : voices)
        for (const auto& [ending, kind] : voiceEndings)
            EXPECT_EQ(cueOf(v + ending).kind, kind) << v + ending;

    std::int32_t weapons = 0;
    for (const WeaponClassRecord& c : game.weaponClasses) {
        if (c.sound.empty()) continue;
        ++weapons;
        for (char level = '0'; level <= '5'; ++level)
            EXPECT_EQ(cueOf(c.sound + level).kind, CueKind::Hit) << c.sound + level;
    }
    EXPECT_EQ(weapons, 8);

    // A terrain's key alone is the ground under the view cursor; with "step" a warrior
    // walks on it, with "run" a computer unit does, in the pitch of the terrain's element.
    for (const MapCell& kind : game.terrainKinds) {
        if (kind.soundKey.empty()) continue;
        const std::string& t = kind.soundKey;
        EXPECT_EQ(cueOf(t).kind, CueKind::Ground) << t;
        EXPECT_EQ(cueOf(t + "step").kind, CueKind::WarriorStep) << t;
        EXPECT_EQ(cueOf(t + "run").kind, CueKind::ComputerStep) << t;
    }
    EXPECT_EQ(cueOf("pdstep"), (SoundCue{CueKind::WarriorStep, Element::none}));
    EXPECT_EQ(cueOf("hlstep"), (SoundCue{CueKind::WarriorStep, Element::water}));
    EXPECT_EQ(cueOf("nzrun"), (SoundCue{CueKind::ComputerStep, Element::earth}));
    EXPECT_EQ(cueOf("ydstep").ground, Element::fire);
}

TEST_F(SoundCueTest, EveryKeyTakenWholeFromATableOrAMapHasAKind) {
    std::set<std::string> keys;
    const auto take = [&keys](const std::string& k) {
        if (!k.empty()) keys.insert(k);
    };
    for (const SpellRecord& r : game.spells)
        take(r.sound);
    for (const ItemRecord& r : game.items)
        take(r.sound);
    for (const TrapRecord& r : game.traps)
        take(r.sound);
    for (const MapCell& r : game.terrainKinds)
        take(r.operateSound);
    for (const PlotNode& r : game.plotNodes) {
        take(r.sound);
        take(r.altSound);
    }
    for (const TownRecord& r : game.towns)
        take(r.arrivalSound);
    for (const std::string& key : keys)
        EXPECT_NE(cueOf(key).kind, CueKind::None) << key;
    EXPECT_GT(keys.size(), 150u);

    // A map's own cells: their terrain, alone and walked on, and what working them sounds.
    for (std::int32_t stage : play::mappedStages()) {
        buildStageMap(stage);
        for (const auto& column : game.battlefield)
            for (const MapCell& cell : column) {
                for (const std::string& key : {cell.soundKey, cell.operateSound}) {
                    if (key.empty()) continue;
                    EXPECT_NE(cueOf(key).kind, CueKind::None) << key << " stage " << stage;
                }
                if (cell.soundKey.empty()) continue;
                EXPECT_EQ(cueOf(cell.soundKey + "step").kind, CueKind::WarriorStep);
                EXPECT_EQ(cueOf(cell.soundKey + "run").kind, CueKind::ComputerStep);
            }
    }
}

TEST_F(SoundCueTest, TheSoundsAListeningPlayerMustTellApartHaveKindsOfTheirOwn) {
    const std::string voice = game.catalogue[1].voice, weapon = game.weaponClasses[1].sound;
    ASSERT_FALSE(voice.empty());
    const struct {
        std::string key;
        const char* what;
    } heard[] = {
        {"ban1", "a refusal"},
        {"hitwall", "the map's edge"},
        {"pdstep", "a warrior's step"},
        {"pdrun", "a computer unit's step"},
        {voice + "hey", "a unit in the way"},
        {weapon + "3", "a blow that lands"},
        {"dodge1", "a miss"},
        {voice + "die", "a fall"},
        {game.spells[1].sound, "a spell"},
        {"upgrade", "a level-up"},
        {"battlebegin", "the battle's start"},
        {"battlewin", "its win"},
        {"gameover", "its loss"},
        {"save", "saved"},
        {"finish", "loaded"},
        {"trap", "a trap"},
        {"passage", "a passage"},
        {"discover", "a find"},
    };
    std::map<CueKind, const char*> kinds;
    for (const auto& h : heard) {
        const CueKind kind = cueOf(h.key).kind;
        EXPECT_NE(kind, CueKind::None) << h.what;
        const auto [at, fresh] = kinds.emplace(kind, h.what);
        EXPECT_TRUE(fresh) << h.what << " sounds like " << at->second;
    }
    // The same meanings, said otherwise, sound alike.
    EXPECT_EQ(cueOf("ban").kind, cueOf("hitwall").kind); // a tree stops a step as a wall does
    EXPECT_EQ(cueOf("empty2").kind, cueOf("ban1").kind);
    EXPECT_EQ(cueOf("upthing").kind, cueOf("prize").kind);
    EXPECT_EQ(cueOf("gameover").kind, cueOf("exerciselose").kind);
}

TEST_F(SoundCueTest, AKeyOfARecordPlaysTheKindItsCallerKnowsAndNothingWhileEffectsAreOff) {
    playSound("water2"); // a spell's sound...
    EXPECT_EQ(fake.cues["water2"].kind, CueKind::Spell);
    playSound("water2", CueKind::Trap); // ...that a trap makes too
    EXPECT_EQ(fake.cues["water2"].kind, CueKind::Trap);
    playSound("unheardof"); // a key no table has: no cue
    EXPECT_EQ(fake.cues["unheardof"].kind, CueKind::None);
    win().menu(MenuItem::SoundEffects).checked = false;
    playSound("water2", CueKind::Trap);
    playSound("hitwall");
    EXPECT_EQ(fake.effects, (std::vector<std::string>{"water2", "water2", "unheardof"}));
}

} // namespace
