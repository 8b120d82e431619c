// Real SDL2_mixer playback on the dummy driver: a WAV written here plays as the one
// effect or as looping music, a new effect replaces the old one, an effect whose file is
// missing or broken plays its built-in cue, and missing music plays nothing.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/window/sound_cue.h"
#include "platform/audio/sdl_audio.h"

namespace {
namespace fs = std::filesystem;

void putLE(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Mono 8-bit PCM silence; long enough that it is still playing when looked at.
void writeSilentWav(const fs::path& path, std::uint32_t rate, std::uint32_t samples) {
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    putLE(out, 36 + samples, 4);
    out.write("WAVEfmt ", 8);
    putLE(out, 16, 4);   // size of the format block
    putLE(out, 1, 2);    // PCM
    putLE(out, 1, 2);    // one channel
    putLE(out, rate, 4); // samples per second
    putLE(out, rate, 4); // bytes per second
    putLE(out, 1, 2);    // bytes per sample frame
    putLE(out, 8, 2);    // bits per sample
    out.write("data", 4);
    putLE(out, samples, 4);
    for (std::uint32_t i = 0; i < samples; ++i)
        out.put(static_cast<char>(0x80));
}

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        char pattern[] = "/tmp/yunfeng-audio-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        longWav = dir / "long.wav";
        shortWav = dir / "short.wav";
        tuneWav = dir / "tune.wav";
        writeSilentWav(longWav, 8000, 8000 * 30); // thirty seconds
        writeSilentWav(shortWav, 8000, 40);       // five milliseconds
        writeSilentWav(tuneWav, 8000, 400);       // fifty milliseconds
        ASSERT_TRUE(audio.open()) << audio.lastError();
    }
    void TearDown() override {
        audio.close();
        fs::remove_all(dir);
    }

    SdlAudio audio;
    fs::path dir, longWav, shortWav, tuneWav;
    const SoundCue wall{CueKind::Wall};
};

TEST_F(SdlAudioTest, AnEffectPlaysAndANewOneTakesItsPlace) {
    audio.playEffect(longWav.string(), wall);
    EXPECT_TRUE(audio.effectPlaying());
    EXPECT_FALSE(audio.cuePlaying()); // the file wins over its cue
    EXPECT_FALSE(audio.musicPlaying());
    audio.playEffect(longWav.string(), wall);
    EXPECT_TRUE(audio.effectPlaying());
    // A tiny effect runs out by itself.
    audio.playEffect(shortWav.string(), wall);
    audio.waitForEffect(10000);
    EXPECT_FALSE(audio.effectPlaying());
}

TEST_F(SdlAudioTest, MusicLoopsUntilStoppedAndStoppingAlsoEndsTheEffect) {
    audio.playMusicLoop(tuneWav.string());
    audio.playEffect(longWav.string(), wall);
    // Fifty milliseconds of music, looped: still going long after its end.
    audio.waitForEffect(400);
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_TRUE(audio.effectPlaying());
    audio.playMusicLoop(longWav.string()); // replaced, still playing
    EXPECT_TRUE(audio.musicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_FALSE(audio.effectPlaying());
}

TEST_F(SdlAudioTest, AnEffectWithoutAFileThatPlaysPlaysItsCueInItsPlace) {
    const fs::path broken = dir / "broken.wav";
    std::ofstream(broken) << "RIFF but nothing after it";
    const std::string nowhere = (dir / "nowhere.wav").string();

    audio.playEffect(longWav.string(), wall);
    audio.playEffect(nowhere, wall);
    EXPECT_TRUE(audio.cuePlaying()); // the cue took the long effect's place
    audio.waitForEffect(10000);
    EXPECT_FALSE(audio.effectPlaying()); // and ended by itself: a cue is short
    audio.playEffect(broken.string(), {CueKind::Trap});
    EXPECT_TRUE(audio.cuePlaying());
    // A file's effect takes a cue's place, and a cue a file's, one effect at a time.
    audio.playEffect(longWav.string(), wall);
    EXPECT_TRUE(audio.effectPlaying());
    EXPECT_FALSE(audio.cuePlaying());
    audio.playEffect(nowhere, {CueKind::Fall});
    EXPECT_TRUE(audio.cuePlaying());
    // A key of no kind has no cue: silence, as before.
    audio.playEffect(nowhere, {});
    EXPECT_FALSE(audio.effectPlaying());
}

TEST_F(SdlAudioTest, EveryKindAndGroundHasACueThatPlaysAndAgainFromTheCache) {
    const std::string nowhere = (dir / "nowhere.wav").string();
    for (int round = 0; round < 2; ++round)
        for (int k = 1; k < cueKindCount; ++k)
            for (std::int32_t ground = 0; ground <= 5; ++ground) {
                const SoundCue cue{static_cast<CueKind>(k), ground};
                audio.playEffect(nowhere, cue);
                EXPECT_TRUE(audio.cuePlaying()) << cueKindName(cue.kind) << " " << ground;
            }
    audio.stopMusic();
    EXPECT_FALSE(audio.effectPlaying());
}

TEST_F(SdlAudioTest, MissingOrBrokenMusicPlaysNothing) {
    const fs::path broken = dir / "broken.mp3";
    std::ofstream(broken) << "RIFF but nothing after it";
    audio.playMusicLoop((dir / "nowhere.mp3").string());
    EXPECT_FALSE(audio.musicPlaying());
    audio.playMusicLoop(broken.string());
    EXPECT_FALSE(audio.musicPlaying());
    audio.stopMusic(); // nothing to stop: fine
}

TEST_F(SdlAudioTest, WithoutADeviceEverythingIsSilent) {
    audio.close();
    EXPECT_FALSE(audio.isOpen());
    audio.playEffect(longWav.string(), wall);
    audio.playEffect((dir / "nowhere.wav").string(), wall);
    audio.playMusicLoop(longWav.string());
    EXPECT_FALSE(audio.effectPlaying());
    EXPECT_FALSE(audio.musicPlaying());
    audio.stopMusic();
    // And it can be opened again afterwards.
    ASSERT_TRUE(audio.open());
    audio.playEffect(longWav.string(), wall);
    EXPECT_TRUE(audio.effectPlaying());
    audio.playEffect((dir / "nowhere.wav").string(), wall); // the cues are made anew
    EXPECT_TRUE(audio.cuePlaying());
}

TEST_F(SdlAudioTest, OpeningTheDeviceLeavesTheStopSignalsAlone) {
    // The player's desktop ends the program with SIGTERM; it must still do so.
    for (int sig : {SIGTERM, SIGINT}) {
        struct sigaction now {};
        ASSERT_EQ(::sigaction(sig, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << sig;
    }
}

} // namespace
