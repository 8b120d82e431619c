// Questions put to the player, and the rewards their answers bring.
#include "battle/units/party.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"
#include "game/story/story.h"

// Row 0 holds the asker and the question, and row 1 a prompt; neither carries a value. Each answer
// n, counted from 1, becomes a row carrying ChoiceCode::answer.value(q, n), which the choice
// routing decodes back into q and n for answerQuestion.
void askQuestion(std::int32_t q) {
    const QuestionRecord& question = game.questions[q];
    game.gameMode = GameMode::Question;
    playSound("question");
    WindowModel& w = window();
    w.textEnabled = false;
    w.choiceList.enabled = true;
    ListBoxModel& list = w.choiceList;
    list.clear();
    list.addRow(question.asker + "：\r\n" + question.question);
    list.addRow("请选择:：");
    for (std::int32_t n = 1; n <= question.answers.length(); ++n)
        list.addRow(question.answers[n], ChoiceCode::answer.value(q, n));
    selectChoiceRow(0);
    w.giveFocus(Control::ChoiceList);
}

namespace {
// A reward code: member x 1000000 + kind x 100000 + value.
void applyReward(std::int32_t member, std::int32_t kind, std::int32_t value) {
    switch (kind) {
    case QuestionRewardKind::innateAttribute: {
        CharacterRecord& c = game.party[member];
        // The tens digit picks the attribute and the units digit gives the points. For example, 23
        // adds 3 to spirit and 7 adds 7 to constitution, while any value of 50 or more adds
        // nothing.
        const std::int32_t points = value % 10;
        if (value < 20)
            c.constitution += points;
        else if (value < 30)
            c.spirit += points;
        else if (value < 40)
            c.insight += points;
        else if (value < 50)
            c.deftness += points;
        break;
    }
    case QuestionRewardKind::experience:
        gainExperience(member, 0, value);
        break;
    case QuestionRewardKind::item:
        addOneItem(value);
        break;
    case QuestionRewardKind::silver:
        game.silver += value;
        break;
    case QuestionRewardKind::potential:
        game.potential += value;
        break;
    default:
        break;
    }
}
} // namespace

void answerQuestion(std::int32_t q, std::int32_t n) {
    const QuestionRecord& question = game.questions[q];
    const std::int32_t code = question.rewardCodes[n];
    // Worked example: code 2100150 gives member 2, kind 1 and value 150. When member is 0, the
    // message names no party member.
    const std::int32_t member = code / 1000000;
    const std::int32_t kind = code % 1000000 / 100000;
    const std::int32_t value = code % 100000;
    applyReward(member, kind, value);
    playSound("answer");
    const std::string& reward = question.rewardTexts[n];
    const std::string text =
        member > 0 ? question.reply + "\r\n" + game.party[member].name + "得到了" + reward + "！"
                   : question.reply + "\r\n增加了" + reward + "！";
    showMessage(text);
    // Every answer leads on to the node after the current one; the answers differ only in their
    // reward.
    showPlotNode(game.currentPlotIndex + 1);
}
