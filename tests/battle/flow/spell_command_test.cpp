// The spell command played by keys on an open field: the spell list and what it offers,
// every refusal, the confirmation of an attack round the caster, the target lists with
// their values and the way back, and the casts they lead to, each ending the turn once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/battle_steps.h"
#include "core/basics/random.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "data/data_tables.h"
#include "data/maps/stage_map.h"
#include "game/events/events.h"
#include "support/battle_fixture.h"
#include "support/transcript_file.h"

namespace {

using namespace battle_fixture;

// Spells of the tables used here.
constexpr std::int32_t heal = 1, vine = 2, whirl = 6, willowWhirl = 8, greatHeal = 10, cleanse = 42,
                       mercy = 55, manjusri = 72, claws = 101, thunder = 103;

struct Foe {
    std::int32_t row, x, y;
};

// A field of plain ground, 9 x 5, a stage of the tests' own (98). The monk (level 12) at
// (3,3) and 孙悟空 (level 20) at (5,3) are the fastest and act first, in that order; the
// enemies (怪蛇 51, 疯狗 52, 猛虎 53, ...) and an ally, if any, are kept still.
class SpellCommandTest : public BattleTest {
  protected:
    // Rebuilds stage 98 from an empty record and lays plain ground on it. It adds and places the
    // two warriors, gives 10 talismans and runs the beginBattle step. It then freezes the enemies
    // and paralyses every living ally for 99 turns, so only the warriors act. Finally it forgets
    // what the start showed, so each test hears only its own keys.
    void beginField(std::initializer_list<Foe> foes, std::initializer_list<Foe> friends = {}) {
        StageRecord& stage = game.stages[field];
        // Assigning a fresh record drops whatever row 98 held, so the fields left unset below keep
        // their defaults.
        stage = StageRecord{};
        stage.number = field;
        stage.place = "试法场";
        stage.title = "试法";
        stage.victoryText = "打败所有敌人。";
        stage.mapWidth = 9;
        stage.mapHeight = 5;
        stage.enemyCharacters.clear();
        stage.enemyX.clear();
        stage.enemyY.clear();
        for (const Foe& f : foes) {
            stage.enemyCharacters.append(f.row);
            stage.enemyX.append(f.x);
            stage.enemyY.append(f.y);
        }
        stage.allyCharacters.clear();
        stage.allyX.clear();
        stage.allyY.clear();
        for (const Foe& f : friends) {
            stage.allyCharacters.append(f.row);
            stage.allyX.append(f.x);
            stage.allyY.append(f.y);
        }
        // The stage record is filled before the ground is laid and before the battle begins.
        stagemap::fillStage(field, plainGround);
        addMember(1, 12);
        addMember(2, 20);
        // With speeds 900 and 800 the monk comes first and 孙悟空 second, as the class comment says.
        place(1, 3, 3, 900);
        place(2, 5, 3, 800);
        game.talismans = 10;
        game.currentStage = field;
        runHandler(stepOf<beginBattle>());
        freezeEnemies();
        for (CharacterRecord& a : game.allies)
            if (a.hp > 0) a.paralysisTurns = 99;
        forget();
    }

    // Sets a party member's cell and speed directly on the party record, before beginBattle reads
    // the party.
    static void place(std::int32_t member, std::int32_t x, std::int32_t y, std::int32_t speed) {
        CharacterRecord& m = game.party[member];
        m.positionX = x;
        m.positionY = y;
        m.speed = speed;
    }

    // From here on, only what is new; the row the player is on has been heard.
    void forget() {
        fake.effects.clear();
        fake.boxes.clear();
        fake.clearTranscript();
        // Called only for its effect; the rows it returns are discarded.
        fake.transcriptSoFar();
        fake.transcript.clear();
    }

    // The warrior's spells become exactly these, each at its level.
    static void giveSpells(std::int32_t warrior,
                           std::initializer_list<std::pair<std::int32_t, std::int32_t>> spells) {
        // Slots in this list are counted from 1, so the first pair becomes slot 1, whose
        // spell-list value is 5001.
        List<SpellRecord>& list = game.warriors[warrior].spells;
        list.clear();
        for (const auto& [number, level] : spells) {
            SpellRecord copy = game.spells[number];
            // The level is set on the copy before workOutSpell, which also receives the table's
            // own row for that spell.
            copy.level = level;
            workOutSpell(copy, game.spells[number]);
            list.append(copy);
        }
    }

