// The computer's turns played as the round plays them, on small fields: a blow from
// where the unit stands, a step closer, the walks and every cell that stops them, the
// side a charm turns a unit to, move only with and without battle boxes, and the
// special blow. Turns that end in a spell wait for the spell routines.
#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/combat/combat.h"
#include "battle/flow/battle_flow.h"
#include "battle/tactics/tactics.h"
#include "battle/tactics/tactics_fixture.h"
#include "core/basics/random.h"
#include "core/window/input_lock.h"
#include "core/window/sound.h"
#include "game/events/events.h"

namespace {

using namespace tactics_fixture;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::int32_t distance(const CharacterRecord& u, std::int32_t x, std::int32_t y) {
    return std::abs(u.positionX - x) + std::abs(u.positionY - y);
}

class ComputerTurnTest : public TacticsTest {};

TEST_F(ComputerTurnTest, AnEnemyNextToAWarriorStrikesFromWhereItStands) {
    openField(8, 6);
    const std::int32_t monk = warrior(monkRow, 10, 4, 3);
    const std::int32_t snake = enemy(snakeRow, 10, 5, 3);
    plainFighter(snake, 0);
    fake.clearTranscript();
    fake.boxes.clear();
    playTurn(snake, monk);

    const CharacterRecord& s = unit(snake);
    EXPECT_EQ(s.positionX, 5);
    EXPECT_EQ(s.positionY, 3);
    EXPECT_EQ(game.battlefield[5][3].occupantSlots[Side::enemy], 1);
    ASSERT_EQ(fake.boxes.size(), 1u);
    const std::string& told = fake.boxes[0].text;
    EXPECT_TRUE(told.rfind("唐三藏被怪蛇的", 0) == 0 || told == "唐三藏避开了怪蛇的攻击。") << told;
    EXPECT_EQ(game.battleLog.find("行动完毕"), std::string::npos);
    // The blow ended the snake's action: the monk's turn waits for keys.
    EXPECT_EQ(game.gameMode, GameMode::Walk);
    EXPECT_EQ(game.turnIndex, 2);
}

TEST_F(ComputerTurnTest, AnEnemyOutOfReachStepsCloserAndSaysItIsDone) {
    openField(12, 10);
    const std::int32_t monkey = warrior(monkeyRow, 10, 2, 5);
    const std::int32_t snake = enemy(snakeRow, 10, 10, 5);
    plainFighter(snake, 2);
    fake.clearTranscript();
    playTurn(snake, monkey);

    const CharacterRecord& s = unit(snake);
    EXPECT_LE(distance(s, 10, 5), 2);
    EXPECT_LT(distance(s, 2, 5), 8);
    // Only the cell left and the cell taken changed.
    for (std::int32_t x = 1; x <= 12; ++x)
        for (std::int32_t y = 1; y <= 10; ++y) {
            const MapCell& cell = game.battlefield[x][y];
            const bool snakeHere = x == s.positionX && y == s.positionY;
            const bool monkeyHere = x == 2 && y == 5;
            EXPECT_EQ(cell.occupantSlots[Side::enemy], snakeHere ? 1 : 0) << x << "," << y;
            EXPECT_EQ(cell.occupant != 0, snakeHere || monkeyHere) << x << "," << y;
        }
    const std::vector<std::string>& seen = fake.transcriptSoFar();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], "sound: pdrun");
    EXPECT_EQ(seen[1], "box 信息：: 怪蛇行动完毕。");
    EXPECT_EQ(logLines().back(), "怪蛇行动完毕。");
    EXPECT_EQ(game.gameMode, GameMode::Walk);
}

