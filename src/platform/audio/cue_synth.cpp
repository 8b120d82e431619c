#include "platform/audio/cue_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

enum class Wave { Sine, Triangle, Square, Saw };

// A tone sweeping from one pitch to another (geometrically, as the ear hears it). With a
// decay it dies away from its start; without, it holds and ends with a short release.
struct Tone {
    double startMs, lengthMs, fromHz, toHz;
    Wave wave = Wave::Sine;
    double level = 1.0;
    double decayMs = 0;   // time for the level to fall to about a third; 0: held
    double tremoloHz = 0; // a wavering of the level
};

// A burst of noise; the lower its brightness (0 to 1), the duller it sounds.
struct Noise {
    double startMs, lengthMs;
    double level = 1.0;
    double brightness = 0.5;
    double decayMs = 0;
    double swellMs = 0; // rises this long, then falls as long: a whoosh
};

struct Recipe {
    std::vector<Tone> tones;
    std::vector<Noise> noises;
};

constexpr double attackMs = 4, releaseMs = 25;
// Cues are brought to one loudness (root mean square), no peak above the ceiling: heard
// over music, never startling.
constexpr double loudness = 0.12, ceiling = 0.45; // of full scale

double waveAt(Wave w, double phase) { // phase in turns
    const double p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine:
        return std::sin(2 * std::numbers::pi * p);
    case Wave::Triangle:
        return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Square:
        return p < 0.5 ? 0.6 : -0.6; // softer: a square is loud for its peak
    case Wave::Saw:
        return 0.7 * (2 * p - 1);
    }
    return 0;
}

// The level of a part at t ms into it: a short attack, then a decay or a hold and release.
double envelope(double t, double length, double decayMs) {
    double e = std::min(1.0, t / attackMs);
    if (decayMs > 0) e *= std::exp(-t / decayMs);
    const double left = length - t;
    if (left < releaseMs) e *= std::max(0.0, left / releaseMs);
    return e;
}

void addTone(std::vector<double>& out, const Tone& tone, int rate) {
    const auto first = static_cast<std::size_t>(tone.startMs * rate / 1000);
    const auto count = static_cast<std::size_t>(tone.lengthMs * rate / 1000);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = 1000.0 * static_cast<double>(i) / rate;
        const double hz = tone.fromHz * std::pow(tone.toHz / tone.fromHz, t / tone.lengthMs);
        phase += hz / rate;
        double level = tone.level * envelope(t, tone.lengthMs, tone.decayMs);
        if (tone.tremoloHz > 0)
            level *= 0.65 + 0.35 * std::sin(2 * std::numbers::pi * tone.tremoloHz * t / 1000);
        out[first + i] += level * waveAt(tone.wave, phase);
    }
}

void addNoise(std::vector<double>& out, const Noise& noise, int rate) {
    const auto first = static_cast<std::size_t>(noise.startMs * rate / 1000);
    const auto count = static_cast<std::size_t>(noise.lengthMs * rate / 1000);
    std::uint32_t seed = 0x9e3779b9u; // the same noise every time: a cue never changes
    double smooth = 0;
    // A one-pole low-pass filter; the brightness sets how much of each new sample passes.
    const double pass = 0.02 + 0.98 * noise.brightness * noise.brightness;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double white = static_cast<double>(seed >> 8) / (1 << 23) - 1.0;
        smooth += pass * (white - smooth);
        const double t = 1000.0 * static_cast<double>(i) / rate;
        double level = noise.level * envelope(t, noise.lengthMs, noise.decayMs);
        if (noise.swellMs > 0)
            level *= t < noise.swellMs ? t / noise.swellMs : std::max(0.0, 2 - t / noise.swellMs);
        // A dull noise is quieter after the filter: bring it back up.
        out[first + i] += level * smooth / std::sqrt(pass);
    }
}

// Steps and grounds sound lower or higher by the element of the terrain.
double groundPitch(std::int32_t ground) {
    static constexpr double ratios[] = {1.0, 1.19, 1.41, 0.84, 1.68, 0.71};
    return ground >= 0 && ground <= 5 ? ratios[ground] : 1.0;
}

// A bell: a tone with the uneven overtones of struck metal.
void addBell(Recipe& r, double startMs, double hz, double lengthMs, double decayMs) {
    r.tones.push_back({startMs, lengthMs, hz, hz, Wave::Sine, 1.0, decayMs});
    r.tones.push_back({startMs, lengthMs, hz * 2.76, hz * 2.76, Wave::Sine, 0.35, decayMs / 2});
    r.tones.push_back({startMs, lengthMs, hz * 5.4, hz * 5.4, Wave::Sine, 0.15, decayMs / 3});
}

