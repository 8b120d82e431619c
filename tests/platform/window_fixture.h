// A test that opens the real window offscreen over a freshly started game.
#pragma once
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <memory>
#include <string>

#include "platform/qt/main_window.h"
#include "platform/qt_app.h"
#include "support/game_fixture.h"

class RealWindowTest : public GameTest {
  protected:
    void SetUp() override {
        testApplication();
        GameTest::SetUp();
        beforeWindow();
        view = std::make_unique<MainWindow>();
        view->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        view.reset();
        QCoreApplication::processEvents();
        GameTest::TearDown();
    }
    // What a test sets up before the window is made (it builds the tables as it opens).
    virtual void beforeWindow() {}

    std::string shownText() const { return view->textBox()->toPlainText().toStdString(); }

    std::unique_ptr<MainWindow> view;
};
