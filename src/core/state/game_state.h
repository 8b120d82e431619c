// The whole game state in one program-wide object, `game`. Each subsystem owns a
// part of it as a struct of its own; GameState joins them so that every field is
// reached directly (game.silver, game.party, game.battlefield[x][y]).
#pragma once
#include <cstdint>
#include <string>

#include "core/basics/containers.h"
#include "core/state/battle_state.h"
#include "core/state/builtin_tables.h"
#include "core/state/game_mode.h"

// The story, settings and campaign state: where the story stands, the party's purse and
// the settings of this game.
struct StoryState {
    GameMode gameMode = GameMode::None;
    std::int32_t currentPlotIndex = 0;
    std::int32_t route = 0;      // 1: "zoz", 0: "zor"
    std::int32_t difficulty = 0; // 1 to 3; 0 until a new game asks for it
    std::int32_t currentStage = 0;
    std::int32_t chapter = 0;
    Table<std::int32_t, 8> deityJoined;
    std::string currentMusic;
    std::int32_t silver = 0;
    std::int32_t potential = 0;
    std::int32_t talismans = 0;
    std::int32_t savedChoice = 0;
    std::int32_t loadingGame = 0;
    Table<std::string, 6> soundQueue; // see SoundQueueSlot
    Table<std::string, 5> attributeNames;
    Table<std::int32_t, 10> gameVariants;
    Table<std::string, 250> saveLines;
    std::string saveFileName; // the file last saved or loaded in this run; not saved itself
    std::string gameTitle;
    std::string versionText;

    bool operator==(const StoryState&) const = default;
};

// The story's state, the built-in tables and the party and battle state, joined.
struct GameState : StoryState, BuiltInTables, PartyBattleState {
    bool operator==(const GameState&) const = default;
};

extern GameState game;

// Makes every table, list and variable blank at its fixed capacity.
void allocateGameState();
// Releases everything allocateGameState made (runs as the program exits).
void freeGameState();
