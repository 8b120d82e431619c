// The warriors' other commands on the tests' tiny stage, played through the window's
// doors: items from the party's stock, demon-god forms, the monk's deities, and the
// swaps of weapon and garment.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "core/window/input_lock.h"
#include "game/events/events.h"
#include "support/battle_fixture.h"

namespace {

using namespace battle_fixture;

constexpr std::int32_t monk = 1, wukong = 2, bajie = 3, wujing = 4;

// Only the choice list takes keys: the item list of "查看".
bool onlyTheChoiceListOpen() {
    const WindowModel& w = window();
    for (MenuItem m : {MenuItem::File, MenuItem::View, MenuItem::Control})
        if (w.menu(m).enabled) return false;
    return w.choiceList.enabled && !w.actionList.enabled && w.focus == Control::ChoiceList;
}

bool logHas(const std::string& line) {
    return game.battleLog.find(line + "\r\n") != std::string::npos;
}

// Entries of the transcript that start with one of the prefixes, in order.
std::vector<std::string> only(const std::vector<std::string>& transcript,
                              std::initializer_list<const char*> prefixes) {
    std::vector<std::string> out;
    for (const std::string& line : transcript)
        for (const char* prefix : prefixes)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

// The tiny stage fought by the monk at (2,2), 孙悟空 at (4,2), 猪八戒 at (5,2) (and
// a fourth at (3,2)), the enemy at (6,1) kept still. South of the monk and of 孙悟空 lie
// open cells; north of them the gate and the door that opens after two events.
class WarriorCommandsTest : public BattleTest {
  protected:
    void field(std::initializer_list<std::pair<std::int32_t, std::int32_t>> members) {
        beginTinyBattle(); // the stage, its map, and a battle of the monk alone
        game.party.clear();
        const std::int32_t columns[] = {2, 4, 5, 3};
        for (const auto& [row, level] : members) {
            addMember(row, level);
            CharacterRecord& member = game.party[game.party.length()];
            member.positionX = columns[game.party.length() - 1];
            member.positionY = 2;
        }
        runHandler(stepOf<beginBattle>());
        freezeEnemies();
    }
    void SetUp() override {
        BattleTest::SetUp();
        field({{monk, 10}, {wukong, 20}, {bajie, 20}});
    }
    // Ends the turns of the others until the warrior of catalogue row `row` walks.
    CharacterRecord& turnOf(std::int32_t row) {
        for (int turns = 0; turns < 20; ++turns) {
            if (game.gameMode == GameMode::Walk && acting().number == row) break;
            menu(MenuItem::FinishAction);
        }
        EXPECT_EQ(acting().number, row);
        fake.clearTranscript();
        fake.effects.clear();
        fake.boxes.clear();
        return acting();
    }
    static CharacterRecord& acting() { return game.warriors[game.actingWarrior]; }
    static CharacterRecord& warrior(std::int32_t row) {
        for (CharacterRecord& w : game.warriors)
            if (w.number == row) return w;
        throw std::logic_error("no such warrior");
    }
    static void switchOff(MenuItem setting) {
        if (window().checked(setting)) menu(setting);
    }
    // One busy-timer tick, as the window gives it.
    static void tick() { events::busyTimer(); }
    static std::pair<std::int32_t, std::int32_t> cellOf(const CharacterRecord& w) {
        return {w.positionX, w.positionY};
    }
    // Where the battle stands in its turns: changes once the action has ended.
    static std::pair<std::int32_t, std::int32_t> turnPosition() {
        return {game.roundNumber, game.turnIndex};
    }
    // The step south a warrior takes before its command, to be settled there.
    static void stepSouth() { actionKey(Key::Down); }
};

// ---- items ----

TEST_F(WarriorCommandsTest, APotionByKeysWithBattleBoxes) {
    CharacterRecord& wu = turnOf(wukong);
    wu.hpMax = 800;
    wu.hp = 750;
    game.items[1].count = 3; // 金疮药
    game.items[5].count = 1;
    game.items[84].count = 1; // 东门钥匙, a key item, listed like any other
    const auto turn = turnPosition();
    stepSouth();
    menu(MenuItem::UseItem);

    EXPECT_EQ(game.gameMode, GameMode::View);
    EXPECT_TRUE(onlyTheChoiceListOpen());
    const std::string mp = std::to_string(wu.mp) + "/" + std::to_string(wu.mpMax);
    EXPECT_EQ(choiceRows(),
              (std::vector<std::string>{
                  "孙悟空目前体力750/800，法力" + mp + "，请选择要使用的物品：", "1、金疮药：数量3",
                  "2、" + game.items[5].name + "：数量1", "3、东门钥匙：数量1"}));
    const auto& rows = window().choiceList.rows;
    EXPECT_EQ(rows[0].value, 0);
    EXPECT_EQ(rows[1].value, 8001);
    EXPECT_EQ(rows[2].value, 8005);
    EXPECT_EQ(rows[3].value, 8084);
    EXPECT_EQ(window().choiceList.selected, 0);

    // The player learns what the potion does before using it.
    selectRow(1);
    const std::string description = "金疮药：\r\n价格：40两银子；\r\n加体力：100；\r\n";
    EXPECT_EQ(window().text, description);
    const auto heard = fake.transcriptSoFar();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "said: " + description), heard.end());
    selectRow(0); // the header describes nothing
    EXPECT_EQ(window().text, "");

