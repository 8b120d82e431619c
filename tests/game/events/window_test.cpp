// Start-up, the menus' states, the settings, help, about and the quit paths.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/basics/random.h"
#include "core/state/codes.h"
#include "core/window/input_lock.h"
#include "core/window/sound.h"
#include "game/events/events.h"
#include "game/events/window_events.h"
#include "support/battle_fixture.h"
#include "support/game_fixture.h"

namespace {
using M = MenuItem;

class WindowTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        events::windowCreated();
    }
};

TEST_F(WindowTest, StartUpSetsCaptionLocksInputAndPlaysTitleMusic) {
    EXPECT_EQ(win().caption, "云峰伏妖记（测试版1.84）");
    EXPECT_EQ(game.gameTitle, "云峰伏妖记");
    EXPECT_EQ(game.versionText, "（测试版1.84）");
    EXPECT_EQ(game.difficulty, 0);
    EXPECT_EQ(game.currentMusic, "begin");
    EXPECT_EQ(fake.musicPlays, std::vector<std::string>{"begin"});
    EXPECT_FALSE(win().textEnabled);
    EXPECT_FALSE(win().choiceList.enabled);
    EXPECT_FALSE(win().actionList.enabled);

    for (M usable : {M::NewGame, M::Continue, M::Quit, M::Music, M::SoundEffects, M::MoveInfoAll,
                     M::MoveInfoPartial, M::MoveInfoNone, M::BattleInfo, M::OtherInfo,
                     M::OperationGuide, M::StrategyGuide, M::Appendix, M::About})
        EXPECT_TRUE(win().usable(usable)) << menuInfo(usable).text;
    for (M locked :
         {M::Save, M::SaveAs, M::ChapterInfo, M::BattleMap, M::CharactersOnStage, M::BattleLog,
          M::StartAction, M::PhysicalAttack, M::CastSpell, M::TransformOrSummon, M::UseItem,
          M::OperateLocation, M::ChangeWeapon, M::ChangeClothes, M::FinishAction})
        EXPECT_FALSE(win().usable(locked)) << menuInfo(locked).text;
}

TEST_F(WindowTest, SettingsStartCheckedAsTheMenuBarSays) {
    for (M on : {M::Music, M::SoundEffects, M::MoveInfoAll, M::BattleInfo, M::OtherInfo})
        EXPECT_TRUE(win().checked(on));
    for (M off : {M::MoveInfoPartial, M::MoveInfoNone})
        EXPECT_FALSE(win().checked(off));
}