    static CharacterRecord& monk() { return game.warriors[1]; }
    static CharacterRecord& hero() { return game.warriors[2]; }
    static std::int32_t choiceValue(int row) { return window().choiceList.rows[row].value; }
    // Gives the value of each row in order; the header row carries 0 in every list tested here.
    static std::vector<std::int32_t> choiceValues() {
        std::vector<std::int32_t> out;
        for (const ListRow& row : window().choiceList.rows)
            out.push_back(row.value);
        return out;
    }
    // "怪蛇：X4，Y4，HP：177/177" for the unit as it stands.
    static std::string row(const CharacterRecord& u) {
        // Uses full-width colon and commas, so the text must match the game's target rows
        // character for character.
        return u.name + "：X" + std::to_string(u.positionX) + "，Y" + std::to_string(u.positionY) +
               "，HP：" + std::to_string(u.hp) + "/" + std::to_string(u.hpMax);
    }
    // Opens the spell list and chooses the spell in this slot.
    void choose(std::int32_t slot) {
        // In Attack mode the spell list is already open, so the menu is only used from Walk mode.
        if (game.gameMode == GameMode::Walk) menu(MenuItem::CastSpell);
        chooseValue(ChoiceCode::spell.value(slot));
    }

    // Field 98 is the stage row that beginField rewrites; plainGround is the terrain passed to
    // fillStage.
    static constexpr std::int32_t field = 98, plainGround = 1;
};

TEST_F(SpellCommandTest, HealingAWarriorTwoCellsAwayByKeys) {
    beginField({{51, 8, 1}});
    // The heal would restore 140, but 孙悟空 lacks only 100 (500 of 600), so 100 is told and hp stops
    // at hpMax.
    giveSpells(1, {{heal, 3}}); // heals 140, reaches 2
    monk().mp = 100;
    monk().experience = 0;
    hero().hpMax = 600;
    hero().hp = 500;

    menu(MenuItem::CastSpell);
    fake.transcriptSoFar();
    EXPECT_EQ(game.gameMode, GameMode::Attack);
    EXPECT_EQ(choiceRows(), (std::vector<std::string>{"请选择要使用的技能：", "1、愈伤，LV3"}));
    EXPECT_EQ(choiceValues(), (std::vector<std::int32_t>{0, 5001}));
    // The list opens on the header row, with focus on the choice list and the action list
    // disabled.
    EXPECT_EQ(window().choiceList.selected, 0);
    EXPECT_EQ(window().focus, Control::ChoiceList);
    EXPECT_FALSE(window().actionList.enabled);
    // While the list is open, the CastSpell menu item cannot be used again.
    EXPECT_FALSE(window().usable(MenuItem::CastSpell));
    choiceKey(Key::Space); // the header row: nothing
    EXPECT_EQ(choiceRows().size(), 2u);

    selectRow(1);
    fake.transcriptSoFar();
    choiceKey(Key::Space);
    // The target list opens on the monk's row, which is row 1, not the header.
    EXPECT_EQ(choiceRows(), (std::vector<std::string>{"请选择要施法术的对象：", row(monk()),
                                                      "孙悟空：X5，Y3，HP：500/600", "返回"}));
    EXPECT_EQ(choiceValues(), (std::vector<std::int32_t>{0, 201101, 201102, 190000}));
    EXPECT_EQ(window().choiceList.selected, 1);
    EXPECT_EQ(fake.transcriptSoFar(), (std::vector<std::string>{
                                          "sound: button1",
                                          "row: 请选择要使用的技能：",
                                          "row: 1、愈伤，LV3",
                                          "row: " + row(monk()),
                                      }));

    selectRow(2);
    fake.effects.clear();
    choiceKey(Key::Space);
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{
                                   "唐三藏对孙悟空使用了愈伤的魔法！\r\n孙悟空恢复了100点体力。"});
    EXPECT_EQ(fake.effects.front(), "recover1");
    EXPECT_EQ(hero().hp, 600);
    // The cast costs 40 MP: 100 becomes 60.
    EXPECT_EQ(monk().mp, 60);
    EXPECT_EQ(monk().spells[1].experience, 2);
    // The level 12 monk gains 12 / 2 + 3 = 9 experience for the cast.
    EXPECT_EQ(monk().experience, 12 / 2 + 3);
    EXPECT_NE(game.battleLog.find("唐三藏对孙悟空使用了愈伤的魔法！\r\n"), std::string::npos);
    // The monk's action ended once: 孙悟空's turn has begun.
    EXPECT_EQ(game.actingWarrior, 2);
    EXPECT_EQ(game.turnIndex, 2);
    EXPECT_EQ(game.gameMode, GameMode::Walk);
}

