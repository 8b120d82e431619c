// The town's shop: items bought in any quantity for the party's stock; weapons, garments
// and ornaments bought for one member (a weapon or garment as the spare piece, an
// ornament to wear); and the special sales, whose few pieces never come back.
#include <cstdint>
#include <string>

#include "battle/units/units.h"
#include "core/records/item.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "town/town.h"
#include "town/town_screens.h"

using namespace town_screens;

namespace {

bool isWeapon(std::int32_t kind) {
    return kind == WareKind::weapon || kind == WareKind::saleWeapon;
}
bool isClothing(std::int32_t kind) {
    return kind == WareKind::clothing || kind == WareKind::saleClothing;
}
bool onSale(std::int32_t kind) {
    return kind >= WareKind::saleWeapon;
}

struct Ware {
    std::string name;
    std::int32_t price = 0;
};
Ware wareOf(std::int32_t kind, std::int32_t n) {
    if (kind == WareKind::item) return {game.items[n].name, game.items[n].price};
    if (isWeapon(kind)) return {game.weapons[n].name, game.weapons[n].price};
    if (isClothing(kind)) return {game.clothing[n].name, game.clothing[n].price};
    return {game.ornaments[n].name, game.ornaments[n].price};
}

// The stock of the town's special sale of this kind.
std::int32_t& saleStock(TownRecord& town, std::int32_t kind) {
    if (kind == WareKind::saleWeapon) return town.saleWeaponStock;
    if (kind == WareKind::saleClothing) return town.saleClothingStock;
    return town.saleOrnamentStock;
}

void showShop() {
    const TownRecord& town = townHere();
    ListBoxModel& list = startList(town.name + "的商店中目前有以下商品出售：");
    // One running number across the four kinds of ware.
    std::int32_t n = 0;
    const auto addWares = [&](const List<std::int32_t>& wares, std::int32_t kind) {
        for (const std::int32_t ware : wares) {
            if (ware < 1) continue;
            const Ware w = wareOf(kind, ware);
            list.addRow(num(++n) + "、" + w.name + ":" + num(w.price) + "两银子",
                        ChoiceCode::shop.value(ChoiceCode::ware.value(kind, ware)));
        }
    };
    addWares(town.shopItems, WareKind::item);
    addWares(town.shopWeapons, WareKind::weapon);
    addWares(town.shopClothing, WareKind::clothing);
    addWares(town.shopOrnaments, WareKind::ornament);

    const auto addSale = [&](const char* heading, std::int32_t kind, std::int32_t piece,
                             std::int32_t stock) {
        if (stock < 1) return;
        const Ware ware = wareOf(kind, piece);
        list.addRow(heading);
        list.addRow("***" + ware.name + ":" + num(ware.price) + "两银子，" + num(stock) + "件现货",
                    ChoiceCode::shop.value(ChoiceCode::ware.value(kind, piece)));
    };
    addSale("特卖武器：", WareKind::saleWeapon, town.saleWeapon, town.saleWeaponStock);
    addSale("特卖服装：", WareKind::saleClothing, town.saleClothing, town.saleClothingStock);
    addSale("特卖饰品：", WareKind::saleOrnament, town.saleOrnament, town.saleOrnamentStock);
    showList();
}

// Items go to the party's stock in any quantity the silver pays for and the stock holds.
void buyItem(std::int32_t n) {
    const ItemRecord& item = game.items[n];
    const std::int64_t affordable =
        item.price >= 1 ? game.silver / item.price : std::int64_t{maxItemStock};
    const std::int32_t quantity = askQuantity(
        "请输入购买" + item.name + "的数量（最多可以购买" + num(affordable) + "份）。", "购买数量");
    // Compared by division, so no product can overflow; the stock stays within what a
    // saved game holds.
    if (quantity < 1 || quantity > affordable || quantity > maxItemStock - item.count) {
        playSound("empty2");
        return;
    }
    const std::int64_t total = static_cast<std::int64_t>(item.price) * quantity;
    game.silver -= static_cast<std::int32_t>(total);
    playSound("buy");
    game.items[n].count += quantity;
    showMessage("唐僧花" + num(total) + "两银子买下了" + num(quantity) + "份" + item.name + "。");
}

// A piece is bought for one member, chosen from the party.
void listBuyers(std::int32_t kind, std::int32_t n) {
    // An ordinary piece the party cannot pay for is refused here; a special sale only
    // once the member is chosen.
    if (!onSale(kind) && game.silver < wareOf(kind, n).price) {
        playSound("empty2");
        return;
    }
    ListBoxModel& list = startList("请选择需要该商品的人物：");
    for (std::int32_t i = 1; i <= game.party.length(); ++i)
        list.addRow(num(i) + "、" + game.party[i].name,
                    ChoiceCode::buyEquipment.value(ChoiceCode::ware.value(kind, n)));
    list.addRow("返回", ChoiceCode::shop.base);
    showList();
}

} // namespace

void openShop(std::int32_t k) {
    if (k == 0) return showShop();
    const auto [kind, n] = ChoiceCode::ware.split(k);
    if (kind == WareKind::item) return buyItem(n);
    if (kind >= WareKind::weapon && kind <= WareKind::saleOrnament) listBuyers(kind, n);
}

void buyEquipment(std::int32_t k) {
    const auto [kind, n] = ChoiceCode::ware.split(k);
    if (kind < WareKind::weapon || kind > WareKind::saleOrnament) return;
    // A sold-out sale sells nothing (its stock never goes below 0).
    if (onSale(kind) && saleStock(townHere(), kind) < 1) return;
    const std::int32_t m = selectedMember();
    CharacterRecord& member = game.party[m];
    const Ware ware = wareOf(kind, n);
    if (game.silver < ware.price) {
        playSound("empty2");
        return;
    }
    if (isWeapon(kind) && !suitsElement(game.weapons[n], member.element.number)) {
        playSound("ban1");
        showMessage(member.name + "不能使用" + game.weapons[n].weaponClass.name + "武器！");
        return;
    }
    const char* as = isWeapon(kind)     ? "的备用武器吗？"
                     : isClothing(kind) ? "的备用服装吗？"
                                        : "的饰品吗？";
    if (showMessage("你确定要购买" + ware.name + "并作为" + member.name + as, Buttons::OkCancel) !=
        Answer::Ok)
        return;
    game.silver -= ware.price;
    if (isWeapon(kind))
        equipWeapon(m, n, 1, 0, 1);
    else if (isClothing(kind))
        equipClothing(m, n, 1, 0, 1);
    else
        member.ornament = game.ornaments[n];
    if (onSale(kind)) saleStock(townHere(), kind) -= 1;
    playSound("buy");
    const char* made = isWeapon(kind)     ? "作为备用武器。"
                       : isClothing(kind) ? "作为备用服装。"
                                          : "作为饰品。";
    showMessage(member.name + "花" + num(ware.price) + "两银子买下了" + ware.name + made);
    showShop();
}
