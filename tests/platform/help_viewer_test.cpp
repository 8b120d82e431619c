// Opening a help file in the desktop's viewer through the real platform: told as opened
// only when the desktop's opener took the file, and as not opened for a file that is not
// there or on a desktop with nothing to open files with.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QGuiApplication>
#include <QList>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <fstream>
#include <string>

#include "platform/qt/qt_platform.h"
#include "platform/qt_app.h"

namespace {

// Stands in for the desktop's opener: takes every file it is given.
class Opener : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class HelpViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testApplication();
        ASSERT_TRUE(folder.isValid());
        readme = folder.filePath(QStringLiteral("readme.txt")).toStdString();
        std::ofstream(readme) << "操作指南\n";
    }
    QTemporaryDir folder;
    std::string readme;
    QtPlatform services;
};

// The offscreen toolkit offers no desktop services at all: like a desktop without
// xdg-open, it has no program to open a file with.
TEST_F(HelpViewerTest, ADesktopWithNothingToOpenFilesTellsTheFileNotOpened) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "a desktop with no opener is the offscreen toolkit's";
    EXPECT_FALSE(services.openWithViewer(readme));
}

TEST_F(HelpViewerTest, TheOpenerTakesAFileThatIsThereAndIsNeverAskedForOneThatIsNot) {
    Opener opener;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
    const bool there = services.openWithViewer(readme);
    const std::string gone = folder.filePath(QStringLiteral("guide.txt")).toStdString();
    const bool missing = services.openWithViewer(gone);
    const bool aFolder = services.openWithViewer(folder.path().toStdString());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    EXPECT_TRUE(there);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(aFolder);
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(readme))});
}

} // namespace

#include "help_viewer_test.moc"
