// The program folder, where the help files (and any sound files) are found, is the folder
// of the program itself, not the folder it was started in: ./run.sh starts the game in the
// player's folder for saved games.
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>

#include "platform/qt/qt_platform.h"
#include "platform/qt_app.h"

namespace fs = std::filesystem;

namespace {

TEST(ProgramFolderTest, IsTheProgramsOwnFolderWhereverItWasStarted) {
    testApplication();
    const fs::path own = fs::read_symlink("/proc/self/exe").parent_path();
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));
    QtPlatform services;
    const std::string folder = services.programFolder();
    QDir::setCurrent(started);
    EXPECT_EQ(fs::path(folder), own);
}

} // namespace