TEST_F(ComputerTurnTest, WithBattleBoxesOffMoveOnlyEndsOnTheTimer) {
    openField(8, 6);
    const std::int32_t monk = warrior(monkRow, 10, 1, 1);
    const std::int32_t snake = enemy(snakeRow, 10, 5, 3);
    plainFighter(snake, 3).aggression = 0; // nothing is worth anything to it
    setBattleInfo(false);
    fake.effects.clear();
    fake.boxes.clear();
    playTurn(snake, monk);

    const CharacterRecord& s = unit(snake);
    EXPECT_EQ(s.positionX, 5);
    EXPECT_EQ(s.positionY, 3);
    EXPECT_EQ(logLines().back(), "怪蛇行动完毕。");
    EXPECT_EQ(fake.effects, std::vector<std::string>{"pdrun"});
    EXPECT_EQ(game.soundQueue[voiceSlot], s.voice + "hey");
    EXPECT_EQ(window().busyTimerPeriod, BusyPeriod::moveOnly);
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_FALSE(window().actionList.enabled);

    events::busyTimer();
    EXPECT_EQ(fake.effects.back(), s.voice + "hey");
    EXPECT_EQ(window().busyTimerPeriod, BusyPeriod::action);
    EXPECT_EQ(game.turnIndex, 1);
    events::busyTimer();
    EXPECT_EQ(window().busyTimerPeriod, BusyPeriod::stopped);
    EXPECT_EQ(game.turnIndex, 2);
    EXPECT_EQ(game.gameMode, GameMode::Walk);
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(ComputerTurnTest, TheSoundOfMovingOnlyByGroundFloatingAndForm) {
    struct Case {
        const char* what;
        bool battleInfo;
        std::int32_t floatTurns, formStage;
        const char* groundSound;
        std::string heard; // "voice" stands for the form's voice
    } cases[] = {
        {"running", true, 0, 0, "pd", "pdrun"},
        {"running, boxes off", false, 0, 0, "pd", "pdrun"},
        {"floating", true, 2, 0, "pd", "airstep"},
        {"floating, boxes off: it runs", false, 2, 0, "pd", "pdrun"},
        {"in demon-god form", true, 0, 1, "pd", "voicestep"},
        {"in demon-god form, boxes off", false, 0, 1, "pd", "voicestep"},
        {"ground without a sound", true, 0, 0, "", "run"},
    };
    for (const Case& c : cases) {
        openField(8, 6);
        const std::int32_t monk = warrior(monkRow, 10, 1, 1);
        const std::int32_t snake = enemy(snakeRow, 10, 5, 3);
        CharacterRecord& s = plainFighter(snake, 3);
        s.floatTurns = c.floatTurns;
        s.formStage = c.formStage;
        s.formVoice = "voice";
        game.battlefield[5][3].soundKey = c.groundSound;
        game.battlefield[6][3].soundKey = "hl"; // the cell it goes to never sounds
        game.turnOrder = {snake, monk};
        game.turnIndex = 1;
        setBattleInfo(c.battleInfo);
        fake.effects.clear();
        fake.boxes.clear();
        executeComputerAction(snake, 0, 6, 3, TacticCode::moveOnly);
        ASSERT_FALSE(fake.effects.empty()) << c.what;
        EXPECT_EQ(fake.effects.front(), c.heard) << c.what;
        // Heard as a computer unit's going, even where a warrior's step has the same key.
        EXPECT_EQ(fake.cues[c.heard].kind, CueKind::ComputerStep) << c.what;
        EXPECT_EQ(fake.boxes.size(), c.battleInfo ? 1u : 0u) << c.what;
        clearHandOffs();
    }
}

TEST_F(ComputerTurnTest, ActionsOutsideTheRangesOnlyMoveTheUnit) {
    setBattleInfo(false);
    for (const std::int32_t action : {0, 200, 300, -3, 400, 1000}) {
        openField(8, 6);
        warrior(monkRow, 10, 1, 1);
        const std::int32_t snake = enemy(snakeRow, 10, 5, 3);
        executeComputerAction(snake, 101, 6, 4, action);
        const CharacterRecord& s = unit(snake);
        EXPECT_EQ(logLines(), std::vector<std::string>{"怪蛇行动完毕。"}) << action;
        EXPECT_EQ(s.positionX, 6);
        EXPECT_EQ(s.positionY, 4);
        EXPECT_EQ(game.battlefield[5][3].occupant, 0) << action;
        EXPECT_EQ(game.battlefield[5][3].occupantSlots[Side::enemy], 0) << action;
        EXPECT_EQ(game.battlefield[6][4].occupant, s.number) << action;
        EXPECT_EQ(game.battlefield[6][4].occupantSlots[Side::enemy], 1) << action;
        EXPECT_EQ(game.battlefield[6][4].trail, 0) << action; // no footprints
    }
    // Staying keeps the marks.
    openField(8, 6);
    const std::int32_t snake = enemy(snakeRow, 10, 5, 3);
    executeComputerAction(snake, 0, 5, 3, TacticCode::moveOnly);
    EXPECT_EQ(game.battlefield[5][3].occupantSlots[Side::enemy], 1);
    EXPECT_EQ(game.battlefield[5][3].occupant, unit(snake).number);
}

// The monk cannot dodge here, so every blow lands and its words tell a special blow.
class BlowTest : public ComputerTurnTest {
  protected:
    void SetUp() override {
        ComputerTurnTest::SetUp();
        openField(8, 6);
        monk = warrior(monkRow, 30, 4, 3);
        CharacterRecord& m = unit(monk);
        m.agility = m.agilityBonus = 0;
        snake = enemy(snakeRow, 10, 5, 3);
        plainFighter(snake, 0);
        game.turnOrder = {snake, monk};
        game.turnIndex = 1;
    }
    std::string blowWith(std::int32_t specialLevel, std::uint64_t seed, bool unfix = false) {
        unit(snake).weapon.weaponClass.specialLevel = specialLevel;
        unit(monk).hp = unit(monk).hpMax;
        fixRandomSeed(seed);
        if (unfix) unfixRandomSeed();
        executeComputerAction(snake, monk, 5, 3, TacticCode::physicalAttack);
        clearHandOffs();
        return fake.boxes.back().text;
    }
    std::int32_t monk = 0, snake = 0;
};

TEST_F(BlowTest, TheSpecialBlowIsDrawnForOnlyFromItsLevel) {
    bool special = false, plain = false;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        fixRandomSeed(seed);
        const bool five = random(1, 5) == 5;
        const std::string told = blowWith(10, seed);
        EXPECT_EQ(contains(told, "一招"), five) << told;
        special = special || five;
        plain = plain || !five;
    }
    EXPECT_TRUE(special && plain);

    // Below the level nothing is drawn for it: the blow is the plain one, drawn from the
    // same numbers as a blow given directly.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        const std::string viaTurn = blowWith(11, seed);
        unit(monk).hp = unit(monk).hpMax;
        fixRandomSeed(seed);
        performPhysicalAttack(snake, monk, game.battlefield[5][3].element, 0);
        clearHandOffs();
        EXPECT_EQ(viaTurn, fake.boxes.back().text);
        EXPECT_FALSE(contains(viaTurn, "一招"));
    }
}

