#include "platform/qt/narrator.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleEvent>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Notifications are taken in turn, so that one is named anew only long after Orca has
// read it, however fast new texts follow each other.
constexpr int noticeCount = 8;

// The status bar that holds the notifications, and a notification.
class NoticeShelf : public QWidget {
  public:
    using QWidget::QWidget;
};
class Notice : public QWidget {
  public:
    using QWidget::QWidget;
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (auto* shelf = dynamic_cast<NoticeShelf*>(object))
        return new QAccessibleWidget(shelf, QAccessible::StatusBar);
    if (auto* notice = dynamic_cast<Notice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

// What `text` adds to `row`, which the screen reader has just said. A text that opens with
// the row, or with its last clauses (a cell and its place after the unit on it, or after
// the warrior walking there), says only what follows, without the line break between.
// Clauses open the row or follow "：" or "，", and the repeat must end one ("；", "。", a
// line or the text): a text that opens with the row's last words inside a clause of its
// own ("水灵珠：" after "6、饰品：水灵珠") is said whole.
QString afterRow(const QString& row, const QString& text) {
    static const QString opens = QStringLiteral("：，"), ends = QStringLiteral("；。");
    for (qsizetype from = 0; from < row.size(); ++from) {
        if (from > 0 && !opens.contains(row[from - 1])) continue;
        const QStringView said = QStringView(row).mid(from);
        if (!text.startsWith(said)) continue;
        const qsizetype end = said.size();
        if (ends.contains(said.back()) || end == text.size() || text[end] == QLatin1Char('\n'))
            return text.mid(end).trimmed();
    }
    return text;
}

// Whether `event` is one of `kinds` told of `object` itself.
bool isOf(QAccessibleEvent* event, QObject* object,
          std::initializer_list<QAccessible::Event> kinds) {
    return event->object() == object && event->child() < 0 &&
           std::find(kinds.begin(), kinds.end(), event->type()) != kinds.end();
}

} // namespace

// While one lives, the accessibility events it keeps back are not told to the screen reader;
// everything else is, as before, through whatever way stood when the first of them came
// (Qt's own way to the screen reader when nothing did).
class Narrator::Untold {
  public:
    // `keep` says of an event whether it is kept back.
    explicit Untold(std::function<bool(QAccessibleEvent*)> keep) : keep_(std::move(keep)) {
        if (living().empty()) outer() = QAccessible::installUpdateHandler(pass);
        living().push_back(this);
    }
    ~Untold() {
        std::erase(living(), this);
        if (living().empty()) QAccessible::installUpdateHandler(outer());
    }
    Untold(const Untold&) = delete;
    Untold& operator=(const Untold&) = delete;

  private:
    static void pass(QAccessibleEvent* event) {
        for (Untold* untold : std::vector<Untold*>(living()))
            if (untold->keep_(event)) return;
        QAccessible::installUpdateHandler(outer());
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(pass);
    }
    static std::vector<Untold*>& living() {
        static std::vector<Untold*> all;
        return all;
    }
    static QAccessible::UpdateHandler& outer() {
        static QAccessible::UpdateHandler handler = nullptr;
        return handler;
    }
    std::function<bool(QAccessibleEvent*)> keep_;
};

Narrator::Narrator(QWidget* window, QPlainTextEdit* textBox,
                   std::initializer_list<QAbstractItemView*> lists)
    : QObject(window), window_(window), textBox_(textBox) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)factoryInstalled;

    shelf_ = new NoticeShelf(window);
    shelf_->setGeometry(0, 0, 0, 0);
    for (int i = 0; i < noticeCount; ++i) {
        auto* notice = new Notice(shelf_);
        notice->setGeometry(0, 0, 0, 0);
        notice->hide();
        notices_.push_back(notice);
    }

    window->installEventFilter(this);
    controls_.push_back(textBox);
    for (QAbstractItemView* list : lists)
        controls_.push_back(list);
    for (QWidget* control : controls_)
        control->installEventFilter(this);

    connect(textBox, &QPlainTextEdit::textChanged, this, [this] { heard_.clear(); });
    // A list with the focus tells the row that becomes current itself: when it has just
    // taken the focus (a command locked the control that had it), that row is the one to
    // follow its focus, told once.
    for (QAbstractItemView* list : lists)
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, list](const QModelIndex& current) {
                    if (!current.isValid() || !list->hasFocus()) return;
                    rowTold_ = current.data(Qt::DisplayRole).toString();
                    if (rowPending_ == list) rowPending_ = nullptr;
                });
}

Narrator::~Narrator() = default;

void Narrator::boxOpening() {
    menuCommand_ = false; // a command answered by a box is heard in the box
    flush(true);
    heard_.clear(); // the box is heard over it
    policies_.clear();
    for (QWidget* control : controls_) {
        policies_.push_back(control->focusPolicy());
        control->setFocusPolicy(Qt::NoFocus);
        if (control->hasFocus() || window_->focusWidget() == control) control->clearFocus();
    }
}

