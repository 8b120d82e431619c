// The built-in cues as samples: each short, heard and never loud, and each kind shaped
// apart from every other by its length or by the course of its pitch, so that a player
// tells them apart by ear; a step's ground changes its pitch and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/cue_synth.h"
#include "support/scripted_platform.h"

namespace {

constexpr int rate = 22050;

std::vector<std::int16_t> samplesOf(CueKind kind, std::int32_t ground = 0) {
    return synthesizeCue({kind, ground}, rate);
}

std::vector<CueKind> everyKind() {
    std::vector<CueKind> kinds;
    for (int k = 1; k < cueKindCount; ++k)
        kinds.push_back(static_cast<CueKind>(k));
    return kinds;
}

double lengthMs(const std::vector<std::int16_t>& s) {
    return 1000.0 * static_cast<double>(s.size()) / rate;
}

// What the ear follows: the length, and the pitch in each quarter, counted as zero
// crossings per millisecond.
struct Shape {
    double ms;
    std::array<double, 4> pitch;
};

Shape shapeOf(const std::vector<std::int16_t>& s) {
    Shape shape{lengthMs(s), {}};
    const std::size_t quarter = s.size() / 4;
    for (std::size_t q = 0; q < 4; ++q) {
        int crossings = 0;
        for (std::size_t i = q * quarter + 1; i < (q + 1) * quarter; ++i)
            if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
        shape.pitch[q] = crossings / lengthMs(std::vector<std::int16_t>(quarter));
    }
    return shape;
}

double apart(double a, double b) {
    return std::abs(a - b) / std::max({a, b, 1e-9});
}

TEST(CueSynthTest, EveryCueIsShortHeardAndModest) {
    EXPECT_TRUE(samplesOf(CueKind::None).empty());
    for (CueKind kind : everyKind()) {
        SCOPED_TRACE(cueKindName(kind));
        const std::vector<std::int16_t> s = samplesOf(kind);
        if (s.empty()) {
            // A kind whose recipe has no case: the player without sound files hears nothing.
            ADD_FAILURE() << cueKindName(kind) << " makes no sound: its case in recipeOf "
                          << "(platform/audio/cue_synth.cpp) is missing";
            continue;
        }
        EXPECT_GE(lengthMs(s), 20);
        EXPECT_LE(lengthMs(s), 900);
        double energy = 0;
        int peak = 0;
        for (std::int16_t v : s) {
            energy += double(v) * v;
            peak = std::max(peak, std::abs(int(v)));
        }
        const double rms = std::sqrt(energy / static_cast<double>(s.size())) / 32767;
        EXPECT_GE(rms, 0.05);                        // heard
        EXPECT_LE(peak, 0.5 * 32767 + 1);            // half of full scale at most
        EXPECT_EQ(s.back(), samplesOf(kind).back()); // the same every time
    }
}

TEST(CueSynthTest, EveryTwoKindsDifferInLengthOrInTheCourseOfTheirPitch) {
    const std::vector<CueKind> kinds = everyKind();
    for (std::size_t a = 0; a < kinds.size(); ++a)
        for (std::size_t b = a + 1; b < kinds.size(); ++b) {
            const Shape x = shapeOf(samplesOf(kinds[a])), y = shapeOf(samplesOf(kinds[b]));
            double most = apart(x.ms, y.ms);
            for (std::size_t q = 0; q < 4; ++q)
                most = std::max(most, apart(x.pitch[q], y.pitch[q]));
            EXPECT_GE(most, 0.15) << cueKindName(kinds[a]) << " and " << cueKindName(kinds[b]);
        }
}

TEST(CueSynthTest, AGroundChangesAStepsPitchButNotItsLength) {
    for (CueKind kind : {CueKind::WarriorStep, CueKind::ComputerStep, CueKind::Ground}) {
        SCOPED_TRACE(cueKindName(kind));
        std::vector<std::vector<std::int16_t>> grounds;
        for (std::int32_t g = 0; g <= 5; ++g)
            grounds.push_back(samplesOf(kind, g));
        for (std::size_t a = 0; a < grounds.size(); ++a) {
            EXPECT_EQ(grounds[a].size(), grounds[0].size());
            for (std::size_t b = a + 1; b < grounds.size(); ++b)
                EXPECT_NE(grounds[a], grounds[b]) << a << " and " << b;
        }
    }
}

} // namespace