// The hand-over does not reseed: it draws on from where the turn's sampling left the
// generator. (With the seed left free, a reseed would draw from the system's entropy.)
TEST_F(BlowTest, TheHandOverDrawsOnFromTheTurnsOwnNumbers) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        fixRandomSeed(seed);
        const bool five = random(1, 5) == 5;
        EXPECT_EQ(contains(blowWith(10, seed, true), "一招"), five) << "seed " << seed;
    }
}

TEST_F(ComputerTurnTest, WalksAndRatingsDrawInTheirOrder) {
    // One walk per step of the turn's sampling, replayed here: a moveRange of 1 at
    // difficulty 1 makes 9 walks; only the steps draw (the snake has no spell and never
    // strikes), and the best cell is the first that comes closest to the monk.
    bool west = false, south = false;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        openField(12, 10);
        const std::int32_t monk = warrior(monkRow, 10, 1, 1);
        const std::int32_t snake = enemy(snakeRow, 10, 10, 5);
        CharacterRecord& s = plainFighter(snake, 1);
        s.weapon.minRange = 99;
        s.ornament = OrnamentRecord{};
        fixRandomSeed(seed);
        // Any first rating beats nothing: the first walk's cell is the first destination.
        std::int32_t bestX = 10, bestY = 5, bestDistance = 1000;
        for (int walk = 0; walk < 9; ++walk) {
            std::int32_t x = 10, y = 5;
            const std::int32_t steps = random(1, 5);
            for (std::int32_t k = 1; k <= steps; ++k) {
                const std::int32_t offset = random(0, 2) - 1;
                const std::int32_t axis = random(1, 2);
                const std::int32_t cx = axis == 1 ? x + offset : x;
                const std::int32_t cy = axis == 2 ? y + offset : y;
                if (std::abs(cx - 10) + std::abs(cy - 5) > 1) break;
                x = cx;
                y = cy;
            }
            const std::int32_t d = (x - 1) + (y - 1);
            if (d < bestDistance) {
                bestDistance = d;
                bestX = x;
                bestY = y;
            }
        }
        fixRandomSeed(seed);
        playTurn(snake, monk);
        EXPECT_EQ(unit(snake).positionX, bestX) << "seed " << seed;
        EXPECT_EQ(unit(snake).positionY, bestY) << "seed " << seed;
        west = west || (bestX == 9 && bestY == 5);
        south = south || (bestX == 10 && bestY == 4);
    }
    // Both cells one step closer were chosen under some seed: the order decided.
    EXPECT_TRUE(west && south);
}

