// Start-up, the menus' states, the settings, help, about and the quit paths.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/window/input_lock.h"
#include "core/window/sound.h"
#include "game/events/events.h"
#include "game/events/window_events.h"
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

TEST_F(WindowTest, HelpItemsOpenTheirFilesFromTheProgramFolder) {
    events::menu(M::OperationGuide);
    events::menu(M::StrategyGuide);
    events::menu(M::Appendix);
    EXPECT_EQ(fake.viewerOpens,
              (std::vector<std::string>{"/game/readme.txt", "/game/guide.txt", "/game/ps.txt"}));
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
    win().announce("甲");
    win().announce("");   // nothing to say
    win().announce("甲"); // still waiting: said once
    win().showText("乙");
    win().setText("丙");  // a text the player has heard
    win().announce("甲"); // again, after another text
    EXPECT_EQ(win().announcements, (std::vector<std::string>{"甲", "乙", "甲"}));
    EXPECT_EQ(win().text, "丙");
    resetWindowModel();
    EXPECT_TRUE(win().announcements.empty());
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

} // namespace