void Narrator::boxClosed() {
    for (std::size_t i = 0; i < policies_.size(); ++i)
        controls_[i]->setFocusPolicy(policies_[i]);
    policies_.clear();
}

void Narrator::say(const QString& text, bool asked) {
    if (!text.isEmpty()) waiting_.push_back({text, asked});
}

void Narrator::listReplaced(QAbstractItemView* list) {
    if (!list->hasFocus()) return;
    // The list as the focus again, so Orca presents it anew with its count; the row it
    // then makes current is told by the list itself, a heading at the next flush.
    QAccessibleEvent focus(list, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    headingPending_ = list;
}

void Narrator::makeCurrent(QAbstractItemView* list, const QModelIndex& row) {
    if (list->hasFocus()) return list->setCurrentIndex(row);
    const Untold untold([list](QAccessibleEvent* event) {
        return event->object() == list && event->type() == QAccessible::Focus;
    });
    list->setCurrentIndex(row);
}

void Narrator::menuCommandGiven() {
    menuCommand_ = true;
}

void Narrator::replaceText(const QString& text) {
    // The focused text box tells the screen reader of its new text, and Orca reads it out
    // when a command put it there (or says "undo" after Ctrl+Z): the command's answer,
    // about to be spoken, would be heard twice. Its change goes untold; the caret's move is
    // still told. A page turned by a key that is no command is not read out by Orca, and
    // keeps the change told.
    if (!textBox_->hasFocus() || !waitsIn(text, true)) return textBox_->setPlainText(text);
    const Untold untold([this](QAccessibleEvent* event) {
        return isOf(
            event, textBox_,
            {QAccessible::TextInserted, QAccessible::TextRemoved, QAccessible::TextUpdated});
    });
    textBox_->setPlainText(text);
}

void Narrator::flush(bool evenIfInactive) {
    if (!evenIfInactive && !window_->isActiveWindow()) return; // back when it is active
    releaseFocus();
    QAbstractItemView* replaced = std::exchange(headingPending_, nullptr);
    QAbstractItemView* focused = std::exchange(rowPending_, nullptr);
    if (std::exchange(menuCommand_, false) && !focused && !replaced && waiting_.empty() &&
        rowTold_.isEmpty())
        tellListAgain();
    if (focused) {
        tellRow(focused);
        if (focused == replaced) replaced = nullptr; // told once
    }
    if (replaced) tellHeading(replaced);
    const std::vector<Waiting> texts = std::exchange(waiting_, {});
    for (const Waiting& text : texts)
        speakNew(text);
    rowTold_.clear();
}

bool Narrator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowActivate) {
        flushSoon();
        return QObject::eventFilter(watched, event);
    }
    if (watched == textBox_ && event->type() == QEvent::FocusOut)
        caretLeftAt_ = textBox_->textCursor().position();
    if (event->type() != QEvent::FocusIn || watched == window_)
        return QObject::eventFilter(watched, event);
    // The player comes to another control: the text box's text is news to it again. Not so
    // when a menu or the desktop gives the focus back to where it was.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) heard_.clear();
    if (watched == textBox_) {
        if (reason == Qt::MenuBarFocusReason || reason == Qt::PopupFocusReason) {
            // Back from a menu, whose command is about to run: what it shows decides how
            // the text box is told.
            holdFocus();
        } else if (textBox_->toPlainText() != heard_ && waitsIn(textBox_->toPlainText())) {
            tellCaretFirst();
        }
    } else { // a list
        // The list's own focus is told just after this event: its row follows it.
        rowPending_ = static_cast<QAbstractItemView*>(watched);
        flushSoon();
    }
    return QObject::eventFilter(watched, event);
}

// Whether a text waiting to be spoken (one that answers a command, when `askedOnly`) stands
// in `text`, whole or as the part of it that is news (the battle log's).
bool Narrator::waitsIn(const QString& text, bool askedOnly) const {
    return std::any_of(waiting_.begin(), waiting_.end(), [&](const Waiting& w) {
        return (w.asked || !askedOnly) && text.contains(w.text);
    });
}

// The focus comes back to the text box from a menu, just before the command chosen there
// runs. Qt tells the screen reader of the focus now, and Orca would present the text box
// with the line at its caret: the old text's line, or the new text's first line read
// before the new text is spoken. So that focus is kept back until the command has shown
// what it shows, or until the event loop runs again when no command came (the menu left
// by Esc).
void Narrator::holdFocus() {
    focusHeld_ = false;
    focusHold_ = std::make_unique<Untold>([this](QAccessibleEvent* event) {
        if (focusHeld_ || !isOf(event, textBox_, {QAccessible::Focus})) return false;
        focusHeld_ = true;
        return true;
    });
    QMetaObject::invokeMethod(this, &Narrator::releaseFocus, Qt::QueuedConnection);
}

