// Sound effects and music.
#include <gtest/gtest.h>

#include "core/window/sound.h"
#include "support/game_fixture.h"

namespace {

using SoundTest = GameTest;

// The empty key is dropped before reaching the fake, and unchecking the effects menu item stops
// "ok2", so the fake records "ok1" alone.
TEST_F(SoundTest, EffectsObeyTheSettingAndIgnoreEmptyKeys) {
    playSound("");
    playSound("ok1");
    window().menu(MenuItem::SoundEffects).checked = false;
    playSound("ok2");
    EXPECT_EQ(fake.effects, std::vector<std::string>{"ok1"});
}

TEST_F(SoundTest, MusicReplacesThePlayingOneAndEmptyKeepsIt) {
    playMusic("begin");
    playMusic("town1");
    // An empty key starts nothing, so "town1" stays playing on the fake and in game.currentMusic.
    playMusic("");
    EXPECT_EQ(fake.musicPlays, (std::vector<std::string>{"begin", "town1"}));
    EXPECT_EQ(fake.playingMusic, "town1");
    EXPECT_EQ(game.currentMusic, "town1");
}

} // namespace
