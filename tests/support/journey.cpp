#include "support/journey.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <utility>

#include "battle/battlefield.h"
#include "battle/flow/battle_steps.h"
#include "core/records/map_cell.h"
#include "core/state/codes.h"
#include "core/state/game_mode.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "core/window/window_model.h"
#include "data/campaign/route_rule.h"
#include "game/events/connect_game.h"
#include "game/events/events.h"
#include "game/story/story.h"
#include "support/battle_fixture.h"
#include "support/play/play.h"

namespace journey {

using namespace battle_fixture;
using play::rowOf;

namespace {

constexpr const char* townSaveFile = "/saves/journey-town.scfg";
constexpr const char* battleSaveFile = "/saves/journey-battle.scfg";
constexpr int unreachable = INT_MAX;

constexpr std::int32_t dx[] = {0, 0, -1, 1}, dy[] = {1, -1, 0, 0};

const CharacterRecord& actingWarrior() {
    return game.warriors[game.actingWarrior];
}

// A cell the acting warrior may end its walk on, as settling allows.
bool stoppable(std::int32_t x, std::int32_t y) {
    const MapCell& cell = game.battlefield[x][y];
    return cell.blocking == MapCellBlocking::open &&
           (cell.occupantSlots[1] == 0 || cell.occupantSlots[1] == game.actingWarrior) &&
           cell.occupantSlots[2] == 0 && cell.occupantSlots[3] == 0 && mayStepOnto(x, y);
}

// A cell the warrior may walk onto now or in a later round: a passage (a bridge that
// comes every few rounds) counts as open, so the warrior waits at its edge.
bool passableSometime(std::int32_t x, std::int32_t y, bool floating) {
    if (mayStepOnto(x, y, floating)) return true;
    const MapCell& cell = game.battlefield[x][y];
    if (cell.passagePeriod < 1) return false;
    MapCell open = cell;
    open.passagePeriod = 0;
    const CharacterRecord& w = actingWarrior();
    const bool airborne = floating || floatsOrFlies(w);
    return !cellClosed(open, airborne) &&
           (airborne || !holdsEnemy(cell) || cell.occupantSlots[2] < 1);
}

// Steps by the way the warrior can go (or could, were it floating), sooner or later,
// from any cell to the nearest of `sources`.
std::map<Cell, int> distancesFrom(const std::vector<Cell>& sources, bool floating = false) {
    std::map<Cell, int> distance;
    std::deque<Cell> open;
    for (const Cell& c : sources)
        if (distance.emplace(c, 0).second) open.push_back(c);
    while (!open.empty()) {
        const Cell c = open.front();
        open.pop_front();
        for (int d = 0; d < 4; ++d) {
            const Cell n{c.first + dx[d], c.second + dy[d]};
            if (!onMap(n.first, n.second) || distance.count(n) ||
                !passableSometime(n.first, n.second, floating))
                continue;
            distance[n] = distance[c] + 1;
            open.push_back(n);
        }
    }
    return distance;
}

// A walk planned this turn: the keys to the reachable cell nearest to the sources, and
// that cell's distance from them (unreachable when no reachable cell leads to any).
struct Walk {
    int distance = unreachable;
    std::vector<int> keys;
};

Walk planWalk(const std::vector<Cell>& sources) {
    const std::map<Cell, int> distance = distancesFrom(sources);
    const std::map<Cell, Cell> from = reachableThisTurn();
    Cell best{game.cursorX, game.cursorY};
    Walk walk;
    for (const auto& [cell, previous] : from) {
        const auto it = distance.find(cell);
        if (it == distance.end() || !stoppable(cell.first, cell.second)) continue;
        if (it->second < walk.distance) {
            best = cell;
            walk.distance = it->second;
        }
    }
    if (walk.distance == unreachable) return walk;
    walk.keys = keysTo(best, from);
    return walk;
}

void go(const Walk& walk) {
    for (const int key : walk.keys)
        actionKey(key);
}

// Enemies the warrior's blows can hurt.
bool strikable(const CharacterRecord& enemy) {
    return enemy.hp > 0 && enemy.invincible == 0;
}

// The cells from which the warrior's weapon reaches a strikable enemy.
std::vector<Cell> strikingCells() {
    const CharacterRecord& w = actingWarrior();
    const std::int32_t reach = w.weapon.maxRange + w.ornament.attackRangeBonus;
    std::vector<Cell> cells;
    for (const CharacterRecord& enemy : game.enemies) {
        if (!strikable(enemy)) continue;
        const MapCell& at = game.battlefield[enemy.positionX][enemy.positionY];
        for (std::int32_t x = enemy.positionX - reach; x <= enemy.positionX + reach; ++x)
            for (std::int32_t y = enemy.positionY - reach; y <= enemy.positionY + reach; ++y) {
                const std::int32_t d =
                    std::abs(x - enemy.positionX) + std::abs(y - enemy.positionY);
                if (!onMap(x, y) || !weaponReaches(w, d) || !stoppable(x, y)) continue;
                if (std::abs(game.battlefield[x][y].zone - at.zone) > 1) continue;
                cells.push_back({x, y});
            }
    }
    return cells;
}

// The warrior's damaging attack spell that reaches farthest (the strongest of those) among
// those it can pay for now (0 for none): its slot in the warrior's spell list.
std::int32_t farthestAttackSpell() {
    const CharacterRecord& w = actingWarrior();
    if (w.sealTurns > 0 && w.formStage == 0) return 0;
    std::int32_t best = 0, bestReach = -1;
    for (std::int32_t s = 1; s <= w.spells.length(); ++s) {
        const SpellRecord& spell = w.spells[s];
        if (spell.target != SpellTarget::enemies || spell.power <= 0 ||
            !spellOfferedToWarrior(w, spell))
            continue;
        if (w.hp < spell.hpFloor || w.mp < spell.mpCost) continue;
        if (spell.talismanCost > game.battleTalismans && w.formStage >= 1) continue;
        const std::int32_t reach =
            spell.range > 0 ? spellRangeFor(w, spell) : spellAreaFor(w, spell);
        if (reach > bestReach || (reach == bestReach && spell.power > w.spells[best].power)) {
            best = s;
            bestReach = reach;
        }
    }
    return bestReach > 0 ? best : 0;
}

// The cells from which the spell in `slot` reaches a strikable enemy.
std::vector<Cell> spellCells(std::int32_t slot) {
    std::vector<Cell> cells;
    if (slot == 0) return cells;
    const CharacterRecord& w = actingWarrior();
    const SpellRecord& spell = w.spells[slot];
    const std::int32_t reach = spell.range > 0 ? spellRangeFor(w, spell) : spellAreaFor(w, spell);
    for (const CharacterRecord& enemy : game.enemies) {
        if (!strikable(enemy)) continue;
        for (std::int32_t x = enemy.positionX - reach; x <= enemy.positionX + reach; ++x)
            for (std::int32_t y = enemy.positionY - reach; y <= enemy.positionY + reach; ++y)
                if (onMap(x, y) &&
                    std::abs(x - enemy.positionX) + std::abs(y - enemy.positionY) <= reach &&
                    stoppable(x, y))
                    cells.push_back({x, y});
    }
    return cells;
}

// The goal cell (and zone) of the stage, when the acting warrior is the one to reach it.
std::vector<Cell> goalCells() {
    const StageRecord& stage = battleStage();
    if (stage.goalX < 1 || stage.practice != 0) return {};
    const CharacterRecord& w = actingWarrior();
    const bool mine =
        stage.goalKind >= StageGoalKind::characterReachesGoal
            ? w.number == stage.goalKind
            : stage.goalKind == StageGoalKind::anyWarriorReachesGoal && game.actingWarrior == 1;
    if (!mine) return {};
    std::vector<Cell> cells;
    for (std::int32_t x = 1; x <= stage.mapWidth; ++x)
        for (std::int32_t y = 1; y <= stage.mapHeight; ++y)
            if ((x == stage.goalX && y == stage.goalY) ||
                (stage.goalKind >= StageGoalKind::characterReachesGoal && hasGoalZone(stage) &&
                 insideGoalZone(stage, x, y)))
                cells.push_back({x, y});
    return cells;
}

// The cells from which a location not yet worked can be operated.
std::vector<Cell> locationCells() {
    const StageRecord& stage = battleStage();
    std::vector<Cell> cells;
    for (std::int32_t l = 1; l <= stage.locationX.length(); ++l) {
        if (stage.locationX[l] < 1 || l > stage.locationDone.length() || stage.locationDone[l] != 0)
            continue;
        for (std::int32_t x = stage.locationX[l] - 1; x <= stage.locationX[l] + 1; ++x)
            for (std::int32_t y = stage.locationY[l] - 1; y <= stage.locationY[l] + 1; ++y)
                if (onMap(x, y) && locationReachable(stage, l, x, y) && stoppable(x, y))
                    cells.push_back({x, y});
    }
    return cells;
}

// The cells every one of which must hold a warrior for the stage's trigger event, while
// that event has not fired yet, less those other warriors hold already.
std::vector<Cell> triggerCells() {
    const StageRecord& stage = battleStage();
    std::vector<Cell> cells;
    if (stage.triggerCellPage < 1) return cells;
    std::int32_t event = 0;
    for (std::int32_t i = 1; i <= stage.eventPages.length() && event == 0; ++i)
        if (stage.eventPages[i] == stage.triggerCellPage) event = i;
    if (event == 0 || game.eventCursor > event) return cells;
    for (std::int32_t k = 1; k <= stage.triggerCellsX.length(); ++k) {
        const Cell c{stage.triggerCellsX[k], stage.triggerCellsY[k]};
        if (!onMap(c.first, c.second)) continue;
        const std::int32_t holder = game.battlefield[c.first][c.second].occupantSlots[1];
        if (holder == 0 || holder == game.actingWarrior) cells.push_back(c);
    }
    return cells;
}

// The first item of the party's stock that sets its user floating; 0 for none.
std::int32_t floatPill() {
    for (std::int32_t i = 1; i <= game.items.capacity(); ++i)
        if (game.items[i].floatTurns > 0 && game.items[i].count > 0) return i;
    return 0;
}

// Space on the cell: the target list, and the weakest enemy in it struck.
bool strike() {
    actionKey(Key::Space);
    if (game.gameMode != GameMode::Attack) return false;
    const auto& rows = window().choiceList.rows;
    int chosen = -1;
    std::int32_t weakest = INT_MAX;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::int32_t slot = ChoiceCode::attackTarget.number(rows[i].value) - UnitCode::enemy;
        if (slot < 1 || slot > game.enemies.length()) continue;
        const CharacterRecord& enemy = game.enemies[slot];
        if (strikable(enemy) && enemy.hp < weakest) {
            weakest = enemy.hp;
            chosen = static_cast<int>(i);
        }
    }
    if (chosen < 0) {
        choiceKey(Key::Escape);
        return false;
    }
    selectRow(chosen);
    choiceKey(Key::Space);
    return true;
}

// Who stands where, for a problem's report.
std::string fieldReport() {
    std::string text;
    const auto units = [&](const char* side, const List<CharacterRecord>& list) {
        for (const CharacterRecord& u : list)
            if (u.hp > 0)
                text += std::string(side) + u.name + "(" + std::to_string(u.positionX) + "," +
                        std::to_string(u.positionY) + " hp " + std::to_string(u.hp) +
                        (u.invincible ? " invincible" : "") + ") ";
    };
    units("warrior ", game.warriors);
    units("enemy ", game.enemies);
    units("ally ", game.allies);
    const StageRecord& stage = battleStage();
    for (std::int32_t l = 1; l <= stage.locationX.length(); ++l)
        if (stage.locationX[l] >= 1 && l <= stage.locationDone.length() &&
            stage.locationDone[l] == 0)
            text += "location (" + std::to_string(stage.locationX[l]) + "," +
                    std::to_string(stage.locationY[l]) + ") ";
    return text;
}

bool warriorTurnOpen() {
    return game.gameMode == GameMode::Walk && window().actionList.enabled &&
           !window().closeRequested;
}

// "施用法术": the spell of `slot`, and the weakest strikable enemy among its targets.
bool cast(std::int32_t slot) {
    menu(MenuItem::CastSpell);
    if (game.gameMode != GameMode::Attack) return false;
    chooseValue(ChoiceCode::spell.value(slot));
    if (!warriorTurnOpen() && game.gameMode != GameMode::Attack) return true; // cast round it
    const auto& rows = window().choiceList.rows;
    int chosen = -1;
    std::int32_t weakest = INT_MAX;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::int32_t code = 0;
        for (const ChoiceCode::Pair& kind : {ChoiceCode::attackSpell, ChoiceCode::areaAttackSpell})
            if (kind.holds(rows[i].value)) code = kind.split(rows[i].value).low;
        if (!UnitCode::isEnemy(code)) continue;
        const CharacterRecord& enemy = game.enemies[code - UnitCode::enemy];
        if (strikable(enemy) && enemy.hp < weakest) {
            weakest = enemy.hp;
            chosen = static_cast<int>(i);
        }
    }
    if (chosen < 0) {
        choiceKey(Key::Escape);
        return false;
    }
    selectRow(chosen);
    choiceKey(Key::Space);
    return true;
}

