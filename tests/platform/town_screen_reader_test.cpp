// A town visited by keys in the real window, offscreen, as a screen reader is told it:
// the town menu and every service list presented with their rows, the description of a
// selected ware or piece spoken once after its row while the keyboard stays on the list,
// and the boxes of a purchase, a swap and the road out.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "game/story/story.h"
#include "platform/listening.h"
#include "platform/qt/main_window.h"
#include "platform/qt_app.h"
#include "support/game_fixture.h"
#include "support/play/play.h"
#include "support/transcript_file.h"
#include "town/town.h"

namespace {

class TownScreenReaderTest : public ListeningWindowTest {
  protected:
    void setScene() override {
        game.route = Route::holyMonk;
        game.difficulty = 1;
        game.party.clear();
        play::addMember(1, 5); // no joining boxes
        play::addMember(2, 5);
        game.silver = 1000;
    }
    void SetUp() override {
        ListeningWindowTest::SetUp();
        desktop.boxesInto = &listening->heard;
    }
    void list(int qtKey, int times = 1) { pressKey(view->choiceList(), qtKey, times); }
};

std::string spoken(std::string text) {
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.replace(at, 2, "\n");
    return text;
}

TEST_F(TownScreenReaderTest, AVisitToBaoXiangIsToldRowByRowWithEveryDescriptionOnce) {
    runHandler(stepOf<showPlotNode>(67));
    view->render();
    QCoreApplication::processEvents();
    Heard visit;
    const auto step = [&](const char* what) {
        const Heard now = told();
        visit.push_back(std::string("## ") + what);
        visit.insert(visit.end(), now.begin(), now.end());
        return now;
    };
    told();

    pressKey(view->textBox(), Qt::Key_Space); // the arrival box, then the town menu
    Heard now = step("Space: into the town");
    ASSERT_GE(now.size(), 2u);
    EXPECT_EQ(now.back(),
              "row 选择列表框 百花羞向唐僧一行人拱手道：‘欢迎圣僧来到宝象国，请随便走走吧。");

    list(Qt::Key_Down);
    step("Down: 商店");
    list(Qt::Key_Space);
    now = step("Space: the shop");
    EXPECT_EQ(now.back(), "row 选择列表框 宝象国的商店中目前有以下商品出售：");

    list(Qt::Key_End);
    step("End: the last special sale");
    list(Qt::Key_Up, 5);
    step("Up x5: 特卖武器");
    list(Qt::Key_Up);
    now = step("Up: 水灵珠");
    // The row, then its description, spoken once; the keyboard stays on the list.
    const std::string pearl = "say " + spoken(describeOrnament(0, 5));
    EXPECT_EQ(speech(now), (Heard{"row 选择列表框 33、水灵珠:400两银子", pearl}));
    EXPECT_TRUE(view->choiceList()->hasFocus());

    list(Qt::Key_Space);
    step("Space: the members");
    list(Qt::Key_Down, 2);
    step("Down x2: 孙悟空");
    list(Qt::Key_Space);
    now = step("Space: bought");
    EXPECT_TRUE(saw(now, "box 你确定要购买水灵珠并作为孙悟空的饰品吗？"));
    EXPECT_TRUE(saw(now, "box 孙悟空花400两银子买下了水灵珠作为饰品。"));
    EXPECT_EQ(now.back(), "row 选择列表框 宝象国的商店中目前有以下商品出售：");

    list(Qt::Key_Escape);
    step("Esc: the town menu");
    list(Qt::Key_End);
    list(Qt::Key_Up);
    step("End, Up: 查看人物情况");
    list(Qt::Key_Space);
    now = step("Space: the party list, no row selected");
    EXPECT_FALSE(saw(now, "row 选择列表框 1、唐三藏：LV5"));
    list(Qt::Key_Down, 3);
    step("Down x3: 孙悟空");
    list(Qt::Key_Space);
    step("Space: his details");
    list(Qt::Key_Down, 7);
    now = step("Down x7: his ornament");
    EXPECT_EQ(std::count(now.begin(), now.end(), pearl), 1);
    EXPECT_EQ(now.back(), pearl);
    list(Qt::Key_End);
    step("End: 返回");
    list(Qt::Key_Space);
    step("Space: the party list again");

    list(Qt::Key_Escape);
    list(Qt::Key_End);
    step("Esc, End: 查看操作物品");
    list(Qt::Key_Space);
    step("Space: the equipment");
    list(Qt::Key_Down, 9);
    step("Down x9: 孙悟空's weapon");
    list(Qt::Key_Return);
    now = step("Enter: no spare weapon");
    EXPECT_TRUE(saw(now, "box 孙悟空没有备用武器，无法更换武器！"));

    list(Qt::Key_Escape);
    list(Qt::Key_End);
    list(Qt::Key_Up, 2);
    step("Esc, End, Up x2: 离开");
    list(Qt::Key_Space);
    step("Space: the roads");
    list(Qt::Key_Down);
    list(Qt::Key_Space);
    now = step("Down, Space: to 黑水河");
    EXPECT_TRUE(saw(now, "box 你确定要离开宝象国，前往黑水河吗？"));
    EXPECT_EQ(game.currentPlotIndex, 68);
    EXPECT_EQ(now.back(), "say " + spoken(game.plotNodes[68].text));

    // Nothing is spoken twice over.
    for (std::size_t i = 1; i < visit.size(); ++i)
        if (visit[i].rfind("say ", 0) == 0) {
            EXPECT_NE(visit[i], visit[i - 1]) << i;
        }
    expectTranscript(visit, "town_visit_heard.txt");
}

} // namespace
