// The save and continue dialogs in the game's own words and at a size that shows them
// whole, whatever the desktop's language and locale: Chinese column headings ("大小" for
// the size), sizes and dates written the Chinese way, "文件夹" for a folder and
// "游戏记录" for a saved game, every column wide enough for its texts at the size the
// dialog opens with (on a screen too narrow for that, the dialog fits the screen and its
// columns scroll sideways), and an accept button that keeps its text in every folder.
#pragma once
#include <QSize>
#include <QString>

class QFileDialog;

// The type name of a saved game in the dialogs.
inline const QString savedGameTypeName = QStringLiteral("游戏记录");

// Dresses a non-native dialog whose mode, name filter, default suffix and button texts are
// set: files with the default suffix, or with a suffix the name filters ask for, are saved
// games.
void dressFileDialog(QFileDialog& dialog);

// The widths the look asks for, beyond what the dialog needs, give way where the screen
// cannot hold them: the details view, then the places beside it, narrow as far as the
// shown dialog needs to be no wider than `room` (its columns then scroll sideways). Where
// the room holds the dialog, nothing changes.
void giveWayToTheScreen(QFileDialog& dialog, QSize room);