Recipe recipeOf(const SoundCue& cue) {
    using W = Wave;
    const double g = groundPitch(cue.ground);
    Recipe r;
    switch (cue.kind) {
    case CueKind::None:
        break;
    case CueKind::Click: // a light tick
        r.tones = {{0, 30, 1800, 1800, W::Sine, 1, 8}};
        break;
    case CueKind::Confirm: // two notes up
        r.tones = {{0, 70, 660, 660, W::Sine, 1, 60}, {60, 110, 990, 990, W::Sine, 1, 60}};
        break;
    case CueKind::Cancel: // two notes down
        r.tones = {{0, 70, 990, 990, W::Sine, 1, 60}, {60, 110, 660, 660, W::Sine, 1, 60}};
        break;
    case CueKind::Question: // a voice rising as it asks
        r.tones = {{0, 220, 440, 760, W::Triangle}};
        break;
    case CueKind::Refusal: // a low double buzz: uh-uh
        r.tones = {{0, 90, 160, 160, W::Square}, {140, 120, 150, 150, W::Square}};
        break;
    case CueKind::Wall: // a dull thud
        r.tones = {{0, 140, 95, 55, W::Sine, 1, 50}};
        r.noises = {{0, 80, 0.6, 0.08, 25}};
        break;
    case CueKind::WarriorStep: // one footfall; its pitch is the ground's
        r.tones = {{0, 60, 230 * g, 160 * g, W::Sine, 1, 20}};
        r.noises = {{0, 45, 0.5, 0.25, 15}};
        break;
    case CueKind::ComputerStep: // a lighter double tap
        r.tones = {{0, 35, 560 * g, 480 * g, W::Triangle, 0.8, 10},
                   {90, 35, 560 * g, 480 * g, W::Triangle, 0.8, 10}};
        r.noises = {{0, 20, 0.3, 0.5, 6}, {90, 20, 0.3, 0.5, 6}};
        break;
    case CueKind::Ground: // a soft hum of the ground's pitch
        r.tones = {{0, 160, 330 * g, 330 * g, W::Triangle, 1, 90},
                   {0, 160, 660 * g, 660 * g, W::Sine, 0.3, 60}};
        break;
    case CueKind::UnitHere: // a rising "hey?"
        r.tones = {{0, 150, 250, 370, W::Square, 0.8}, {0, 150, 500, 740, W::Sine, 0.4}};
        break;
    case CueKind::Shout: // a rough falling cry
        r.tones = {{0, 170, 380, 220, W::Saw}};
        r.noises = {{0, 170, 0.35, 0.6}};
        break;
    case CueKind::Hit: // a smack
        r.tones = {{0, 110, 150, 70, W::Sine, 1, 40}};
        r.noises = {{0, 70, 0.9, 0.85, 18}};
        break;
    case CueKind::Hurt: // a wavering falling groan
        r.tones = {{0, 230, 700, 340, W::Sine, 1, 0, 22}};
        break;
    case CueKind::Miss: // a whoosh of air
        r.noises = {{0, 240, 1, 0.35, 0, 120}};
        break;
    case CueKind::Fall: // a long fall, then the ground
        r.tones = {{0, 420, 420, 70, W::Triangle}};
        r.noises = {{380, 150, 0.8, 0.1, 50}};
        break;
    case CueKind::Spell: // quick rising sparkles over a shimmer
        r.tones = {{0, 90, 880, 880, W::Sine, 0.7, 60},
                   {60, 90, 1320, 1320, W::Sine, 0.7, 60},
                   {120, 90, 1760, 1760, W::Sine, 0.7, 60},
                   {0, 320, 2640, 2200, W::Sine, 0.35, 150, 30}};
        break;
    case CueKind::Item: // bloop-bloop
        r.tones = {{0, 75, 300, 700, W::Sine}, {100, 75, 350, 820, W::Sine}};
        break;
    case CueKind::Trade: // coins: a high ching
        r.tones = {{0, 160, 1976, 1976, W::Sine, 0.8, 50}, {70, 220, 2637, 2637, W::Sine, 1, 70}};
        break;
    case CueKind::Reward: // a rising major arpeggio
        r.tones = {{0, 90, 523, 523, W::Triangle, 1, 80},
                   {70, 90, 659, 659, W::Triangle, 1, 80},
                   {140, 90, 784, 784, W::Triangle, 1, 80},
                   {210, 220, 1047, 1047, W::Triangle, 1, 100}};
        break;
    case CueKind::BattleStart: // a fanfare: ta-ta-taa
        r.tones = {{0, 100, 392, 392, W::Square, 0.8},
                   {120, 80, 392, 392, W::Square, 0.8},
                   {220, 320, 523, 523, W::Square, 0.8, 250},
                   {220, 320, 659, 659, W::Triangle, 0.6, 250}};
        break;
    case CueKind::BattleWon: // a bright major chord, spread upwards
        r.tones = {{0, 520, 523, 523, W::Triangle, 0.8, 260},
                   {40, 480, 659, 659, W::Triangle, 0.8, 260},
                   {80, 440, 784, 784, W::Triangle, 0.8, 260},
                   {120, 400, 1047, 1047, W::Triangle, 0.8, 260}};
        break;
    case CueKind::BattleLost: // a slow minor descent
        r.tones = {{0, 200, 330, 330, W::Triangle},
                   {200, 200, 262, 262, W::Triangle},
                   {400, 400, 220, 220, W::Triangle, 1, 220},
                   {400, 400, 110, 110, W::Sine, 0.6, 220}};
        break;
    case CueKind::Wait: // tick-tock
        r.tones = {{0, 15, 2000, 2000, W::Sine, 1, 5}, {160, 15, 1500, 1500, W::Sine, 1, 5}};
        break;
    case CueKind::Saved: // one bell
        addBell(r, 0, 1047, 380, 140);
        break;
    case CueKind::Loaded: // two bells, low then high
        addBell(r, 0, 784, 200, 90);
        addBell(r, 130, 1175, 330, 120);
        break;
    case CueKind::Trap: // a snap and a falling zap
        r.tones = {{0, 160, 1400, 180, W::Square}};
        r.noises = {{0, 40, 0.8, 0.95, 10}};
        break;
    case CueKind::Passage: // a rising grind: the way opens
        r.tones = {{0, 320, 150, 450, W::Square, 0.6}, {0, 320, 300, 900, W::Triangle, 0.5}};
        break;
    case CueKind::Find: // ta-daa, the second note twinkling
        r.tones = {{0, 90, 1319, 1319, W::Sine, 1, 60}, {80, 280, 1760, 1760, W::Sine, 1, 130, 18}};
        break;
    case CueKind::Story: // a soft chord swelling in
        r.tones = {{0, 280, 262, 262, W::Sine, 0.7},
                   {20, 260, 330, 330, W::Sine, 0.7},
                   {40, 240, 392, 392, W::Sine, 0.7}};
        break;
    case CueKind::Farewell: // two notes down, slower than a cancel
        r.tones = {{0, 160, 784, 784, W::Sine, 1, 90}, {150, 260, 523, 523, W::Sine, 1, 120}};
        break;
    }
    return r;
}

} // namespace

