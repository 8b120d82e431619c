// The status sheets, short and full, and the battle log.
#include "support/unit_fixture.h"

namespace {

using namespace unit_fixture;

// Fixture with a level-30 disciple deployed at (3, 3). The unit code it returns is kept for the
// warrior sheet.
class StatusSheetTest : public UnitsTest {
  protected:
    void SetUp() override {
        UnitsTest::SetUp();
        join(disciple, 30);
        warrior = deploy(1, 1, 3, 3);
    }
    // The line of the sheet that starts with the label, without its line break.
    static std::string line(const std::string& sheet, const std::string& label) {
        const auto start = sheet.find(label);
        if (start == std::string::npos) return "(no " + label + ")";
        return sheet.substr(start, sheet.find("\r\n", start) - start);
    }
    std::int32_t warrior = 0;
};

TEST_F(StatusSheetTest, TheShortSheetOfAWarrior) {
    CharacterRecord& w = game.warriors[1];
    w.martialBonus = 20;
    w.agilityBonus = -10;
    w.speedBonus = 5;
    w.hp = 700;
    // The second argument 1 selects the short sheet. Bonuses are printed after a literal "+", so
    // -10 appears as "+-10".
    EXPECT_EQ(describeUnit(warrior, 1), "孙悟空\r\n"
                                        "体力：700/825，法力：500/500；\r\n"
                                        "状态：正常；\r\n"
                                        "武功：300，+20；\r\n"
                                        "魔法：250，+0；\r\n"
                                        "轻功：395，+-10；\r\n"
                                        "速度：325，+5；\r\n"
                                        "行动范围：6；\r\n"
                                        "\r\n"
                                        "坐标：X3，Y3；\r\n"
                                        "五行属性：金，头衔：金刚神；\r\n"
                                        "等级：30；经验值：0/9610；\r\n"
                                        "武器：如意金箍棒；备用武器：木杖；\r\n"
                                        "服装：皮甲，备用服装：；\r\n"
                                        "饰品：；\r\n");
}

// Each case edits a copy of the party record and checks only the state line of the short sheet.
TEST_F(StatusSheetTest, TheStateLineListsTheStatesInTheirOrder) {
    struct Case {
        const char* what;
        void (*set)(CharacterRecord&);
        const char* expected;
    };
    // Poison strength alone shows no poison. Flight counts from a non-zero form stage with
    // formFlies, or from an ornament. The invincible and cannot-attack entries end with "。" rather
    // than "；".
    const std::vector<Case> cases = {
        {"none", [](CharacterRecord&) {}, "状态：正常；"},
        {"paralysed and poisoned",
         [](CharacterRecord& u) {
             u.paralysisTurns = 2;
             u.poisonTurns = 3;
         },
         "状态：麻敝；中毒；"},
        {"poison strength without turns", [](CharacterRecord& u) { u.poisonStrength = 40; },
         "状态：正常；"},
        {"only invincible", [](CharacterRecord& u) { u.invincible = 1; }, "状态：无敌状态。"},
        {"flying form",
         [](CharacterRecord& u) {
             u.formStage = 1;
             u.formFlies = 1;
         },
         "状态：浮空；"},
        {"a form that flies, not taken", [](CharacterRecord& u) { u.formFlies = 1; },
         "状态：正常；"},
        {"a form that walks", [](CharacterRecord& u) { u.formStage = 2; }, "状态：正常；"},
        {"floating ornament", [](CharacterRecord& u) { u.ornament.grantsFloat = 1; },
         "状态：浮空；"},
        {"every state",
         [](CharacterRecord& u) {
             u.paralysisTurns = u.sealTurns = u.poisonTurns = u.charmTurns = u.floatTurns = 1;
             u.reviveTurns = u.invincible = u.cannotAttack = 1;
         },
         "状态：麻敝；封印；中毒；魅惑；浮空；起死回生状态；无敌状态。无力攻击状态。"},
    };
    for (const Case& c : cases) {
        // The warrior is reset from the party record, so one case's states do not carry into the
        // next.
        game.warriors[1] = game.party[1];
        c.set(game.warriors[1]);
        EXPECT_EQ(line(describeUnit(warrior, 1), "状态："), c.expected) << c.what;
        // The full sheet (0) has no state line, so the helper's marker is expected.
        EXPECT_EQ(line(describeUnit(warrior, 0), "状态："), "(no 状态：)") << c.what;
    }
}

// Titles change at levels 15, 30 and 45. Every level from 45 up to 99 keeps the fourth title.
TEST_F(StatusSheetTest, TheTitleFollowsTheLevelBandAndStaysAtTheLastPastFiftyNine) {
    join(monk, 1);
    for (const auto& [level, title] :
         std::vector<std::pair<std::int32_t, std::string>>{{1, "木灵童"},
                                                           {14, "木灵童"},
                                                           {15, "木星司"},
                                                           {29, "木星司"},
                                                           {30, "护林神"},
                                                           {44, "护林神"},
                                                           {45, "东华木公帝君"},
                                                           {59, "东华木公帝君"},
                                                           {60, "东华木公帝君"},
                                                           {99, "东华木公帝君"}}) {
        // The level is written directly, without a level-up, so only the sheet's lookup is tested.
        game.party[2].level = level;
        EXPECT_EQ(line(describeUnit(2, 0), "五行属性："), "五行属性：木，头衔：" + title + "；")
            << "level " << level;
    }
}

// The ratings read grade and stars from the same thresholds as the level-up grades: below 70, 70
// to 89, and 90 or more.
TEST_F(StatusSheetTest, AptitudesAreRatedAgainstTheElementsNorm) {
    join(monk, 1); // wood: constitution norm 3
    for (const auto& [value, rating] :
         std::vector<std::pair<std::int32_t, std::string>>{{69, "降2星"},
                                                           {70, "正3星"},
                                                           {89, "正3星"},
                                                           {90, "升4星"},
                                                           {100, "升4星"},
                                                           {120, "升4星"}}) {
        game.party[2].constitution = value;
        EXPECT_EQ(line(describeUnit(2, 0), "先天体格："),
                  "先天体格：" + std::to_string(value) + "，" + rating + "；");
    }
}

TEST_F(StatusSheetTest, TheFullSheetEndsWithTheBattleRecordAndTheDescription) {
    CharacterRecord& m = game.party[1];
    m.kills = 12;
    m.damageDealt = 3400;
    m.damageTaken = 560;
    m.appearances = 7;
    m.retreats = 1;
    m.transformations = 2;
    const std::string record = "战况记录：\r\n歼敌总数：12人；\r\n攻击总数：3400点；\r\n"
                               "防御总数：560点；\r\n出场总数：7次；\r\n败退总数：1次；\r\n"
                               "变身总数：2次；\r\n";
    std::string sheet = describeUnit(1, 0);
    // The record block closes the full sheet while the description is empty.
    EXPECT_EQ(sheet.substr(sheet.size() - record.size()), record);
    m.description = "齐天大圣。";
    sheet = describeUnit(1, 0);
    // A description is appended after the record block with no separator.
    EXPECT_EQ(sheet.substr(sheet.size() - record.size() - m.description.size()),
              record + "齐天大圣。");
}

// The sheet's range is the stored value alone; the ornament's bonus is not added.
TEST_F(StatusSheetTest, TheOrnamentsBonusIsNotCountedInTheMovementRange) {
    game.warriors[1].ornament.name = "神行靴";
    game.warriors[1].ornament.moveRangeBonus = 1;
    EXPECT_EQ(line(describeUnit(warrior, 1), "行动范围："), "行动范围：6；");
    EXPECT_EQ(line(describeUnit(warrior, 1), "饰品："), "饰品：神行靴；");
}

TEST_F(StatusSheetTest, AFieldUnitIsReadFromItsOwnList) {
    createUnit(imp, 4, 10, UnitKind::enemy);
    createUnit(pig, 2, 20, UnitKind::ally);
    EXPECT_EQ(describeUnit(204, 1).substr(0, std::string("小妖\r\n").size()), "小妖\r\n");
    EXPECT_EQ(describeUnit(302, 0).substr(0, std::string("猪八戒\r\n").size()), "猪八戒\r\n");
    // Each code has index 0 or an index outside its list (party member 2 does not exist), and each
    // one is fatal.
    for (const std::int32_t code : {0, 100, 200, 300, 2, 111, 231, 311})
        EXPECT_THROW(describeUnit(code, 1), FatalErrorThrown) << code;
}

// Codes in the 400s and beyond do not throw; they describe a blank record. Its full sheet shows
// zero aptitudes rated "降-1星" with an empty element.
TEST_F(StatusSheetTest, ACodePastTheListsDescribesAnEmptyRecord) {
    EXPECT_EQ(describeUnit(400, 1),
              "\r\n体力：0/0，法力：0/0；\r\n状态：正常；\r\n"
              "武功：0，+0；\r\n魔法：0，+0；\r\n轻功：0，+0；\r\n速度：0，+0；\r\n"
              "行动范围：0；\r\n\r\n坐标：X0，Y0；\r\n五行属性：，头衔：；\r\n"
              "等级：0；经验值：0/0；\r\n武器：；备用武器：；\r\n"
              "服装：，备用服装：；\r\n饰品：；\r\n");
    EXPECT_EQ(
        describeUnit(999, 0),
        "\r\n五行属性：，头衔：；\r\n等级：0；经验值：0/0；\r\n体力：0/0，法力：0/0；\r\n"
        "武功：0，魔法：0；\r\n轻功：0，速度：0；\r\n行动范围：0；\r\n武器：；备用武器：；\r\n"
        "服装：，备用服装：；\r\n饰品：；\r\n先天体格：0，降-1星；\r\n先天灵性：0，降-1星；\r\n"
        "先天悟性：0，降-1星；\r\n先天身法：0，降-1星；\r\n战况记录：\r\n歼敌总数：0人；\r\n"
        "攻击总数：0点；\r\n防御总数：0点；\r\n出场总数：0次；\r\n败退总数：0次；\r\n"
        "变身总数：0次；\r\n");
}

// Both sheet kinds only read the records.
TEST_F(StatusSheetTest, DescribingChangesNothing) {
    const auto party = game.party;
    const auto warriors = game.warriors;
    describeUnit(1, 0);
    describeUnit(warrior, 1);
    EXPECT_EQ(game.party, party);
    EXPECT_EQ(game.warriors, warriors);
}

// --- The battle log -------------------------------------------------------------------------

TEST_F(UnitsTest, TheBattleLogGetsOneLinePerEntry) {
    // Each entry gets its own "\r\n", an empty entry included. A two-line entry stays one entry.
    appendBattleLog("第1回合开始！");
    appendBattleLog("");
    appendBattleLog("小妖避开了孙悟空的攻击。");
    EXPECT_EQ(game.battleLog, "第1回合开始！\r\n\r\n小妖避开了孙悟空的攻击。\r\n");
    game.battleLog = "战斗开始！\r\n";
    appendBattleLog("孙悟空一招打中！\r\n小妖损失了100点体力");
    EXPECT_EQ(game.battleLog, "战斗开始！\r\n孙悟空一招打中！\r\n小妖损失了100点体力\r\n");
}

// Each time the player opens the log he hears what it gained since he last opened it in this
// battle: the whole log the first time, and with nothing new its newest entry, whole even
// where it spans two lines. A new battle, or the log opened anew, is heard from its start.
TEST_F(UnitsTest, TheBattleLogIsHeardFromWhereThePlayerLeftIt) {
    // After a reset, the first request returns the whole log.
    resetBattleState();
    openBattleLog("战斗开始！");
    appendBattleLog("第1回合开始！");
    EXPECT_EQ(battleLogNews(), "战斗开始！\r\n第1回合开始！\r\n");
    // With nothing new, the newest entry is returned again.
    EXPECT_EQ(battleLogNews(), "第1回合开始！\r\n");

    appendBattleLog("孙悟空一招打中！\r\n小妖损失了100点体力");
    appendBattleLog("第2回合开始！");
    EXPECT_EQ(battleLogNews(), "孙悟空一招打中！\r\n小妖损失了100点体力\r\n第2回合开始！\r\n");
    EXPECT_EQ(battleLogNews(), "第2回合开始！\r\n");
    appendBattleLog("小妖被孙悟空的金箍棒击中！\r\n小妖损失了80点体力");
    EXPECT_EQ(battleLogNews(), "小妖被孙悟空的金箍棒击中！\r\n小妖损失了80点体力\r\n");
    // A repeated request returns the newest entry whole, both of its lines.
    EXPECT_EQ(battleLogNews(), "小妖被孙悟空的金箍棒击中！\r\n小妖损失了80点体力\r\n");
    // Asking changes nothing of the log itself.
    EXPECT_EQ(game.battleLog.rfind("战斗开始！\r\n第1回合开始！\r\n孙悟空", 0), 0u);

    // The next battle (a practice keeps the log it finds): all of it, the first time.
    const std::string whole = game.battleLog;
    // A reset makes the next request return the whole log, here the previous battle's.
    resetBattleState();
    EXPECT_EQ(battleLogNews(), whole);
    // Opening the log starts it anew with only the header, which then becomes both the news and
    // the newest entry.
    openBattleLog("战斗开始！");
    EXPECT_EQ(battleLogNews(), "战斗开始！\r\n");
    EXPECT_EQ(battleLogNews(), "战斗开始！\r\n");
}

} // namespace
