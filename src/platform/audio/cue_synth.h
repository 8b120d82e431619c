// The built-in cues, made in code: a few tones, sweeps, chords and noise bursts for each
// kind, a few tens to a few hundred milliseconds long, at a modest level. They stand in
// for sound files the player has not installed.
#pragma once
#include <cstdint>
#include <vector>

#include "core/window/sound_cue.h"

// The cue's samples, mono 16-bit at the given rate; empty for CueKind::None.
std::vector<std::int16_t> synthesizeCue(const SoundCue& cue, int sampleRate);

// A mono 16-bit PCM WAV file of the samples, as SDL reads it from memory.
std::vector<std::uint8_t> wavFileImage(const std::vector<std::int16_t>& samples, int sampleRate);