    fake.clearTranscript();
    selectRow(1);
    choiceKey(Key::Space);
    const auto seen = only(fake.transcriptSoFar(), {"sound: ", "box "});
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], "sound: eat");
    EXPECT_EQ(seen[1], "box 信息：: 孙悟空服用了一份金疮药。体力有所恢复。");
    EXPECT_TRUE(fake.boxes.front().inputLocked);
    EXPECT_EQ(wu.hp, 800);
    EXPECT_EQ(game.items[1].count, 2);
    EXPECT_TRUE(logHas("孙悟空服用了一份金疮药。"));
    EXPECT_EQ(cellOf(wu), std::pair(4, 1)); // settled where it stepped
    EXPECT_EQ(game.battlefield[4][1].occupantSlots[1], wu.fieldSlot);
    EXPECT_NE(turnPosition(), turn); // the action ended
}

TEST_F(WarriorCommandsTest, EveryEffectOfAnItemInItsOwnWay) {
    CharacterRecord& wu = turnOf(wukong);
    ItemRecord& elixir = game.items[40]; // an empty slot, made into an item of every effect
    elixir.name = "百效丹";
    elixir.count = 1;
    elixir.sound = "eat";
    elixir.mpRestore = 5;
    elixir.martialBoost = 10;
    elixir.magicBoost = 40;
    elixir.curePoison = elixir.cureParalysis = elixir.cureSeal = elixir.cureCharm = 1;
    elixir.floatTurns = 2;
    elixir.reviveTurns = 3;
    elixir.constitutionGain = elixir.spiritGain = elixir.insightGain = elixir.deftnessGain = 1;
    wu.hp = wu.hpMax + 50; // above its maximum: cut even by an item restoring no HP
    wu.mp = 0;
    wu.martialBonus = 30; // a lower boost replaces a higher bonus
    wu.agilityBonus = 20; // no boost: kept
    wu.poisonStrength = 9;
    wu.poisonTurns = 4;
    wu.paralysisTurns = 2; // a paralysed warrior may use items
    wu.sealTurns = 3;
    wu.floatTurns = 7; // replaced, not added to
    wu.constitution = 100;
    wu.spirit = 99;
    wu.insight = 40;
    wu.deftness = 0;
    switchOff(MenuItem::BattleInfo); // the action waits for the timer: the values stay as set
    fake.effects.clear();

    menu(MenuItem::UseItem);
    EXPECT_EQ(choiceRows().back(), "1、百效丹：数量1");
    chooseValue(8040);
    EXPECT_EQ(wu.hp, wu.hpMax);
    EXPECT_EQ(wu.mp, 5);
    EXPECT_EQ(wu.martialBonus, 10);
    EXPECT_EQ(wu.magicBonus, 40);
    EXPECT_EQ(wu.agilityBonus, 20);
    EXPECT_EQ(std::pair(wu.poisonStrength, wu.poisonTurns), std::pair(0, 0));
    EXPECT_EQ(wu.paralysisTurns, 0);
    EXPECT_EQ(wu.sealTurns, 0);
    EXPECT_EQ(wu.floatTurns, 2);
    EXPECT_EQ(wu.reviveTurns, 3);
    EXPECT_EQ(wu.constitution, 100);
    EXPECT_EQ(wu.spirit, 100);
    EXPECT_EQ(wu.insight, 41);
    EXPECT_EQ(wu.deftness, 1);
    EXPECT_EQ(elixir.count, 0);
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(fake.effects, std::vector<std::string>{"eat"});
    EXPECT_TRUE(inputLocked());
    EXPECT_EQ(window().busyTimerPeriod, BusyPeriod::action);

    const auto turn = turnPosition();
    tick(); // nothing queued: the action ends
    EXPECT_NE(turnPosition(), turn);
    turnOf(wukong);
    menu(MenuItem::UseItem);
    EXPECT_EQ(choiceRows().size(), 1u); // the last piece is gone from the list
}

