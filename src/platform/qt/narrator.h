// How the window speaks to a screen reader. Orca speaks what takes the focus, the rows
// and lines the player moves to, and message boxes; it does not speak text that the game
// puts into the read-only text box by itself (but for one a command put into it while it
// has the focus, which it reads out: see below). So every text the game marks as new
// (WindowModel::markToSpeak) is spoken through a notification: a tiny accessible object
// with the notification role inside a tiny one with the status-bar role, both 0x0 and
// outside every layout. Its name is set to the new text and it is shown and hidden again
// at once. Orca speaks a notification when it is shown, whole, and says no role word for
// one inside a status bar; the focus and the caret stay where they were and nothing
// changes on screen.
//
// Orca speaks the focus before a new text, in the order it receives them, so:
// - a list that takes the focus tells its current row as the focus right after its own
//   focus (Orca presents the last focus it gets, and our lists do not let it look up the
//   row itself): the list, its count and the row are spoken as one;
// - a list without the focus keeps the row the game makes current there to itself (Qt would
//   tell it as the focus, ahead of the control that has it), and tells it when it takes the
//   focus, once, whether the game gives it the focus or a command locks the control that had
//   it and Qt hands it on;
// - a list that takes the focus with no row selected (a list opened on its heading, that
//   the player steps into) has no row to tell: its first row, the heading, is spoken as a
//   new text right after the list's own focus, and no row becomes current;
// - a new list that replaces the rows of the list that has the focus is presented the same
//   way, the list first, then its row or its heading;
// - when the focus lands on the text box together with the text it now shows (a page
//   after a box or a list), the caret is told before the focus: Orca then takes the text
//   box as the focus without reading its first line, which the text spoken next holds;
// - when the focus comes back to the text box from a menu, just before the command chosen
//   there runs, its focus is kept back until the command has shown its text, then told the
//   same way, caret first when the text box shows news; as Qt tells it when no command
//   came or the command showed nothing there;
// - a text that a command puts into the text box while it has the focus is not told as a
//   change of its text: Orca would read it out (and say "undo" after Ctrl+Z) before the
//   same words spoken as new; the caret's move is still told;
// - a menu command given by its shortcut that leaves the focused list as it stood and says
//   nothing (a list asked for again inside itself) tells the list as the focus, then its
//   row as a new text, as the focus coming back from the menu would have told them;
// - new texts wait while the window is not the active one (a box has just closed and the
//   desktop has not yet given the window back): they are spoken once the window is active
//   again and the focus has landed, after Orca has said where the player is.
//
// Each thing is heard once. A new text that opens by repeating the row just told (a cell
// under the cursor: the row names it and its place, the description names them again)
// speaks only what it adds, or nothing; the repeat counts in whole clauses, so a text that
// shares only some words with the row keeps them. A text that stands unchanged in the text
// box since it was spoken is not spoken again while the player stays where it was heard:
// until something else has been spoken, a box has opened or the player has come to
// another control. A text the player asked for, though (a menu item or its shortcut, Space
// or Enter on a row), is the answer to his command and is spoken every time: pressing the
// command again is how he asks to hear it again. What the window shows is left as the game
// gives it.
#pragma once
#include <QObject>
#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

class QAbstractItemView;
class QModelIndex;
class QPlainTextEdit;
class QWidget;

class Narrator : public QObject {
  public:
    // Speaks for `window`, whose text box is `textBox` and whose lists are `lists`.
    Narrator(QWidget* window, QPlainTextEdit* textBox,
             std::initializer_list<QAbstractItemView*> lists);
    ~Narrator() override;

    // A new text to speak, after the ones already waiting; `asked` when it answers a command
    // of the player's, so that it is spoken even where it stands unchanged.
    void say(const QString& text, bool asked = false);
    // Shows `text` in the text box. When the text box has the focus and the text answers a
    // command and is about to be spoken, its change is kept from the screen reader, which
    // would read it too.
    // Call it after the texts to speak are said.
    void replaceText(const QString& text);
    // The handler that runs now answers a menu item or its shortcut.
    void menuCommandGiven();
    // Rows were replaced in `list`: present it anew if it has the focus. Call it after the
    // rows are in and before the current row is set, so that the row follows the list
    // (or, when none is set, the heading does, at the next flush).
    void listReplaced(QAbstractItemView* list);
    // Makes `row` the current row of `list`. A list without the focus keeps it from the
    // screen reader, which would take a row told there for the focus and present it before
    // the control that has the focus; the list tells its row when it takes the focus.
    void makeCurrent(QAbstractItemView* list, const QModelIndex& row);
    // Speaks what waits: the row (or the heading) of a list that took the focus or got new
    // rows, then the new texts in order. Waits for the window to be active again unless
    // `evenIfInactive`.
    void flush(bool evenIfInactive = false);

    // A modal box opens: what came before it is spoken now, so it is heard before the
    // box, and the window's controls hold no focus until the box has closed and the
    // window is drawn again. The desktop gives the window back when the box closes,
    // sometimes before the game has shown what follows the box; a control taking the
    // focus then would be presented with the text it is about to lose.
    void boxOpening();
    // The last modal box has closed; the controls may take the focus again.
    void boxClosed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class Untold;
    void flushSoon();
    void tellRow(QAbstractItemView* list);
    void tellHeading(QAbstractItemView* list);
    void tellListAgain();
    void speakRow(const QModelIndex& row);
    void tellCaretFirst();
    bool waitsIn(const QString& text, bool askedOnly = false) const;
    void holdFocus();
    void releaseFocus();
    struct Waiting {
        QString text;
        bool asked;
    };
    void speakNew(const Waiting& waiting);
    void speak(const QString& text);

    QWidget* window_;
    QPlainTextEdit* textBox_;
    QWidget* shelf_;
    std::vector<QWidget*> notices_;
    std::size_t nextNotice_ = 0;
    std::vector<QWidget*> controls_;
    std::vector<Qt::FocusPolicy> policies_;
    std::vector<Waiting> waiting_;
    QAbstractItemView* rowPending_ = nullptr;
    QAbstractItemView* headingPending_ = nullptr;
    bool flushPosted_ = false;
    QString rowTold_;          // the row the screen reader was told since the last texts
    QString heard_;            // the text box's text as spoken, while it stands unchanged
    int caretLeftAt_ = -1;     // where the caret stood when the player last left the text box
    bool menuCommand_ = false; // the texts and rows waiting answer a menu command
    std::unique_ptr<Untold> focusHold_; // keeps back the text box's focus back from a menu
    bool focusHeld_ = false;            // which it has kept back, to be told
};