// The focus kept back is told now: caret first when the text box shows news, so that Orca
// takes it silently and the news is heard alone; as Qt would have told it otherwise. Not at
// all when the command has taken the focus elsewhere, which is told by itself.
void Narrator::releaseFocus() {
    if (!focusHold_) return;
    focusHold_.reset();
    if (!std::exchange(focusHeld_, false) || !textBox_->hasFocus()) return;
    if (waitsIn(textBox_->toPlainText())) tellCaretFirst();
    QAccessibleEvent focus(textBox_, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

// From the event loop, once the focus that is landing now has been told.
void Narrator::flushSoon() {
    if (flushPosted_) return;
    flushPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            flushPosted_ = false;
            flush();
        },
        Qt::QueuedConnection);
}

// Orca takes a focused text box whose caret moves as its focus, silently, and then
// presents the text box's own focus (the name and the first line) no more. It reads the
// offset from the caret itself, takes only the last of moves told together, and ignores a
// move to the offset it remembers for the text box: where the caret stood when the player
// last left it (the player may have read it line by line). So the caret is told at an
// offset that is neither that one nor where the caret stands, before the text box's own
// focus, which follows the FocusIn event; then it goes back where it stands untold, so that
// the screen reader, asking afterwards, finds it there. The view keeps its place.
void Narrator::tellCaretFirst() {
    const QTextCursor original = textBox_->textCursor();
    const int length = textBox_->document()->characterCount() - 1;
    int told = length;
    for (const int offset : {length, 0, 1, length - 1})
        if (offset >= 0 && offset <= length && offset != original.position() &&
            offset != caretLeftAt_) {
            told = offset;
            break;
        }
    QTextCursor elsewhere = original;
    elsewhere.setPosition(told);
    QScrollBar* bars[] = {textBox_->verticalScrollBar(), textBox_->horizontalScrollBar()};
    const int scrolled[] = {bars[0]->value(), bars[1]->value()};
    {
        const QSignalBlocker quiet(textBox_);
        textBox_->setTextCursor(elsewhere); // the text box tells this move itself
        const Untold untold([this](QAccessibleEvent* event) {
            return isOf(event, textBox_,
                        {QAccessible::TextCaretMoved, QAccessible::TextSelectionChanged});
        });
        textBox_->setTextCursor(original);
    }
    for (int i = 0; i < 2; ++i)
        bars[i]->setValue(scrolled[i]);
}

void Narrator::tellRow(QAbstractItemView* list) {
    const QModelIndex current = list->currentIndex();
    if (!list->hasFocus()) return;
    if (!current.isValid()) return tellHeading(list);
    QAccessibleEvent focus(list, QAccessible::Focus);
    focus.setChild(current.row());
    QAccessible::updateAccessibility(&focus);
    rowTold_ = current.data(Qt::DisplayRole).toString();
}

// A menu command given by its shortcut that leaves the focused list as it stood and says
// nothing (the unit list asked for again inside itself) is answered as from the menu, where
// the focus coming back tells the list and its row. Orca takes a list's focus for its
// selected row, the one it stands on, and presents nothing new; so the list is told as the
// focus alone, and its row as a new text.
void Narrator::tellListAgain() {
    for (QWidget* control : controls_) {
        if (control == textBox_ || !control->hasFocus() || !control->isEnabled()) continue;
        auto* list = static_cast<QAbstractItemView*>(control);
        QAccessibleEvent focus(list, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
        if (!list->currentIndex().isValid()) return tellHeading(list);
        return speakRow(list->currentIndex());
    }
}

// A list with the focus and no row selected: its first row, which heads it, as a new text.
// The player's first step into the list selects and tells a row as usual.
void Narrator::tellHeading(QAbstractItemView* list) {
    if (!list->hasFocus() || list->currentIndex().isValid() || !list->model()) return;
    const QModelIndex first = list->model()->index(0, 0, list->rootIndex());
    if (first.isValid()) speakRow(first);
}

// A row of a list spoken as a new text, which the text box's text is not.
void Narrator::speakRow(const QModelIndex& row) {
    speak(row.data(Qt::DisplayRole).toString());
    heard_.clear();
}

// A new text, as far as the player has not just heard it: nothing when it stands unchanged
// in the text box since it was spoken (unless he asked for it), and what it adds when it
// opens by repeating the row just told.
void Narrator::speakNew(const Waiting& waiting) {
    const QString& text = waiting.text;
    if (!waiting.asked && !heard_.isEmpty() && text == heard_) return;
    heard_ = text == textBox_->toPlainText() ? text : QString();
    const QString words = rowTold_.isEmpty() ? text : afterRow(rowTold_, text);
    rowTold_.clear();
    if (!words.isEmpty()) speak(words);
}

void Narrator::speak(const QString& text) {
    QWidget* notice = notices_[nextNotice_];
    nextNotice_ = (nextNotice_ + 1) % notices_.size();
    notice->setAccessibleName(text);
    notice->show();
    notice->hide();
}
