// The temple: potential exchanged for the five fruits and for talismans. How many
// talismans the party may own grows with the story's chapters.
#include <cstdint>
#include <string>

#include "battle/units/party.h"
#include "core/records/item.h"
#include "core/records/weapon.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "town/town.h"
#include "town/town_screens.h"

using namespace town_screens;

namespace {

constexpr std::int32_t fruitPrice = 200, talismanPrice = 100;
constexpr std::int32_t talismanRow = 6;

struct Offer {
    const char* row;
    const char* message;
};
// Rows 1 to 5 give the fruits of the five aptitudes (items 51 to 55), row 6 a talisman.
constexpr Offer offers[] = {
    {"1、兑换行天之果：需要潜能200点", "唐三藏以200点潜能为代价换取了一枚行天之果！"},
    {"2、兑换菩提之果：需要潜能200点", "唐三藏以200点潜能为代价换取了一枚菩提之果！"},
    {"3、兑换女娲之果：需要潜能200点", "唐三藏以200点潜能为代价换取了一枚女娲之果！"},
    {"4、兑换后羿之果：需要潜能200点", "唐三藏以200点潜能为代价换取了一枚后羿之果！"},
    {"5、兑换盘古之果：需要潜能200点", "唐三藏以200点潜能为代价换取了一枚盘古之果！"},
    {"6、兑换神符：需要潜能100点", "唐三藏以100点潜能为代价换取了一张神符！"},
};

void showOffers() {
    ListBoxModel& list = startList("请选择用潜能兑换的神物：");
    for (std::int32_t i = 1; i <= talismanRow; ++i)
        list.addRow(offers[i - 1].row, ChoiceCode::temple.value(ChoiceCode::offer.value(i, 0)));
    showList();
}

void exchangeFruit(std::int32_t row) {
    const std::int32_t fruit = exchangeItemNumber(row);
    // The stock stays within what a saved game holds, like a purchase's.
    if (game.potential < fruitPrice || game.items[fruit].count >= maxItemStock) {
        playSound("empty2");
        return;
    }
    game.potential -= fruitPrice;
    addOneItem(fruit);
    playSound("exchange");
    showMessage(offers[row - 1].message);
}

// The tests come in this order: the talismans left after the last battle, the potential,
// then the talismans owned against the chapter's limit.
void exchangeTalisman() {
    if (game.battleTalismans >= 2 * game.chapter) {
        playSound("ban1");
        showMessage("目前神符总数已到极限，暂时不能再增加了！");
        return;
    }
    if (game.potential < talismanPrice) {
        playSound("empty2");
        return;
    }
    if (game.talismans >= 3 * game.chapter / 2 + 2) {
        playSound("ban1");
        showMessage("目前战斗数量有限，不能再兑换更多的神符了。");
        return;
    }
    game.potential -= talismanPrice;
    game.talismans += 1;
    playSound("exchange");
    showMessage(offers[talismanRow - 1].message);
}

} // namespace

void openTemple(std::int32_t k) {
    if (k == 0) return showOffers();
    const auto [row, rest] = ChoiceCode::offer.split(k);
    if (rest != 0) return;
    if (row >= 1 && row < talismanRow) return exchangeFruit(row);
    if (row == talismanRow) exchangeTalisman();
}
