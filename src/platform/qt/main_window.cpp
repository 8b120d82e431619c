#include "platform/qt/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcutEvent>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/window/platform.h"
#include "game/events/events.h"
#include "platform/cpu/vector_state.h"
#include "platform/qt/narrator.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/screen_fit.h"
#include "platform/qt/text_box.h"

namespace {

const char* const textBoxName = "文字编辑框";
const char* const choiceListName = "选择列表框";
const char* const actionListName = "行动列表框";
const char* const busyTimerName = "忙碌时钟";

// Puts the window in front of every modal service of the platform beneath it.
class ModalGuard : public Platform {
  public:
    ModalGuard(Platform& inner, MainWindow& window) : inner_(inner), window_(window) {}

    Answer messageBox(const std::string& text, const std::string& title, Buttons buttons) override {
        Bracket b(window_);
        return inner_.messageBox(text, title, buttons);
    }
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& initial) override {
        Bracket b(window_);
        return inner_.inputBox(prompt, title, initial);
    }
    std::optional<std::string> openFileDialog(const FileFilter& filter) override {
        Bracket b(window_);
        return inner_.openFileDialog(filter);
    }
    std::optional<std::string> saveFileDialog(const FileFilter& filter) override {
        Bracket b(window_);
        return inner_.saveFileDialog(filter);
    }
    bool openWithViewer(const std::string& path) override { return inner_.openWithViewer(path); }
    void playEffect(const std::string& path, const SoundCue& cue) override {
        inner_.playEffect(path, cue);
    }
    void playMusicLoop(const std::string& path) override { inner_.playMusicLoop(path); }
    void stopMusic() override { inner_.stopMusic(); }
    ReadResult readProtectedFile(const std::string& path, const std::string& password) override {
        return inner_.readProtectedFile(path, password);
    }
    std::string writeProtectedFile(const std::string& path, const std::string& password,
                                   const std::string& text) override {
        return inner_.writeProtectedFile(path, password, text);
    }
    std::string programFolder() override { return inner_.programFolder(); }
    [[noreturn]] void fatalExit(const std::string& message) override {
        window_.modalOpening();
        inner_.fatalExit(message);
        std::abort(); // fatalExit never comes back
    }

  private:
    struct Bracket {
        explicit Bracket(MainWindow& w) : w(w) { w.modalOpening(); }
        ~Bracket() { w.modalClosed(); }
        MainWindow& w;
    };
    Platform& inner_;
    MainWindow& window_;
};

// The game's key code for a Qt key; 0 for a key the game never looks at.
int gameKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_PageUp:
        return Key::PageUp;
    case Qt::Key_PageDown:
        return Key::PageDown;
    case Qt::Key_End:
        return Key::End;
    case Qt::Key_Home:
        return Key::Home;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Down:
        return Key::Down;
    default:
        return 0;
    }
}

int modifierBits(Qt::KeyboardModifiers m) {
    int bits = Modifier::none;
    if (m & Qt::ShiftModifier) bits |= Modifier::shift;
    if (m & Qt::ControlModifier) bits |= Modifier::ctrl;
    if (m & Qt::AltModifier) bits |= Modifier::alt;
    return bits;
}

bool isNavigationKey(int key) {
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right ||
           key == Key::PageUp || key == Key::PageDown || key == Key::Home || key == Key::End;
}

MenuItem topMenuOf(MenuItem item) {
    while (menuInfo(item).parent != item)
        item = menuInfo(item).parent;
    return item;
}

// Whether `event`, come to the menu bar, is the letter of one of its menus that is greyed
// (or hidden): Alt and the letter from anywhere in the window, which reaches the menu bar as
// a shortcut of its own, or the letter, with or without Alt, while the menu bar has the
// keys. Qt's menu bar takes the keyboard for such a menu as for one open to use, though it
// has nothing to open and nothing to say: the player's next keys went silently into the
// menu bar. A greyed menu's letter does nothing, as its arrows already pass it over.
bool isGreyedMenuLetter(const QMenuBar& bar, const QEvent& event) {
    QKeySequence letter;
    if (event.type() == QEvent::Shortcut) {
        letter = static_cast<const QShortcutEvent&>(event).key();
    } else if (event.type() == QEvent::KeyPress) {
        const auto& press = static_cast<const QKeyEvent&>(event);
        const Qt::KeyboardModifiers mods = press.modifiers();
        if (press.text().size() != 1 ||
            (mods != Qt::NoModifier && !(mods & (Qt::AltModifier | Qt::MetaModifier))))
            return false;
        letter = QKeySequence(
            QKeyCombination(Qt::AltModifier, Qt::Key(press.text().at(0).toUpper().unicode())));
    } else {
        return false;
    }
    for (const QAction* menu : bar.actions())
        if (QKeySequence::mnemonic(menu->text()) == letter)
            return !menu->isEnabled() || !menu->isVisible();
    return false;
}

