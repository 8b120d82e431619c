// How every window of the game looks: the Chinese font and the style that draws the
// menus, boxes and dialogs with it. Set once on the application, before the main window
// is made.
#pragma once
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QString>
#include <vector>

// Needs a QApplication.
void useGameLook();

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
