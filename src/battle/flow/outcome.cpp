// Won, lost or going on: the victory with its prize and the next page (or, after a
// martial hall's practice, its town), and the game over.
#include <string>

#include "battle/battlefield.h"
#include "battle/flow/battle_steps.h"
#include "battle/units/party.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/story_way.h"
#include "core/window/input_lock.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"
#include "data/campaign/route_rule.h"

namespace {

// Three kinds of goal. A goal kind at or above characterReachesGoal is the number of the warrior
// who must reach the goal cell or the goal zone. anyWarriorReachesGoal needs a side-1 unit on the
// goal cell. Any other kind is met when the party holds every quest item in its listed count.
bool goalReached() {
    const StageRecord& stage = battleStage();
    if (stage.goalKind >= StageGoalKind::characterReachesGoal) {
        for (const CharacterRecord& w : game.warriors) {
            // Fallen warriors and other numbers are passed over; the first living warrior with
            // that number settles the answer at once.
            if (w.number != stage.goalKind || w.hp <= 0) continue;
            return (w.positionX == stage.goalX && w.positionY == stage.goalY) ||
                   (hasGoalZone(stage) && insideGoalZone(stage, w.positionX, w.positionY));
        }
        return false;
    }
    if (stage.goalKind == StageGoalKind::anyWarriorReachesGoal)
        return game.battlefield[stage.goalX][stage.goalY].occupantSlots[1] > 0;
    // A stage whose first quest item is not positive has no item goal, so it is never won this
    // way.
    if (stage.questItems[1] <= 0) return false;
    for (std::int32_t j = 1; j <= stage.questItems.length(); ++j) {
        const std::int32_t item = stage.questItems[j];
        if (item < 1 || item > game.items.capacity()) continue;
        // Item numbers outside the stock are skipped. Any item held below its count fails, so with
        // items {5, 9}, counts {2, 1} and nothing of item 9 held, the goal is unmet.
        if (game.items[item].count < stage.questItemCounts[j]) return false;
    }
    return true;
}

// The lines are added by party size. With two members only the paragraph for 悟空 is added; with
// five, every line is. The route then picks the closing sentence.
std::string epilogue() {
    const std::int32_t n = game.party.length();
    std::string text =
        "唐三藏终于体力不支，倒地不起。\r\n他虽是金蝉子转世，终究在人间无法将修为发挥到极至，"
        "此时这副肉身已是灯枯油尽，力不从心，再也难以维持，默然撒手西归。\r\n";
    if (n >= 3) text += "悟空等人见师父魂归西天，尽皆灰心丧气，于是各奔东西。";
    if (n >= 4) text += "那猪八戒仍旧回到高老庄强给高元外当姑爷，倒也逍遥自在；";
    if (n >= 5) text += "沙僧回到流沙河畔，终日只是望流兴叹；";
    if (n >= 3) text += "龙玲儿化作小白龙，回到鹰愁涧继续修行。";
    if (n >= 2)
        text += "悟空临走前抢了师父的尸身，撇下众妖，径直返回了东土大唐，将那三藏的尸体交于化生寺"
                "众僧好生埋葬了，自己这才一个筋斗回了花果山，继续做他的美猴王，从此与世无争。\r\n";
    if (game.route == Route::holyMonk)
        text += "那金蝉子弃了俗胎，回到大雷音寺如来身边，自此抛开尘世，一心只是修练金身，在也未曾出"
                "世。";
    else
        text += "那金蝉子回到如来身边，岂料他受无天佛祖利诱，邪心昭然，被如来识破，于是被众神以法力"
                "封入罗刹园，再也不能兴风作浪了。";
    return text;
}

} // namespace

// Returns 1 for won, -1 for lost and 0 for going on. Every win test comes before any loss test, so
// an action that ends the last enemy while the monk falls still wins. With surviveRounds 10, round
// 10 already wins, but with roundLimit 10 the loss comes only at round 11.
std::int32_t checkBattleOutcome() {
    const StageRecord& stage = battleStage();
    if (game.enemiesAlive == 0) return 1;
    if (stage.surviveRounds > 0 && game.roundNumber >= stage.surviveRounds) return 1;
    if (stage.targetCount > 0 && game.targetsDefeated >= stage.targetCount) return 1;
    if (game.monkFallen != 0 || game.protectedFallen != 0) return -1;
    if (stage.roundLimit > 0 && game.roundNumber > stage.roundLimit) return -1;
    if (game.warriors.empty() || game.warriorsAlive == 0) return -1;
    return goalReached() ? 1 : 0;
}

// Silver and potential go into the stock. Only warriors still standing go back to their party rows
// and gain experience. A practice returns to its town menu instead of the story's victory page.
void winBattle() {
    const StageRecord& stage = battleStage();
    playSound("battlewin");
    playMusic("win");
    std::string ending = stage.place + "之战结束！\r\n";
    if (game.enemiesAlive == 0)
        ending += (stage.practice != 0 ? game.warriors[1].name : std::string("唐僧一行人")) +
                  "将敌人一网打尽，大获全胜！";
    else
        ending += "唐僧一行人顺利地完成任务，结束了战斗！";
    showMessage(ending);
    playSound("prize");
    showMessage("本次战斗共得到了以下奖励：\r\n" + std::to_string(stage.rewardSilver) + "两银子，" +
                std::to_string(stage.rewardPotential) + "点潜能，以及每人" +
                std::to_string(stage.rewardExperience) + "点经验值！");
    game.silver += stage.rewardSilver;
    game.potential += stage.rewardPotential;
    for (std::int32_t i = 1; i <= game.warriors.length(); ++i) {
        if (game.warriors[i].hp <= 0) continue;
        returnWarriorToParty(i);
        // The gain is addressed through the party row the warrior has just been returned to.
        gainExperience(game.warriors[i].partyIndex, 0, stage.rewardExperience);
    }
    std::string items;
    // Non-positive entries are skipped; each name is followed by a separator, trailing one
    // included.
    for (const std::int32_t item : stage.rewardItems) {
        if (item <= 0) continue;
        addOneItem(item);
        items += game.items[item].name + "，";
    }
    if (!items.empty()) showMessage("另外，唐僧等人还获得了" + items + "的物品奖励！");
    if (stage.practice == 0) return continueStoryAt(stage.victoryPage);
    const std::int32_t town = currentTown();
    playMusic(game.towns[town].music);
    showMessage(game.warriors[1].name +
                "圆满地完成了此次武馆操练，拜谢了众位教头，心满意足地离开了武馆。");
    returnToTownMenu(town);
}

// The reason is picked in this order: the round limit passed (the same test checkBattleOutcome
// uses), then a protected character lost while the first warrior still stands, and otherwise the
// epilogue. The main window closes after the messages.
void showGameOver() {
    const StageRecord& stage = battleStage();
    lockInput();
    playSound("gameover");
    playMusic("gameover");
    std::string reason;
    if (stage.roundLimit != 0 && game.roundNumber > stage.roundLimit)
        reason = "唐僧师徒未能在指定时间内完成任务，终于以失败告终！";
    else if (stage.protectedCharacters[1] > 0 && !game.warriors.empty() && game.warriors[1].hp > 0)
        reason = "唐僧师徒未能保护好重要人物，因而无法完成任务，战斗以失败告终！";
    else
        reason = epilogue();
    showMessage(reason);
    showMessage("游戏结束！\r\n感谢您对墨筠游戏的支持！");
    closeMainWindow();
}
