// Sound effects, music and the busy timer's queue.
#include <gtest/gtest.h>

#include "shell/base/sound.h"
#include "shell/window/events.h"
#include "support/game_fixture.h"

namespace {

using SoundTest = GameTest;

// An empty key plays nothing even with effects on. Once the sound effects item is unchecked, no
// key plays at all.
TEST_F(SoundTest, EffectsObeyTheSettingAndIgnoreEmptyKeys) {
    playSound("");
    playSound("ok1");
    window().menu(MenuItem::SoundEffects).checked = false;
    playSound("ok2");
    EXPECT_EQ(fake.effects, std::vector<std::string>{"ok1"});
}

// An empty music key neither plays nor stops anything, so the last real key stays as both the
// playing music and game.currentMusic.
TEST_F(SoundTest, MusicReplacesThePlayingOneAndEmptyKeepsIt) {
    playMusic("begin");
    playMusic("town1");
    playMusic("");
    EXPECT_EQ(fake.musicPlays, (std::vector<std::string>{"begin", "town1"}));
    EXPECT_EQ(fake.playingMusic, "town1");
    EXPECT_EQ(game.currentMusic, "town1");
}

// Sounds play in slot order, not write order. Each tick plays one sound and keeps the 800 period;
// the tick after the last sound finds the queue empty and sets the period to 0.
TEST_F(SoundTest, BusyTimerPlaysSlotsInSlotOrderThenStops) {
    game.soundQueue[levelUpSlot] = "upgrade";
    game.soundQueue[voiceSlot] = "sword1";
    game.soundQueue[outcomeSlot] = "dodge1";
    game.soundQueue[outcomeSlot] = "dodge2"; // written twice: only the last plays
    setBusyTimer(BusyPeriod::areaSpell);

    std::vector<int> periods;
    // Records the period after each tick and ends once the timer has stopped.
    while (window().busyTimerPeriod != 0) {
        events::busyTimer();
        periods.push_back(window().busyTimerPeriod);
    }
    EXPECT_EQ(fake.effects, (std::vector<std::string>{"sword1", "dodge2", "upgrade"}));
    EXPECT_EQ(periods, (std::vector<int>{800, 800, 800, 0}));
    for (const auto& slot : game.soundQueue)
        EXPECT_TRUE(slot.empty());
}

// With effects off, a queued sound is still removed on its own tick and keeps the timer running
// for one more tick, but nothing is heard.
TEST_F(SoundTest, SilentQueueStillTakesOneTickPerSound) {
    window().menu(MenuItem::SoundEffects).checked = false;
    game.soundQueue[giantSlot] = "changegiant";
    setBusyTimer(BusyPeriod::action);
    events::busyTimer();
    EXPECT_EQ(window().busyTimerPeriod, 800);
    EXPECT_TRUE(game.soundQueue[giantSlot].empty());
    events::busyTimer();
    EXPECT_EQ(window().busyTimerPeriod, 0);
    EXPECT_TRUE(fake.effects.empty());
}

TEST_F(SoundTest, EveryTickLocksTheInput) {
    window().textEnabled = true;
    window().menu(MenuItem::Control).enabled = true;
    setBusyTimer(BusyPeriod::moveOnly);
    // A single tick disables the text box and the finish-action command, while the music item
    // stays usable.
    events::busyTimer();
    EXPECT_FALSE(window().textEnabled);
    EXPECT_FALSE(window().usable(MenuItem::FinishAction));
    EXPECT_TRUE(window().usable(MenuItem::Music));
}

} // namespace