void setNames(QWidget* w, const char* name) {
    w->setObjectName(QString::fromUtf8(name));
    w->setAccessibleName(QString::fromUtf8(name));
}

// Whether `row` (-1: none) is the one row `view` shows selected.
bool showsOnly(const QListWidget* view, int row) {
    const auto rows = view->selectionModel()->selectedRows();
    return row < 0 ? rows.isEmpty() : rows.size() == 1 && rows.constFirst().row() == row;
}

// The row the player chose in `view`, whose drawn row is `drawn`: a selected row other
// than the drawn one, or -1. A tool that acts on a list without keys (switch access, voice
// control) takes the selection away and then selects its row, which may meet the drawn
// row put back in between.
int chosenRow(const QListWidget* view, int drawn) {
    for (const QModelIndex& index : view->selectionModel()->selectedRows())
        if (index.row() != drawn) return index.row();
    return -1;
}

// Shows `row` (-1: none) as the one selected row of `view`, without telling the game.
void showSelected(QListWidget* view, int row) {
    const QSignalBlocker quiet(view);
    if (row < 0)
        view->clearSelection();
    else
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::ClearAndSelect);
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    textBox_ = new TextBox(central);
    setNames(textBox_, textBoxName);
    textBox_->setReadOnly(true);
    // Read-only, but the caret still walks the text, so a screen reader can read it
    // line by line.
    textBox_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    textBox_->setTabChangesFocus(true);
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox_->setUndoRedoEnabled(false);

    choiceList_ = new QListWidget(central);
    setNames(choiceList_, choiceListName);
    choiceList_->setSelectionMode(QAbstractItemView::SingleSelection);

    actionList_ = new QListWidget(central);
    setNames(actionList_, actionListName);
    actionList_->setSelectionMode(QAbstractItemView::SingleSelection);
    actionList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    layout->addWidget(textBox_, 5);
    layout->addWidget(choiceList_, 4);
    layout->addWidget(actionList_, 1);
    setCentralWidget(central);

    for (QWidget* w : {static_cast<QWidget*>(textBox_), static_cast<QWidget*>(choiceList_),
                       static_cast<QWidget*>(actionList_)})
        w->installEventFilter(this);
    connect(choiceList_, &QListWidget::itemSelectionChanged, this,
            [this] { rowChosen(choiceList_, shownChoiceRow_, &events::choiceListSelect); });
    connect(actionList_, &QListWidget::itemSelectionChanged, this,
            [this] { rowChosen(actionList_, shownActionRow_, &events::actionListSelect); });

    narrator_ = new Narrator(this, textBox_, {choiceList_, actionList_});

    busyTimer_ = new QTimer(this);
    busyTimer_->setObjectName(QString::fromUtf8(busyTimerName));
    busyTimer_->setTimerType(Qt::PreciseTimer);
    connect(busyTimer_, &QTimer::timeout, this, &MainWindow::timerTicked);

    buildMenus();
    menuBar()->installEventFilter(this);
    // Larger than the controls strictly need, and stacked rather than placed: room for
    // Chinese text at a readable size, and for players who magnify the screen; smaller
    // where the screen cannot hold that (a small screen, or the desktop's fonts enlarged).
    openInsideTheScreen(*this, QSize(800, 600), QPoint(50, 50));

    if (!hasPlatform()) {
        ownPlatform_ = std::make_unique<QtPlatform>();
        setPlatform(ownPlatform_.get());
    }
    if (auto* qt = dynamic_cast<QtPlatform*>(&platform())) qt->setDialogParent(this);
    outerPlatform_ = &platform();
    guard_ = std::make_unique<ModalGuard>(*outerPlatform_, *this);
    setPlatform(guard_.get());

    render();
    dispatch(events::windowCreated);
}

