// What follows when an action may have brought a unit down: revival, the fall, the
// demon-god form of an enemy, leaving the field; the pay of the attacking warrior; and
// the return of warriors to their party slots.
#include <string>

#include "battle/battle_info.h"
#include "battle/units/units.h"
#include "core/basics/fatal.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/platform.h"

namespace {

const char* const giantNarration =
    "堪堪就要败下阵来，谁知突然间，他身周升起履履白雾，将整个身体笼罩在其中，接着只听得一声"
    "惊雷般的巨响，白雾中闪出一道金光，刺得人双眼难睁！\r\n待得白雾、金光散却，";

using UnitCode::isAlly;
using UnitCode::isEnemy;
using UnitCode::isWarrior;

// Only a unit on the field has a name as an attacker; traps and the end of an action
// have none.
std::string attackerName(std::int32_t attacker) {
    if (isWarrior(attacker) || isEnemy(attacker) || isAlly(attacker))
        return findUnit(attacker)->name;
    return {};
}

CharacterRecord& victimRecord(std::int32_t victim) {
    if (victim >= UnitCode::none) fatalError("checkDefeat: no unit " + std::to_string(victim));
    // Codes below 101 name no field unit: the warriors' list refuses them.
    if (victim < UnitCode::enemy) return game.warriors[victim - UnitCode::warrior];
    return *findUnit(victim);
}

const StageRecord& currentStage() {
    return game.stages[game.currentStage];
}

bool isProtected(std::int32_t number) {
    for (const std::int32_t protectedNumber : currentStage().protectedCharacters)
        if (protectedNumber > 0 && protectedNumber == number) return true;
    return false;
}

void revive(CharacterRecord& victim) {
    victim.reviveTurns = 0;
    victim.hp = victim.hpMax / 5;
    const std::string text = victim.name + "起死回生了！";
    tellBattleEvent("reborn", outcomeSlot, text);
    appendBattleLog(text);
}

// The fall is heard with the victim's own voice; the box names the attacker if it has
// a name. With battle info off, a fall to no one takes a slot of its own.
void announceFall(const CharacterRecord& victim, const std::string& attacker) {
    const std::string sound = victim.voice + "die";
    if (battleInfoOn()) {
        playSound(sound);
        showMessage(attacker.empty() ? victim.name + "败阵！"
                                     : victim.name + "被" + attacker + "打败了！");
    } else {
        game.soundQueue[attacker.empty() ? secondFallSlot : outcomeSlot] = sound;
    }
    appendBattleLog(victim.name + "败阵！");
}

bool takesDemonGodForm(const CharacterRecord& victim) {
    if (victim.side != Side::enemy || victim.canTransform == 0) return false;
    return victim.formStage == 0 || (victim.formRepeats != 0 && victim.formStage < 3);
}

// A repeating form climbs one stage per fall; any other form takes at once the stage
// of the enemy's level.
std::int32_t nextFormStage(const CharacterRecord& enemy) {
    if (enemy.formRepeats != 0) return enemy.formStage + 1;
    if (enemy.level < 15) return 1;
    if (enemy.level < 30) return 2;
    return 3;
}

void enterDemonGodForm(CharacterRecord& enemy) {
    const std::string oldName = enemy.name;
    enemy.voice = enemy.formVoice;
    enemy.formStage = nextFormStage(enemy);
    enemy.name = enemy.formNames[enemy.formStage];
    // The maximum doubles only on entering the first stage.
    if (enemy.formRepeats == 0 || enemy.formStage == 1) enemy.hpMax *= 2;
    enemy.hp = enemy.hpMax;
    enemy.sealTurns = 0;
    enemy.charmTurns = 0;
    enemy.paralysisTurns = 0;

    appendBattleLog(oldName + "变身为" + enemy.name + "。");
    tellBattleEvent("changegiant", giantSlot,
                    oldName + giantNarration + oldName + "已经摇身化作了" + enemy.name + "！");
}

void leaveField(std::int32_t victimCode, CharacterRecord& victim) {
    MapCell& cell = game.battlefield[victim.positionX][victim.positionY];
    cell.occupant = 0;
    cell.occupantSlots[victim.side] = 0;

    if (isWarrior(victimCode)) {
        const std::int32_t index = victimCode - UnitCode::warrior;
        if (victim.number == 1 && currentStage().practice == 0) game.monkFallen = 1;
        if (isProtected(victim.number)) game.protectedFallen = 1;
        game.warriorsAlive -= 1;
        returnWarriorToParty(index);
        game.warriors[index] = PartyBattleState::blankUnit;
    } else if (isEnemy(victimCode)) {
        game.lastDefeated = victim;
        game.lootPending = 1;
        game.pendingLoot.append(victim);
        game.targetsDefeated += targetStageCount(victim, game.currentStage);
        game.enemiesAlive -= 1;
        game.enemies[victimCode - UnitCode::enemy] = PartyBattleState::blankUnit;
    } else {
        if (isProtected(victim.number)) game.protectedFallen = 1;
        game.alliesAlive -= 1;
        game.allies[victimCode - UnitCode::ally] = PartyBattleState::blankUnit;
    }
}

// Returns the defeat experience: what the fall is worth to the attacker, 0 if the
// victim is still standing.
std::int32_t settleVictim(std::int32_t attacker, std::int32_t victimCode) {
    CharacterRecord& victim = victimRecord(victimCode);
    if (victim.hp <= 0 && victim.reviveTurns > 0) revive(victim);
    if (victim.hp > 0) return 0;

    const std::int32_t worth = victim.level + 5 - game.difficulty;
    const std::int32_t defeatExperience = worth * worth / 2;
    if (isWarrior(victimCode) && currentStage().practice == 0) victim.retreats += 1;

    announceFall(victim, attackerName(attacker));
    if (takesDemonGodForm(victim))
        enterDemonGodForm(victim);
    else
        leaveField(victimCode, victim);
    return defeatExperience;
}

} // namespace