// The acting warrior's turn by keys, as journey.h tells it; false when it could do nothing
// but finish its action.
bool playWarriorTurn() {
    const CharacterRecord& w = actingWarrior();
    const std::int32_t round = game.roundNumber, turn = game.turnIndex;
    const auto sameTurn = [&] {
        return warriorTurnOpen() && game.roundNumber == round && game.turnIndex == turn;
    };
    // Ends the turn where the warrior stands, or, where it may not stop (it walked through
    // a friend or onto ground it may only cross), back where its turn began.
    const auto finish = [&] {
        if (!sameTurn()) return;
        menu(MenuItem::FinishAction);
        if (!sameTurn()) return;
        go(planWalk({{w.turnStartX, w.turnStartY}}));
        menu(MenuItem::FinishAction);
    };
    if (w.paralysisTurns > 0) {
        finish();
        return false;
    }
    if (const std::vector<Cell> goal = goalCells(); !goal.empty()) {
        if (const Walk walk = planWalk(goal); walk.distance != unreachable) {
            go(walk);
            finish();
            return true;
        }
    }
    // A blow where one can be struck this turn, else a spell, else on towards both.
    const std::vector<Cell> blows = w.cannotAttack == 0 ? strikingCells() : std::vector<Cell>{};
    const std::int32_t spell = farthestAttackSpell();
    const std::vector<Cell> casts = spellCells(spell);
    if (const Walk walk = planWalk(blows); walk.distance == 0) {
        go(walk);
        if (strike()) return true;
    }
    if (const Walk walk = planWalk(casts); warriorTurnOpen() && walk.distance == 0) {
        go(walk);
        if (cast(spell)) return true;
    }
    std::vector<Cell> both = blows;
    both.insert(both.end(), casts.begin(), casts.end());
    if (const Walk walk = planWalk(both); warriorTurnOpen() && walk.distance != unreachable) {
        go(walk);
        finish();
        return true;
    }
    // The stage's trigger cells held, one warrior on each.
    if (const Walk walk = planWalk(triggerCells());
        warriorTurnOpen() && walk.distance != unreachable) {
        go(walk);
        finish();
        return true;
    }
    const std::vector<Cell> locations = locationCells();
    if (const Walk walk = planWalk(locations); warriorTurnOpen() && walk.distance == 0) {
        go(walk);
        menu(MenuItem::OperateLocation);
        if (!sameTurn()) return true;
    } else if (warriorTurnOpen() && walk.distance != unreachable) {
        go(walk);
        finish();
        return true;
    }
    // Where only the air leads on (a shaft of sky, a chasm), a float pill.
    if (sameTurn() && !floatsOrFlies(w)) {
        std::vector<Cell> anywhere = both;
        anywhere.insert(anywhere.end(), locations.begin(), locations.end());
        const std::map<Cell, int> flying = distancesFrom(anywhere, true);
        const std::int32_t pill = floatPill();
        if (pill != 0 && flying.count({game.cursorX, game.cursorY}) != 0) {
            menu(MenuItem::UseItem);
            chooseValue(ChoiceCode::item.value(pill));
            if (!sameTurn()) return true;
        }
    }
    finish();
    return false;
}