// Half a level and a whole level, the same whether the battle boxes are shown or not.
TEST_F(WarriorCommandsTest, ExperienceFruitsGiveTheSameWithTheBoxesOnOrOff) {
    struct Case {
        std::int32_t item;
        bool boxes;
    } cases[] = {{55, false}, {60, false}, {55, true}, {60, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "item " << c.item << (c.boxes ? " with" : " without") << " boxes");
        field({{monk, 10}, {wukong, 20}, {bajie, 20}});
        if (window().checked(MenuItem::BattleInfo) != c.boxes) menu(MenuItem::BattleInfo);
        CharacterRecord& wu = turnOf(wukong);
        ASSERT_EQ(wu.level, 20);
        wu.experience = 0;
        const std::int32_t need = wu.experienceNeeded;
        game.items[c.item].count = 1;
        menu(MenuItem::UseItem);
        chooseValue(ChoiceCode::item.value(c.item));
        const CharacterRecord& member = game.party[wu.partyIndex]; // the party keeps the gain
        if (c.item == 55) {
            EXPECT_EQ(wu.experience, need / 2);
            EXPECT_EQ(wu.level, 20);
        } else {
            EXPECT_EQ(wu.experience, 0);
            EXPECT_EQ(wu.level, 21);
        }
        EXPECT_EQ(member.level, wu.level);
        EXPECT_EQ(member.experience, wu.experience);
        EXPECT_EQ(game.items[c.item].count, 0);
        if (c.boxes) {
            EXPECT_EQ(fake.boxTexts().front(), "孙悟空服用了一份" + game.items[c.item].name + "。" +
                                                   game.items[c.item].effectMessage);
            continue;
        }
        EXPECT_TRUE(fake.boxes.empty());
        EXPECT_EQ(fake.effects, std::vector<std::string>{"swallow"});
        EXPECT_TRUE(inputLocked());
        EXPECT_EQ(window().busyTimerPeriod, BusyPeriod::action);
        const auto turn = turnPosition();
        if (c.item == 60) {
            // The level-up's sound waits for the first tick.
            tick();
            EXPECT_EQ(fake.effects.back(), "upgrade");
            EXPECT_EQ(turnPosition(), turn);
        }
        tick();
        EXPECT_NE(turnPosition(), turn);
    }
}

TEST_F(WarriorCommandsTest, ItemRefusalsKeepTheListOpen) {
    CharacterRecord& wu = turnOf(wukong);
    switchOff(MenuItem::OtherInfo); // the key item's box shows all the same
    const auto start = cellOf(wu);

    // Nothing held: the header alone, and Space on it does nothing.
    menu(MenuItem::UseItem);
    EXPECT_EQ(choiceRows().size(), 1u);
    choiceKey(Key::Space);
    EXPECT_TRUE(fake.effects.empty());
    choiceKey(Key::Escape);
    EXPECT_EQ(game.gameMode, GameMode::Walk);

    // On 猪八戒's cell: the cell is refused, the item kept.
    game.items[1].count = 1;
    actionKey(Key::Right);
    menu(MenuItem::UseItem);
    chooseValue(8001);
    EXPECT_EQ(fake.effects.back(), "ban1");
    EXPECT_EQ(game.items[1].count, 1);
    EXPECT_EQ(cellOf(wu), start);
    EXPECT_TRUE(onlyTheChoiceListOpen());
    choiceKey(Key::Escape);

    // A key item: settled, refused aloud, nothing taken, the list still open.
    game.items[84].count = 1;
    actionKey(Key::Left);
    stepSouth();
    menu(MenuItem::UseItem);
    fake.boxes.clear();
    chooseValue(8084);
    EXPECT_EQ(fake.effects.back(), "ban3");
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"此物是通关道具，不可使用！"});
    EXPECT_TRUE(fake.boxes.back().inputLocked);
    EXPECT_EQ(game.items[84].count, 1);
    EXPECT_EQ(cellOf(wu), std::pair(4, 1));
    EXPECT_EQ(game.gameMode, GameMode::View);
    EXPECT_TRUE(onlyTheChoiceListOpen());
    EXPECT_EQ(acting().number, wukong);

    // A row left over from before the last piece went takes nothing.
    game.items[1].count = 0;
    fake.effects.clear();
    chooseValue(8001);
    EXPECT_TRUE(fake.effects.empty());
    EXPECT_TRUE(onlyTheChoiceListOpen());
    EXPECT_EQ(acting().number, wukong);
}

