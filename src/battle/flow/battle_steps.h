// The steps of a running battle that the parts of its flow call on one another: the
// start and the rounds, deployment, walking, the views, the commands, the loot and the
// outcome, and the field's own script.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/records/character.h"
#include "core/records/map_cell.h"
#include "core/records/stage.h"

// Battle start and rounds.
// Stands the unit on (x, y) and writes it into that cell as entry `slot` of list `side`.
void standOn(CharacterRecord& unit, std::int32_t x, std::int32_t y, std::int32_t side,
             std::int32_t slot);
// An enemy as it enters the field: its battle name, and the stage's other voice when
// the stage asks for one and the enemy has it.
void dressEnemy(CharacterRecord& enemy);
// The counters every battle starts from: round 0, the sound queue empty, the party's
// talismans for this battle, the first stage event, no target fallen, no enemy or ally
// that has acted.
void startBattleCounters();
// "文件", "保存游戏", "另存游戏", "查看" and "控制" usable again once a battle runs.
void enableBattleMenus();
void beginBattle();
void startRound();
void beginTurn(std::int32_t unitCode);
// Who plays a unit's turn: the player (a warrior in walk mode), the computer for a side
// (1: against the player's side, 0: for it), or nobody (the turn is lost).
struct TurnPlan {
    enum Kind { player, computer, lost } kind;
    std::int32_t side = 0;
    bool operator==(const TurnPlan&) const = default;
};
TurnPlan planTurn(std::int32_t unitCode);
// The round's acting order: every unit with a positive speed, fastest first; equal
// speeds keep warriors before enemies before allies and lower slots first.
List<std::int32_t> buildTurnOrder();

// Deployment.
void showDeploymentList(std::int32_t selectRow);
void placeCharacterAtCursor();

bool isWithinMoveRange(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                       std::int32_t unitCode);
void moveWarriorTo(std::int32_t x, std::int32_t y);

// The view cursor and what it shows.
void moveViewCursor(std::int32_t x, std::int32_t y, const std::string& soundKey);
// The text box's description of a cell: its name and place, element, blocking, extra
// description and the short status sheet of the unit on it.
std::string cellDescription(std::int32_t x, std::int32_t y);
// The action list's movement-information row of a cell for the current mode, if any.
std::optional<std::string> moveInfoRow(std::int32_t x, std::int32_t y);
std::string describeCellNote(std::int32_t x, std::int32_t y);
void describeCell(std::int32_t x, std::int32_t y);
void showMoveInfo(std::int32_t x, std::int32_t y);

// The chapter's summary for the "章节信息" view.
std::string chapterInformation();

// Commands.
void listAttackTargets();
// A target's row in the choice list: "名字：X3，Y2，HP：120/150".
std::string targetRow(const CharacterRecord& unit);

// Loot and the outcome.
namespace LootKind {
constexpr std::int32_t weapon = 1, clothing = 2, ornament = 3, item = 4, silver = 5;
}
void takeLoot(std::int32_t kind, std::int32_t value, std::int32_t warriorIndex);
// 1 won, -1 lost, 0 going on.
std::int32_t checkBattleOutcome();
void winBattle();
void showGameOver();

// The field's own script at a round start: passages and traps, then one stage event.
void runRoundCellEvents();
void runStageEvents();

// "变身/召唤": a disciple's next demon-god form stage, or the deities the monk may call
// (listed in walk mode; the walk stays usable).
void transformUnit();
void listSummonableDeities();

// Trap `trapNumber` of the cell (x, y) acting on every warrior still standing.
void triggerTrap(std::int32_t trapNumber, std::int32_t x, std::int32_t y);

// Operating the stage's locations (the menu's handler is onOperateLocationMenu): location l
// operated by the acting warrior, the odds failing, and what a cell's extra code asks
// for. Each ends the warrior's action.
void operateLocation(std::int32_t l);
void reportNothingHappens();
void doLocationExtras(std::int32_t extraCode);
// The spell command. The names of the units on the field within `reach` (Manhattan
// distance) of (x, y), each followed by "；", in list order: the enemies when
// `enemiesFlag` is not 0, else the warriors and then the allies.
std::string listUnitsInRange(std::int32_t x, std::int32_t y, std::int32_t reach,
                             std::int32_t enemiesFlag);