MainWindow::~MainWindow() {
    if (hasPlatform() && &platform() == guard_.get())
        setPlatform(ownPlatform_ ? nullptr : outerPlatform_);
}

void MainWindow::buildMenus() {
    QActionGroup* moveInfo = nullptr;
    for (const MenuItemInfo& info : ::menuBar()) {
        const auto i = static_cast<std::size_t>(info.item);
        const QString text = QString::fromUtf8(info.text);
        QString plain = text;
        plain.remove(QLatin1Char('&'));
        if (info.isMenu) {
            QMenu* menu = info.parent == info.item
                              ? menuBar()->addMenu(text)
                              : menus_[static_cast<std::size_t>(info.parent)]->addMenu(text);
            menu->setObjectName(plain);
            menu->setAccessibleName(plain);
            menus_[i] = menu;
            actions_[i] = menu->menuAction();
        } else {
            QAction* action = menus_[static_cast<std::size_t>(info.parent)]->addAction(text);
            if (info.shortcut[0] != '\0')
                action->setShortcut(QKeySequence(QString::fromLatin1(info.shortcut)));
            // The Settings items are the game's settings, shown by their check marks.
            if (topMenuOf(info.item) == MenuItem::Settings) action->setCheckable(true);
            if (info.parent == MenuItem::MoveInfo) {
                if (!moveInfo) moveInfo = new QActionGroup(this);
                moveInfo->addAction(action);
            }
            const MenuItem item = info.item;
            connect(action, &QAction::triggered, this, [this, item] { menuChosen(item); });
            actions_[i] = action;
        }
        actions_[i]->setObjectName(plain);
    }
}

template <class Handler> void MainWindow::dispatch(Handler&& handler, Command command) {
    if (closing_) return;
    // No handler starts inside another. One that waits (for a box, or for the saved-game
    // store while the window goes on answering) lets the window's events run, and with
    // them what the screen reader asks for at any time: a menu item's action, a row's
    // selection. Run there, it would act on a game about to change under it (a new game
    // started over the one being loaded); it is refused, and the drawing after the
    // waiting handler shows the game's own state again.
    if (handlerDepth_ > 0) return;
    ++handlerDepth_;
    asked_ = command;
    clearUpperVectorState();
    handler();
    --handlerDepth_;
    if (!closing_) {
        // What the command leaves standing, told when it has done (not before a box it opens).
        if (command == Command::Menu) narrator_->menuCommandGiven();
        render();
    }
    asked_ = Command::None;
    if (closing_) return;
    // The game asked to end inside the handler; carried out now that it has returned.
    if (handlerDepth_ == 0 && ::window().closeRequested) closeByGame();
}

void MainWindow::render() {
    if (closing_) return;
    const WindowModel& m = ::window();
    const QString caption = QString::fromStdString(m.caption);
    if (windowTitle() != caption) setWindowTitle(caption);
    // What the game marked as new, spoken once the focus has been told. Known before the
    // text and the lists are drawn: the focused text box must not tell what is spoken, and a
    // focused list that the game locks hands the focus on at once, to the text box with its
    // new text, say.
    for (const std::string& text : m.toSpeak)
        narrator_->say(fromGameText(text), asked_ != Command::None);
    ::window().toSpeak.clear();
    renderText();
    renderList(choiceList_, m.choiceList, shownChoices_, shownChoiceRow_);
    renderList(actionList_, m.actionList, shownActions_, shownActionRow_);
    renderMenus();
    if (m.busyTimerPeriod != shownPeriod_) {
        shownPeriod_ = m.busyTimerPeriod;
        if (shownPeriod_ > 0)
            busyTimer_->start(shownPeriod_);
        else
            busyTimer_->stop();
    }
    renderFocus();
    narrator_->flush();
}

void MainWindow::renderText() {
    const WindowModel& m = ::window();
    const bool newText = m.text != shownText_;
    if (newText) {
        narrator_->replaceText(fromGameText(m.text));
        shownText_ = m.text;
    }
    // The battle log opens with its newest lines in view.
    if (m.caretAtEnd && (newText || !shownCaretAtEnd_)) textBox_->moveCursor(QTextCursor::End);
    shownCaretAtEnd_ = m.caretAtEnd;
    if (textBox_->isEnabled() != m.textEnabled) textBox_->setEnabled(m.textEnabled);
}