TEST_F(WindowTest, LockedMenusIgnoreTheirItemsAndShortcuts) {
    events::menu(M::FinishAction);
    events::menu(M::BattleLog);
    events::menu(M::Save);
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(WindowTest, KeysToDisabledControlsAreRefused) {
    events::textBoxKey(Key::Space, Modifier::none);
    events::choiceListKey(Key::Space, Modifier::none);
    win().choiceList.addRow("甲", 5);
    events::choiceListSelect(0);
    EXPECT_EQ(win().choiceList.selected, -1);
}

TEST_F(WindowTest, MusicSwitchedOffStopsAndOnReplaysTheCurrentMusic) {
    events::menu(M::Music);
    EXPECT_FALSE(win().checked(M::Music));
    EXPECT_EQ(fake.playingMusic, "");
    // Music asked for while off is remembered, and is what plays when switched on.
    playMusic("town3");
    EXPECT_EQ(fake.musicPlays.back(), "begin");
    EXPECT_EQ(game.currentMusic, "town3");
    events::menu(M::Music);
    EXPECT_TRUE(win().checked(M::Music));
    EXPECT_EQ(fake.playingMusic, "town3");
}

TEST_F(WindowTest, MusicSwitchedOnWithNoCurrentMusicPlaysNothing) {
    game.currentMusic.clear();
    events::menu(M::Music);
    fake.musicPlays.clear();
    events::menu(M::Music);
    EXPECT_TRUE(fake.musicPlays.empty());
}

TEST_F(WindowTest, MoveInfoItemsAreRadioItems) {
    struct Case {
        M chosen;
        bool all, partial, none;
    };
    for (Case c :
         {Case{M::MoveInfoPartial, false, true, false},
          Case{M::MoveInfoPartial, false, true, false}, Case{M::MoveInfoNone, false, false, true},
          Case{M::MoveInfoAll, true, false, false}}) {
        events::menu(c.chosen);
        EXPECT_EQ(win().checked(M::MoveInfoAll), c.all);
        EXPECT_EQ(win().checked(M::MoveInfoPartial), c.partial);
        EXPECT_EQ(win().checked(M::MoveInfoNone), c.none);
    }
}

TEST_F(WindowTest, TogglesFlipOnlyTheirOwnMark) {
    for (M item : {M::SoundEffects, M::BattleInfo, M::OtherInfo}) {
        events::menu(item);
        EXPECT_FALSE(win().checked(item));
        events::menu(item);
        EXPECT_TRUE(win().checked(item));
    }
    EXPECT_TRUE(fake.boxes.empty());
}

// Each help item opens its file from the program folder in the desktop's viewer, and the
// game says nothing of it; a file that cannot be opened is told in one plain box naming it,
// as the item is chosen, and nothing else changes.
TEST_F(WindowTest, HelpItemsOpenTheirFilesOrTellWhichCannotOpen) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the viewer fails" : "the viewer opens");
        fake.viewerFails = fails;
        fake.viewerOpens.clear();
        fake.boxes.clear();
        win().showText("标题页");
        const WindowModel before = win();
        fake.clearTranscript();
        events::menu(M::OperationGuide);
        events::menu(M::StrategyGuide);
        events::menu(M::Appendix);
        EXPECT_EQ(fake.viewerOpens, (std::vector<std::string>{"/game/readme.txt", "/game/guide.txt",
                                                              "/game/ps.txt"}));
        const std::vector<std::string> told = {
            "box 信息：: 无法打开帮助文件：/game/readme.txt",
            "box 信息：: 无法打开帮助文件：/game/guide.txt",
            "box 信息：: 无法打开帮助文件：/game/ps.txt",
        };
        EXPECT_EQ(fake.transcriptSoFar(), fails ? told : std::vector<std::string>{});
        for (const ShownBox& box : fake.boxes)
            EXPECT_EQ(box.buttons, Buttons::Ok);
        EXPECT_EQ(win(), before);
        EXPECT_EQ(game.currentMusic, "begin");
    }
}

TEST_F(WindowTest, AboutBoxNamesTitleVersionAndMaker) {
    events::menu(M::About);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].buttons, Buttons::Ok);
    const std::string& text = fake.boxes[0].text;
    EXPECT_EQ(text.rfind("软件名称：云峰伏妖记\r\n版本：（测试版1.84）\r\n制作者：墨筠", 0), 0u);
    // No number a player could take for a real contact: at most a year's four digits.
    std::size_t run = 0, longest = 0;
    for (const char c : text) {
        run = (c >= '0' && c <= '9') ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_LE(longest, 4u) << text;
}

TEST_F(WindowTest, MarkedTextsWaitInOrderEachOnceAndSetTextMarksNothing) {
    win().markToSpeak("甲");
    win().markToSpeak("");   // nothing to say
    win().markToSpeak("甲"); // still waiting: said once
    win().showText("乙");
    win().setText("丙");     // a text the player has heard
    win().markToSpeak("甲"); // again, after another text
    EXPECT_EQ(win().toSpeak, (std::vector<std::string>{"甲", "乙", "甲"}));
    EXPECT_EQ(win().text, "丙");
    resetWindowModel();
    EXPECT_TRUE(win().toSpeak.empty());
}