// The party made strong enough for any battle of the campaign: floors on every member's
// grown HP, MP, 武功, 魔法, 轻功 and 速度, on its toughness and on its movement range.
// Idempotent.
void strengthenParty() {
    for (CharacterRecord& m : game.party) {
        m.hpBase = std::max(m.hpBase, 8000);
        m.martialBase = std::max(m.martialBase, 1500);
        m.agilityBase = std::max(m.agilityBase, 1000);
        m.speedBase = std::max(m.speedBase, 500);
        m.magicBase = std::max(m.magicBase, 1500);
        m.mpBase = std::max(m.mpBase, 3000);
        m.toughness = std::max(m.toughness, 600);
        m.moveRange = std::max(m.moveRange, 8);
        setDerivedValues(m);
    }
    // And a few float pills in stock, for ground only the air crosses.
    for (ItemRecord& item : game.items)
        if (item.floatTurns > 0) {
            item.count = std::max(item.count, 3);
            break;
        }
}

// The party, the silver, potential and items, the page, the mode and, in a battle, the
// round, the turn, the cursor and every unit on the field with its HP, MP and cell: what
// a saved game must bring back.
std::string sceneSnapshot() {
    std::string text = "page " + std::to_string(game.currentPlotIndex) + " mode " +
                       gameModeText(game.gameMode) + " silver " + std::to_string(game.silver) +
                       " potential " + std::to_string(game.potential) + "\n";
    for (const ItemRecord& item : game.items)
        if (item.count > 0) text += item.name + "x" + std::to_string(item.count) + " ";
    text += "\n";
    // A member's cell on the field is its unit's; the member keeps it only as the
    // deployment's note.
    const auto unit = [&](const CharacterRecord& u, bool onField) {
        text += u.name + " LV" + std::to_string(u.level) + " exp " + std::to_string(u.experience) +
                " hp " + std::to_string(u.hp) + "/" + std::to_string(u.hpMax) + " mp " +
                std::to_string(u.mp) + " " + u.weapon.name + "/" + u.spareWeapon.name + " spells " +
                std::to_string(u.spells.length());
        if (onField)
            text += " at " + std::to_string(u.positionX) + "," + std::to_string(u.positionY);
        text += "\n";
    };
    for (const CharacterRecord& m : game.party)
        unit(m, false);
    if (game.gameMode == GameMode::Town) return text;
    text += "round " + std::to_string(game.roundNumber) + " turn " +
            std::to_string(game.turnIndex) + " warrior " + std::to_string(game.actingWarrior) +
            " cursor " + std::to_string(game.cursorX) + "," + std::to_string(game.cursorY) + "\n";
    for (const auto* list : {&game.warriors, &game.enemies, &game.allies})
        for (const CharacterRecord& u : *list)
            if (u.hp > 0) unit(u, true);
    return text;
}

} // namespace

