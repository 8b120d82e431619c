// The window's text box: a plain text box that shows its lines whole. A box whose height
// is not a whole number of lines would show the last line it reaches cut in two at its
// bottom edge (the walking text's "坐标：X7，Y2；" at the window's usual size); this one
// leaves that line's place blank until the text is scrolled to it, however it is scrolled.
#pragma once
#include <QPlainTextEdit>

class TextBox : public QPlainTextEdit {
  public:
    explicit TextBox(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
