#include "platform/qt/screen_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMargins>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

namespace {

// The frame round a window on this desktop: as round a window already shown, else Qt's
// own guess for its boxes (40 pixels above, 10 at the sides), below as at the sides. Asked
// afresh each time: a frame the window manager reports later is taken then.
QMargins frameRound(const QWidget* except) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == except || !w->isVisible()) continue;
        const QRect frame = w->frameGeometry(), inside = w->geometry();
        if (frame == inside) continue; // not framed yet, or never
        // Not a frame: what some window managers report while they are still putting the
        // frame on (nothing at all, 0,0 0x0, or less than the window's inside). Taken as
        // margins it would be negative, and a box could take more room than the screen has.
        if (!frame.contains(inside)) continue;
        return {inside.left() - frame.left(), inside.top() - frame.top(),
                frame.right() - inside.right(), frame.bottom() - inside.bottom()};
    }
    return {10, 40, 10, 10};
}

// The available area of the screen `window` opens on: its parent's, else its own.
QRect availableFor(const QWidget& window) {
    const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const QScreen* screen = parent ? parent->screen() : window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

// Where a frame of `size` wanted at `at` goes: moved the least that puts it inside `area`,
// or at the area's top left where it is larger.
QPoint inside(QPoint at, QSize size, const QRect& area) {
    const int x = std::min(at.x(), area.right() + 1 - size.width());
    const int y = std::min(at.y(), area.bottom() + 1 - size.height());
    return {std::max(x, area.left()), std::max(y, area.top())};
}

// A message box's text in a pane that shows `height` pixels of it, whole lines, and
// scrolls the rest. Its size is the text's as the box laid it out, with room for the
// scroll bar beside it, so that the box keeps its width and wrapping when it lays itself
// out again. The pane takes no focus: the box's buttons keep the keyboard.
class BoxText : public QScrollArea {
  public:
    explicit BoxText(QLabel* label) : text_(label->size()) {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setWidgetResizable(true);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setWidget(label);
        verticalScrollBar()->setSingleStep(line());
    }

    int textHeight() const { return text_.height(); }
    bool scrolls() const { return verticalScrollBar()->maximum() > 0; }
    // Shows `height` pixels of the text, the whole lines within it, or all of it.
    void showHeight(int height) {
        shown_ = std::clamp(height - height % line(), line(), text_.height());
        updateGeometry();
    }

    // Scrolls the text as a text box does for `key`; whether the key is one of those.
    bool scrollByKey(int key) {
        static const std::pair<int, QAbstractSlider::SliderAction> actions[] = {
            {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
            {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
            {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
            {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
            {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
            {Qt::Key_End, QAbstractSlider::SliderToMaximum}};
        for (const auto& [k, action] : actions)
            if (k == key) {
                verticalScrollBar()->triggerAction(action);
                return true;
            }
        return false;
    }

    QSize sizeHint() const override { return {widthWithBar(), shown_}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int) const override { return shown_; }

  private:
    int line() const { return std::max(1, widget()->fontMetrics().lineSpacing()); }
    int widthWithBar() const { return text_.width() + verticalScrollBar()->sizeHint().width(); }

    QSize text_;
    int shown_ = text_.height();
};

// Fits a box into the available area each time it opens, before it is placed and shown.
class ScreenKeeper : public QObject {
  public:
    ScreenKeeper(QDialog& box, std::function<void(QSize)> giveWay)
        : QObject(&box), box_(box), giveWay_(std::move(giveWay)) {
        box.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &box_ && event->type() == QEvent::Show) fit();
        // Keys the box's buttons pass on to the box, and the arrow keys a button would
        // take to move to the next one: Left, Right and Tab still do that.
        if (event->type() == QEvent::KeyPress && text_ && text_->scrolls()) {
            const auto* press = static_cast<QKeyEvent*>(event);
            if (press->modifiers() == Qt::NoModifier) return text_->scrollByKey(press->key());
        }
        return false;
    }

  private:
    void fit() {
        const QRect area = availableFor(box_);
        if (area.isEmpty()) return;
        const QMargins frame = frameRound(&box_);
        const QSize room = area.size().shrunkBy(frame);
        if (giveWay_) {
            // Measured as laid out, and laid out again round what gave way.
            settle(box_);
            giveWay_(room);
            settle(box_);
        }
        if (auto* box = qobject_cast<QMessageBox*>(&box_)) {
            fitText(*box, room.height());
        } else if (box_.width() > room.width() || box_.height() > room.height()) {
            box_.resize(box_.size().boundedTo(room));
        }
        // Centred over the parent as Qt places a box, then moved inside the area. Placed
        // here, the box is not placed again by Qt.
        const QWidget* parent = box_.parentWidget() ? box_.parentWidget()->window() : nullptr;
        const QPoint centre =
            parent ? parent->mapToGlobal(QPoint(parent->width() / 2, parent->height() / 2))
                   : area.center();
        const QPoint at =
            centre - QPoint(box_.width() / 2 + frame.left(), box_.height() / 2 + frame.top());
        box_.move(inside(at, box_.size().grownBy(frame), area));
    }

    // A message box sizes itself for its whole text; where that is taller than `room`,
    // the text goes into a pane that shows what the room leaves for it.
    void fitText(QMessageBox& box, int room) {
        if (text_) text_->showHeight(text_->textHeight());
        layOut(box);
        if (box.height() <= room) return;
        if (!text_) {
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            auto* grid = qobject_cast<QGridLayout*>(box.layout());
            const int index = grid && label ? grid->indexOf(label) : -1;
            if (index < 0) return;
            int row, column, rows, columns;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            delete grid->takeAt(index);
            text_ = new BoxText(label);
            grid->addWidget(text_, row, column, rows, columns);
            text_->show();
            for (QAbstractButton* button : box.buttons())
                button->installEventFilter(this);
            layOut(box);
        }
        text_->showHeight(text_->textHeight() - (box.height() - room));
        layOut(box);
    }

    // The box lays itself out now, and sizes itself (a message box does as it is shown).
    static void layOut(QDialog& box) {
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(&box, &request);
    }
    // The box laid out afresh from what its controls ask for now, however deep they lie
    // (a layout hears of a change inside it only as its own request comes round).
    static void settle(QDialog& box) {
        for (QWidget* control : box.findChildren<QWidget*>())
            control->updateGeometry();
        layOut(box);
    }

    QDialog& box_;
    std::function<void(QSize)> giveWay_;
    QPointer<BoxText> text_;
};

} // namespace

void openInsideTheScreen(QWidget& window, QSize wanted, QPoint at) {
    const QRect area = availableFor(window);
    const QMargins frame = frameRound(&window);
    // Never smaller than its controls need at the desktop's font size, which the window grows
    // to as it is shown: sized and placed at that size, it is shown where it was placed. Grown
    // after its placing, it would be told to the desktop by its inside, at the place meant for
    // its frame, and a window placed at the screen's top would have its title bar above it.
    window.ensurePolished();
    const QSize least = window.minimumSizeHint();
    if (area.isEmpty()) {
        window.move(at);
        window.resize(wanted.expandedTo(least));
        return;
    }
    window.resize(wanted.boundedTo(area.size().shrunkBy(frame)).expandedTo(least));
    window.move(inside(at, window.size().grownBy(frame), area));
}

void keepInsideTheScreen(QDialog& box, std::function<void(QSize room)> giveWay) {
    new ScreenKeeper(box, std::move(giveWay));
}