// Two warriors next to a snake that cannot move: each walk rates both with a blow whose
// spread is drawn, warrior 1 first. The strictly higher rating wins, and among equal
// ones the first rated; replayed here from the same numbers.
TEST_F(ComputerTurnTest, AmongEqualRatingsTheFirstRatedWins) {
    int decidedByOrder = 0;
    for (std::uint64_t seed = 1; seed <= 120; ++seed) {
        openField(8, 6);
        const std::int32_t first = warrior(monkeyRow, 10, 4, 3);
        const std::int32_t second = warrior(3, 10, 6, 3);
        for (const std::int32_t code : {first, second}) {
            CharacterRecord& w = unit(code);
            w.martial = w.agility = 1000;
            w.element.number = 0;
        }
        const std::int32_t snake = enemy(snakeRow, 10, 5, 3);
        plainFighter(snake, 0).weapon.weaponClass.specialLevel = 99;
        fixRandomSeed(seed);
        std::int32_t best = 0, target = 0;
        bool tie = false;
        for (int walk = 0; walk < 4; ++walk) {
            random(0, 0); // a walk of no step
            for (const std::int32_t code : {first, second}) {
                const std::int32_t score = random(0, 40);
                tie = tie || score == best;
                if (score > best) {
                    best = score;
                    target = code;
                }
            }
        }
        fixRandomSeed(seed);
        fake.boxes.clear();
        playTurn(snake, first);
        ASSERT_FALSE(fake.boxes.empty());
        const std::string& struckName = unit(target).name;
        EXPECT_EQ(fake.boxes[0].text.rfind(struckName, 0), 0u)
            << "seed " << seed << ": " << fake.boxes[0].text;
        if (tie) ++decidedByOrder;
    }
    EXPECT_GT(decidedByOrder, 0);
}

TEST_F(ComputerTurnTest, TheWalksKeepToTheUnitsOwnRangeWhateverItsOrnament) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        openField(12, 10);
        const std::int32_t monk = warrior(monkRow, 10, 1, 5);
        const std::int32_t snake = enemy(snakeRow, 10, 10, 5);
        CharacterRecord& s = plainFighter(snake, 1);
        s.weapon.minRange = 99;
        s.ornament.moveRangeBonus = 3; // more walks, no farther
        fixRandomSeed(seed);
        playTurn(snake, monk);
        EXPECT_EQ(distance(unit(snake), 10, 5), 1) << "seed " << seed;
    }
}

