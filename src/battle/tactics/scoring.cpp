// The two scorers of a computer turn: what acting against an opponent, or helping a
// friend, is worth from one cell. They only read (the units in place) and draw.
#include <algorithm>

#include "battle/battlefield.h"
#include "battle/tactics/spell_sheet.h"
#include "battle/tactics/tactics.h"
#include "battle/units/units.h"
#include "core/basics/random.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"

namespace {

// A unit is identified by its side and its field slot together, so equal slot numbers on two sides
// stay different units.
bool sameUnit(const CharacterRecord& a, const CharacterRecord& b) {
    return a.side == b.side && a.fieldSlot == b.fieldSlot;
}

// Draws slots of the actor's spell list until one qualifies. A slot may come up
// again. Returns the first qualifying slot, 0 when no draw qualified.
template <class Qualifies>
std::int32_t drawSpellSlot(const SpellSheet& sheet, Qualifies qualifies) {
    // Callers draw only when the sheet's drawsSpells() holds, which needs at least one spell, so
    // the range 1..n is never empty.
    const std::int32_t n = sheet.spellCount();
    // With 3 spells outside demon-god form there are 4 draws, and one slot can be drawn more than
    // once while another is never drawn.
    for (std::int32_t i = 0; i < sheet.draws(); ++i) {
        const std::int32_t k = random(1, n);
        if (qualifies(sheet[k])) return k;
    }
    return 0;
}

// A state's bonus: drawn only for a spell that inflicts the state, and earned when the
// target's counter is below the draw.
std::int32_t stateBonus(std::int32_t spellValue, std::int32_t targetValue, std::int32_t low,
                        std::int32_t high, std::int32_t bonus) {
    // No draw is made for a spell without the state, so such a spell leaves the order of later
    // draws unchanged.
    if (spellValue <= 0) return 0;
    // For paralysis (1..2) a target with 0 turns always earns the bonus, one with 1 turn earns it
    // only on a draw of 2, and 2 or more never does; poison compares its strength with a draw from
    // 10..20.
    return targetValue < random(low, high) ? bonus : 0;
}

// Only the record's number is compared, whatever the unit's side.
bool isMonk(const CharacterRecord& unit) {
    return unit.number == 1;
}

} // namespace

SpellSheet::SpellSheet(const CharacterRecord& actor) {
    size_ = actor.spells.length();
    // A sealed actor still draws spells in form, and an actor with no spells never does.
    drawsSpells_ = size_ > 0 && (actor.sealTurns == 0 || actor.formStage > 0);
    // 7 spells in form give min(14, 10) = 10 draws; 2 spells outside it give 3.
    draws_ = actor.formStage > 0 ? std::min(2 * size_, 10) : size_ + 1;
    // Only lists longer than the fixed 24 spill over, and more_ gets exactly the excess, so 26
    // spells put slots 25 and 26 at more_[0] and more_[1].
    if (size_ > static_cast<std::int32_t>(fixed_.size()))
        more_.resize(static_cast<std::size_t>(size_) - fixed_.size());
    for (std::int32_t k = 1; k <= size_; ++k) {
        const SpellRecord& spell = actor.spells[k];
        SpellOffer& offer = this->offer(k);
        offer.attack = computerMayCast(actor, spell, true, game.battleTalismans);
        offer.support = computerMayCast(actor, spell, false, game.battleTalismans);
        offer.selfOnly = spell.target == SpellTarget::self;
        offer.range = spellRangeFor(actor, spell);
        offer.area = spellAreaFor(actor, spell);
    }
}

std::int32_t computeHostileBonus(std::int32_t hp, std::int32_t hpMax, std::int32_t martial,
                                 std::int32_t magic, std::int32_t agility, std::int32_t level,
                                 std::int32_t overcomes, std::int32_t targetElement,
                                 std::int32_t physical) {
    std::int32_t bonus = 0;
    // Only the highest band counts: 15 hp of 100 is below 20, so the bonus is 30, not 30 + 20 +
    // 10.
    if (hp < hpMax / 5)
        bonus = 30;
    else if (hp < hpMax / 3)
        bonus = 20;
    else if (hp < hpMax / 2)
        bonus = 10;
    // A defence or agility weak for the actor's level.
    auto weakness = [level](std::int32_t value) {
        // At level 10 a value below 140 (65 above 75) adds 20, and one below 155 adds 10.
        if (value - 75 < level * 13 / 2) return 20;
        if (value - 75 < level * 8) return 10;
        return 0;
    };
    bonus += weakness(physical == 1 ? martial : magic);
    bonus += weakness(agility);
    if (overcomes == targetElement) bonus += 20;
    return bonus;
}