TEST_F(SpellCommandTest, AnAttackRoundTheCasterIsConfirmedFirst) {
    // Distances are summed over x and y from (3,3): (4,4) is 1+1 = 2, (3,1) is 0+2 = 2, and (6,3)
    // is 3+0 = 3. So only 怪蛇 and 疯狗 are within reach 2.
    beginField({{51, 4, 4}, {52, 3, 1}, {53, 6, 3}}); // at 2, 2 and 3 from the monk
    giveSpells(1, {{whirl, 3}});                      // around the caster, reach 2
    monk().mp = monk().mpMax = 1000;
    monk().experience = 0;

    menu(MenuItem::CastSpell);
    // The fake answers the confirmation box with Cancel.
    fake.answers = {Answer::Cancel};
    chooseValue(5001);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].title, "确定魔法");
    EXPECT_EQ(fake.boxes[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(fake.boxes[0].text, "怪蛇；疯狗；\r\n确定要对这些敌人施用此魔法吗？");
    // Cancelled: the list stays as it was, nothing paid.
    EXPECT_EQ(game.gameMode, GameMode::Attack);
    EXPECT_EQ(choiceRows(), (std::vector<std::string>{"请选择要使用的技能：", "1、叶龙卷，LV3"}));
    EXPECT_EQ(monk().mp, 1000);
    EXPECT_EQ(game.turnIndex, 1);

    forget();
    // A fixed seed makes the cast repeat exactly, so it can be compared with the stored transcript
    // file.
    fixRandomSeed(7201);
    chooseValue(5001); // OK this time
    expectTranscript(fake.transcriptSoFar(), "spell_round_the_caster.txt");
    EXPECT_EQ(fake.effects.front(), "wind2");
    // The sweep plays its wind2 effect once for both targets, not once per enemy.
    EXPECT_EQ(std::count(fake.effects.begin(), fake.effects.end(), "wind2"), 1);
    // Whirl at level 3 costs 200 MP.
    EXPECT_EQ(monk().mp, 1000 - 200);
    EXPECT_EQ(game.enemies[3].hp, game.enemies[3].hpMax); // 猛虎, 3 away
    const std::string log = game.battleLog;
    EXPECT_NE(log.find("唐三藏使用了叶龙卷的魔法！\r\n"), std::string::npos);
    // Every mention of 疯狗 in the log comes before the first line of the cast.
    EXPECT_LT(log.rfind("疯狗"), log.find("唐三藏使用了叶龙卷的魔法！"));
    EXPECT_EQ(game.actingWarrior, 2);
    EXPECT_EQ(game.turnIndex, 2);
}

TEST_F(SpellCommandTest, OneSweepFellingTwoEnemiesBringsBothTheirDrops) {
    beginField({{51, 4, 4}, {52, 3, 1}, {53, 9, 5}});
    giveSpells(1, {{whirl, 3}});
    monk().mp = monk().mpMax = 1000;
    for (std::int32_t i : {1, 2}) {
        // With 1 HP and no agility, both enemies in reach are expected to fall to the single
        // sweep.
        game.enemies[i].hp = 1;
        game.enemies[i].agility = game.enemies[i].agilityBonus = 0;
    }
    game.enemies[1].dropSilver = 100;
    game.enemies[2].dropSilver = 250;
    const std::int32_t silver = game.silver;

    menu(MenuItem::CastSpell);
    chooseValue(5001);
    // 猛虎 at (9,5) is out of reach, so one enemy is left.
    EXPECT_EQ(game.enemiesAlive, 1);
    // Both drops are paid: 100 + 250 = 350.
    EXPECT_EQ(game.silver, silver + 350);
    const std::vector<std::string> boxes = fake.boxTexts();
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "唐三藏从怪蛇身上搜出100两银子！"),
              boxes.end());
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "唐三藏从疯狗身上搜出250两银子！"),
              boxes.end());
    // No loot is left waiting after both drops are handed out.
    EXPECT_TRUE(game.pendingLoot.empty());
}