void continueInFreshProgram(ScriptedPlatform& fake, const std::string& file) {
    clearHandOffs();
    allocateGameState();
    connectGame();
    resetWindowModel();
    events::windowCreated();
    fake.fileChoices.push_back(file);
    events::menu(MenuItem::Continue);
}

namespace {

class Player {
  public:
    Player(ScriptedPlatform& fake, const Errands& errands, const Hooks& hooks)
        : fake_(fake), errands_(errands), hooks_(hooks) {}

    Journey play(bool holyMonk, long moveLimit) {
        fake_.answers.push_back(holyMonk ? Answer::Ok : Answer::Cancel);
        fake_.inputs.push_back("1");
        events::windowCreated();
        events::menu(MenuItem::NewGame);
        return playOn(moveLimit);
    }

    Journey playOn(long moveLimit) {
        boxesRead_ = fake_.boxes.size();
        for (long n = 0; n < moveLimit && j_.problems.empty(); ++n) {
            if (hooks_.beforeEachMove) {
                hooks_.beforeEachMove();
                readBoxes();
            }
            if (window().closeRequested || (hooks_.stopWhen && hooks_.stopWhen())) return j_;
            step();
            readBoxes();
            if (window().closeRequested) return j_;
        }
        if (j_.problems.empty())
            j_.problems.push_back("still going after " + std::to_string(moveLimit) + " moves");
        return j_;
    }