// A corridor one cell high: the snake at its west end (moveRange 4, never striking),
// the monk at its east end, and one cell between them that may stop the walks. The
// snake ends past that cell only when its walks may cross it.
TEST_F(ComputerTurnTest, EveryCellThatStopsAWalkAndWhoMayCrossIt) {
    struct Case {
        const char* what;
        void (*set)(MapCell& cell, CharacterRecord& snake);
        bool opponentOnIt, friendOnIt;
        std::int32_t round, moveRange;
        bool crosses;
    } cases[] = {
        {"open ground", [](MapCell&, CharacterRecord&) {}, false, false, 1, 4, true},
        {"an opponent, on foot", [](MapCell&, CharacterRecord&) {}, true, false, 1, 4, false},
        {"an opponent, floating", [](MapCell&, CharacterRecord& s) { s.floatTurns = 3; }, true,
         false, 1, 4, true},
        {"an opponent, flying in form",
         [](MapCell&, CharacterRecord& s) { s.formStage = s.formFlies = 1; }, true, false, 1, 4,
         true},
        {"an opponent, floating, with one step only: no stop on it",
         [](MapCell&, CharacterRecord& s) { s.floatTurns = 3; }, true, false, 1, 1, false},
        {"an opponent passable before round 3",
         [](MapCell& c, CharacterRecord&) { c.enterableBeforeRound = 3; }, true, false, 1, 4, true},
        {"a unit of its own list", [](MapCell&, CharacterRecord&) {}, false, true, 1, 4, true},
        {"a tree before round 3",
         [](MapCell& c, CharacterRecord&) {
             c.blocking = MapCellBlocking::cannotStop;
             c.enterableBeforeRound = 3;
         },
         false, false, 1, 4, true},
        {"the tree in round 3",
         [](MapCell& c, CharacterRecord&) {
             c.blocking = MapCellBlocking::cannotStop;
             c.enterableBeforeRound = 3;
         },
         false, false, 3, 4, false},
        {"the tree in round 3, floating",
         [](MapCell& c, CharacterRecord& s) {
             c.blocking = MapCellBlocking::cannotStop;
             s.floatTurns = 3;
         },
         false, false, 3, 4, true},
        {"a wall, floating",
         [](MapCell& c, CharacterRecord& s) {
             c.blocking = MapCellBlocking::cannotCross;
             s.floatTurns = 3;
         },
         false, false, 1, 4, false},
        {"a gate of a location not operated",
         [](MapCell& c, CharacterRecord&) { c.gateLocation = 1; }, false, false, 1, 4, false},
        {"the gate once operated",
         [](MapCell& c, CharacterRecord&) {
             c.gateLocation = 1;
             game.stages[98].locationDone[1] = 1;
         },
         false, false, 1, 4, true},
        {"a gate of a location the stage does not have",
         [](MapCell& c, CharacterRecord&) { c.gateLocation = 7; }, false, false, 1, 4, false},
        {"a passage in an odd round", [](MapCell& c, CharacterRecord&) { c.passagePeriod = 2; },
         false, false, 1, 4, false},
        {"the passage in an even round", [](MapCell& c, CharacterRecord&) { c.passagePeriod = 2; },
         false, false, 2, 4, true},
        {"a door for a key item not held",
         [](MapCell& c, CharacterRecord&) {
             c.keyItem = 84;
             c.keyItemCount = 1;
         },
         false, false, 1, 4, false},
        {"the door with the key item",
         [](MapCell& c, CharacterRecord&) {
             c.keyItem = 84;
             c.keyItemCount = 1;
             game.items[84].count = 1;
         },
         false, false, 1, 4, true},
        {"a door opened by the second stage event",
         [](MapCell& c, CharacterRecord&) { c.openAfterEvents = 2; }, false, false, 1, 4, false},
        {"the door after two events",
         [](MapCell& c, CharacterRecord&) {
             c.openAfterEvents = 2;
             game.eventCursor = 3;
         },
         false, false, 1, 4, true},
    };
    game.difficulty = 3;
    for (const Case& c : cases) {
        openField(9, 1);
        game.items[84].count = 0;
        const std::int32_t monk = warrior(monkRow, 10, 9, 1);
        if (c.opponentOnIt) warrior(monkeyRow, 10, 2, 1);
        const std::int32_t snake = enemy(snakeRow, 10, 1, 1);
        if (c.friendOnIt) plainFighter(enemy(dogRow, 10, 2, 1), 0).aggression = 0;
        CharacterRecord& s = plainFighter(snake, c.moveRange);
        s.weapon.minRange = 99;
        game.roundNumber = c.round;
        c.set(game.battlefield[2][1], s);
        playTurn(snake, monk);
        const std::int32_t x = unit(snake).positionX;
        if (c.crosses)
            EXPECT_GE(x, 3) << c.what;
        else
            EXPECT_EQ(x, 1) << c.what;
        EXPECT_EQ(game.gameMode, GameMode::Walk) << c.what; // the turn ended
    }
}