TEST_F(SpellCommandTest, RefusalsPlayTheirSoundAndExplainOnlyWithOtherInfo) {
    beginField({{51, 9, 5}});
    giveSpells(1, {{heal, 1}, {whirl, 1}, {vine, 1}});
    struct Case {
        const char* what;
        void (*scene)();
        // Any other slot is chosen from a list that is already open.
        std::int32_t slot; // 0: the menu itself is refused
        const char* sound;
        std::string message;
        GameMode after;
    };
    const Case cases[] = {
        {"paralysed", [] { monk().paralysisTurns = 1; }, 0, "ban3",
         "唐三藏处于麻弊状态，无法使用法术了。", GameMode::Walk},
        {"sealed", [] { monk().sealTurns = 2; }, 0, "ban3", "唐三藏已被封住法力，不能施用魔法了。",
         GameMode::Walk},
        {"short of MP", [] { monk().mp = 39; }, 1, "ban2", "唐三藏法力不足，难以使出愈伤！",
         GameMode::Attack},
        {"short of HP", [] { monk().spells[1].hpFloor = monk().hp + 1; }, 1, "ban2",
         "唐三藏体力不足，难以使出愈伤！", GameMode::Attack},
        {"no enemy round the caster", [] {}, 2, "ban1", "周围没有敌人，无法使用此魔法。",
         GameMode::Attack},
        {"no enemy in range", [] {}, 3, "empty1", "目前没有敌人在施法范围内！", GameMode::Walk},
    };
    // Each case runs with OtherInfo checked and unchecked. The sound plays either way; the message
    // box appears only when it is checked.
    for (const bool otherInfo : {true, false}) {
        window().menu(MenuItem::OtherInfo).checked = otherInfo;
        for (const Case& c : cases) {
            // Each case undoes the previous case's scene before it begins.
            monk().mp = monk().mpMax = 1000;
            monk().paralysisTurns = monk().sealTurns = 0;
            monk().spells[1].hpFloor = 0;
            // Escape from an open list returns to Walk mode, so every case starts from the map.
            if (game.gameMode != GameMode::Walk) choiceKey(Key::Escape);
            // The list is opened before the scene, so the later state change (for example, 39 MP
            // against heal's 40) does not alter the rows captured next.
            if (c.slot != 0) menu(MenuItem::CastSpell);
            c.scene();
            const std::vector<std::string> rows = choiceRows();
            forget();
            if (c.slot == 0)
                menu(MenuItem::CastSpell);
            else
                chooseValue(ChoiceCode::spell.value(c.slot));
            EXPECT_EQ(fake.effects.back(), c.sound) << c.what;
            EXPECT_EQ(fake.boxTexts(),
                      otherInfo ? std::vector<std::string>{c.message} : std::vector<std::string>{})
                << c.what;
            // A vine with no enemy in range returns to the map. The other spell refusals keep the
            // list, which must then be unchanged.
            EXPECT_EQ(game.gameMode, c.after) << c.what;
            if (c.after == GameMode::Attack) {
                EXPECT_EQ(choiceRows(), rows) << c.what;
            }
            // No refusal uses up the monk's turn.
            EXPECT_EQ(game.turnIndex, 1) << c.what;
        }
    }
}