  private:
    void step() {
        const WindowModel& w = window();
        if (game.gameMode == GameMode::Story && w.textEnabled) return turnPage();
        if (w.choiceList.enabled && rowOf(ChoiceCode::startBattle) >= 0) return deploy();
        if (game.gameMode == GameMode::Question && w.choiceList.enabled) return answer();
        if (game.gameMode == GameMode::Town && w.choiceList.enabled) return visitTown();
        if (warriorTurnOpen()) return fight();
        if (w.busyTimerPeriod > 0) return events::busyTimer();
        // Back to the walk from a view, a list of targets or spells, or a placement.
        if ((game.gameMode == GameMode::Attack || game.gameMode == GameMode::View) &&
            w.choiceList.enabled)
            return choiceKey(Key::Escape);
        if (game.gameMode == GameMode::View && w.textEnabled) return textKey(Key::Escape);
        if ((game.gameMode == GameMode::View || game.gameMode == GameMode::Deploy) &&
            w.actionList.enabled)
            return actionKey(Key::Escape);
        j_.problems.push_back("nothing to do in mode " + std::to_string(int(game.gameMode)) +
                              " on page " + std::to_string(game.currentPlotIndex));
    }

    // Every box since the last look: a won battle, a lost one, a stand-in.
    void readBoxes() {
        for (; boxesRead_ < fake_.boxes.size(); ++boxesRead_) {
            const std::string& text = fake_.boxes[boxesRead_].text;
            if (text.find("之战结束！") != std::string::npos) {
                j_.won.push_back(game.currentStage);
                j_.rounds.push_back(game.roundNumber);
            }
            if (text.find("此功能尚未完成") != std::string::npos)
                j_.problems.push_back("a stand-in: " + text);
            if (text.find("游戏结束！") != std::string::npos)
                j_.problems.push_back("lost the battle of stage " +
                                      std::to_string(game.currentStage) + " in round " +
                                      std::to_string(game.roundNumber) + ": " + fieldReport());
            if (text.find("学习并掌握了") != std::string::npos) j_.lessons.push_back(text);
            if (text.find("买下了") != std::string::npos) j_.purchases.push_back(text);
        }
    }

