// The whole game state in one program-wide object, `game`. Each subsystem owns a
// part of it as a struct of its own; GameState joins them so that every field is
// reached directly (game.silver, game.party, game.battlefield[x][y]).
#pragma once
#include <cstdint>
#include <string>

#include "battle/battle_state.h"
#include "shell/base/builtin_tables.h"
#include "shell/base/containers.h"
#include "shell/base/game_mode.h"

// The story, settings and campaign state of the shell.
struct ShellState {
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

    bool operator==(const ShellState&) const = default;
};

// The built-in tables and the party and battle state join the shell's own state.
struct GameState : ShellState, BuiltInTables, PartyBattleState {
    bool operator==(const GameState&) const = default;
};

extern GameState game;

// Makes every table, list and variable blank at its fixed capacity.
void allocateGameState();
// Releases everything allocateGameState made (runs as the program exits).
void freeGameState();
