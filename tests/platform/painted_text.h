// What a widget really shows, read from its painting (platform/qt/game_look.h's
// TextRecorder): the text painted inside a rectangle, left to right, and how far it reaches.
#pragma once
#include <QFontMetricsF>
#include <QRect>
#include <QString>
#include <algorithm>
#include <vector>

#include "platform/qt/game_look.h"

struct Painted {
    QString text;
    qreal left = 0, right = 0;
};

// The runs whose baseline starts inside `area`, joined left to right.
inline Painted paintedIn(const TextRecorder& recorder, const QRect& area) {
    std::vector<TextRecorder::Run> runs;
    for (const TextRecorder::Run& run : recorder.runs())
        if (area.contains(run.at.toPoint())) runs.push_back(run);
    std::sort(runs.begin(), runs.end(),
              [](const auto& a, const auto& b) { return a.at.x() < b.at.x(); });
    Painted p;
    if (runs.empty()) return p;
    p.left = runs.front().at.x();
    p.right = p.left;
    for (const TextRecorder::Run& run : runs) {
        p.text += run.text;
        p.right =
            std::max(p.right, run.at.x() + QFontMetricsF(run.font).horizontalAdvance(run.text));
    }
    return p;
}
