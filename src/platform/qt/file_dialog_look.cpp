#include "platform/qt/file_dialog_look.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTreeView>
#include <algorithm>
#include <array>

namespace {

const QLocale& chinese() {
    static const QLocale locale(QLocale::Chinese, QLocale::China);
    return locale;
}

// The columns of Qt's file model, left to right.
enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn, ColumnCount };

const std::array<QString, ColumnCount> headings = {QStringLiteral("名称"), QStringLiteral("大小"),
                                                   QStringLiteral("类型"),
                                                   QStringLiteral("修改日期")};

// "15 字节", "2.93 KB", "1.20 MB", in units of 1024 as the desktops of China write them.
QString sizeText(qint64 bytes) {
    if (bytes < 1024) return QStringLiteral("%1 字节").arg(bytes);
    static const std::array<QString, 5> units = {QStringLiteral("KB"), QStringLiteral("MB"),
                                                 QStringLiteral("GB"), QStringLiteral("TB"),
                                                 QStringLiteral("PB")};
    double amount = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    while (amount >= 1024 && unit + 1 < units.size()) {
        amount /= 1024;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(chinese().toString(amount, 'f', 2), units[unit]);
}

// "2026/12/12 18:19".
QString dateText(const QDateTime& when) {
    return when.isValid() ? chinese().toString(when.toLocalTime(), QLocale::ShortFormat)
                          : QString();
}

bool hasChinese(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.script() == QChar::Script_Han; });
}

// Qt's file model in the game's words. The model writes sizes and dates for the process's
// locale (English under C) and leaves some type names untranslated ("Folder"); these
// columns are written here instead, the names and the sorting left to the model.
class ChineseColumns : public QIdentityProxyModel {
  public:
    ChineseColumns(QStringList savedGameSuffixes, QObject* parent)
        : QIdentityProxyModel(parent), savedGameSuffixes_(std::move(savedGameSuffixes)) {}

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() == NameColumn)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        switch (index.column()) {
        case SizeColumn:
            return files->isDir(file) ? QString() : sizeText(files->size(file));
        case TypeColumn:
            return typeText(files->fileInfo(file), files->type(file));
        case DateColumn:
            return dateText(files->lastModified(file));
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < ColumnCount)
            return headings[static_cast<std::size_t>(section)];
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

  private:
    // The desktop's name for a type where it has a Chinese one ("纯文本文档"), else the
    // file's suffix and the word for a file ("PDF 文件").
    QString typeText(const QFileInfo& info, const QString& desktopName) const {
        if (info.isDir()) return QStringLiteral("文件夹");
        const QString suffix = info.suffix();
        if (savedGameSuffixes_.contains(suffix, Qt::CaseInsensitive)) return savedGameTypeName;
        if (hasChinese(desktopName)) return desktopName;
        return suffix.isEmpty() ? QStringLiteral("文件")
                                : suffix.toUpper() + QStringLiteral(" 文件");
    }

    QStringList savedGameSuffixes_;
};

// The dialog puts "打开(&O)" on its accept button whenever the name typed or chosen is a
// folder's, also in the save dialog and after its text was set, and may keep it after the
// name has changed; the player should meet one text throughout.
// The dialog's text change asks the button box for a new layout at once, and its painting
// comes after that: the button's text is put back before either is seen.
class KeptButtonText : public QObject {
  public:
    KeptButtonText(QAbstractButton* button, QString text, QObject* parent)
        : QObject(parent), button_(button), text_(std::move(text)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::LayoutRequest && type != QEvent::Paint && type != QEvent::Show &&
            type != QEvent::Polish)
            return false;
        // Not a button any more while the dialog takes it down.
        auto* button = qobject_cast<QAbstractButton*>(button_.data());
        if (button && button->text() != text_) button->setText(text_);
        return false;
    }

  private:
    QPointer<QObject> button_;
    QString text_;
};

QStringList savedGameSuffixes(const QFileDialog& dialog) {
    QStringList suffixes;
    if (!dialog.defaultSuffix().isEmpty()) suffixes << dialog.defaultSuffix();
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;()*]+)"));
    for (const QString& filter : dialog.nameFilters())
        for (const QRegularExpressionMatch& m : pattern.globalMatch(filter))
            suffixes << m.captured(1);
    return suffixes;
}

// The details view: the name takes the width the other columns leave, which are as wide as
// their texts; the view is at least wide enough for the texts a folder of saved games
// holds, so the dialog opens with every column whole and nothing to scroll sideways (where
// the screen is wide enough: see giveWayToTheScreen).
void fitColumns(QTreeView& view) {
    QHeaderView* header = view.header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    for (int column : {SizeColumn, TypeColumn, DateColumn})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);

    const QFontMetrics metrics(view.font());
    const QString fiveCharacters(5, QChar(0x5B57));
    // The margins the view's delegate puts round a cell's text.
    const int margins =
        2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    // A column as wide as its heading (with its sort mark) and the widest of `texts`.
    const auto widest = [&](int column, std::initializer_list<QString> texts) {
        int width = header->sectionSizeHint(column);
        for (const QString& text : texts)
            width = std::max(width, metrics.horizontalAdvance(text) + margins);
        return width;
    };
    // A name of twelve Chinese characters beside its icon, and the other columns.
    int needed = view.iconSize().width() + 12 * metrics.horizontalAdvance(QChar(0x5B57)) + margins;
    needed += widest(SizeColumn, {sizeText(1023), sizeText(1024 * 1024 - 1)});
    needed += widest(TypeColumn, {savedGameTypeName, QStringLiteral("文件夹"), fiveCharacters});
    needed += widest(DateColumn, {dateText(QDateTime(QDate(2088, 12, 28), QTime(23, 58)))});
    needed += 2 * view.frameWidth() + view.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    view.setMinimumWidth(std::max(view.minimumWidth(), needed));
}

} // namespace

void dressFileDialog(QFileDialog& dialog) {
    // The accept button's text as the dialog's owner set it, before anything selected.
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (box)
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) {
                auto* keeper = new KeptButtonText(button, button->text(), &dialog);
                box->installEventFilter(keeper);
                button->installEventFilter(keeper);
            }
    dialog.setLocale(chinese());
    dialog.setProxyModel(new ChineseColumns(savedGameSuffixes(dialog), &dialog));
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) fitColumns(*view);
    // The places beside the folder ("计算机", the home folder) whole too.
    if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar")))
        places->setMinimumWidth(std::max(places->minimumWidth(),
                                         places->sizeHintForColumn(0) + 2 * places->frameWidth()));
}

void giveWayToTheScreen(QFileDialog& dialog, QSize room) {
    // The dialog's least width drops as much as one of these gives: they stand side by side
    // in the row that asks for the most.
    int over = dialog.minimumSizeHint().width() - room.width();
    for (const char* name : {"treeView", "sidebar"}) {
        auto* widget = dialog.findChild<QWidget*>(QLatin1String(name));
        if (!widget || over <= 0) continue;
        const int least =
            std::max(widget->minimumSizeHint().width(), widget->minimumWidth() - over);
        if (least >= widget->minimumWidth()) continue;
        over -= widget->minimumWidth() - least;
        widget->setMinimumWidth(least);
    }
}