TEST_F(ComputerTurnTest, AlliesAreRatedOnlyWhileOneStands) {
    openField(8, 6);
    const std::int32_t monk = warrior(monkRow, 10, 1, 6);
    const std::int32_t snake = enemy(snakeRow, 10, 5, 3);
    plainFighter(snake, 0);
    ally(dogRow, 10, 4, 3);
    game.alliesAlive = 0; // its record is still in the list
    fake.boxes.clear();
    playTurn(snake, monk);
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"怪蛇行动完毕。"});

    game.alliesAlive = 1;
    fake.boxes.clear();
    playTurn(snake, monk);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_TRUE(contains(fake.boxes[0].text, "疯狗")) << fake.boxes[0].text;
}

TEST_F(ComputerTurnTest, ACharmTurnsAUnitAgainstItsOwnSideButNeverAgainstItself) {
    // A charmed enemy between a warrior and another enemy strikes the enemy.
    openField(8, 6);
    const std::int32_t monk = warrior(monkRow, 10, 6, 3);
    const std::int32_t snake = enemy(snakeRow, 10, 5, 3);
    const std::int32_t dog = enemy(dogRow, 10, 4, 3);
    plainFighter(snake, 0).charmTurns = 3;
    plainFighter(dog, 0);
    fake.boxes.clear();
    playTurn(snake, monk);
    ASSERT_EQ(fake.boxes.size(), 1u);
    const std::string& struck = fake.boxes[0].text;
    EXPECT_TRUE(struck.rfind("疯狗被怪蛇", 0) == 0 || struck == "疯狗避开了怪蛇的攻击。") << struck;

    // A charmed warrior between an enemy and a fellow warrior strikes the fellow.
    openField(8, 6);
    const std::int32_t monkey = warrior(monkeyRow, 10, 4, 3);
    const std::int32_t monk2 = warrior(monkRow, 10, 5, 3);
    enemy(snakeRow, 10, 3, 3);
    CharacterRecord& m = unit(monkey);
    m.charmTurns = 3;
    m.moveRange = 0;
    m.spells.clear();
    m.aggression = 100;
    fake.boxes.clear();
    playTurn(monkey, monk2);
    ASSERT_GE(fake.boxes.size(), 1u);
    const std::string& blow = fake.boxes[0].text;
    EXPECT_TRUE(blow.rfind("唐三藏被孙悟空", 0) == 0 || blow == "唐三藏避开了孙悟空的攻击。")
        << blow;
    EXPECT_EQ(game.actingWarrior, 2);
}

// A charmed warrior in demon-god form, its only skills costing 5 talismans, with 1 left:
// it casts nothing and, in form, never strikes: it goes towards its fellows and ends its
// action, and the talismans stay.
TEST_F(ComputerTurnTest, AWarriorInFormWithTooFewTalismansOnlyMoves) {
    openField(8, 6);
    const std::int32_t monkey = warrior(monkeyRow, 10, 4, 3);
    const std::int32_t monk = warrior(monkRow, 10, 6, 3);
    enemy(snakeRow, 10, 8, 6);
    CharacterRecord& m = unit(monkey);
    m.charmTurns = 3;
    m.formStage = 3;
    m.aggression = 100;
    m.hp = m.hpMax / 10;
    SpellRecord skill;
    skill.name = "齐天惊雷";
    skill.target = SpellTarget::enemies;
    skill.range = 3;
    skill.power = 300;
    skill.talismanCost = 5;
    skill.requiredFormStage = 3;
    m.spells.clear();
    m.spells.append(skill);
    skill.target = SpellTarget::self;
    m.spells.append(skill);
    game.battleTalismans = 1;
    fake.effects.clear();
    fake.boxes.clear();
    playTurn(monkey, monk);

    EXPECT_EQ(game.battleTalismans, 1);
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"孙悟空行动完毕。"});
    ASSERT_FALSE(fake.effects.empty());
    EXPECT_EQ(fake.effects.front(), m.formVoice + "step");
    EXPECT_EQ(game.actingWarrior, 2);
    EXPECT_EQ(game.gameMode, GameMode::Walk);
}

