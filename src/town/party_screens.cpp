// The party list (silver, potential, talismans and the members) and the details of one
// character or unit: its status, five pieces and the spells it may use now. Both only
// fill the choice list: no row is selected and the focus stays where it is, so nothing
// is described until the player moves.
#include <cstdint>
#include <string>

#include "battle/units/units.h"
#include "core/basics/fatal.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "town/town.h"
#include "town/town_screens.h"

using namespace town_screens;

void listPartyMembers(std::int32_t k) {
    if (k >= 1) return showCharacterDetails(k);
    ListBoxModel& list =
        startList("目前有" + num(game.silver) + "两银子，" + num(game.potential) + "点潜能，" +
                  num(game.talismans) + "张神符。请选择要查看的人物：");
    for (std::int32_t i = 1; i <= game.party.length(); ++i) {
        const CharacterRecord& member = game.party[i];
        list.addRow(num(i) + "、" + member.name + "：LV" + num(member.level),
                    ChoiceCode::viewMembers.value(i));
    }
}

void showCharacterDetails(std::int32_t c) {
    const CharacterRecord* found = findUnit(c);
    if (!found) fatalError("内部错误：没有单位编号为" + num(c) + "的人物");
    const CharacterRecord& u = *found;
    ListBoxModel& list = startList("以下是" + u.name + "的各项信息，请选择查看。");
    const auto part = [c](std::int32_t p) { return ChoiceCode::characterPart.value(c, p); };
    list.addRow("1、基本信息", part(DetailPart::status));
    list.addRow("2、武器：" + u.weapon.name + "，LV" + num(u.weapon.level),
                part(DetailPart::weapon));
    list.addRow("3、备用武器：" + u.spareWeapon.name + "，LV" + num(u.spareWeapon.level),
                part(DetailPart::spareWeapon));
    list.addRow("4、服装：" + u.clothing.name + "，LV" + num(u.clothing.level),
                part(DetailPart::clothing));
    list.addRow("5、备用服装：" + u.spareClothing.name + "，LV" + num(u.spareClothing.level),
                part(DetailPart::spareClothing));
    list.addRow("6、饰品：" + u.ornament.name, part(DetailPart::ornament));
    list.addRow("7、技能：");
    // The spells the unit may use in its present form: a demon-god form's skills of its
    // stage and below, or outside the form the ordinary spells (a deity's only once the
    // deity has been summoned).
    std::int32_t n = 0;
    for (std::int32_t s = 1; s <= u.spells.length(); ++s) {
        const SpellRecord& spell = u.spells[s];
        if (!spellOfferedToWarrior(u, spell)) continue;
        list.addRow("7-" + num(++n) + "、" + spell.name + "，LV" + num(spell.level),
                    part(DetailPart::spell + s));
    }
    if (game.gameMode == GameMode::View)
        list.addRow("返回", ChoiceCode::backToCharacters);
    else if (game.gameMode == GameMode::Town)
        list.addRow("返回", ChoiceCode::viewMembers.base);
}