std::vector<std::int16_t> synthesizeCue(const SoundCue& cue, int sampleRate) {
    const Recipe r = recipeOf(cue);
    double endMs = 0;
    for (const Tone& t : r.tones)
        endMs = std::max(endMs, t.startMs + t.lengthMs);
    for (const Noise& n : r.noises)
        endMs = std::max(endMs, n.startMs + n.lengthMs);
    std::vector<double> mix(static_cast<std::size_t>(endMs * sampleRate / 1000), 0.0);
    for (const Tone& t : r.tones)
        addTone(mix, t, sampleRate);
    for (const Noise& n : r.noises)
        addNoise(mix, n, sampleRate);

    double peak = 0, energy = 0;
    for (double s : mix) {
        peak = std::max(peak, std::abs(s));
        energy += s * s;
    }
    std::vector<std::int16_t> samples(mix.size());
    if (peak <= 0) return samples;
    const double rms = std::sqrt(energy / static_cast<double>(mix.size()));
    const double scale = std::min(loudness / rms, ceiling / peak) * 32767;
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [scale](double s) { return static_cast<std::int16_t>(std::lround(s * scale)); });
    return samples;
}

std::vector<std::uint8_t> wavFileImage(const std::vector<std::int16_t>& samples, int sampleRate) {
    std::vector<std::uint8_t> out;
    out.reserve(44 + samples.size() * 2);
    const auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
    };
    const auto text = [&put](const char* s) {
        for (int i = 0; i < 4; ++i)
            put(static_cast<std::uint8_t>(s[i]), 1);
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    text("RIFF");
    put(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    put(16, 4);       // size of the format block
    put(1, 2);        // PCM
    put(1, 2);        // one channel
    put(rate, 4);     // samples per second
    put(rate * 2, 4); // bytes per second
    put(2, 2);        // bytes per sample frame
    put(16, 2);       // bits per sample
    text("data");
    put(dataBytes, 4);
    for (std::int16_t s : samples)
        put(static_cast<std::uint16_t>(s), 2);
    return out;
}
