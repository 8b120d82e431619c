#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

#include "game/events/window_events.h"
#include "platform/audio/sdl_audio.h"
#include "platform/cpu/vector_state.h"
#include "platform/keyfile/key_file.h"
#include "platform/qt/accessible_rows.h"
#include "platform/qt/answering_wait.h"
#include "platform/qt/file_dialog_look.h"
#include "platform/qt/screen_fit.h"

QString fromGameText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QtPlatform::QtPlatform(SdlAudio* audio) : audio_(audio) {}

QWidget* QtPlatform::dialogParent() const {
    if (parent_) return parent_;
    return QApplication::activeWindow();
}

Answer QtPlatform::messageBox(const std::string& text, const std::string& title, Buttons buttons) {
    const BackToTheGame back;
    QMessageBox box(dialogParent());
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(fromGameText(text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    QPushButton* yes = nullptr;
    QPushButton* ok = nullptr;
    switch (buttons) {
    case Buttons::Ok:
        ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        box.setEscapeButton(ok);
        break;
    case Buttons::OkCancel: {
        ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
        break;
    }
    case Buttons::YesNo: {
        yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
        box.setEscapeButton(no);
        break;
    }
    }
    box.setDefaultButton(yes ? yes : ok);
    keepInsideTheScreen(box);
    box.exec();
    const auto* clicked = box.clickedButton();
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::OkCancel:
        return clicked == ok ? Answer::Ok : Answer::Cancel;
    case Buttons::YesNo:
        return clicked == yes ? Answer::Yes : Answer::No;
    }
    return Answer::Cancel;
}

std::optional<std::string> QtPlatform::inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& initial) {
    const BackToTheGame back;
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(fromGameText(prompt));
    dialog.setTextValue(QString::fromStdString(initial));
    dialog.setOkButtonText(QStringLiteral("确定"));
    dialog.setCancelButtonText(QStringLiteral("取消"));
    keepInsideTheScreen(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

std::optional<std::string> QtPlatform::fileDialog(const FileFilter& filter, bool save) {
    const BackToTheGame back;
    QFileDialog dialog(dialogParent());
    // The rows of its folder that a screen reader was handed go with the dialog, while its
    // models still stand, not with the program after them.
    const RowsLetGoWith rows(dialog);
    // Qt's own dialog, so that every word in it is Chinese whatever the desktop is.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (filter.title.empty()) {
        dialog.setWindowTitle(save ? QStringLiteral("保存") : QStringLiteral("打开"));
    } else {
        dialog.setWindowTitle(QString::fromStdString(filter.title));
    }
    dialog.setDirectory(QDir::currentPath());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QString name = QString::fromStdString(filter.description);
    const QString pattern = QString::fromStdString(filter.pattern);
    if (!pattern.isEmpty() && !name.contains(pattern)) name += QStringLiteral(" (%1)").arg(pattern);
    if (!name.isEmpty()) dialog.setNameFilter(name);
    if (!filter.defaultExtension.empty())
        dialog.setDefaultSuffix(QString::fromStdString(filter.defaultExtension));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("查找范围："));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("文件名："));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("文件类型："));
    dialog.setLabelText(QFileDialog::Accept,
                        save ? QStringLiteral("保存") : QStringLiteral("打开"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
    dressFileDialog(dialog);
    // No completion list while a name is typed. It opens as a popup once the folder has
    // been read, which on a busy machine can be after Return has closed the dialog; the
    // window then takes the keyboard back while the toolkit still waits for the popup,
    // and is never made active again: the screen reader finds no window and falls silent.
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setCompleter(nullptr);
    // A file that is there already is only replaced when the player says so; the question
    // is asked once the dialog has closed, in a box of the game's window. Asked from inside
    // the dialog, the box and the dialog close one right after the other, and the desktop
    // may then give the keyboard back to no window at all: the screen reader falls silent.
    if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    keepInsideTheScreen(dialog, [&dialog](QSize room) { giveWayToTheScreen(dialog, room); });
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString chosen = dialog.selectedFiles().constFirst();
        if (!save || !QFileInfo::exists(chosen) || mayReplace(chosen, dialog.windowTitle()))
            return QDir::toNativeSeparators(chosen).toStdString();
        // Not replaced: the dialog again, as it was, for another name.
    }
}

bool QtPlatform::mayReplace(const QString& path, const QString& title) {
    QMessageBox box(dialogParent());
    box.setWindowTitle(title);
    box.setText(QStringLiteral("%1 已存在。\n您想要替换它吗？").arg(QFileInfo(path).fileName()));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    QPushButton* yes = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    keepInsideTheScreen(box);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<std::string> QtPlatform::openFileDialog(const FileFilter& filter) {
    return fileDialog(filter, false);
}

std::optional<std::string> QtPlatform::saveFileDialog(const FileFilter& filter) {
    return fileDialog(filter, true);
}

bool QtPlatform::openWithViewer(const std::string& path) {
    const BackToTheGame back;
    const QString file = QString::fromStdString(path);
    // The desktop's opener is started and left to itself, so what it makes of a file that
    // is not there is never heard of: such a file is told as not opened before asking.
    if (!QFileInfo(file).isFile()) return false;
    // False when no opener is found (no xdg-open, a toolkit without desktop services) or
    // the one found cannot be started.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void QtPlatform::playEffect(const std::string& path, const SoundCue& cue) {
    const BackToTheGame back;
    if (audio_) audio_->playEffect(path, cue);
}

void QtPlatform::playMusicLoop(const std::string& path) {
    const BackToTheGame back;
    if (audio_) audio_->playMusicLoop(path);
}

void QtPlatform::stopMusic() {
    const BackToTheGame back;
    if (audio_) audio_->stopMusic();
}

Platform::ReadResult QtPlatform::readProtectedFile(const std::string& path,
                                                   const std::string& password) {
    const BackToTheGame back;
    return runWhileAnswering([&] { return keyfile::readProtectedFile(path, password); });
}

std::string QtPlatform::writeProtectedFile(const std::string& path, const std::string& password,
                                           const std::string& text) {
    const BackToTheGame back;
    return runWhileAnswering([&] { return keyfile::writeProtectedFile(path, password, text); });
}

std::string QtPlatform::programFolder() {
    return QCoreApplication::applicationDirPath().toStdString();
}

void QtPlatform::fatalExit(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    if (qApp && QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QMessageBox box(QMessageBox::Critical, QString::fromUtf8(gameTitleText),
                        fromGameText(message), QMessageBox::NoButton, dialogParent());
        box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        keepInsideTheScreen(box);
        box.exec();
    }
    if (audio_) audio_->close();
    // Straight out: the window and the game are in no state to be taken down in order.
    std::_Exit(1);
}
