// Windows inside the screen. A player who enlarges the desktop's fonts (or has a small
// screen) gets a window and boxes that fit the screen's available area, frame and all:
// the window opens smaller than its usual size where the screen cannot hold that, and a
// box whose text is taller than the screen shows the text in a pane that scrolls, with
// its buttons on screen. Where the frame the desktop puts round a window is not known
// yet, it is taken as round a window already shown, else as generous as Qt's own guess; a
// frame reported empty, or smaller than the window it should be round, is not yet known.
#pragma once
#include <QPoint>
#include <QSize>
#include <functional>

class QDialog;
class QWidget;

// Sizes `window`, not yet shown, as `wanted` or as much of it as the available area of its
// screen holds, never smaller than its controls need, and puts the top left corner of its
// frame at `at`, or nearer the area's top left, so that the whole frame is inside; where
// the frame cannot be, its top left corner is at the area's.
void openInsideTheScreen(QWidget& window, QSize wanted, QPoint at);

// Keeps `box` inside the available area of its screen whenever it opens, centred over its
// parent as far as the area allows. The text of a QMessageBox scrolls where the whole of it
// would not fit, by the arrow keys, Page Up, Page Down, Home and End too; its buttons keep
// the keyboard, and the screen reader still finds the whole text. Call it once the box's
// text, icon and buttons are set. A box whose look asks for more width than it needs lets
// that give way in `giveWay`, called each time before the box is fitted with the size the
// box may take inside its frame; the box lays itself out again after it.
void keepInsideTheScreen(QDialog& box, std::function<void(QSize room)> giveWay = {});