TEST_F(WindowTest, QuitAsksFirstAndCancelChangesNothing) {
    fake.answers = {Answer::Cancel};
    events::menu(M::Quit);
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"确定要退出游戏？"});
    EXPECT_EQ(fake.boxes[0].buttons, Buttons::OkCancel);
    EXPECT_FALSE(win().closeRequested);

    fake.answers = {Answer::Ok};
    events::menu(M::Quit);
    EXPECT_TRUE(win().closeRequested);
}

TEST_F(WindowTest, CloseButtonAsksTheSameQuestion) {
    fake.answers = {Answer::Cancel, Answer::Ok};
    EXPECT_FALSE(events::windowCanClose());
    EXPECT_TRUE(events::windowCanClose());
    EXPECT_EQ(fake.boxTexts(), (std::vector<std::string>{"确定要退出游戏？", "确定要退出游戏？"}));
    events::windowDestroying();
    EXPECT_EQ(fake.effects, std::vector<std::string>{"exit"});
}

TEST_F(WindowTest, SettingsAndHelpStayUsableWhileTheBusyTimerRuns) {
    setBusyTimer(BusyPeriod::action);
    lockInput();
    EXPECT_TRUE(win().usable(M::Music));
    EXPECT_TRUE(win().usable(M::MoveInfoNone));
    EXPECT_TRUE(win().usable(M::About));
}

class HelpInBattleTest : public BattleTest {
  protected:
    struct Played {
        std::vector<std::string> transcript;
        WindowModel window;
    };
    // The monk alone on the tiny stage takes a 金疮药 with the battle boxes off, so that his
    // action ends through the busy timer; with `help`, the operation guide is chosen while
    // it runs. Ticks until the timer stops for the player's next command.
    Played takeAPotion(bool help) {
        fixRandomSeed(20261212);
        battle_fixture::beginTinyBattle();
        setBattleInfo(false);
        game.items[1].count = 1;
        win().toSpeak.clear(); // what the window has spoken by now
        fake.clearTranscript();
        battle_fixture::menu(M::UseItem);
        EXPECT_TRUE(battle_fixture::chooseValue(ChoiceCode::item.value(1)));
        EXPECT_EQ(win().busyTimerPeriod, BusyPeriod::action);
        EXPECT_TRUE(inputLocked());
        if (help) {
            const WindowModel before = win();
            const auto boxes = fake.boxes.size();
            events::menu(M::OperationGuide);
            EXPECT_EQ(fake.viewerOpens.back(), "/game/readme.txt");
            EXPECT_EQ(fake.boxes.size(), boxes + 1);
            EXPECT_EQ(fake.boxes.back().text, "无法打开帮助文件：/game/readme.txt");
            EXPECT_EQ(win(), before); // the timer runs on and every control stays locked
        }
        for (int ticks = 0; win().busyTimerPeriod != 0 && ticks < 200; ++ticks)
            events::busyTimer();
        EXPECT_EQ(win().busyTimerPeriod, 0);
        return {fake.transcriptSoFar(), win()};
    }
};

// The help items answer in the middle of an action, and the box told there leaves the
// battle to go on exactly as it would have without it.
TEST_F(HelpInBattleTest, ABoxForHelpThatCannotOpenLeavesTheActionToEndAsItWould) {
    fake.viewerFails = true;
    const Played plain = takeAPotion(false);
    const Played withHelp = takeAPotion(true);

    std::vector<std::string> withoutTheBox;
    for (const std::string& line : withHelp.transcript)
        if (line != "box 信息：: 无法打开帮助文件：/game/readme.txt") withoutTheBox.push_back(line);
    EXPECT_EQ(withoutTheBox.size() + 1, withHelp.transcript.size());
    EXPECT_TRUE(saw(plain.transcript, "sound: eat"));

    EXPECT_EQ(withoutTheBox, plain.transcript);
    EXPECT_EQ(withHelp.window, plain.window);
    EXPECT_TRUE(withHelp.window.choiceList.enabled || withHelp.window.actionList.enabled);
}

} // namespace
