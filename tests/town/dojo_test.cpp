// The skill school of 观音院 (page 28), played by keys: the deity, the spell and the
// member; the refusals in their order; a lesson learned into a new last slot.
#include <string>
#include <vector>

#include "battle/units/units.h"
#include "core/state/codes.h"
#include "town/town_test_support.h"

namespace {

using battle_fixture::addMember;
using battle_fixture::choiceKey;
using battle_fixture::choiceRows;
using battle_fixture::selectRow;
using Strings = std::vector<std::string>;

class DojoTest : public TownTest {
  protected:
    void SetUp() override {
        TownTest::SetUp();
        addMember(1, 3); // 唐三藏, 木, level 3
        addMember(2, 5); // 孙悟空, 火, level 5
        game.potential = 100;
        arriveAt(28); // 观音院
        space(ChoiceCode::dojo.base);
        forget();
    }
    // The lesson of 金刚降魔杵 (观世音菩萨's first: level 5, 80 potential, 火 and 金).
    void openLesson() {
        space(52010);
        space(52011);
    }
};

TEST_F(DojoTest, TheThreeListsLeadFromTheDeityToTheMembers) {
    EXPECT_EQ(choiceRows(), (Strings{"观音院中有以下几位神仙设有道场，请选择：", "1、观世音菩萨"}));
    EXPECT_EQ(rowValues(), (std::vector<std::int32_t>{0, 52010}));
    EXPECT_EQ(window().choiceList.selected, 0);
    EXPECT_EQ(window().focus, Control::ChoiceList);
    space(52010);
    EXPECT_EQ(choiceRows(),
              (Strings{"请选择要学习的技能：", "1、金刚降魔杵：需要潜能80点，等级5",
                       "2、净瓶甘露：需要潜能100点，等级6", "3、天罡莲花：需要潜能150点，等级12",
                       "4、水漫金山：需要潜能200点，等级15"}));
    EXPECT_EQ(rowValues(), (std::vector<std::int32_t>{0, 52011, 52012, 52013, 52014}));
    space(52011);
    EXPECT_EQ(choiceRows(), (Strings{"请选择要掌握这项技能的人物：", "1、唐三藏:LV3，五行属性：木",
                                     "2、孙悟空:LV5，五行属性：火", "返回"}));
    EXPECT_EQ(rowValues(), (std::vector<std::int32_t>{0, 59011, 59011, 52000}));
    EXPECT_EQ(window().choiceList.selected, 0);
    // "返回" goes back to the deities, not to the spells.
    space(52000);
    EXPECT_EQ(choiceRows()[0], "观音院中有以下几位神仙设有道场，请选择：");
    EXPECT_TRUE(fake.effects.empty());
}

TEST_F(DojoTest, ASpellThePartyCannotPayForListsNoMembers) {
    space(52010);
    space(52013); // 150 potential
    EXPECT_EQ(fake.effects, Strings{"empty2"});
    EXPECT_EQ(choiceRows()[0], "请选择要学习的技能：");
}

// The element is tested first: the monk (木, and below level 5) hears of his element.
TEST_F(DojoTest, ALessonIsRefusedForTheElementBeforeTheLevelAndTheKnownSpell) {
    openLesson();
    const GameState before = game;
    selectRow(1);
    choiceKey(Key::Space);
    EXPECT_EQ(fake.effects, Strings{"ban3"});
    EXPECT_EQ(fake.boxTexts(), Strings{"属性不匹配，唐三藏无法掌握金刚降魔杵的技能！"});
    EXPECT_TRUE(game == before);

    forget();
    game.party[2].level = 4;
    selectRow(2);
    choiceKey(Key::Space);
    EXPECT_EQ(fake.boxTexts(), Strings{"孙悟空等级不够，难以掌握这项技能！"});
    game.party[2].level = 5; // the level asked for is enough

    forget();
    SpellRecord known = game.spells[51];
    known.level = 2;
    game.party[2].spells.append(known);
    const GameState knowing = game;
    choiceKey(Key::Space);
    EXPECT_EQ(fake.effects, Strings{"ban3"});
    EXPECT_EQ(fake.boxTexts(), Strings{"孙悟空已经掌握这项技能了，何必多此一举？"});
    EXPECT_TRUE(game == knowing);
}

TEST_F(DojoTest, ALessonPaysAndAddsTheSpellAtLevelOneInANewLastSlot) {
    openLesson();
    const std::int32_t slots = game.party[2].spells.length();
    selectRow(2);
    choiceKey(Key::Space);
    EXPECT_EQ(fake.effects, Strings{"learnskill"});
    EXPECT_EQ(fake.boxTexts(),
              Strings{"孙悟空以80点潜能的代价向观世音菩萨学习并掌握了一套金刚降魔杵的技能！"});
    EXPECT_EQ(game.potential, 20);
    const CharacterRecord& learner = game.party[2];
    ASSERT_EQ(learner.spells.length(), slots + 1);
    SpellRecord expected = game.spells[51];
    expected.level = 1;
    workOutSpell(expected, game.spells[51]);
    EXPECT_EQ(learner.spells[slots + 1], expected);
    EXPECT_GT(learner.spells[slots + 1].experienceNeeded, 0);
    // The member list stays, and the second lesson can no longer be paid.
    EXPECT_EQ(choiceRows()[0], "请选择要掌握这项技能的人物：");
    forget();
    const GameState after = game;
    choiceKey(Key::Space);
    EXPECT_EQ(fake.effects, Strings{"empty"});
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_TRUE(game == after);
}

TEST_F(DojoTest, TwoMembersMayLearnTheSameSpellOneAfterTheOther) {
    game.potential = 200;
    game.party[1].element = game.elements[4]; // the monk of 金 for this lesson
    game.party[1].level = 5;
    openLesson();
    selectRow(1);
    choiceKey(Key::Space);
    selectRow(2);
    choiceKey(Key::Space);
    EXPECT_EQ(fake.effects, (Strings{"learnskill", "learnskill"}));
    EXPECT_EQ(game.potential, 40);
}

} // namespace