    void turnPage() {
        if (j_.pages.empty() || j_.pages.back() != game.currentPlotIndex) {
            j_.pages.push_back(game.currentPlotIndex);
            j_.lastPageText = window().text;
        }
        textKey(Key::Space);
    }

    void answer() {
        const auto& rows = window().choiceList.rows;
        std::vector<int> answers;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (ChoiceCode::answer.holds(rows[i].value)) answers.push_back(static_cast<int>(i));
        if (answers.empty()) {
            j_.problems.push_back("a question without answers");
            return;
        }
        // Each question answered by another of its rows, the first, the second, ...
        const int row = answers[j_.questions.size() % answers.size()];
        j_.questions.push_back(
            ChoiceCode::answer.split(rows[static_cast<std::size_t>(row)].value).high);
        selectRow(row);
        choiceKey(Key::Space);
    }

    // The must-deploy members each on the first free start cell, the rest placed by the
    // game, after the party has been made strong.
    void deploy() {
        if (j_.battles.empty() || deployedStage_ != game.currentStage) {
            j_.battles.push_back(game.currentStage);
            deployedStage_ = game.currentStage;
            strengthenParty();
        }
        play::deployByRows(chooseValue);
    }

    void fight() {
        if (errands_.saveStage == game.currentStage && battleSaved_ != game.currentStage &&
            battleStage().practice == 0) {
            battleSaved_ = game.currentStage;
            j_.battleSaved = sceneSnapshot();
            saveAndContinue(battleSaveFile);
            j_.battleContinued = sceneSnapshot();
            j_.continuedInBattle = game.currentStage;
            if (!warriorTurnOpen()) {
                j_.problems.push_back("the battle did not come back to the warrior's turn");
                return;
            }
        }
        ++j_.warriorTurns;
        const std::int32_t round = game.roundNumber, turn = game.turnIndex;
        playWarriorTurn();
        if (warriorTurnOpen() && game.roundNumber == round && game.turnIndex == turn)
            j_.problems.push_back("a warrior's turn that does not end: " + actingWarrior().name +
                                  " on stage " + std::to_string(game.currentStage));
        if (game.roundNumber > 150)
            j_.problems.push_back("stage " + std::to_string(game.currentStage) +
                                  " undecided after 150 rounds: " + fieldReport());
    }

