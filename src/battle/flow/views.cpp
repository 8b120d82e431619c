// The battlefield views of the "查看" menu and the way back to the warrior: the battle
// log, the chapter's summary, the units on the field (a selected unit described) and the
// map under a view cursor.
#include <string>
#include <utility>
#include <vector>

#include "battle/battlefield.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "battle/units/units.h"
#include "core/basics/text.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"

namespace {

// Cells counted by name, in the order each name is first met walking the map column by
// column from the south-west corner.
std::string terrainCount() {
    const StageRecord& stage = battleStage();
    std::vector<std::pair<std::string, std::int32_t>> counts;
    for (std::int32_t x = 1; x <= stage.mapWidth; ++x)
        for (std::int32_t y = 1; y <= stage.mapHeight; ++y) {
            const std::string& name = game.battlefield[x][y].name;
            // Linear search through the names met so far, so the list keeps first-met order: names
            // A, B, A give "2处A；1处B；".
            auto it = counts.begin();
            while (it != counts.end() && it->first != name)
                ++it;
            if (it == counts.end())
                counts.push_back({name, 1});
            else
                it->second += 1;
        }
    std::string text;
    for (const auto& [name, count] : counts)
        text += std::to_string(count) + "处" + name + "；";
    return text;
}

// Each field is padded to a fixed width so the rows line up in the list.
std::string unitRow(std::int32_t number, const CharacterRecord& u) {
    return padLeft(std::to_string(number) + "、", 4) + padLeft(u.name + "：", 12) +
           padLeft("HP" + std::to_string(u.hp) + "/" + std::to_string(u.hpMax) + "；", 16) +
           padLeft("MP" + std::to_string(u.mp) + "/" + std::to_string(u.mpMax) + "；", 16) +
           padLeft("X" + std::to_string(u.positionX) + "，Y" + std::to_string(u.positionY) + "；",
                   16);
}

void addGroup(ListBoxModel& list, const char* header, std::int32_t alive,
              const List<CharacterRecord>& units, std::int32_t codeBase) {
    // The header's count is the game's alive counter for that side, not a count of the rows added
    // below.
    list.addRow(header + std::to_string(alive) + "人");
    // Numbers count only standing units, so they stay consecutive past fallen slots, while each
    // row's code keeps the slot: if slot 1 has fallen and slot 2 stands, the row reads "1、" and
    // carries codeBase + 2.
    std::int32_t number = 0;
    for (std::int32_t i = 1; i <= units.length(); ++i)
        if (units[i].hp > 0)
            list.addRow(unitRow(++number, units[i]), ChoiceCode::unitDetails.value(codeBase + i));
}

} // namespace

std::string chapterInformation() {
    const StageRecord& stage = battleStage();
    std::string text = stage.place + "：\r\n第" + std::to_string(game.roundNumber) +
                       "回合；\r\n胜利条件：" + stage.victoryText + "\r\n";
    // An empty defeat text leaves the special-defeat line out.
    if (!stage.defeatText.empty()) text += "特殊失败条件：" + stage.defeatText + "\r\n";
    // A goalX below 1 leaves the victory place out of the summary.
    if (stage.goalX >= 1)
        text += "胜利触发地点：" + game.battlefield[stage.goalX][stage.goalY].name + "，X" +
                std::to_string(stage.goalX) + "，Y" + std::to_string(stage.goalY) + "；\r\n";
    text += "战场横长：" + std::to_string(stage.mapWidth) + "，纵宽：" +
            std::to_string(stage.mapHeight) + "；\r\n现金：" + std::to_string(game.silver) +
            "两银子；潜能：" + std::to_string(game.potential) + "点，神符：" +
            std::to_string(game.battleTalismans) + "张；\r\n";
    // Terrain counts are rebuilt from the whole map each time the summary is made.
    text += "地形统计：共有\r\n" + terrainCount();
    text += "\r\n人物统计：共有\r\n" + std::to_string(game.warriorsAlive) + "个战士；" +
            std::to_string(game.enemiesAlive) + "个敌人；" + std::to_string(game.alliesAlive) +
            "个战友。\r\n";
    // The route picks the label; the difficulty number follows either one.
    text += game.route == Route::holyMonk ? "zoz，难度" : "zor，难度";
    return text + std::to_string(game.difficulty) + "。\r\n";
}

void onBattleLogMenu() {
    game.gameMode = GameMode::View;
    lockInput();
    playSound("check1");
    WindowModel& w = window();
    w.textEnabled = true;
    // The whole log is shown, to be read back from its end; a listening player hears only
    // its news, and need not wait through every entry he has heard already.
    w.setText(game.battleLog);
    // The caret sits at the end so reading starts from the newest entries.
    w.caretAtEnd = true;
    w.markToSpeak(battleLogNews());
    w.giveFocus(Control::TextBox);
}

void onChapterInfoMenu() {
    game.gameMode = GameMode::View;
    playSound("check1");
    lockInput();
    WindowModel& w = window();
    w.menu(MenuItem::View).enabled = true;
    w.textEnabled = true;
    w.showText(chapterInformation());
    w.giveFocus(Control::TextBox);
}

void onCharactersOnStageMenu() {
    listCharactersOnStage(0);
}

// row picks the row selected once the list is rebuilt; the menu command passes 0.
void listCharactersOnStage(std::int32_t row) {
    game.gameMode = GameMode::View;
    lockInput();
    WindowModel& w = window();
    w.menu(MenuItem::View).enabled = true;
    ListBoxModel& list = w.choiceList;
    list.enabled = true;
    list.clear();
    // The instruction row goes in first, above every group's header.
    list.addRow("请选择你要查看的人物，按回车查看具体内容，按TAB查看基本信息。");
    // Warriors and enemies always get a header, even with none alive; allies get one only while
    // any stand.
    addGroup(list, "战士：共", game.warriorsAlive, game.warriors, UnitCode::warrior);
    addGroup(list, "敌人：共", game.enemiesAlive, game.enemies, UnitCode::enemy);
    if (game.alliesAlive > 0)
        addGroup(list, "战友：共", game.alliesAlive, game.allies, UnitCode::ally);
    selectChoiceRow(row);
    w.giveFocus(Control::ChoiceList);
}

void onBattleMapMenu() {
    // The map command stays off while the view cursor is out; leaveBattleView turns it back on.
    window().menu(MenuItem::BattleMap).enabled = false;
    game.gameMode = GameMode::View;
    // The walking cursor is saved before the view cursor moves from it.
    game.savedCursorX = game.cursorX;
    game.savedCursorY = game.cursorY;
    game.warriorCycle = 1;
    moveViewCursor(game.cursorX, game.cursorY, "button1");
}

// Unlike leaveBattleView, this goes back to walking without turning the map command back on.
void onStartActionMenu() {
    resumeWalking();
}

void leaveBattleView() {
    window().menu(MenuItem::BattleMap).enabled = true;
    resumeWalking();
}

// The unit code carries the side and slot given by the list rows' base codes.
void describeUnitOnField(std::int32_t unitCode) {
    showDescription(describeUnit(unitCode, 1));
}