// ---- demon-god forms ----

TEST_F(WarriorCommandsTest, ATransformationWithItsNumbers) {
    CharacterRecord& wu = turnOf(wukong);
    wu.hpMax = 800;
    wu.hp = 500;
    wu.sealTurns = 3; // a sealed warrior may transform
    game.battleTalismans = 2;
    stepSouth();
    fake.effects.clear();
    menu(MenuItem::TransformOrSummon);

    EXPECT_EQ(wu.name, "通灵石猴");
    EXPECT_EQ(wu.voice, "giant1");
    EXPECT_EQ(wu.formStage, 1);
    EXPECT_EQ(std::pair(wu.hp, wu.hpMax), std::pair(1000, 1600));
    EXPECT_EQ(wu.transformations, 1);
    EXPECT_EQ(wu.sealTurns, 0);
    EXPECT_EQ(game.battleTalismans, 1);
    EXPECT_EQ(cellOf(wu), std::pair(4, 1));
    EXPECT_EQ(fake.effects.front(), "changegiant");
    EXPECT_TRUE(logHas("孙悟空变身为通灵石猴。"));
    EXPECT_EQ(fake.boxTexts().front(),
              "孙悟空身周升起履履白雾，将整个身体笼罩在其中，接着只听得一声惊雷般的巨响，"
              "白雾中闪出一道金光，刺得人双眼难睁！\r\n待得白雾、金光散却，孙悟空已经摇身化作了通灵"
              "石猴！");
    EXPECT_TRUE(fake.boxes.front().inputLocked);
    // One talisman left: the form outlives the end of this action.
    EXPECT_NE(acting().number, wukong);
    EXPECT_EQ(wu.formStage, 1);

    // The second stage keeps the HP; the third needs level 30.
    game.battleTalismans = 5;
    turnOf(wukong);
    const std::int32_t hp = wu.hp, hpMax = wu.hpMax;
    menu(MenuItem::TransformOrSummon);
    EXPECT_EQ(wu.name, "齐天大圣");
    EXPECT_EQ(std::pair(wu.hp, wu.hpMax), std::pair(hp, hpMax));
    EXPECT_TRUE(logHas("通灵石猴变身为齐天大圣。"));
    turnOf(wukong);
    menu(MenuItem::TransformOrSummon);
    EXPECT_EQ(fake.effects, std::vector<std::string>{"ban3"});
    EXPECT_EQ(fake.boxTexts(),
              std::vector<std::string>{"齐天大圣现在的等级不足以变身为更高级的魔神。"});
    EXPECT_EQ(wu.formStage, 2);
    EXPECT_EQ(game.battleTalismans, 4);
}

// Others in form turn back first, in slot order, each with half its HP; one at 1 HP
// keeps it rather than standing at 0 for ever.
TEST_F(WarriorCommandsTest, OthersInFormTurnBackAndOneAt1HpKeepsIt) {
    field({{monk, 10}, {wukong, 20}, {bajie, 20}, {wujing, 20}});
    CharacterRecord& wu = turnOf(wukong);
    CharacterRecord& ba = warrior(bajie);
    CharacterRecord& sha = warrior(wujing);
    for (CharacterRecord* w : {&ba, &sha}) {
        w->formStage = 1;
        w->name = w->formNames[1];
        w->voice = w->formVoice;
    }
    ba.hpMax = 1000;
    ba.hp = 1;
    sha.hpMax = 901;
    sha.hp = 301;
    game.battleTalismans = 3;
    switchOff(MenuItem::BattleInfo);
    const std::size_t logStart = game.battleLog.size();
    menu(MenuItem::TransformOrSummon);

    EXPECT_EQ(ba.name, "猪八戒");
    EXPECT_EQ(ba.voice, game.catalogue[bajie].voice);
    EXPECT_EQ(std::pair(ba.hp, ba.hpMax), std::pair(1, 500));
    EXPECT_EQ(ba.formStage, 0);
    EXPECT_EQ(sha.name, "沙悟净");
    EXPECT_EQ(sha.formStage, 0);
    EXPECT_EQ(std::pair(sha.hp, sha.hpMax), std::pair(150, 450));
    EXPECT_EQ(game.battleLog.substr(logStart),
              "猪八戒恢复了原形。\r\n沙悟净恢复了原形。\r\n孙悟空变身为通灵石猴。\r\n");
    EXPECT_EQ(wu.formStage, 1);
    // With the boxes off: the sound at once, then the timer's long pause.
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(fake.effects, std::vector<std::string>{"changegiant"});
    EXPECT_TRUE(inputLocked());
    EXPECT_EQ(window().busyTimerPeriod, BusyPeriod::transform);
    const auto turn = turnPosition();
    tick();
    EXPECT_NE(turnPosition(), turn);
}