    void saveAndContinue(const char* file) {
        fake_.fileChoices.push_back(std::string(file));
        menu(MenuItem::SaveAs);
        if (fake_.files.count(file) == 0) {
            j_.problems.push_back(std::string("nothing saved in ") + file);
            return;
        }
        continueInFreshProgram(fake_, file);
    }

    TownRecord& town() { return game.towns[currentTown()]; }

    void visitTown() {
        // From any of the town's screens, back to its menu first.
        if (rowOf(ChoiceCode::leaveTown.base) < 0) return choiceKey(Key::Escape);
        const std::int32_t t = currentTown();
        if (visited_.insert(game.currentPlotIndex).second) {
            j_.towns.push_back(t);
            if (t == errands_.shopTown) shop();
            if (!j_.problems.empty()) return;
            if (t == errands_.lessonTown) lesson();
            if (t == errands_.saveTown) {
                j_.townSaved = sceneSnapshot();
                saveAndContinue(townSaveFile);
                j_.townContinued = sceneSnapshot();
                j_.continuedInTown = currentTown();
                if (game.gameMode != GameMode::Town) {
                    j_.problems.push_back("the town did not come back after continuing");
                    return;
                }
            }
            if (t == errands_.practiceTown && practise()) return;
        }
        leaveTown();
    }

    // The first item of the shop, two of them; and the first weapon 孙悟空 can wield and
    // the party can pay for.
    void shop() {
        chooseValue(ChoiceCode::shop.base);
        const auto rows = window().choiceList.rows;
        // The kind of ware a row of the shop offers.
        const auto kindOf = [](const ListRow& row) {
            return ChoiceCode::shop.holds(row.value)
                       ? ChoiceCode::ware.split(ChoiceCode::shop.number(row.value)).high
                       : 0;
        };
        for (const ListRow& row : rows) {
            if (kindOf(row) != WareKind::item) continue;
            const Purse purse = purseNow();
            fake_.inputs.push_back("2");
            chooseValue(row.value);
            bought(purse);
            if (!j_.problems.empty()) return;
            break;
        }
        for (const ListRow& row : rows) {
            if (kindOf(row) != WareKind::weapon) continue;
            chooseValue(row.value);
            if (rowOf(ChoiceCode::buyEquipment.value(ChoiceCode::shop.number(row.value))) < 0)
                continue;
            const Purse purse = purseNow();
            selectRow(2); // 孙悟空
            choiceKey(Key::Space);
            if (bought(purse)) break;
            if (!j_.problems.empty()) return;
            chooseValue(ChoiceCode::shop.base);
        }
        choiceKey(Key::Escape);
    }

    // The silver and the purchases counted before a purchase.
    struct Purse {
        std::int32_t silver;
        std::size_t purchases;
    };
    Purse purseNow() const { return {game.silver, j_.purchases.size()}; }
    // Whether the purchase tried since `before` was made. It is counted by its box, found by
    // the words "买下了": silver spent without such a box is a problem that names them, not
    // a walk lost on a screen it did not expect.
    bool bought(const Purse& before) {
        readBoxes();
        if (j_.purchases.size() > before.purchases) return true;
        if (game.silver < before.silver)
            j_.problems.push_back("silver spent in the shop of town " +
                                  std::to_string(currentTown()) +
                                  ", but no box said \"买下了\", by which a purchase is counted");
        return false;
    }

