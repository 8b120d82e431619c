// "变身/召唤": a disciple climbs one demon-god form stage for the battle's talismans;
// the monk calls a deity who has joined, which opens that deity's spells to him for the
// rest of the battle.
#include <string>

#include "battle/action_end.h"
#include "battle/battle_info.h"
#include "battle/battlefield.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"

namespace {

// Another warrior in form turns back to its own name and voice, with half its HP. One
// still standing keeps at least 1 HP: nothing would ever let it fall from 0.
void turnBack(CharacterRecord& w) {
    revertForm(w);
    const bool standing = w.hp >= 1;
    w.hp /= 2;
    if (standing && w.hp < 1) w.hp = 1;
    appendBattleLog(w.name + "恢复了原形。");
}

} // namespace

void onTransformOrSummonMenu() {
    if (game.gameMode != GameMode::Walk) return;
    const CharacterRecord& w = actingWarrior();
    if (w.paralysisTurns != 0) return refuse("ban3", w.name + "处于麻弊状态，无法变身或召唤！");
    if (w.number == 1) return listSummonableDeities();
    transformUnit();
}

void transformUnit() {
    CharacterRecord& w = actingWarrior();
    if (w.formStage >= 3) return refuseAloud(w.name + "已经变身为最强魔神，无法再继续变身了！");
    if (game.battleTalismans <= 1) return refuseAloud("神符不足，无法变身！");
    if (w.level / 15 < w.formStage)
        return refuseAloud(w.name + "现在的等级不足以变身为更高级的魔神。");
    if (!commitMove()) return;

    // One warrior at a time is in form.
    for (std::int32_t i = 1; i <= game.warriors.length(); ++i)
        if (i != game.actingWarrior && game.warriors[i].formStage > 0) turnBack(game.warriors[i]);

    const std::string oldName = w.name;
    w.voice = w.formVoice;
    w.formStage += 1;
    w.name = w.formNames.valueOr(w.formStage, {});
    if (w.formStage == 1) {
        w.hpMax *= 2;
        w.hp *= 2;
    }
    w.transformations += 1;
    w.charmTurns = 0;
    w.sealTurns = 0;
    playSound("changegiant");
    appendBattleLog(oldName + "变身为" + w.name + "。");
    game.battleTalismans -= 1;

    const std::string told = oldName +
                             "身周升起履履白雾，将整个身体笼罩在其中，接着只听得一声惊雷般的巨响，"
                             "白雾中闪出一道金光，刺得人双眼难睁！\r\n待得白雾、金光散却，" +
                             oldName + "已经摇身化作了" + w.name + "！";
    endActionTelling(told, BusyPeriod::transform);
}

void listSummonableDeities() {
    const CharacterRecord& w = actingWarrior();
    if (game.battleTalismans <= 0) return refuse("ban3", "神符不足，难以召唤神灵！");
    // The walk stays usable: the player may walk on or choose another command.
    WindowModel& view = window();
    ListBoxModel& list = view.choiceList;
    list.clear();
    list.enabled = true;
    const List<std::int32_t>& banned = battleStage().bannedDeities;
    // The monk's row names only the six deities who ever join, and a saved game may hold
    // shorter lists than the eight deity flags: a missing entry is blank.
    for (std::int32_t d = 1; d <= game.deityJoined.capacity(); ++d) {
        if (game.deityJoined[d] == 0 || banned.contains(d)) continue;
        const bool summoned = w.deitiesSummoned.valueOr(d, 0) != 0;
        list.addRow(std::to_string(d) + "、" + w.deityNames.valueOr(d, {}) +
                        (summoned ? "，已召唤" : "，未召唤"),
                    ChoiceCode::deity.value(d));
    }
    if (list.count() == 0) return refuse("ban3", "目前没有任何神灵可供" + w.name + "召唤！");
    list.rows.insert(list.rows.begin(), ListRow{"请选择要召唤的神灵：", 0});
    selectChoiceRow(0);
    view.giveFocus(Control::ChoiceList);
}

void summonDeity(std::int32_t d) {
    CharacterRecord& w = actingWarrior();
    // Only the deities of the list's rows can be called.
    if (d < 1 || d > w.deitiesSummoned.length()) return;
    if (w.deitiesSummoned[d] != 0) return playSound("ban1");
    if (!commitMove()) return;
    playSound("callfairy");
    w.deitiesSummoned[d] = 1;
    const std::string deity = w.deityNames.valueOr(d, {});
    appendBattleLog("唐三藏召唤出" + deity + "助战！");
    const std::string arrival = "唐三藏手捻佛珠，口中念念有词，不多时，只觉西方天空一片灿然，"
                                "一朵瑞霭徐徐飘来，正是";
    endActionTelling(arrival + deity + "！", BusyPeriod::summon);
}
