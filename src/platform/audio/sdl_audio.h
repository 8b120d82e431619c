// Sound effects and background music through SDL2_mixer. One effect plays at a time
// on its own channel (a new one cuts the old one off); music loops until it is stopped
// or replaced. An effect whose file is missing or cannot be decoded plays its built-in
// cue instead (made once per cue, kept until the device closes); missing music plays
// nothing. Nothing is reported. Without an audio device every call is silent.
#pragma once
#include <memory>
#include <string>

#include "core/window/sound_cue.h"

class SdlAudio {
  public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the audio device; false (and silence from then on) when there is none.
    bool open();
    // Stops everything, frees what is loaded and closes the device.
    void close();
    bool isOpen() const;
    // Why open() failed, for a note on the console.
    std::string lastError() const;

    void playEffect(const std::string& path, const SoundCue& cue);
    void playMusicLoop(const std::string& path);
    // Stops the music and the effect.
    void stopMusic();

    bool effectPlaying() const;
    // Whether the effect playing is a built-in cue rather than a file.
    bool cuePlaying() const;
    bool musicPlaying() const;
    // Lets the last effect finish (the closing sound), waiting at most maxMs.
    void waitForEffect(int maxMs);

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