void MainWindow::renderList(QListWidget* view, const ListBoxModel& list,
                            std::vector<std::string>& shown, int& shownRow) {
    const QSignalBlocker quiet(view); // the game set it: no handler for what it set itself
    bool rowsChanged = static_cast<int>(shown.size()) != list.count();
    for (int r = 0; !rowsChanged && r < list.count(); ++r)
        rowsChanged =
            shown[static_cast<std::size_t>(r)] != list.rows[static_cast<std::size_t>(r)].text;
    if (rowsChanged) {
        view->clear();
        shown.clear();
        for (const ListRow& row : list.rows) {
            view->addItem(fromGameText(row.text));
            shown.push_back(row.text);
        }
        if (::window().focus == (view == choiceList_ ? Control::ChoiceList : Control::ActionList))
            narrator_->listReplaced(view);
    }
    if (view->isEnabled() != list.enabled) view->setEnabled(list.enabled);

    const int want = list.hasSelection() ? list.selected : -1;
    shownRow = want;
    if (!rowsChanged && showsOnly(view, want) && view->currentRow() == want) return;
    if (want < 0) {
        // Also keeps Qt from making the first row current when the list gets the focus.
        view->setCurrentIndex(QModelIndex());
        view->clearSelection();
        return;
    }
    // A list with the focus tells its new row itself; one without tells it when it takes
    // the focus (Narrator). The game's row becomes the only one selected.
    narrator_->makeCurrent(view, view->model()->index(want, 0));
    view->scrollToItem(view->item(want));
}

void MainWindow::renderMenus() {
    const WindowModel& m = ::window();
    for (const MenuItemInfo& info : ::menuBar()) {
        QAction* action = actions_[static_cast<std::size_t>(info.item)];
        const MenuState& state = m.menu(info.item);
        if (action->isVisible() != state.visible) action->setVisible(state.visible);
        // An item whose menu is disabled is dead too, its shortcut included.
        const bool usable = m.usable(info.item);
        if (action->isEnabled() != usable) action->setEnabled(usable);
        if (action->isCheckable() && action->isChecked() != state.checked)
            action->setChecked(state.checked);
    }
}

void MainWindow::renderFocus() {
    WindowModel& m = ::window();
    const bool textOn = textBox_->isEnabled(), choicesOn = choiceList_->isEnabled(),
               actionsOn = actionList_->isEnabled();
    QWidget* target = nullptr;
    bool becameEnabled = false;
    switch (m.focus) {
    case Control::TextBox:
        target = textBox_;
        becameEnabled = textOn && !textWasEnabled_;
        break;
    case Control::ChoiceList:
        target = choiceList_;
        becameEnabled = choicesOn && !choicesWereEnabled_;
        break;
    case Control::ActionList:
        target = actionList_;
        becameEnabled = actionsOn && !actionsWereEnabled_;
        break;
    case Control::None:
        break;
    }
    textWasEnabled_ = textOn;
    choicesWereEnabled_ = choicesOn;
    actionsWereEnabled_ = actionsOn;
    // The game's focus is carried out each time the game gives it, wherever the player has
    // taken the focus since, so that the keys then act where the command put him; and again
    // when the control it names comes back from being locked, which took the focus away.
    if (std::exchange(m.focusGiven, false) || becameEnabled) focusPending_ = true;
    if (focusPending_ && target && target->isEnabled()) {
        target->setFocus(Qt::OtherFocusReason);
        focusPending_ = false;
    }
}

void MainWindow::modalOpening() {
    render();
    if (modalDepth_ == 0) {
        narrator_->boxOpening();
        focusPending_ = true; // the next drawing gives the game's control its focus back
    }
    ++modalDepth_;
}

void MainWindow::modalClosed() {
    if (modalDepth_ > 0) --modalDepth_;
    if (modalDepth_ == 0) narrator_->boxClosed();
    if (modalDepth_ == 0 && tickHeld_) {
        tickHeld_ = false;
        // Delivered from the event loop, once the handler that opened the box is done.
        QTimer::singleShot(0, this, &MainWindow::deliverHeldTick);
    }
}

