// The program's end after a screen reader has used it. The game runs as the program runs
// it (startProgram: its application, window, boxes and order of going away); a screen
// reader reads and chooses rows of the window's lists while the game replaces them, reads
// the folder in the continue dialog, again after the player has sorted it by a heading,
// and moves through it; the player closes the window by its close button and 确定. Qt
// clears its accessibility cache as the application ends, after the window, the dialog and
// their models have gone: any accessible row or heading of a list still in it then is
// destroyed through its index into a model that is gone (which crashes the program where
// the model has lost track of that index). None may be left.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "core/window/window_model.h"
#include "platform/qt/accessible_rows.h"
#include "platform/qt/main_window.h"
#include "platform/qt/start_program.h"
#include "platform/qt_app.h"

namespace {

// The accessible rows and headings of lists in the cache as it is about to be cleared,
// each as its role, and whether it was looked at.
std::vector<int> rowsLeft;
bool cacheLooked = false;
// What went otherwise than the script expects.
std::vector<std::string> failures;

void lookAtTheCache() {
    cacheLooked = true;
    const QAccessible::Id last = accessibleIdNow();
    static const QAccessible::Role rows[] = {QAccessible::ListItem,     QAccessible::TreeItem,
                                             QAccessible::Cell,         QAccessible::Row,
                                             QAccessible::ColumnHeader, QAccessible::RowHeader};
    for (QAccessible::Id id = QAccessible::Id(INT_MAX) + 1; id < last; ++id) {
        QAccessibleInterface* iface = QAccessible::accessibleInterface(id);
        if (!iface || iface->object()) continue;
        if (std::find(std::begin(rows), std::end(rows), iface->role()) != std::end(rows))
            rowsLeft.push_back(static_cast<int>(iface->role()));
    }
}

// What the screen reader and the player do, step by step, each once the window shows what
// it needs.
class Script : public QObject {
  public:
    Script() : QObject(QCoreApplication::instance()) {
        connect(&tick_, &QTimer::timeout, this, &Script::step);
        tick_.start(10);
    }

  private:
    void step() {
        auto* box = QApplication::activeModalWidget();
        switch (stage_) {
        case Stage::Lists:
            if (!window()) return;
            useTheLists();
            // Run as the application ends, just before the cache it has made by now.
            qAddPostRoutine(lookAtTheCache);
            stage_ = Stage::Dialog;
            QMetaObject::invokeMethod(window_->menuAction(MenuItem::Continue), &QAction::trigger,
                                      Qt::QueuedConnection);
            return;
        case Stage::Dialog:
            if (auto* dialog = qobject_cast<QFileDialog*>(box)) {
                if (!readTheFolder(*dialog)) return; // not read yet
                stage_ = Stage::Close;
            }
            return;
        case Stage::Close:
            if (box) return;
            stage_ = Stage::Quit;
            QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
            return;
        case Stage::Quit:
            if (auto* question = qobject_cast<QMessageBox*>(box)) {
                for (QAbstractButton* button : question->buttons())
                    if (button->text() == QStringLiteral("确定")) {
                        stage_ = Stage::Done;
                        button->click();
                        return;
                    }
                failures.push_back("the quit box has no 确定");
                stage_ = Stage::Done;
                question->reject();
            }
            return;
        case Stage::Done:
            return;
        }
    }

    MainWindow* window() {
        if (!window_)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* main = qobject_cast<MainWindow*>(w); main && main->isVisible())
                    window_ = main;
        return window_;
    }