TEST_F(SpellCommandTest, ExactlyEnoughHpAndMpIsEnough) {
    beginField({{51, 9, 5}});
    giveSpells(1, {{heal, 1}});
    monk().mp = 40;
    // Both limits are met exactly: 40 MP for a 40 MP spell, and an HP floor equal to the current
    // HP.
    monk().spells[1].hpFloor = monk().hp;
    menu(MenuItem::CastSpell);
    chooseValue(5001);
    EXPECT_EQ(choiceRows().front(), "请选择要施法术的对象：");
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(SpellCommandTest, ASealedDemonGodKeepsItsSkillsButNeedsTheTalismans) {
    beginField({{51, 9, 5}});
    // Finishing the monk's action hands the turn to 孙悟空.
    menu(MenuItem::FinishAction); // 孙悟空's turn
    ASSERT_EQ(game.actingWarrior, 2);
    giveSpells(2, {{vine, 1}, {claws, 1}, {thunder, 1}});
    hero().formStage = 2;
    hero().sealTurns = 3;
    hero().hp = 400;
    forget();

    menu(MenuItem::CastSpell);
    EXPECT_EQ(choiceRows(), (std::vector<std::string>{"请选择要使用的技能：", "1、五爪裂，LV1",
                                                      "2、齐天惊雷，LV1"}));
    // The slot numbers hold even when slot 1 is hidden, so the listed skills carry 5002 and 5003.
    EXPECT_EQ(choiceValues(), (std::vector<std::int32_t>{0, 5002, 5003}));
    chooseValue(5003); // 500 HP needed
    EXPECT_EQ(fake.effects.back(), "ban2");
    // HP is checked before talismans: at 400 HP the refusal is about HP, even though talismans are
    // also short.
    EXPECT_EQ(fake.boxTexts().back(), "孙悟空体力不足，难以使出齐天惊雷！");
    hero().hp = 500;
    game.battleTalismans = 2; // 3 needed
    chooseValue(5003);
    EXPECT_EQ(fake.effects.back(), "ban3");
    EXPECT_EQ(fake.boxTexts().back(), "神符不足，难以使用此魔法！");
    EXPECT_EQ(game.gameMode, GameMode::Attack);
    // The refused cast takes no talismans.
    EXPECT_EQ(game.battleTalismans, 2);
}

TEST_F(SpellCommandTest, TheListOffersWhatTheFormAndTheDeitiesAllow) {
    beginField({{51, 9, 5}});
    giveSpells(1, {{mercy, 1}, {heal, 1}, {claws, 1}});
    menu(MenuItem::CastSpell);
    EXPECT_EQ(choiceRows(), (std::vector<std::string>{"请选择要使用的技能：", "1、愈伤，LV1"}));
    // The deity spell in slot 1 and the claws skill in slot 3 are left out, so heal keeps value
    // 5002.
    EXPECT_EQ(choiceValues(), (std::vector<std::int32_t>{0, 5002}));
    choiceKey(Key::Escape);
    EXPECT_EQ(game.gameMode, GameMode::Walk);

    monk().deitiesSummoned[1] = 1; // the deity of 慈悲一拂 came in this battle
    menu(MenuItem::CastSpell);
    EXPECT_EQ(choiceRows(), (std::vector<std::string>{"请选择要使用的技能：", "1、慈悲一拂，LV1",
                                                      "2、愈伤，LV1"}));
    choiceKey(Key::Escape);

    // In demon-god form only the skills of its stage and below, never a deity's spell.
    monk().formStage = 1;
    menu(MenuItem::CastSpell);
    EXPECT_EQ(choiceRows(), (std::vector<std::string>{"请选择要使用的技能：", "1、五爪裂，LV1"}));
    // At form stage 1, claws alone is offered, still under slot 3's value.
    EXPECT_EQ(choiceValues(), (std::vector<std::int32_t>{0, 5003}));
}

TEST_F(SpellCommandTest, TargetRowsCarryTheCastTheSlotAndTheUnit) {
    // 怪蛇 2 from the monk, 疯狗 next to both, 猛虎 out of every reach; the ally 巨猿 next
    // to the monk.
    beginField({{51, 4, 4}, {52, 4, 3}, {53, 9, 1}}, {{55, 2, 3}});
    giveSpells(1, {{vine, 1}, {willowWhirl, 1}, {heal, 2}, {greatHeal, 1}});
    const CharacterRecord& snake = game.enemies[1];
    const CharacterRecord& dog = game.enemies[2];
    const CharacterRecord& ape = game.allies[1];
    ASSERT_EQ(ape.name, "巨猿");
    struct Case {
        std::int32_t slot;
        std::vector<std::string> rows;
        std::vector<std::int32_t> values;
    };
    const Case cases[] = {
        {1,
         {"请选择要用法术攻击的对象：", row(snake), row(dog), "返回"},
         {0, 101201, 101202, 190000}},
        {2,
         {"请选择要用法术攻击的对象：", row(snake) + "；可同时攻击：怪蛇；疯狗；",
          row(dog) + "；可同时攻击：怪蛇；疯狗；", "返回"},
         {0, 1102201, 1102202, 190000}},
        {3,
         {"请选择要施法术的对象：", row(monk()), row(hero()), row(ape), "返回"},
         {0, 203101, 203102, 203301, 190000}},
        {4,
         {"请选择要施法术的对象：", row(monk()) + "；可同时施法于唐三藏；巨猿；",
          row(hero()) + "；可同时施法于孙悟空；", row(ape) + "；可同时施法于唐三藏；巨猿；",
          "返回"},
         {0, 1204101, 1204102, 1204301, 190000}},
    };
    menu(MenuItem::CastSpell);
    for (const Case& c : cases) {
        chooseValue(ChoiceCode::spell.value(c.slot));
        EXPECT_EQ(choiceRows(), c.rows) << c.slot;
        EXPECT_EQ(choiceValues(), c.values) << c.slot;
        EXPECT_EQ(window().choiceList.selected, 1) << c.slot;
        // The way back: the spell list again, on the spell chosen.
        fake.effects.clear();
        // Going back plays button1 and restores the five-row spell list with the chosen spell
        // selected.
        chooseValue(ChoiceCode::backToSpells);
        EXPECT_EQ(fake.effects, std::vector<std::string>{"button1"});
        EXPECT_EQ(choiceRows().size(), 5u);
        EXPECT_EQ(window().choiceList.selected, c.slot);
    }
    // Opening lists and going back four times never used up the monk's turn.
    EXPECT_EQ(game.turnIndex, 1);
}

// Each kind of target row, chosen, casts its own spell and ends the monk's turn once.
class TargetRowTest : public SpellCommandTest {
  protected:
    // Lays a field with enemies at (4,4) and (5,4) and leaves 孙悟空 10 HP short. It casts the spell
    // in the given slot through the given target row. Every use must end the monk's action once,
    // handing the turn to 孙悟空.
    void castThrough(std::int32_t slot, std::int32_t value) {
        beginField({{51, 4, 4}, {52, 5, 4}});
        giveSpells(1, {{vine, 1}, {willowWhirl, 1}, {heal, 2}, {greatHeal, 1}});
        monk().mp = monk().mpMax = 1000;
        monk().experience = 0;
        hero().hp = hero().hpMax - 10;
        for (CharacterRecord& e : game.enemies)
            e.agility = e.agilityBonus = 0;
        menu(MenuItem::CastSpell);
        chooseValue(ChoiceCode::spell.value(slot));
        chooseValue(value);
        EXPECT_EQ(game.actingWarrior, 2);
        EXPECT_EQ(game.turnIndex, 2);
    }
    // Returns an empty string when no box appeared, so the callers' substr and find stay defined.
    std::string firstBox() { return fake.boxTexts().empty() ? "" : fake.boxTexts().front(); }
};

TEST_F(TargetRowTest, OneEnemy) {
    castThrough(1, 101201);
    // Only the box's first line is compared; the rest depends on the damage dealt.
    EXPECT_EQ(firstBox().substr(0, firstBox().find("\r\n")), "怪蛇被唐三藏的一招藤枝击中！");
}

TEST_F(TargetRowTest, RoundAnEnemy) {
    castThrough(2, 1102201);
    const std::vector<std::string> boxes = fake.boxTexts();
    // The sweep is first announced without a target, and then told for each unit it reaches.
    EXPECT_EQ(firstBox(), "唐三藏使用了柳藤龙卷的魔法！");
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "唐三藏对疯狗使用了柳藤龙卷的魔法！"),
              boxes.end());
}