void MainWindow::timerTicked() {
    if (modalDepth_ > 0 || handlerDepth_ > 0) {
        tickHeld_ = true;
        return;
    }
    dispatch(events::busyTimer);
}

void MainWindow::deliverHeldTick() {
    // Another box opened in the meantime, or a handler is still at work (waiting for the
    // saved-game store while the window goes on answering).
    if (modalDepth_ > 0 || handlerDepth_ > 0) {
        tickHeld_ = true;
        return;
    }
    dispatch(events::busyTimer);
}

void MainWindow::menuChosen(MenuItem item) {
    // The game refuses an item it has locked; drawing afterwards shows it locked again.
    dispatch([item] { events::menu(item); }, Command::Menu);
}

// However a row is chosen (a click, a tool acting on the rows), the game hears it as the
// keys' row, and the list shows one selected row, the game's. The player cannot take the
// selection away; a row chosen while a handler waits is refused, and the list shows the
// row drawn last.
void MainWindow::rowChosen(QListWidget* view, const int& shownRow, void (*door)(int)) {
    const int row = chosenRow(view, shownRow);
    if (row >= 0) dispatch([row, door] { door(row); });
    showSelected(view, shownRow); // drawn anew by the handler, if it ran
}

// The choice list moves its selection as a list box does, but on the model, so that
// the game sees the player's row at once and its row handler runs for it.
void MainWindow::navigateChoiceList(int key) {
    const ListBoxModel& list = ::window().choiceList;
    const int count = list.count();
    if (!list.enabled || count == 0) return;
    const int current = list.hasSelection() ? list.selected : -1;
    const int rowHeight = std::max(1, choiceList_->sizeHintForRow(0));
    const int page = std::max(1, choiceList_->viewport()->height() / rowHeight - 1);
    int row = current;
    switch (key) {
    case Key::Up:
    case Key::Left:
        row = current < 0 ? 0 : std::max(0, current - 1);
        break;
    case Key::Down:
    case Key::Right:
        row = current < 0 ? 0 : std::min(count - 1, current + 1);
        break;
    case Key::PageUp:
        row = current < 0 ? 0 : std::max(0, current - page);
        break;
    case Key::PageDown:
        row = current < 0 ? 0 : std::min(count - 1, current + page);
        break;
    case Key::Home:
        row = 0;
        break;
    case Key::End:
        row = count - 1;
        break;
    default:
        return;
    }
    if (row != current) dispatch([row] { events::choiceListSelect(row); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (const auto* bar = qobject_cast<QMenuBar*>(watched)) return isGreyedMenuLetter(*bar, *event);
    if (watched != textBox_ && watched != choiceList_ && watched != actionList_)
        return QMainWindow::eventFilter(watched, event);

    if (event->type() != QEvent::KeyPress) return false;

    auto* press = static_cast<QKeyEvent*>(event);
    const int key = gameKey(press->key());
    if (key == 0) return false;
    const int modifiers = modifierBits(press->modifiers());
    // Space and Enter on a row give a command; what it shows answers it.
    const bool command = key == Key::Space || key == Key::Enter;
    if (watched == textBox_) {
        dispatch([=] { events::textBoxKey(key, modifiers); });
        // The caret keys still move through the text after the game has seen them.
        return !isNavigationKey(key) || closing_;
    }
    if (watched == choiceList_) {
        dispatch([=] { events::choiceListKey(key, modifiers); },
                 command ? Command::Row : Command::None);
        if (isNavigationKey(key) && !closing_) navigateChoiceList(key);
        return true;
    }
    dispatch([=] { events::actionListKey(key, modifiers); },
             command ? Command::Row : Command::None);
    return true;
}

void MainWindow::closeByGame() {
    if (closing_) return;
    goingAway();
    close();
}

void MainWindow::goingAway() {
    closing_ = true;
    busyTimer_->stop();
    clearUpperVectorState();
    events::windowDestroying();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    // Not in the middle of a handler: it ends first, and then the player may ask again.
    if (handlerDepth_ > 0 || modalDepth_ > 0) {
        event->ignore();
        return;
    }
    bool mayClose = false;
    ++handlerDepth_;
    clearUpperVectorState();
    mayClose = events::windowCanClose();
    --handlerDepth_;
    if (!mayClose && !::window().closeRequested) {
        render();
        event->ignore();
        return;
    }
    goingAway();
    event->accept();
}
