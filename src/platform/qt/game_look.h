// How every window of the game looks: Qt's own words in Chinese, the Chinese font, and
// the style that draws the menus, boxes and dialogs with it, so that what the player reads
// is whole, readable when greyed out, and shows plainly which control has the keyboard.
// Set once on the application, before the main window is made.
#pragma once
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPalette>
#include <QPointF>
#include <QString>
#include <vector>

// Needs a QApplication.
void useGameLook();

// `desktop` with highlights whose text reads at 4.5:1 or more, with or without the window's
// focus: the desktop's highlight darkened as far as that needs. For the highlighted item of
// a menu, of the menu bar and of a drop-down, and for selected text.
QPalette readableHighlights(const QPalette& desktop);

// readableHighlights(`desktop`) with the colours the game's text box and lists read by: greyed-out
// text and a greyed-out selected row that still read at a contrast of 4.5:1 or more on their grey
// background, and the selected row of a list without the keyboard's focus drawn in
// pale colours of its own (the inactive group), unlike the focused list's.
QPalette readablePalette(const QPalette& desktop);

// A paint device that draws nothing and keeps every run of text painted on it, with where
// it went and its font: what a widget or style really shows, word for word. It measures
// as the device it stands in for (a widget on its screen), else as a plain screen.
class TextRecorder : public QPaintDevice {
  public:
    struct Run {
        QString text;
        QPointF at; // the baseline's left end
        QFont font;
    };
    explicit TextRecorder(const QPaintDevice* standingInFor = nullptr);
    ~TextRecorder() override;
    const std::vector<Run>& runs() const { return runs_; }
    QPaintEngine* paintEngine() const override;

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    class Engine;
    std::vector<Run> runs_;
    const QPaintDevice* like_;
    Engine* engine_;
};