TEST_F(TargetRowTest, OneFriend) {
    castThrough(3, 203102);
    // Heal at level 2 restores more than the 10 HP missing, so 10 is told.
    EXPECT_EQ(firstBox(), "唐三藏对孙悟空使用了愈伤的魔法！\r\n孙悟空恢复了10点体力。");
}

TEST_F(TargetRowTest, RoundAFriend) {
    castThrough(4, 1204102); // round 孙悟空, who alone stands within 1
    EXPECT_EQ(
        fake.boxTexts(),
        (std::vector<std::string>{"唐三藏使用了宏愈合的魔法！",
                                  "唐三藏对孙悟空使用了宏愈合的魔法！\r\n孙悟空恢复了10点体力。"}));
}

TEST_F(SpellCommandTest, ASpellOnTheCasterSettlesItFirstAndCentresThere) {
    beginField({{51, 9, 5}});
    giveSpells(1, {{cleanse, 1}, {manjusri, 1}});
    monk().mp = monk().mpMax = 1000;
    monk().experience = 0;
    const std::int32_t hpMax = monk().hpMax;
    monk().hp = hpMax - 50;
    hero().hp = hero().hpMax - 50;

    // Not on 孙悟空's own cell: the cast is refused there and the list stays.
    actionKey(Key::Right);
    actionKey(Key::Right);
    menu(MenuItem::CastSpell);
    forget();
    chooseValue(5001);
    // A cast from a cell the monk cannot stay on is refused with ban1, and no MP is paid.
    EXPECT_EQ(fake.effects, std::vector<std::string>{"ban1"});
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"这里不能停留。"});
    EXPECT_EQ(game.gameMode, GameMode::Attack);
    EXPECT_EQ(monk().mp, 1000);

    // From (4,3) the light of 文殊妙光 reaches 孙悟空, who is 1 away there.
    choiceKey(Key::Escape);
    // One step left from (5,3) leaves the monk at (4,3).
    actionKey(Key::Left);
    menu(MenuItem::CastSpell);
    forget();
    chooseValue(5002);
    // After the cast the monk is still at the cell he moved to.
    EXPECT_EQ(monk().positionX, 4);
    const std::vector<std::string> boxes = fake.boxTexts();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], "唐三藏使用了文殊妙光的魔法！");
    // The caster's own target box comes before 孙悟空's.
    EXPECT_EQ(boxes[1].substr(0, boxes[1].find("\r\n")), "唐三藏对唐三藏使用了文殊妙光的魔法！");
    EXPECT_EQ(boxes[2], "唐三藏对孙悟空使用了文殊妙光的魔法！\r\n孙悟空恢复了50点体力。");
    EXPECT_EQ(game.actingWarrior, 2);
}

