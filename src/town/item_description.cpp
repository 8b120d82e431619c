// The information text of an item: what it gives, line by line, for the battle's item
// list and the shop. Every line but the experience line ends with a line break; the
// item's note follows last.
#include <string>

#include "core/state/game_state.h"
#include "town/town.h"

std::string describeItem(std::int32_t itemNumber) {
    const ItemRecord& item = game.items[itemNumber];
    std::string text = item.name + "：\r\n价格：" + std::to_string(item.price) + "两银子；\r\n";
    auto line = [&](bool shown, const std::string& words) {
        if (shown) text += words + "\r\n";
    };
    auto amount = [](const char* what, std::int32_t value) {
        return what + std::to_string(value) + "；";
    };
    line(item.hpRestore > 0, amount("加体力：", item.hpRestore));
    line(item.mpRestore > 0, amount("加法力：", item.mpRestore));
    line(item.martialBoost > 0, amount("加武功：", item.martialBoost));
    line(item.magicBoost > 0, amount("加魔法：", item.magicBoost));
    line(item.agilityBoost > 0, amount("加轻功：", item.agilityBoost));
    line(item.speedBoost > 0, amount("加速度：", item.speedBoost));
    line(item.curePoison != 0, "可解毒；");
    line(item.cureParalysis != 0, "可解麻弊；");
    line(item.cureSeal != 0, "可解封印；");
    line(item.cureCharm != 0, "可解魅惑；");
    line(item.floatTurns > 0, "辅助浮空；");
    line(item.constitutionGain != 0, "提高1点先天体格；");
    line(item.spiritGain != 0, "提高1点先天灵性；");
    line(item.insightGain != 0, "提高1点先天悟性；");
    line(item.deftnessGain != 0, "提高1点先天身法；");
    if (item.halfLevel != 0) text += "提升经验值；";
    return text + item.note;
}
