// The kind of cue each sound key stands for, for a player who has no sound files: every
// key the game can play has one, composed keys take the kind their ending tells, and the
// sounds a listening player most needs to tell apart fall into kinds of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "core/state/game_state.h"
#include "core/window/sound.h"
#include "core/window/sound_cue.h"
#include "data/maps/stage_maps.h"
#include "support/game_fixture.h"
#include "support/play/stages.h"

namespace {

using SoundCueTest = TablesTest;

// The sound keys the game's code names itself, read from its sources: the literals on the
// lines that play, queue or pass on a sound. The tables' keys are not in the code.
std::set<std::string> keysNamedInCode() {
    namespace fs = std::filesystem;
    const std::regex soundLine(
        R"(playSound\(|soundOrQueue\(|announce\(|refuse\(|finishSwap\(|moveViewCursor\(|sound = )");
    const std::regex literal(R"re("([a-z]+[0-9]*)")re");
    std::set<std::string> keys;
    for (const char* folder : {"core", "battle", "town", "save", "game"})
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(GAME_SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                if (!std::regex_search(line, soundLine)) continue;
                for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m)
                    keys.insert((*m)[1]);
            }
        }
    return keys;
}

TEST_F(SoundCueTest, EveryKeyTheCodeNamesHasAKind) {
    const std::set<std::string> keys = keysNamedInCode();
    // The scan sees the keys whichever way the code passes them on.
    for (const char* seen : {"hitwall", "ban3", "upclass", "button1", "changeweapon", "upthing",
                             "trap", "discover", "airstep", "dodge1", "save", "finish"})
        EXPECT_TRUE(keys.contains(seen)) << seen;
    for (const std::string& key : keys)
        EXPECT_NE(cueOf(key).kind, CueKind::None) << key;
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
