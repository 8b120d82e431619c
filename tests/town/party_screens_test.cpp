// The party list and a character's details, in town and on the battlefield: their rows
// and values, the spells a unit may use in its present form, the back rows by mode, and
// screens that neither select a row nor move the focus.
#include <string>
#include <vector>

#include "battle/units/units.h"
#include "core/state/codes.h"
#include "support/scripted_platform.h"
#include "town/town.h"
#include "town/town_test_support.h"

namespace {

using battle_fixture::addMember;
using battle_fixture::choiceKey;
using battle_fixture::choiceRows;
using battle_fixture::selectRow;
using Strings = std::vector<std::string>;

class PartyScreensTest : public TownTest {
  protected:
    void SetUp() override {
        TownTest::SetUp();
        addMember(1, 5);
        addMember(2, 7);
        game.silver = 1234;
        game.potential = 56;
        game.talismans = 4;
        game.battleTalismans = 1;
        arriveAt(67);
    }
    // A spell of the tests' own in the unit's list.
    static SpellRecord spell(const char* name, std::int32_t level, std::int32_t formStage,
                             std::int32_t deity) {
        SpellRecord s;
        s.name = name;
        s.level = level;
        s.requiredFormStage = formStage;
        s.requiredDeity = deity;
        return s;
    }
};

TEST_F(PartyScreensTest, ThePartyListCountsWhatThePartyOwnsAndSelectsNoRow) {
    selectRow(rowOf(ChoiceCode::viewMembers.base));
    window().setText("先前的文字");
    choiceKey(Key::Space);
    EXPECT_EQ(choiceRows(), (Strings{"目前有1234两银子，56点潜能，4张神符。请选择要查看的人物：",
                                     "1、唐三藏：LV5", "2、孙悟空：LV7"}));
    EXPECT_EQ(rowValues(), (std::vector<std::int32_t>{0, 56001, 56002}));
    EXPECT_EQ(window().choiceList.selected, -1);
    EXPECT_EQ(window().focus, Control::ChoiceList);
    EXPECT_EQ(window().text, "先前的文字");
    EXPECT_TRUE(fake.effects.empty());
    // Space does nothing until the player has moved onto a row.
    choiceKey(Key::Space);
    EXPECT_EQ(choiceRows().size(), 3u);
}

TEST_F(PartyScreensTest, AMembersDetailsListTheFiveSlotsAndTheSpellsOfItsForm) {
    CharacterRecord& member = game.party[2];
    member.spells = {spell("甲", 1, 0, 0), spell("魔甲", 2, 1, 0), spell("乙", 3, 0, 0),
                     spell("神助", 1, 0, 2)};
    space(ChoiceCode::viewMembers.base);
    space(56002);
    const std::int32_t base = (2 + 100) * 100;
    const std::string weapon =
        "2、武器：" + member.weapon.name + "，LV" + std::to_string(member.weapon.level);
    const std::string clothing =
        "4、服装：" + member.clothing.name + "，LV" + std::to_string(member.clothing.level);
    EXPECT_EQ(choiceRows(),
              (Strings{"以下是孙悟空的各项信息，请选择查看。", "1、基本信息", weapon,
                       "3、备用武器：，LV0", clothing, "5、备用服装：，LV0", "6、饰品：",
                       "7、技能：", "7-1、甲，LV1", "7-2、乙，LV3", "返回"}));
    EXPECT_EQ(rowValues(),
              (std::vector<std::int32_t>{0, base, base + 1, base + 2, base + 3, base + 4, base + 5,
                                         0, base + 11, base + 13, 56000}));
    EXPECT_EQ(window().choiceList.selected, -1);

    // A deity's spell shows once the deity has been summoned.
    member.deitiesSummoned[2] = 1;
    showCharacterDetails(2);
    EXPECT_EQ(choiceRows()[10], "7-3、神助，LV1");
    EXPECT_EQ(rowValues()[10], base + 14);
    // In demon-god form only the form's skills of its stage and below.
    member.formStage = 1;
    showCharacterDetails(2);
    const Strings inForm = choiceRows();
    EXPECT_EQ(Strings(inForm.begin() + 7, inForm.end()),
              (Strings{"7、技能：", "7-1、魔甲，LV2", "返回"}));

    // "返回" builds the party list again from the top, with no row selected.
    selectRow(static_cast<int>(choiceRows().size()) - 1);
    choiceKey(Key::Space);
    EXPECT_EQ(choiceRows()[0], "目前有1234两银子，56点潜能，4张神符。请选择要查看的人物：");
    EXPECT_EQ(window().choiceList.selected, -1);
}

TEST_F(PartyScreensTest, AUnitOnTheFieldHasItsDetailsWithTheWayBackToTheCharacterList) {
    game.enemies.clear();
    game.enemies.append(game.catalogue[51]);
    game.enemies.append(game.catalogue[52]);
    game.enemies[2].name = "敌将";
    game.gameMode = GameMode::View;
    showCharacterDetails(202);
    EXPECT_EQ(choiceRows()[0], "以下是敌将的各项信息，请选择查看。");
    EXPECT_EQ(rowValues()[1], (202 + 100) * 100);
    EXPECT_EQ(choiceRows().back(), "返回");
    EXPECT_EQ(rowValues().back(), ChoiceCode::backToCharacters);
    // Out of town and view there is no way back.
    game.gameMode = GameMode::Attack;
    showCharacterDetails(202);
    EXPECT_NE(choiceRows().back(), "返回");
}

TEST_F(PartyScreensTest, ACodeNamingNoUnitIsAnInternalFault) {
    for (const std::int32_t code : {0, 3, 100, 111, 200, 231, 300, 311, 400, 999, -1}) {
        SCOPED_TRACE(code);
        EXPECT_THROW(showCharacterDetails(code), FatalErrorThrown);
    }
}

TEST_F(PartyScreensTest, SelectingADetailsRowDescribesThatPart) {
    space(ChoiceCode::viewMembers.base);
    space(56001);
    selectRow(1);
    EXPECT_EQ(window().text, describeUnit(1, 0));
    EXPECT_TRUE(window().textEnabled);
    selectRow(2);
    EXPECT_EQ(window().text, describeWeapon(1, 0, 1));
    selectRow(9); // a spell of the monk
    EXPECT_EQ(window().text, describeSpell(1, rowValues()[9] % 100 - 10));
    selectRow(0);
    EXPECT_EQ(window().text, "");
    // Esc leaves the details for the town menu.
    choiceKey(Key::Escape);
    EXPECT_EQ(rowOf(ChoiceCode::viewMembers.base), 6);
}

} // namespace
