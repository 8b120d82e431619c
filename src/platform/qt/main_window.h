// The game's one window. It draws the window model after every event and before every
// modal box, speaks what the model marks as new (platform/qt/narrator.h), and passes the
// player's keys, row choices, menu items, timer ticks and the close button to the game's
// doors (game/events/events.h).
#pragma once
#include <QMainWindow>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/window/window_model.h"

class QAction;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QTimer;
class Narrator;
class Platform;
class QtPlatform;

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    // Takes the platform in use (a QtPlatform of its own when none is set), puts itself
    // in front of its modal boxes, and runs the game's created event before it returns.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Draws the window model now.
    void render();

    // Every modal box is bracketed by these: the model is drawn before the box opens,
    // and busy-timer ticks wait until the last box has closed.
    void modalOpening();
    void modalClosed();

    QPlainTextEdit* textBox() const { return textBox_; }
    QListWidget* choiceList() const { return choiceList_; }
    QListWidget* actionList() const { return actionList_; }
    QTimer* busyTimer() const { return busyTimer_; }
    QAction* menuAction(MenuItem item) const { return actions_[static_cast<std::size_t>(item)]; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What the player gave by the input a handler answers: a command (a menu item or its
    // shortcut, Space or Enter on a row), whose texts answer it, or no command.
    enum class Command { None, Row, Menu };
    // Runs a handler of the game and draws what it changed.
    template <class Handler> void dispatch(Handler&& handler, Command command = Command::None);
    void buildMenus();
    void renderText();
    void renderList(QListWidget* view, const ListBoxModel& list, std::vector<std::string>& shown,
                    int& shownRow);
    void renderMenus();
    void renderFocus();
    void menuChosen(MenuItem item);
    // A row chosen in `view` other than by keys, whose drawn row `shownRow` names; `door`
    // hands it to the game.
    void rowChosen(QListWidget* view, const int& shownRow, void (*door)(int));
    void timerTicked();
    void deliverHeldTick();
    void navigateChoiceList(int key);
    void closeByGame();
    void goingAway();

    QPlainTextEdit* textBox_;
    QListWidget* choiceList_;
    QListWidget* actionList_;
    QTimer* busyTimer_;
    Narrator* narrator_;
    std::array<QMenu*, menuItemCount> menus_{};
    std::array<QAction*, menuItemCount> actions_{};

    // What is on screen, to change only what the game changed.
    std::string shownText_;
    bool shownCaretAtEnd_ = false;
    std::vector<std::string> shownChoices_;
    std::vector<std::string> shownActions_;
    int shownChoiceRow_ = -1; // the selected row drawn last, -1 for none
    int shownActionRow_ = -1;
    int shownPeriod_ = 0;
    bool focusPending_ = false;
    bool textWasEnabled_ = true;
    bool choicesWereEnabled_ = true;
    bool actionsWereEnabled_ = true;

    int handlerDepth_ = 0;
    Command asked_ = Command::None; // the command of the player's the running handler answers
    int modalDepth_ = 0;
    bool tickHeld_ = false;
    bool closing_ = false;

    std::unique_ptr<QtPlatform> ownPlatform_;
    std::unique_ptr<Platform> guard_;
    Platform* outerPlatform_ = nullptr;
};
