// Deployment: the player chooses which members fight on which start cells, places
// them with the view cursor, or lets the rest be placed, and starts the battle.
#include <string>

#include "battle/battlefield.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "core/basics/text.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"

namespace {

std::int32_t startCellCount() {
    // The number of start cells is the length of the stage's slot X list.
    return battleStage().slotX.length();
}

bool fixedPlace(const CharacterRecord& member) {
    // A member's place is fixed when any stage slot names its number and has a nonzero fixed flag.
    const StageRecord& stage = battleStage();
    for (std::int32_t j = 1; j <= stage.slotCharacters.length(); ++j)
        if (stage.slotCharacters[j] == member.number && stage.slotFixed[j] != 0) return true;
    return false;
}

std::string deploymentRow(const CharacterRecord& member) {
    // An unplaced member shows X0 and Y0. Must-deploy members get "；" after Y and an extra "必须出场"
    // column; the padded widths keep the columns lined up.
    const std::string x = "X" + std::to_string(member.positionX) + "；";
    const std::string y = "Y" + std::to_string(member.positionY);
    if (member.mustDeploy != 0)
        return padLeft(member.name + "：", 12) + padLeft(x, 7) + padLeft(y + "；", 7) +
               padLeft("必须出场", 10);
    return padLeft(member.name + "：", 12) + padLeft(x, 7) + padLeft(y, 7);
}

// The must-deploy members not placed yet, their names joined with nothing between.
std::string missingMembers() {
    std::string names;
    for (const CharacterRecord& member : game.party)
        if (member.mustDeploy != 0 && member.positionX == 0) names += member.name;
    return names;
}

bool refuseForMissing(const char* ending) {
    // When any must-deploy member is unplaced it returns true after telling the names, with
    // `ending` closing the message. Otherwise it returns false and tells nothing.
    const std::string missing = missingMembers();
    if (missing.empty()) return false;
    playSound("ban1");
    showMessage("现有必须出场人物：" + missing + ending);
    return true;
}

} // namespace

void showDeploymentList(std::int32_t selectRow) {
    lockInput();
    WindowModel& w = window();
    ListBoxModel& list = w.choiceList;
    list.enabled = true;
    list.clear();
    // The title counts the free start cells as the cell count minus the members already placed.
    list.addRow("请选择本次战役出场人物（还剩" +
                std::to_string(startCellCount() - game.deployedCount) + "处空间可以设置）");
    for (std::int32_t i = 1; i <= game.party.length(); ++i) {
        const CharacterRecord& member = game.party[i];
        // Members with empty names get no row, so row numbers can differ from party indices; each
        // row's value carries the party index.
        if (member.name.empty()) continue;
        list.addRow(deploymentRow(member), ChoiceCode::deployMember.value(i));
    }
    list.addRow("自动安排", ChoiceCode::autoDeploy);
    list.addRow("确定", ChoiceCode::startBattle);
    // `selectRow` restores the selection the player had before the list was redrawn.
    selectChoiceRow(selectRow);
    w.giveFocus(Control::ChoiceList);
}

void chooseCharacterToPlace(std::int32_t memberIndex) {
    CharacterRecord& member = game.party[memberIndex];
    // A fixed member can be neither placed nor removed.
    if (fixedPlace(member)) {
        playSound("ban1");
        showMessage(member.name + "的位置已经指定，不能改动！");
        return;
    }
    // A second choice of a placed member takes it off: its cell is cleared, its position reset to
    // 0 and the count lowered.
    if (member.positionX >= 1) {
        game.battlefield[member.positionX][member.positionY].occupant = 0;
        member.positionX = 0;
        member.positionY = 0;
        game.deployedCount -= 1;
        playSound("cancel");
        showDeploymentList(window().choiceList.selected);
        return;
    }
    // With every start cell taken, "ban1" plays and nothing changes.
    if (game.deployedCount >= startCellCount()) {
        playSound("ban1");
        return;
    }
    game.gameMode = GameMode::Deploy;
    // The acting-warrior index is reused to remember who is being placed until Space places it.
    game.actingWarrior = window().choiceList.selected;
    moveViewCursor(battleStage().slotX[1], battleStage().slotY[1], "button1");
}

void placeCharacterAtCursor() {
    const StageRecord& stage = battleStage();
    std::int32_t slot = 0;
    // The cursor must be on a start cell nobody holds yet; otherwise "ban1" plays and placing goes
    // on.
    for (std::int32_t j = 1; j <= startCellCount() && slot == 0; ++j)
        if (stage.slotX[j] == game.cursorX && stage.slotY[j] == game.cursorY &&
            game.battlefield[game.cursorX][game.cursorY].occupant == 0)
            slot = j;
    if (slot == 0) {
        playSound("ban1");
        return;
    }
    // The slot is remembered so that PageDown steps on from this start cell.
    game.deploySlot = slot;
    CharacterRecord& member = game.party[game.actingWarrior];
    member.positionX = game.cursorX;
    member.positionY = game.cursorY;
    // Only the occupant number is written here; the unit slots of the cell are filled when the
    // battle begins.
    game.battlefield[game.cursorX][game.cursorY].occupant = member.number;
    game.deployedCount += 1;
    playSound("ok1");
    showDeploymentList(window().choiceList.selected);
}

void autoDeploy() {
    // Auto placement refuses while a must-deploy member is unplaced, and when every start cell is
    // already taken.
    if (refuseForMissing("尚未安排出场，不能自动安排！")) return;
    if (game.deployedCount >= startCellCount()) {
        playSound("ban1");
        return;
    }
    if (platform().messageBox("你确定要自动安排剩下的出场人物吗？", "自动出场",
                              Buttons::OkCancel) != Answer::Ok)
        return;
    const StageRecord& stage = battleStage();
    // Each empty start cell, in stage order, takes the first unplaced member in party order.
    for (std::int32_t j = 1; j <= startCellCount(); ++j) {
        MapCell& cell = game.battlefield[stage.slotX[j]][stage.slotY[j]];
        if (cell.occupant != 0) continue;
        for (CharacterRecord& member : game.party) {
            if (member.positionX != 0) continue;
            member.positionX = stage.slotX[j];
            member.positionY = stage.slotY[j];
            cell.occupant = member.number;
            break;
        }
    }
    // The count is set to every start cell even when there were fewer members than cells, and the
    // battle begins at once.
    game.deployedCount = startCellCount();
    beginBattle();
}

void confirmBattleStart() {
    // The battle can start with start cells still free. Cancelling leaves the deployment list as
    // it was.
    if (refuseForMissing("尚未安排出场，不能开始战斗！")) return;
    if (platform().messageBox("你确定完成出场人物安排，并进入本章战斗吗？", "确定开始",
                              Buttons::OkCancel) == Answer::Ok)
        beginBattle();
}