TEST_F(SpellCommandTest, ASelfHealIsToldWithoutATarget) {
    beginField({{51, 9, 5}});
    giveSpells(1, {{cleanse, 1}}); // heals 90
    monk().mp = monk().mpMax = 1000;
    monk().hp = monk().hpMax - 50;
    menu(MenuItem::CastSpell);
    chooseValue(5001);
    // Cleanse would heal 90, but only 50 is missing. The box names no target, unlike a cast on
    // someone else.
    EXPECT_EQ(fake.boxTexts().front(), "唐三藏使用了净血的魔法！\r\n唐三藏恢复了50点体力。");
    EXPECT_EQ(monk().mp, 1000 - 40);
    EXPECT_EQ(game.actingWarrior, 2);
}

TEST_F(SpellCommandTest, WithBattleInfoOffTheTimerEndsTheCast) {
    beginField({{51, 4, 4}, {52, 3, 1}});
    giveSpells(1, {{whirl, 3}});
    monk().mp = monk().mpMax = 1000;
    window().menu(MenuItem::BattleInfo).checked = false;
    menu(MenuItem::CastSpell);
    // Turning BattleInfo off does not skip the confirmation box.
    chooseValue(5001); // the confirmation is asked all the same
    ASSERT_EQ(fake.boxes.size(), 1u);
    // The cast is left to the busy timer: the turn has not passed yet, and the timer runs at a
    // period of 1200.
    EXPECT_EQ(window().busyTimerPeriod, 1200);
    EXPECT_EQ(game.turnIndex, 1);
    // At most 8 ticks are given, so a timer that never ends the cast fails the checks below
    // instead of looping forever.
    for (int tick = 0; tick < 8 && game.turnIndex == 1; ++tick)
        events::busyTimer();
    EXPECT_EQ(game.turnIndex, 2);
    EXPECT_EQ(game.actingWarrior, 2);
    // Once the cast is done, the timer is stopped by setting its period to 0.
    EXPECT_EQ(window().busyTimerPeriod, 0);
}

} // namespace