// The turns below end in a spell: they wait for the spell routines.

TEST_F(ComputerTurnTest, AnEnemyHealsAWoundedFriend) {
    openField(8, 6);
    const std::int32_t monk = warrior(monkRow, 10, 8, 6);
    const std::int32_t healer = enemy(snakeRow, 10, 3, 3);
    const std::int32_t wounded = enemy(dogRow, 10, 4, 3);
    CharacterRecord& h = plainFighter(healer, 0);
    SpellRecord heal = game.spells[1]; // 愈伤 at its first level
    heal.level = 1;
    heal.target = SpellTarget::allies;
    heal.range = 1;
    heal.area = 0;
    heal.heal = 80;
    heal.mpCost = 40;
    h.spells.append(heal);
    h.mpMax = h.mp = 100;
    CharacterRecord& w = unit(wounded);
    w.hpMax = 100;
    w.hp = 10;
    game.battleTalismans = 3;
    playTurn(healer, monk);
    EXPECT_EQ(unit(wounded).hp, 90);
    EXPECT_EQ(unit(healer).mp, 60);
    EXPECT_EQ(game.battleTalismans, 3);
    EXPECT_EQ(game.gameMode, GameMode::Walk);
}

TEST_F(ComputerTurnTest, AWarriorInFormWithTheTalismansCastsAndPaysThem) {
    openField(8, 6);
    const std::int32_t monkey = warrior(monkeyRow, 10, 4, 3);
    const std::int32_t monk = warrior(monkRow, 10, 6, 3);
    enemy(snakeRow, 10, 8, 6);
    CharacterRecord& m = unit(monkey);
    m.charmTurns = 3;
    m.formStage = 3;
    m.aggression = 100;
    SpellRecord skill;
    skill.name = "齐天惊雷";
    skill.target = SpellTarget::enemies;
    skill.range = 3;
    skill.power = 300;
    skill.accuracy = 1000;
    skill.talismanCost = 5;
    skill.requiredFormStage = 3;
    m.spells.clear();
    m.spells.append(skill);
    game.battleTalismans = 5;
    unit(monk).hp = unit(monk).hpMax = 5000; // the monk outlives the blow: no game over
    playTurn(monkey, monk);
    EXPECT_EQ(game.battleTalismans, 0);
    EXPECT_EQ(game.actingWarrior, 2);
}

TEST_F(ComputerTurnTest, ACharmedEnemysAreaAttackStrikesTheEnemiesAroundIt) {
    openField(8, 6);
    const std::int32_t monk = warrior(monkRow, 10, 6, 3);
    const std::int32_t snake = enemy(snakeRow, 10, 5, 3);
    const std::int32_t dog = enemy(dogRow, 10, 4, 3);
    CharacterRecord& s = plainFighter(snake, 0);
    s.charmTurns = 3;
    s.spirit = 100;
    s.constitution = 0;
    s.mp = 500;
    SpellRecord blast;
    blast.name = "旋风";
    blast.target = SpellTarget::enemies;
    blast.range = 0;
    blast.area = 1;
    blast.power = 300;
    blast.accuracy = 1000;
    blast.mpCost = 10;
    s.spells.append(blast);
    s.weapon.minRange = 99;
    unit(dog).agility = unit(dog).agilityBonus = 0;
    const std::int32_t monkHp = unit(monk).hp;
    const std::int32_t dogHp = unit(dog).hp;
    // The sweep reaches its own caster first (it fights for the other side now): it
    // must outlive its own blast to go on to the dog.
    s.hp = s.hpMax = 5000;
    playTurn(snake, monk);
    EXPECT_LT(unit(snake).hp, 5000);
    EXPECT_LT(unit(dog).hp, dogHp);
    EXPECT_EQ(unit(monk).hp, monkHp);
}

} // namespace
