// How text reads as it is painted: WCAG 2's relative luminance and contrast ratio, and the
// contrast of the text painted in an area of a widget's picture on the background it lies
// on, read from the pixels alone.
#pragma once
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>

inline double luminance(const QColor& c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

inline double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline std::string name(const QColor& c) {
    return c.name().toStdString();
}

// Whether two painted colours are the same but for a style's faint gradient.
inline bool alike(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

// The colour most unlike `background` among the pixels of `image` inside `area`: where
// text is drawn, its own colour (the strokes' middles), else the background itself.
inline QColor strongestInk(const QImage& image, const QRect& area, const QColor& background) {
    QColor strongest = background;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (contrast(c, background) > contrast(strongest, background)) strongest = c;
        }
    return strongest;
}

// The colour most of the pixels of `image` inside `area` have.
inline QColor commonest(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    QRgb best = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (++counts[c] > counts.value(best)) best = c;
        }
    return QColor::fromRgb(best);
}

// Text painted on a background, as read from the pixels.
struct Reading {
    QColor ink, background;
    double ratio = 1;
};
inline std::string figures(const Reading& r) {
    return name(r.ink) + " on " + name(r.background) + " at " +
           QString::number(r.ratio, 'f', 2).toStdString() + ":1";
}
inline std::ostream& operator<<(std::ostream& out, const Reading& r) {
    return out << figures(r);
}

// Whether the text was read on a highlight: a background unlike a control's own (its
// palette's window and base colours).
inline bool onAHighlight(const Reading& r, const QPalette& control) {
    return r.background.isValid() && !alike(r.background, control.color(QPalette::Window)) &&
           !alike(r.background, control.color(QPalette::Base));
}

// `area` of a widget in the pixels of its picture (a screen may draw a widget's pixel with
// more than one of its own).
inline QRect inPixels(const QImage& image, const QRect& area) {
    const qreal scale = image.devicePixelRatio();
    return QRectF(area.x() * scale, area.y() * scale, area.width() * scale, area.height() * scale)
               .toAlignedRect() &
           image.rect();
}

// The text painted inside `pixels`, a rectangle of the picture's own pixels, and the
// background it lies on. Line by line, the background is the line's commonest colour and the
// ink the colour most unlike it (on a line along a stroke, the other way round); the line
// where they stand furthest apart gives the text's own colour on its own background, so that
// neither a shade laid over the area nor a faint gradient across it goes unseen.
inline Reading readingInPixels(const QImage& image, const QRect& pixels) {
    Reading best;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const QRect line(pixels.left(), y, pixels.width(), 1);
        const QColor background = commonest(image, line);
        const QColor ink = strongestInk(image, line, background);
        const double ratio = contrast(ink, background);
        if (ratio > best.ratio || !best.background.isValid()) best = {ink, background, ratio};
    }
    if (best.ink == commonest(image, pixels)) std::swap(best.ink, best.background);
    return best;
}

// The text painted inside `area` of a widget's picture, and its background.
inline Reading paintedReading(const QImage& image, const QRect& area) {
    return readingInPixels(image, inPixels(image, area));
}

// The selected text of a text field and the highlight it lies on, from the field's picture:
// the highlight is the commonest colour inside `inside` (the field within its frame) other
// than the field's own (the colour at the right end, past the text), and the text is read
// inside the highlight, short of its right end where the text cursor blinks. An invalid
// reading where nothing is highlighted.
inline Reading selectedTextReading(const QImage& image, const QRect& inside) {
    const QRect pixels = inPixels(image, inside);
    const QRgb field = image.pixel(pixels.right(), pixels.center().y());
    QHash<QRgb, int> counts;
    QRgb fill = field;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (c != field && ++counts[c] > counts.value(fill)) fill = c;
        }
    if (fill == field) return {};
    QRect highlight;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (image.pixel(x, y) == fill) highlight |= QRect(x, y, 1, 1);
    const int cursor = static_cast<int>(std::ceil(image.devicePixelRatio())) + 1;
    return readingInPixels(image, highlight.adjusted(1, 1, -cursor, -1));
}