    // The first lesson of the town's skill schools that a member can take.
    void lesson() {
        chooseValue(ChoiceCode::dojo.base);
        const auto deities = window().choiceList.rows;
        for (const ListRow& deity : deities) {
            if (deity.value <= ChoiceCode::dojo.base) continue;
            chooseValue(deity.value);
            const auto lessons = window().choiceList.rows;
            for (const ListRow& lesson : lessons) {
                if (lesson.value <= deity.value) continue;
                chooseValue(lesson.value);
                for (std::int32_t m = 1; m <= game.party.length(); ++m) {
                    if (rowOf(ChoiceCode::learnSpell.value(ChoiceCode::dojo.number(lesson.value))) <
                        0)
                        break;
                    const std::size_t before = j_.lessons.size();
                    selectRow(m);
                    choiceKey(Key::Space);
                    readBoxes();
                    if (j_.lessons.size() > before) {
                        choiceKey(Key::Escape);
                        return;
                    }
                }
                chooseValue(deity.value);
            }
            chooseValue(ChoiceCode::dojo.base);
        }
        choiceKey(Key::Escape);
    }

    // 孙悟空 trains at the town's first martial hall; the battle is fought by the loop.
    bool practise() {
        const TownRecord& here = town();
        if (here.hallStages[1] < 1) return false;
        strengthenParty();
        chooseValue(ChoiceCode::martialHall.base);
        chooseValue(ChoiceCode::martialHall.value(ChoiceCode::training.value(1, 0)));
        chooseValue(ChoiceCode::martialHall.value(ChoiceCode::training.value(1, 2)));
        if (battleStage().practice == 0 || game.gameMode == GameMode::Town) {
            j_.problems.push_back("no practice began");
            return false;
        }
        j_.practices.push_back(game.currentStage);
        return true;
    }

    // The road that goes on: the nearest page after the town's own.
    void leaveTown() {
        const TownRecord& here = town();
        chooseValue(ChoiceCode::leaveTown.base);
        std::int32_t chosen = 0;
        for (const ListRow& row : window().choiceList.rows) {
            const std::int32_t k = ChoiceCode::leaveTown.number(row.value);
            if (k < 1 || k > here.destinations.length()) continue;
            const std::int32_t page = here.destinations[k];
            if (page > game.currentPlotIndex && (chosen == 0 || page < here.destinations[chosen]))
                chosen = k;
        }
        // A battle left behind on another road (the walk may have skipped one) first.
        for (const ListRow& row : window().choiceList.rows) {
            const std::int32_t k = ChoiceCode::leaveTown.number(row.value);
            if (chosen != 0 || k < 1 || k > here.destinations.length()) continue;
            const PlotNode& page = game.plotNodes[here.destinations[k]];
            if (page.kind == PlotNodeKind::battle && page.done == 0) chosen = k;
        }
        if (chosen == 0) {
            j_.problems.push_back("no road on from " + here.name);
            return;
        }
        chooseValue(ChoiceCode::leaveTown.value(chosen));
    }

    ScriptedPlatform& fake_;
    Errands errands_;
    Hooks hooks_;
    Journey j_;
    std::size_t boxesRead_ = 0;
    std::set<std::int32_t> visited_;
    std::int32_t deployedStage_ = 0;
    std::int32_t battleSaved_ = 0;
};

} // namespace

Journey playRoute(ScriptedPlatform& fake, bool holyMonk, const Errands& errands, const Hooks& hooks,
                  long moveLimit) {
    return Player(fake, errands, hooks).play(holyMonk, moveLimit);
}

Journey playOn(ScriptedPlatform& fake, const Errands& errands, const Hooks& hooks, long moveLimit) {
    return Player(fake, errands, hooks).playOn(moveLimit);
}

} // namespace journey