// Each call builds a fresh sheet; runComputerTurn builds one per turn and calls rateHostile
// directly.
std::int32_t scoreHostileAction(std::int32_t x, std::int32_t y, std::int32_t actorCode,
                                std::int32_t targetCode, std::int32_t& action) {
    const CharacterRecord& actor = unitOrBlank(actorCode);
    return rateHostile(x, y, actor, SpellSheet(actor), targetCode, action);
}

std::int32_t rateHostile(std::int32_t x, std::int32_t y, const CharacterRecord& actor,
                         const SpellSheet& sheet, std::int32_t targetCode, std::int32_t& action) {
    const CharacterRecord& target = unitOrBlank(targetCode);
    // A fallen target returns before any draw, and the action is not written.
    if (target.hp <= 0) return 0;
    const std::int32_t d = cellDistance(x, y, target.positionX, target.positionY);
    const bool inForm = actor.formStage > 0;

    std::int32_t slot = 0;
    if (sheet.drawsSpells()) {
        slot = drawSpellSlot(sheet, [d](const SpellOffer& offer) {
            // A spell of no range reaches as far as its area round the caster.
            return offer.attack && (d <= offer.range || (offer.range == 0 && d <= offer.area));
        });
    }
    bool cast = false;
    if (slot > 0) {
        // Both numbers are drawn whenever a slot qualified, even in form where the comparison
        // cannot matter, so later draws keep their order. With spirit 50 and constitution 60 the
        // spell is cast only when r1 exceeds r2 by more than 10.
        const std::int32_t r1 = random(1, 30);
        const std::int32_t r2 = random(1, 30);
        cast = actor.spirit + r1 > actor.constitution + r2 || inForm;
    }

    std::int32_t score = 0;
    if (cast) {
        const SpellRecord& spell = actor.spells[slot];
        action = sheet[slot].area > 0 ? TacticCode::areaAttackSpell + slot
                                      : TacticCode::attackSpell + slot;
        score = computeHostileBonus(target.hp, target.hpMax, target.martial, target.magic,
                                    target.agility, actor.level, actor.element.overcomes,
                                    target.element.number, 0) +
                100;
        // Power 200 adds 10, an hp drain of 50 adds 5, an mp drain of 40 adds 2; integer division
        // drops the remainder.
        if (spell.power > 0) score += spell.power / 20;
        if (spell.hpDrain > 0) score += spell.hpDrain / 10;
        if (spell.mpDrain > 0) score += spell.mpDrain / 20;
        score += stateBonus(spell.paralysisTurns, target.paralysisTurns, 1, 2, 25);
        score += stateBonus(spell.charmTurns, target.charmTurns, 1, 2, 30);
        score += stateBonus(spell.sealTurns, target.sealTurns, 1, 2, 15);
        score += stateBonus(spell.poisonStrength, target.poisonStrength, 10, 20, 20);
        if (isMonk(target)) score += 10;
        score += random(0, 40);
    } else {
        const MapCell& cell = game.battlefield[x][y];
        const MapCell& targetCell = game.battlefield[target.positionX][target.positionY];
        // An actor in form never strikes with its weapon, so without a castable spell it falls
        // through to a step.
        const bool blow =
            weaponReaches(actor, d) && zonesMeet(cell, targetCell) && actor.formStage == 0;
        if (blow) {
            action = TacticCode::physicalAttack;
            score = computeHostileBonus(target.hp, target.hpMax, target.martial, target.magic,
                                        target.agility, actor.level, actor.element.overcomes,
                                        target.element.number, 1) +
                    100;
            if (isMonk(target)) score += 10;
            // A blow gets 20 over the base that a spell gets before the spell's own extras.
            score += random(0, 40) + 20;
        } else {
            // Nothing reaches: a step towards the target, worth more on a larger map and
            // on the warriors' fresh footprints.
            const StageRecord& stage = battleStage();
            action = TacticCode::moveOnly;
            // On a 20 by 15 map the base is 300 / 10 + 20 = 50, so a target at distance 8 gives
            // 42; the clamp at 0 applies before the trail is added, so a far target on a marked
            // cell still scores the mark.
            score = std::max(stage.mapWidth * stage.mapHeight / 10 + 20 - d, 0) + cell.trail;
            if (isMonk(target)) score += 10;
            if (cell.element == actor.element.number) score += 10;
        }
    }

    // The check comes after every draw and after the action is written, so rating the actor itself
    // consumes the same numbers and only its score is dropped.
    if (sameUnit(actor, target)) return 0;
    // The score is scaled by aggression as a percentage: 150 at aggression 80 gives 120, and
    // aggression 0 gives 0.
    return score * actor.aggression / 100;
}