TEST_F(WarriorCommandsTest, TransformationRefusalsChangeNothing) {
    CharacterRecord& wu = turnOf(wukong);
    switchOff(MenuItem::OtherInfo); // the form's own refusals are explained all the same
    struct Case {
        const char* what;
        std::int32_t stage, level, talismans, paralysis;
        const char* box; // empty: no box
    } cases[] = {
        {"the strongest form", 3, 45, 9, 0, "孙悟空已经变身为最强魔神，无法再继续变身了！"},
        {"one talisman", 0, 20, 1, 0, "神符不足，无法变身！"},
        {"level 14 at stage 1", 1, 14, 9, 0, "孙悟空现在的等级不足以变身为更高级的魔神。"},
        {"level 29 at stage 2", 2, 29, 9, 0, "孙悟空现在的等级不足以变身为更高级的魔神。"},
        {"paralysed", 0, 20, 9, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wu.formStage = c.stage;
        wu.level = c.level;
        wu.paralysisTurns = c.paralysis;
        game.battleTalismans = c.talismans;
        fake.effects.clear();
        fake.boxes.clear();
        const GameState before = game;
        menu(MenuItem::TransformOrSummon);
        EXPECT_EQ(fake.effects, std::vector<std::string>{"ban3"});
        EXPECT_EQ(fake.boxTexts(),
                  c.box[0] ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        EXPECT_TRUE(game == before);
        EXPECT_EQ(game.gameMode, GameMode::Walk);
    }
    // The paralysed warrior's refusal is explained only with "其它信息".
    menu(MenuItem::OtherInfo);
    menu(MenuItem::TransformOrSummon);
    EXPECT_EQ(fake.boxTexts().back(), "孙悟空处于麻弊状态，无法变身或召唤！");

    // On 猪八戒's cell the cell is refused: no talisman spent, no form taken.
    wu.paralysisTurns = 0;
    actionKey(Key::Right);
    fake.effects.clear();
    menu(MenuItem::TransformOrSummon);
    EXPECT_EQ(fake.effects, std::vector<std::string>{"ban1"});
    EXPECT_EQ(std::pair(wu.formStage, game.battleTalismans), std::pair(0, 9));

    // A level 14 warrior takes the first stage.
    actionKey(Key::Left);
    wu.level = 14;
    menu(MenuItem::TransformOrSummon);
    EXPECT_EQ(wu.formStage, 1);
    EXPECT_EQ(game.battleTalismans, 8);
}

// ---- deities ----

TEST_F(WarriorCommandsTest, TheMonkCallsADeityOncePerBattle) {
    CharacterRecord& monkOnField = turnOf(monk);
    // 观音's own spell, learnt at a skill school: offered only once she has come.
    SpellRecord mercy = game.spells[55];
    mercy.level = 1;
    monkOnField.spells.append(mercy);
    monkOnField.mp = monkOnField.mpMax = 500;
    auto offersMercy = [&] {
        menu(MenuItem::CastSpell);
        bool offered = false;
        for (const std::string& row : choiceRows())
            offered = offered || row.find("慈悲一拂") != std::string::npos;
        choiceKey(Key::Escape);
        fake.effects.clear();
        return offered;
    };
    EXPECT_FALSE(offersMercy());
    game.deityJoined[1] = 1;
    game.deityJoined[2] = 1; // banned on this stage
    game.deityJoined[3] = 1;
    game.stages[99].bannedDeities = {2};
    game.battleTalismans = 3;

    menu(MenuItem::TransformOrSummon);
    EXPECT_EQ(choiceRows(), (std::vector<std::string>{"请选择要召唤的神灵：", "1、观音，未召唤",
                                                      "3、四海龙王，未召唤"}));
    EXPECT_EQ(window().choiceList.rows[2].value, 9003);
    EXPECT_EQ(window().choiceList.selected, 0);
    EXPECT_EQ(window().focus, Control::ChoiceList);
    EXPECT_TRUE(fake.effects.empty());
    // The walk stays usable while the list shows; a later call settles the new cell.
    EXPECT_EQ(game.gameMode, GameMode::Walk);
    EXPECT_TRUE(window().actionList.enabled);
    EXPECT_TRUE(window().usable(MenuItem::FinishAction));
    stepSouth();
    fake.effects.clear();
    chooseValue(9001);
    EXPECT_EQ(fake.effects.front(), "callfairy");
    EXPECT_EQ(monkOnField.deitiesSummoned[1], 1);
    EXPECT_TRUE(logHas("唐三藏召唤出观音助战！"));
    EXPECT_EQ(fake.boxTexts().front(),
              "唐三藏手捻佛珠，口中念念有词，不多时，只觉西方天空一片灿然，"
              "一朵瑞霭徐徐飘来，正是观音！");
    EXPECT_TRUE(fake.boxes.front().inputLocked);
    EXPECT_EQ(game.battleTalismans, 3); // a call spends none
    EXPECT_EQ(cellOf(monkOnField), std::pair(2, 1));
    EXPECT_NE(acting().number, monk);

    // Next turn: her spell is offered; she is listed as called, and calling again only
    // says "ban1".
    turnOf(monk);
    EXPECT_TRUE(offersMercy());
    menu(MenuItem::TransformOrSummon);
    EXPECT_EQ(choiceRows()[1], "1、观音，已召唤");
    const GameState before = game;
    chooseValue(9001);
    EXPECT_EQ(fake.effects, std::vector<std::string>{"ban1"});
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_TRUE(game == before);
    EXPECT_EQ(acting().number, monk);
}

TEST_F(WarriorCommandsTest, ASummonWithTheBoxesOffAndADeityBeyondTheMonksNames) {
    CharacterRecord& monkOnField = turnOf(monk);
    // Eight deity flags, six names: a seventh deity is listed without a name.
    game.deityJoined[7] = 1;
    game.battleTalismans = 1;
    switchOff(MenuItem::BattleInfo);
    menu(MenuItem::TransformOrSummon);
    EXPECT_EQ(choiceRows(), (std::vector<std::string>{"请选择要召唤的神灵：", "7、，未召唤"}));
    chooseValue(9007);
    EXPECT_EQ(monkOnField.deitiesSummoned[7], 1);
    EXPECT_TRUE(logHas("唐三藏召唤出助战！"));
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(fake.effects, std::vector<std::string>{"callfairy"});
    EXPECT_TRUE(inputLocked());
    EXPECT_EQ(window().busyTimerPeriod, BusyPeriod::summon);
    const auto turn = turnPosition();
    tick();
    EXPECT_NE(turnPosition(), turn);
}

TEST_F(WarriorCommandsTest, DeityListRefusals) {
    turnOf(monk);
    struct Case {
        const char* what;
        std::int32_t talismans, joined;
        const char* box;
    } cases[] = {
        {"no talisman", 0, 1, "神符不足，难以召唤神灵！"},
        {"nobody joined", 1, 0, "目前没有任何神灵可供唐三藏召唤！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.battleTalismans = c.talismans;
        game.deityJoined[1] = c.joined;
        for (bool explained : {true, false}) {
            if (window().checked(MenuItem::OtherInfo) != explained) menu(MenuItem::OtherInfo);
            fake.effects.clear();
            fake.boxes.clear();
            menu(MenuItem::TransformOrSummon);
            EXPECT_EQ(fake.effects, std::vector<std::string>{"ban3"});
            EXPECT_EQ(fake.boxTexts(),
                      explained ? std::vector<std::string>{c.box} : std::vector<std::string>{});
            EXPECT_EQ(game.gameMode, GameMode::Walk);
            EXPECT_EQ(acting().number, monk);
        }
    }
}

// ---- weapon and garment ----

TEST_F(WarriorCommandsTest, SwappingTwiceRestoresBothPiecesExactly) {
    CharacterRecord& wu = turnOf(wukong);
    const std::int32_t code = UnitCode::warrior + wu.fieldSlot;
    equipWeapon(code, 2, 3, 17, 1);
    equipClothing(code, 2, 2, 5, 1);
    const WeaponRecord weapon = wu.weapon, spareWeapon = wu.spareWeapon;
    const ClothingRecord clothing = wu.clothing, spareClothing = wu.spareClothing;
    ASSERT_FALSE(clothing.name.empty());
    ASSERT_FALSE(weapon == spareWeapon);
    ASSERT_FALSE(clothing == spareClothing);
    switchOff(MenuItem::BattleInfo);

    struct Swap {
        MenuItem command;
        const char* sound;
        const char* told;
    } swaps[] = {{MenuItem::ChangeWeapon, "changeweapon", "孙悟空更换了武器！"},
                 {MenuItem::ChangeClothes, "changearmor", "孙悟空更换了服装！"}};
    for (int round = 1; round <= 2; ++round) {
        for (const Swap& s : swaps) {
            SCOPED_TRACE(s.told);
            turnOf(wukong);
            const std::size_t logStart = game.battleLog.size();
            menu(s.command);
            EXPECT_EQ(fake.effects, std::vector<std::string>{s.sound});
            EXPECT_TRUE(fake.boxes.empty());
            EXPECT_EQ(game.battleLog.substr(logStart), std::string(s.told) + "\r\n");
            EXPECT_TRUE(inputLocked());
            EXPECT_EQ(window().busyTimerPeriod, BusyPeriod::action);
            const auto turn = turnPosition();
            tick();
            EXPECT_NE(turnPosition(), turn);
        }
        const bool swapped = round == 1;
        EXPECT_TRUE(wu.weapon == (swapped ? spareWeapon : weapon));
        EXPECT_TRUE(wu.spareWeapon == (swapped ? weapon : spareWeapon));
        EXPECT_TRUE(wu.clothing == (swapped ? spareClothing : clothing));
        EXPECT_TRUE(wu.spareClothing == (swapped ? clothing : spareClothing));
    }

    // With the boxes on, the same words in a box and the action ends at once.
    menu(MenuItem::BattleInfo);
    turnOf(wukong);
    stepSouth();
    menu(MenuItem::ChangeWeapon);
    EXPECT_EQ(fake.boxTexts().front(), "孙悟空更换了武器！");
    EXPECT_TRUE(fake.boxes.front().inputLocked);
    EXPECT_EQ(cellOf(wu), std::pair(4, 1));
    EXPECT_NE(acting().number, wukong);
}

TEST_F(WarriorCommandsTest, SwapRefusalsLetTheTurnGoOn) {
    CharacterRecord& wu = turnOf(wukong);
    const std::int32_t code = UnitCode::warrior + wu.fieldSlot;
    switchOff(MenuItem::OtherInfo); // explained all the same
    wu.spareWeapon = WeaponRecord{};
    wu.clothing = ClothingRecord{};
    equipClothing(code, 2, 1, 0, 1); // a spare garment but none worn
    const GameState before = game;
    menu(MenuItem::ChangeWeapon);
    menu(MenuItem::ChangeClothes);
    EXPECT_EQ(fake.effects, (std::vector<std::string>{"ban3", "ban3"}));
    EXPECT_EQ(fake.boxTexts(), (std::vector<std::string>{"孙悟空没有备用武器可以更换。",
                                                         "孙悟空没有服装可以更换。"}));
    EXPECT_TRUE(game == before);
    EXPECT_EQ(game.gameMode, GameMode::Walk);

    // On 猪八戒's cell the cell is refused and nothing changes hands.
    equipWeapon(code, 2, 1, 0, 1);
    actionKey(Key::Right);
    fake.effects.clear();
    const WeaponRecord worn = wu.weapon;
    menu(MenuItem::ChangeWeapon);
    EXPECT_EQ(fake.effects, std::vector<std::string>{"ban1"});
    EXPECT_TRUE(wu.weapon == worn);

    // A bare hand takes up the spare, and the spare slot is left empty.
    actionKey(Key::Left);
    wu.weapon = WeaponRecord{};
    const WeaponRecord spare = wu.spareWeapon;
    menu(MenuItem::ChangeWeapon);
    EXPECT_TRUE(wu.weapon == spare);
    EXPECT_TRUE(wu.spareWeapon.name.empty());
}

} // namespace
