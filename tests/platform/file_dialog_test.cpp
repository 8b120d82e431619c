// The save and continue dialogs as the player meets them, offscreen, opened by the game's
// platform in the current folder. ctest runs this program once under the C locale and once
// under zh_CN (LC_ALL set before the application starts): in both, every heading, size,
// date, type name, label, button and tool tip is Chinese and painted whole at the size the
// dialog opens with, nothing to scroll sideways, and the accept button keeps its text
// through folders.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/painted_contrast.h"
#include "platform/painted_text.h"
#include "platform/qt/game_look.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt_app.h"

namespace fs = std::filesystem;

// Texts in failures as the player reads them.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The time every file and folder of the test folder was last changed, and how the
// dialog writes it.
const QDateTime changedAt(QDate(2025, 12, 12), QTime(16, 19, 28));
const QString changedText = QStringLiteral("2025/12/12 16:19");

bool hasChinese(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.script() == QChar::Script_Han; });
}

void setChangedAt(const fs::path& path) {
    const timespec when{static_cast<time_t>(changedAt.toSecsSinceEpoch()), 0};
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

QTreeView& details(QFileDialog& dialog) {
    return *dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
}
QAbstractButton* button(QFileDialog& dialog, QDialogButtonBox::ButtonRole role) {
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == role) return b;
    return nullptr;
}

// One row of the details view: name, size, type, date, as the view's model gives them.
using Row = std::vector<QString>;

class FileDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testApplication();
        dir = fs::temp_directory_path() / ("yunfeng-file-dialog-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "子文件夹");
        std::ofstream(dir / "子文件夹" / "旧档.scfg") << std::string(15, 'x');
        std::ofstream(dir / "game1.scfg") << std::string(3000, 'x');
        std::ofstream(dir / "readme.txt") << "一封给玩家的信。\n";
        for (const char* name : {"子文件夹/旧档.scfg", "子文件夹", "game1.scfg", "readme.txt"})
            setChangedAt(dir / fs::u8path(name));
        folder = QDir::currentPath();
        // The dialogs open in the current folder, as the game opens them.
        QDir::setCurrent(QString::fromStdString(dir.string()));
    }
    void TearDown() override {
        QDir::setCurrent(folder);
        fs::remove_all(dir);
    }

    // Opens the game's save (or continue) dialog and runs `play` on it once it shows; then
    // closes it. Fails if it never shows.
    void withDialog(bool save, const std::function<void(QFileDialog&)>& play) {
        QtPlatform services;
        bool played = false;
        QTimer::singleShot(0, [&] {
            QFileDialog* dialog = nullptr;
            spinUntil([&] {
                dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                return dialog && dialog->isVisible();
            });
            if (!dialog) return;
            play(*dialog);
            played = true;
            dialog->reject();
        });
        FileFilter filter;
        if (save) {
            filter.title = "保存游戏记录";
            filter.defaultExtension = "scfg";
        } else {
            filter.title = "读取游戏记录";
            filter.description = "配置文件(*.scfg)";
            filter.pattern = "*.scfg";
        }
        EXPECT_FALSE((save ? services.saveFileDialog(filter) : services.openFileDialog(filter)));
        EXPECT_TRUE(played);
    }

    // The rows the details view shows, once the folder has been read and they are `ready`
    // (or after half a minute, as they are then).
    static std::vector<Row> rowsShown(QFileDialog& dialog,
                                      const std::function<bool(const std::vector<Row>&)>& ready) {
        const QTreeView& view = details(dialog);
        std::vector<Row> rows;
        spinUntil(
            [&] {
                rows.clear();
                const QModelIndex root = view.rootIndex();
                for (int r = 0; r < view.model()->rowCount(root); ++r) {
                    Row row;
                    for (int c = 0; c < view.model()->columnCount(root); ++c)
                        row.push_back(view.model()->index(r, c, root).data().toString());
                    rows.push_back(row);
                }
                return ready(rows);
            },
            30000);
        return rows;
    }
    static std::vector<Row> rowsShown(QFileDialog& dialog, const std::vector<Row>& wanted) {
        return rowsShown(dialog, [&](const std::vector<Row>& rows) { return rows == wanted; });
    }

    fs::path dir;
    QString folder;
};

