// The question table: the story's fourteen question events.
//
// Each answer pays one reward, coded member x 1000000 + kind x 100000 + value: the member
// is a party slot (0: the whole party), the kind an innate aptitude (value 10 x
// aptitude + points), experience, an item, silver or potential points. The reward text
// is only shown; what is given follows the code alone. The slots named are those of
// the five pilgrims and of 牛魔王 (slot 12), who have all joined on either route by the
// time their question is asked.
//
// Until the story is written, the questions, replies and answers hold short lines
// naming their part.
#include <cstdint>
#include <vector>

#include "data/campaign/campaign_tables.h"
#include "shell/game_state.h"

namespace {

struct Answer {
    const char* text;
    std::int32_t rewardCode;
    const char* rewardText;
};

struct QuestionRow {
    std::int32_t number;
    const char* question;
    const char* reply;
    std::vector<Answer> answers;
};

// 孙悟空's oath to his master: the same three vows on both routes (questions 2 and 3).
// clang-format off
const std::vector<Answer> kOathAnswers = {
    {"（誓言一）", 2000031, "1点先天悟性"},
    {"（誓言二）", 2100100, "100点经验值"},
    {"（誓言三）",  400100, "100点潜能"  },
};

const QuestionRow kQuestions[] = {
    {1, "（问题一：双叉岭上，一位老者问唐僧凭什么翻越这猛兽出没的群山）",
        "（回应：老者原来是太白金星）",
        {{"三藏道：（回答一）", 1000011, "1点先天体格"},
         {"三藏道：（回答二）", 1000021, "1点先天灵性"},
         {"三藏道：（回答三）", 1000031, "1点先天悟性"},
         {"三藏道：（回答四）", 1000041, "1点先天身法"},
         {"三藏道：（回答五）", 1100030, "30点经验值" }}},
    {2, "（问题二：孙悟空被金箍降服，向师父立誓）",
        "（回应：师徒和好）",
        kOathAnswers},
    {3, "（问题三：孙悟空被金箍降服，别有用心地向师父立誓）",
        "（回应：师徒二人各怀心思）",
        kOathAnswers},
    {4, "（问题四：观音托梦告诫猪八戒，随后嫦娥入梦对他说）",
        "（回应：猪八戒梦醒）",
        {{"（嫦娥的话一）", 4000011, "1点先天体格"},
         {"（嫦娥的话二）", 4000021, "1点先天灵性"},
         {"（嫦娥的话三）", 4000031, "1点先天悟性"},
         {"（嫦娥的话四）", 4000041, "1点先天身法"},
         {"（嫦娥的话五）", 4100300, "300点经验值"}}},
    {5, "（问题五：黎山老母扮作寡妇，让猪八戒在她的女儿中挑选新娘）",
        "（回应：四圣试禅心的结局）",
        {{"（选择一）", 4000021, "1点先天灵性"},
         {"（选择二）", 4000031, "1点先天悟性"},
         {"（选择三）", 4000041, "1点先天身法"},
         {"（选择四）", 4000011, "1点先天体格"}}},
    {6, "（问题六：被逐的孙悟空跪别师父）",
        "（回应：孙悟空驾云而去）",
        {{"（辞别一）", 2000011, "1点先天体格"},
         {"（辞别二）", 2000021, "1点先天灵性"},
         {"（辞别三）", 2000031, "1点先天悟性"},
         {"（辞别四）", 2000041, "1点先天身法"}}},
    {7, "（问题七：唐僧承认错怪了孙悟空）",
        "（回应：师徒重归于好）",
        {{"（认错一）", 1100800, "800点经验值"},
         {"（认错二）", 2100800, "800点经验值"},
         {"（认错三）",  400200, "200点潜能"  }}},
    {8, "（问题八：通天河老龟请众人代他向佛祖问一件事）",
        "（回应：老龟驮众人过河）",
        {{"唐僧道：（许诺）", 1101200, "1200点经验值"},
         {"悟空道：（许诺）", 2000022, "2点先天灵性" },
         {"八戒道：（许诺）", 4000012, "2点先天体格" },
         {"沙僧道：（许诺）", 5000032, "2点先天悟性" },
         {"玲儿道：（许诺）", 3000042, "2点先天身法" }}},
    {9, "（问题九：乌鸡国国王愿以一件宝物相谢）",
        "（回应：国王取出宝物）",
        {{"（求战神之果）", 200056, "一枚战神之果"},
         {"（求智神之果）", 200057, "一枚智神之果"},
         {"（求飞仙之果）", 200058, "一枚飞仙之果"},
         {"（求金银珠宝）", 303000, "3000两银子"  },
         {"（求修行之法）", 400300, "300点潜能"   }}},
    {10, "（问题十：众人向观音说出各自的心愿）",
         "（回应：观音一一应允）",
         {{"悟空道：（心愿）",   2102500, "2500点经验值"},
          {"八戒道：（心愿）",   4000033, "3点先天悟性" },
          {"沙僧道：（心愿）",   5000043, "3点先天身法" },
          {"玲儿道：（心愿）",   3000013, "3点先天体格" },
          {"牛魔王道：（心愿）", 12000023, "3点先天灵性" },
          {"（求些盘缠）",        302500, "2500两银子"  }}},
    {11, "（问题十一：南极仙翁拿出三枚仙果，任选其一）",
         "（回应：仙翁含笑而去）",
         {{"（战神之果）", 200056, "一枚战神之果"},
          {"（智神之果）", 200057, "一枚智神之果"},
          {"（飞仙之果）", 200058, "一枚飞仙之果"}}},
    {12, "（问题十二：灭法国国王打开宝库，任选一件）",
         "（回应：国王赠宝送行）",
         {{"（人参果）",   200029, "一枚人参果"  },
          {"（飞龙丹）",   200031, "一颗飞龙丹"  },
          {"（天地之果）", 200059, "一枚天地之果"},
          {"（金银珠宝）", 303000, "3000两银子"  }}},
    {13, "（问题十三：凤仙郡遭天谴，上天定下三件难事）",
         "（回应：甘霖普降凤仙郡）",
         {{"（孙悟空的第一件功劳）", 2105000, "5000点经验值"},
          {"（孙悟空的第二件功劳）",  400400, "400点潜能"   },
          {"（孙悟空的第三件功劳）",  304000, "4000两银子"  }}},
    {14, "（问题十四：众人回到长安，唐太宗愿赐一件宝物）",
         "（回应：太宗赏赐众人）",
         {{"（求人参果）",   200029, "一枚人参果"  },
          {"（求摩云丹）",   200032, "一颗魔云丹"  },
          {"（求复活丹）",   200033, "一颗复活丹"  },
          {"（求天地之果）", 200059, "一颗天地之果"},
          {"（求太极之果）", 200060, "一颗太极之果"},
          {"（求金银珠宝）", 304000, "4000两银子"  }}},
};
// clang-format on

} // namespace

void buildQuestionTable() {
    for (const QuestionRow& r : kQuestions) {
        QuestionRecord& q = game.questions[r.number];
        q.question = r.question;
        q.reply = r.reply;
        q.answers.clear();
        q.rewardCodes.clear();
        q.rewardTexts.clear();
        for (const Answer& a : r.answers) {
            q.answers.append(a.text);
            q.rewardCodes.append(a.rewardCode);
            q.rewardTexts.append(a.rewardText);
        }
    }
}
