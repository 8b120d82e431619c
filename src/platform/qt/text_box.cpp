#include "platform/qt/text_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    // Scrolling moves what is on screen and paints only the strip it uncovers; the blank
    // place of a line that was cut would move up with it. The whole text is painted again.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int dy) {
        if (dy != 0) viewport()->update();
    });
}

void TextBox::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    // The box scrolls by whole lines, so only a line at its top or bottom edge can be cut,
    // by the edge or by the fraction of a pixel a line's height may have: a line cut by a
    // pixel or more is painted over with the box's background. Less takes nothing of what
    // a line shows, which is all between its empty top and bottom.
    const qreal height = viewport()->height();
    QPainter painter(viewport());
    const QBrush background = viewport()->palette().brush(viewport()->backgroundRole());
    const auto blank = [&](qreal top, qreal bottom) {
        painter.fillRect(QRectF(0, top, viewport()->width(), bottom - top), background);
    };
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (!block.isVisible()) continue;
        const QRectF place = blockBoundingGeometry(block).translated(contentOffset());
        if (place.top() >= height) break;
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF line = layout->lineAt(i).rect().translated(place.topLeft());
            if (line.bottom() <= 0 || line.top() >= height) continue;
            if (line.top() < -1) blank(0, line.bottom());
            if (line.bottom() > height + 1) blank(line.top(), height);
        }
    }
}