// Every text of the dialog as painted: each cell of the details view and each heading
// reads its model's text in full inside its own rectangle; the buttons and labels too;
// nothing anywhere is cut short with "…"; the columns fit the view.
void expectPaintedWhole(QFileDialog& dialog, const std::string& where) {
    // The columns follow their texts once the view has laid itself out again.
    QTreeView& view = details(dialog);
    const QAbstractItemView& cells = view;
    spinUntil([&] {
        for (int c = 1; c < view.header()->count(); ++c)
            if (view.header()->sectionSize(c) < cells.sizeHintForColumn(c)) return false;
        return true;
    });
    TextRecorder recorder(&dialog);
    dialog.render(&recorder);
    // The folder's path may be of any length: its box shows both ends of a long one.
    const QWidget* path = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    const QRect pathArea(path->mapTo(&dialog, QPoint(0, 0)), path->size());
    for (const TextRecorder::Run& run : recorder.runs()) {
        if (pathArea.contains(run.at.toPoint())) continue;
        EXPECT_FALSE(run.text.contains(QChar(0x2026))) << where << ": " << run.text.toStdString();
    }

    const auto inDialog = [&](const QWidget* w, QRect r) {
        return QRect(w->mapTo(&dialog, r.topLeft()), r.size());
    };
    const auto expectWhole = [&](const QRect& area, const QString& text, const std::string& what) {
        const Painted painted = paintedIn(recorder, area);
        EXPECT_EQ(painted.text.toStdString(), text.toStdString()) << where << ": " << what;
        EXPECT_GE(painted.left, area.left()) << where << ": " << what;
        EXPECT_LE(painted.right, area.right() + 1)
            << where << ": " << what << " in " << area.width() << " pixels";
    };

    ASSERT_TRUE(view.isVisible()) << where;
    QHeaderView* header = view.header();
    EXPECT_LE(header->length(), view.viewport()->width()) << where;
    EXPECT_FALSE(view.horizontalScrollBar()->isVisible()) << where;
    for (int c = 0; c < header->count(); ++c) {
        ASSERT_FALSE(header->isSectionHidden(c)) << where << ": column " << c;
        const QRect section(header->sectionViewportPosition(c), 0, header->sectionSize(c),
                            header->height());
        expectWhole(inDialog(header->viewport(), section),
                    view.model()->headerData(c, Qt::Horizontal).toString(),
                    "heading " + std::to_string(c));
    }
    const QModelIndex root = view.rootIndex();
    for (int r = 0; r < view.model()->rowCount(root); ++r)
        for (int c = 0; c < view.model()->columnCount(root); ++c) {
            const QModelIndex cell = view.model()->index(r, c, root);
            if (cell.data().toString().isEmpty()) continue; // a folder's size
            expectWhole(inDialog(view.viewport(), view.visualRect(cell)), cell.data().toString(),
                        "row " + std::to_string(r) + " column " + std::to_string(c));
        }
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty()) continue;
        expectWhole(inDialog(b, b->rect()), b->text(), "button " + b->text().toStdString());
    }
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        expectWhole(inDialog(label, label->contentsRect()), label->text(),
                    "label " + label->text().toStdString());
    }
}

// Every word Qt puts in the dialog besides the folder's names: labels, filter, tool tips,
// the places beside the folder.
void expectChineseWords(QFileDialog& dialog, const std::string& where) {
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        EXPECT_TRUE(hasChinese(label->text())) << where << ": " << label->text().toStdString();
    }
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) continue;
        EXPECT_TRUE(hasChinese(b->text().isEmpty() ? b->toolTip() : b->text()))
            << where << ": " << b->objectName().toStdString() << " " << b->toolTip().toStdString();
    }
    auto* filter = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    EXPECT_TRUE(hasChinese(filter->currentText()))
        << where << ": " << filter->currentText().toStdString();
    auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    EXPECT_TRUE(hasChinese(places->model()->index(0, 0).data().toString())) << where;
}

// The run's locale is the one ctest asked for, not the desktop's.
TEST_F(FileDialogTest, RunsUnderTheLocaleItWasStartedWith) {
    const char* asked = std::getenv("LC_ALL");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(QLocale::system().name().toStdString(),
              QString::fromLatin1(asked).section(QLatin1Char('.'), 0, 0).toStdString());
}

TEST_F(FileDialogTest, TheSaveDialogIsChineseAndWholeAtItsDefaultSize) {
    withDialog(true, [&](QFileDialog& dialog) {
        // The folder is read, typed and sorted at moments of its own: wait for all of it
        // (the folder first, the text file's type named) before reading the rows.
        const std::vector<Row> shown = rowsShown(dialog, [](const std::vector<Row>& rows) {
            return rows.size() == 3 && rows[0][0] == "子文件夹" && rows[2][0] == "readme.txt" &&
                   hasChinese(rows[2][2]) && hasChinese(rows[1][2]) && !rows[2][1].isEmpty();
        });
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0], (Row{"子文件夹", "", "文件夹", changedText}));
        EXPECT_EQ(shown[1], (Row{"game1.scfg", "2.93 KB", "游戏记录", changedText}));
        // A type the game does not name keeps the desktop's Chinese name for it.
        EXPECT_EQ(shown[2][0], "readme.txt");
        EXPECT_EQ(shown[2][1], "25 字节");
        EXPECT_EQ(shown[2][3], changedText);
        EXPECT_TRUE(hasChinese(shown[2][2])) << shown[2][2].toStdString();
        QAbstractItemModel& model = *details(dialog).model();
        std::vector<QString> headings;
        for (int c = 0; c < model.columnCount(); ++c)
            headings.push_back(model.headerData(c, Qt::Horizontal).toString());
        EXPECT_EQ(headings, (std::vector<QString>{"名称", "大小", "类型", "修改日期"}));
        EXPECT_EQ(button(dialog, QDialogButtonBox::AcceptRole)->text(), "保存");
        EXPECT_EQ(button(dialog, QDialogButtonBox::RejectRole)->text(), "取消");
        expectChineseWords(dialog, "save dialog");
        expectPaintedWhole(dialog, "save dialog");
    });
}