    // The game replaces the rows of both lists three times; each time the screen reader asks
    // for every row, chooses one by its toggle action and selects another as a table's row.
    void useTheLists() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        WindowModel& model = ::window();
        for (int round = 0; round < 3; ++round) {
            model.choiceList.clear();
            for (int i = 0; i < 5; ++i)
                model.choiceList.addRow("第" + std::to_string(round) + "行" + std::to_string(i));
            model.choiceList.enabled = true;
            model.choiceList.selected = round;
            model.actionList.clear();
            for (int i = 0; i < 3; ++i)
                model.actionList.addRow("行动" + std::to_string(round * 3 + i));
            model.actionList.enabled = true;
            model.actionList.selected = 0;
            model.giveFocus(round % 2 ? Control::ActionList : Control::ChoiceList);
            window_->render();
            QCoreApplication::processEvents();
            for (QListWidget* list : {window_->choiceList(), window_->actionList()}) {
                QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list);
                if (!rows || rows->childCount() != list->count()) {
                    failures.push_back("a list's rows are not told");
                    continue;
                }
                for (int i = 0; i < rows->childCount(); ++i)
                    if (QAccessibleInterface* row = rows->child(i)) row->text(QAccessible::Name);
                if (QAccessibleInterface* row = rows->child(list->count() - 1))
                    if (auto* actions = row->actionInterface())
                        actions->doAction(QAccessibleActionInterface::toggleAction());
                if (auto* table = rows->tableInterface()) table->selectRow(1);
                QCoreApplication::processEvents();
            }
        }
    }

    // Once the folder is in the details view: every row and heading read; the folder
    // sorted by two of its headings, the screen reader asking for every row again each time
    // before the view has laid the rows out anew (its questions come at any moment); a few
    // steps down it, the places beside it read, then 取消. Whether it was read.
    bool readTheFolder(QFileDialog& dialog) {
        auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!files || !files->model()) {
            failures.push_back("the dialog has no details view");
            dialog.reject();
            return true;
        }
        if (files->model()->rowCount(files->rootIndex()) < 3) return false;
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(files);
        const auto readRows = [tree] {
            for (int i = 0; i < tree->childCount(); ++i)
                if (QAccessibleInterface* cell = tree->child(i)) cell->text(QAccessible::Name);
        };
        readRows();
        for (const auto& [column, order] :
             {std::pair(1, Qt::DescendingOrder), std::pair(3, Qt::AscendingOrder)}) {
            files->header()->setSortIndicator(column, order);
            readRows();
            QCoreApplication::processEvents();
        }
        files->setFocus();
        pressKey(files, Qt::Key_Home);
        pressKey(files, Qt::Key_Down, 2);
        if (QAccessibleInterface* current = tree->focusChild()) current->text(QAccessible::Name);
        for (auto* list : dialog.findChildren<QAbstractItemView*>()) {
            QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list);
            for (int i = 0; rows && i < rows->childCount(); ++i)
                if (QAccessibleInterface* row = rows->child(i)) row->text(QAccessible::Name);
        }
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QAbstractButton* cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
        if (cancel)
            cancel->click();
        else
            dialog.reject();
        return true;
    }

    enum class Stage { Lists, Dialog, Close, Quit, Done };
    Stage stage_ = Stage::Lists;
    QTimer tick_;
    QPointer<MainWindow> window_;
};

bool scriptStarted = false;

// Started with the application that the program makes, and run once its window shows; it
// goes with the application.
void startScript() {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            scriptStarted = true;
            new Script;
        },
        Qt::QueuedConnection);
}
Q_COREAPP_STARTUP_FUNCTION(startScript)

TEST(ProgramEndTest, NoRowAScreenReaderUsedOutlivesItsList) {
    // A folder of saved games for the continue dialog to show.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"一.scfg", "二.scfg", "三.scfg"}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0");
    }
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    static char name[] = "program_end_tests";
    static char* argv[] = {name, nullptr};
    EXPECT_EQ(startProgram(1, argv), 0);

    ASSERT_TRUE(scriptStarted);
    EXPECT_EQ(failures, std::vector<std::string>{});
    EXPECT_TRUE(cacheLooked);
    // Roles as Qt numbers them: 34 a list's row, 36 a tree's row, 25 a column's heading.
    EXPECT_EQ(rowsLeft, std::vector<int>{});
}

} // namespace
