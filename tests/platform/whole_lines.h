// Whether a text box shows its lines whole, read from its painted pixels: every row of
// the box that holds ink (a pixel unlike its background) lies inside a line that the
// box's edges leave whole. A line that reaches past an edge by a pixel or more is cut;
// less takes only some of the empty room every line has above and below its characters.
#pragma once
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <cmath>
#include <string>
#include <vector>

struct LineInView {
    QString text;
    int top = 0, bottom = 0; // in the viewport, the bottom row excluded
    bool whole = false;
};

// The lines of `box` that reach into its viewport, where they stand.
inline std::vector<LineInView> linesInView(const QPlainTextEdit& box) {
    std::vector<LineInView> lines;
    const int height = box.viewport()->height();
    for (QTextBlock block = box.cursorForPosition(QPoint(0, 0)).block(); block.isValid();
         block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QTextCursor at(block);
            at.setPosition(block.position() + line.textStart());
            const QRect caret = box.cursorRect(at);
            LineInView seen{block.text().mid(line.textStart(), line.textLength()), caret.top(),
                            caret.top() + static_cast<int>(std::lround(line.height()))};
            if (seen.top >= height) return lines;
            if (seen.bottom <= 0) continue;
            seen.whole = seen.top > -1 && seen.bottom < height + 1;
            lines.push_back(seen);
        }
    }
    return lines;
}

// What is wrong with the lines of `box` as painted in `shot` (its viewport's pixels): each
// line cut by an edge that shows ink, by its text. Empty when every line shows whole.
inline std::vector<std::string> cutLinesShown(const QPlainTextEdit& box, const QImage& shot) {
    const QColor background = box.viewport()->palette().color(box.viewport()->backgroundRole());
    const qreal ratio = shot.devicePixelRatio();
    std::vector<std::string> faults;
    for (const LineInView& line : linesInView(box)) {
        if (line.whole) continue;
        const int from = std::max(0, static_cast<int>(std::floor(line.top * ratio)));
        const int to = std::min(shot.height(), static_cast<int>(std::ceil(line.bottom * ratio)));
        bool ink = false;
        for (int y = from; y < to && !ink; ++y)
            for (int x = 0; x < shot.width() && !ink; ++x)
                ink = shot.pixelColor(x, y) != background;
        if (ink) faults.push_back("cut by an edge: " + line.text.toStdString());
    }
    return faults;
}

// The box's viewport as the screen shows it now (the window's backing store, with every
// scroll it has been moved by; offscreen Qt grabs it whole at a device pixel ratio of 1
// only), and as it paints itself afresh.
inline QImage viewOnScreen(const QPlainTextEdit& box) {
    QWidget* window = box.window();
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    const QRect area(box.viewport()->mapTo(window, QPoint(0, 0)), box.viewport()->size());
    const qreal ratio = shot.devicePixelRatio();
    QImage part = shot.copy(QRect((area.topLeft() * ratio), area.size() * ratio));
    part.setDevicePixelRatio(ratio);
    return part.convertToFormat(QImage::Format_RGB32);
}
inline QImage viewPaintedAfresh(const QPlainTextEdit& box) {
    return box.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