TEST_F(FileDialogTest, TheContinueDialogShowsSavedGamesInChineseAndWhole) {
    withDialog(false, [&](QFileDialog& dialog) {
        const std::vector<Row> wanted = {{"子文件夹", "", "文件夹", changedText},
                                         {"game1.scfg", "2.93 KB", "游戏记录", changedText}};
        EXPECT_EQ(rowsShown(dialog, wanted), wanted);
        EXPECT_EQ(button(dialog, QDialogButtonBox::AcceptRole)->text(), "打开");
        expectChineseWords(dialog, "continue dialog");
        expectPaintedWhole(dialog, "continue dialog");
    });
}

// Selecting a folder, typing its name, stepping into it, selecting a file there and typing
// ".." or a name leave the accept button as it was: "打开", never "打开(O)", in the
// continue dialog, and "保存" in the save dialog.
TEST_F(FileDialogTest, TheAcceptButtonKeepsItsTextThroughFolders) {
    for (const bool save : {false, true}) {
        const std::string accept = save ? "保存" : "打开";
        const std::string which = save ? "save dialog" : "continue dialog";
        withDialog(save, [&](QFileDialog& dialog) {
            QAbstractButton* ok = button(dialog, QDialogButtonBox::AcceptRole);
            QTreeView& view = details(dialog);
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // Read and sorted: the folder stands first.
            const auto sorted = [](const std::vector<Row>& rows) {
                return rows.size() >= 2 && rows[0][0] == "子文件夹";
            };
            ASSERT_TRUE(sorted(rowsShown(dialog, sorted))) << which;
            std::vector<std::string> seen, wanted;
            const auto note = [&](const std::string& step) {
                QCoreApplication::processEvents();
                seen.push_back(step + ": " + ok->text().toStdString());
                wanted.push_back(step + ": " + accept);
            };
            view.setFocus();
            pressKey(&view, Qt::Key_Home); // the folder's row
            ASSERT_EQ(view.currentIndex().data().toString(), "子文件夹") << which;
            note("folder selected");
            name->setFocus();
            name->setText(QStringLiteral("子文件夹"));
            note("its name typed");
            pressKey(name, Qt::Key_Return); // into it
            const std::vector<Row> inside = {{"旧档.scfg", "15 字节", "游戏记录", changedText}};
            EXPECT_EQ(rowsShown(dialog, inside), inside) << which;
            note("in the folder");
            view.setFocus();
            pressKey(&view, Qt::Key_Home);
            note("a file selected");
            name->setText(QStringLiteral(".."));
            note(".. typed");
            name->setText(QStringLiteral("新档"));
            note("a new name typed");
            EXPECT_EQ(seen, wanted) << which;
            expectPaintedWhole(dialog, which + " in the folder");
        });
    }
}

// The name field and the type drop-down's open list, as painted: the selected name and the
// highlighted type read at 4.5:1 or more on their highlight.
TEST_F(FileDialogTest, ItsHighlightsArePaintedReadable) {
    withDialog(true, [&](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setFocus();
        ASSERT_TRUE(spinUntil([&] { return name->hasFocus(); }));
        name->setText(QStringLiteral("新档"));
        name->selectAll();
        QCoreApplication::processEvents();
        const Reading selected =
            selectedTextReading(name->grab().toImage(), name->rect().adjusted(3, 3, -3, -3));
        EXPECT_TRUE(onAHighlight(selected, name->palette())) << "selected name: " << selected;
        EXPECT_GE(selected.ratio, 4.5) << "selected name: " << selected;
        RecordProperty("selected name", figures(selected));

        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        types->showPopup();
        QAbstractItemView* list = types->view();
        ASSERT_TRUE(spinUntil([&] { return list->isVisible(); }));
        const QModelIndex entry = list->model()->index(types->currentIndex(), 0);
        ASSERT_TRUE(list->selectionModel()->isSelected(entry));
        QWidget* popup = list->window();
        const QRect row(list->viewport()->mapTo(popup, list->visualRect(entry).topLeft()),
                        list->visualRect(entry).size());
        // From where its text starts, past the mark of the chosen type (the recorder keeps
        // the screen's own pixels).
        TextRecorder recorder(popup);
        popup->render(&recorder);
        QRect text;
        for (const TextRecorder::Run& run : recorder.runs())
            if (run.text == types->currentText())
                text = row.adjusted(2, 2, -2, -2)
                           .intersected(QRect(
                               QPoint(static_cast<int>(run.at.x() / recorder.devicePixelRatio()),
                                      row.top()),
                               row.bottomRight()));
        ASSERT_TRUE(text.isValid()) << "no type painted in the row";
        const Reading type = paintedReading(popup->grab().toImage(), text);
        EXPECT_TRUE(onAHighlight(type, list->palette())) << "type drop-down: " << type;
        EXPECT_GE(type.ratio, 4.5) << "type drop-down: " << type;
        RecordProperty("type drop-down", figures(type));
        types->hidePopup();
    });
}

} // namespace