void checkDefeat(std::int32_t attacker, std::int32_t victim, std::int32_t actionExperience) {
    const std::int32_t defeatExperience = settleVictim(attacker, victim);

    // A warrior is paid for its action, and for a fall it caused, unless it fights in
    // demon-god form itself, or has just fallen by its own blow and left the field.
    if (!isWarrior(attacker)) return;
    const std::int32_t index = attacker - UnitCode::warrior;
    CharacterRecord& warrior = game.warriors[index];
    if (warrior.formStage != 0 || !holdsCharacter(warrior)) return;
    if (defeatExperience > 0) warrior.kills += 1;
    gainExperience(0, index, defeatExperience + actionExperience);
}

void revertForm(CharacterRecord& unit) {
    const CharacterRecord& row = game.catalogue[unit.number];
    unit.name = row.name;
    unit.voice = row.voice;
    unit.hpMax /= 2;
    unit.formStage = 0;
}

void returnWarriorToParty(std::int32_t warriorIndex) {
    const CharacterRecord& warrior = game.warriors[warriorIndex];
    CharacterRecord& member = game.party[warrior.partyIndex];
    member = warrior;

    if (member.formStage > 0) revertForm(member);
    // Only the monk summons deities; each may come again in the next battle.
    if (member.number == 1)
        for (std::int32_t& summoned : member.deitiesSummoned)
            summoned = 0;

    member.hp = member.hpMax;
    member.mp = member.mpMax;
    member.positionX = member.positionY = 0;
    member.turnStartX = member.turnStartY = 0;
    member.paralysisTurns = 0;
    member.sealTurns = 0;
    member.poisonStrength = 0;
    member.poisonTurns = 0;
    member.charmTurns = 0;
    member.floatTurns = 0;
    member.cannotAttack = 0;
    member.invincible = 0;
}