std::int32_t computeFriendlyNeed(std::int32_t hp, std::int32_t hpMax, std::int32_t heal,
                                 std::int32_t curesParalysis, std::int32_t paralysisTurns,
                                 std::int32_t curesSeal, std::int32_t sealTurns,
                                 std::int32_t curesPoison, std::int32_t poisonStrength,
                                 std::int32_t curesCharm, std::int32_t charmTurns) {
    std::int32_t need = 0;
    if (heal > 0) {
        if (hp < hpMax / 5)
            need = 200;
        else if (hp < hpMax / 3)
            need = 170;
        else if (hp < hpMax / 2)
            need = 150;
        else if (hp < 2 * hpMax / 3)
            need = 120;
    }
    // A state the spell cures outweighs any wound; charm the most, poison the least.
    if (curesPoison != 0 && poisonStrength > 0) need = 110;
    // Each matching state replaces the earlier need instead of adding to it, so a target below a
    // fifth of its hp that is also poisoned, given a spell that heals and cures poison, needs 110,
    // not 200.
    if (curesSeal != 0 && sealTurns > 0) need = 120;
    if (curesParalysis != 0 && paralysisTurns > 0) need = 140;
    if (curesCharm != 0 && charmTurns > 0) need = 160;
    return need;
}

std::int32_t scoreFriendlyAction(std::int32_t x, std::int32_t y, std::int32_t actorCode,
                                 std::int32_t targetCode, std::int32_t& action) {
    const CharacterRecord& actor = unitOrBlank(actorCode);
    return rateFriendly(x, y, actor, SpellSheet(actor), targetCode, action);
}

std::int32_t rateFriendly(std::int32_t x, std::int32_t y, const CharacterRecord& actor,
                          const SpellSheet& sheet, std::int32_t targetCode, std::int32_t& action) {
    const CharacterRecord& target = unitOrBlank(targetCode);
    if (target.hp <= 0) return 0;
    const std::int32_t d = cellDistance(x, y, target.positionX, target.positionY);
    // An actor that draws no spells returns before drawing anything and without writing the
    // action.
    if (!sheet.drawsSpells()) return 0;
    const bool itself = sameUnit(actor, target);

    const std::int32_t slot = drawSpellSlot(sheet, [d, itself](const SpellOffer& offer) {
        // A self spell at any distance, on the actor alone; an ally spell within its
        // range, which its area never extends.
        return offer.support && (offer.selfOnly ? itself : d <= offer.range);
    });
    // With no qualifying slot the action is left as it was.
    if (slot == 0) return 0;
    const SpellRecord& spell = actor.spells[slot];
    // The action is written before the score is known, so it may go with a score of 0 or below.
    action = sheet[slot].area > 0 ? TacticCode::areaSupportSpell + slot
                                  : TacticCode::supportSpell + slot;

    std::int32_t score = computeFriendlyNeed(
        target.hp, target.hpMax, spell.heal, spell.curesParalysis, target.paralysisTurns,
        spell.curesSeal, target.sealTurns, spell.curesPoison, target.poisonStrength,
        spell.curesCharm, target.charmTurns);
    // A raise the target would feel: the first that holds counts, once.
    const bool raises = (spell.martialRaise > 0 && target.martialBonus <= random(0, 20)) ||
                        (spell.magicRaise > 0 && target.magicBonus <= random(0, 20)) ||
                        (spell.agilityRaise > 0 && target.agilityBonus <= random(0, 20)) ||
                        (spell.speedRaise > 0 && target.speedBonus <= random(0, 20)) ||
                        (spell.floatTurns > 0 && target.floatTurns <= random(0, 2));
    if (raises) score += random(10, 30);
    // The self bonus and the first-slot bonus are added only to a positive score, so neither can
    // lift a zero need into a win.
    if (score > 0 && itself) score += 10;
    // The first unit of its list, whoever it is.
    if (score > 0 && target.fieldSlot == 1) score += 10;
    // The last draw spreads a positive score by up to 20 each way: 15 lands between -5 and 35.
    if (score > 0) score += random(0, 40) - 20;
    return score;
}
