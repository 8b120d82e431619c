// The items and equipment screen: the party's shared items and each member's five
// pieces. Space sells (items in any quantity, spare pieces and ornaments at half their
// price, a levelled spare piece with fruits besides); Enter swaps a worn piece and its
// spare.
#include <cstdint>
#include <string>
#include <utility>

#include "battle/units/party.h"
#include "core/state/battle_state.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "town/town.h"
#include "town/town_screens.h"

using namespace town_screens;

namespace {

// Rebuilds the whole list: a heading, then each item with a count of at least 1, then for each
// member a heading and five piece rows. Each row's value packs a belonging kind with an item slot
// or a member index, which manageInventory and swapEquipment split back apart.
void showInventory() {
    ListBoxModel& list = startList("请选择要查看或操作的物品：");
    list.addRow("公共物品：");
    // n numbers only the rows shown. Items in slots 2 and 5 appear as 1 and 2, while their values
    // keep slots 2 and 5.
    std::int32_t n = 0;
    for (std::int32_t i = 1; i <= game.items.capacity(); ++i) {
        const ItemRecord& item = game.items[i];
        if (item.count < 1) continue;
        list.addRow(
            num(++n) + "、" + item.name + "：数量" + num(item.count),
            ChoiceCode::inventory.value(ChoiceCode::belonging.value(BelongingKind::item, i)));
    }
    for (std::int32_t j = 1; j <= game.party.length(); ++j) {
        const CharacterRecord& m = game.party[j];
        // Member rows put the member index j, not an item slot, into the same belonging code.
        const auto value = [j](std::int32_t kind) {
            return ChoiceCode::inventory.value(ChoiceCode::belonging.value(kind, j));
        };
        list.addRow(m.name + "的装备：");
        list.addRow("1、武器：" + m.weapon.name + "：LV" + num(m.weapon.level),
                    value(BelongingKind::weapon));
        list.addRow("2、备用武器：" + m.spareWeapon.name + "：LV" + num(m.spareWeapon.level),
                    value(BelongingKind::spareWeapon));
        list.addRow("3、服装：" + m.clothing.name + "：LV" + num(m.clothing.level),
                    value(BelongingKind::clothing));
        list.addRow("4、备用服装：" + m.spareClothing.name + "：LV" + num(m.spareClothing.level),
                    value(BelongingKind::spareClothing));
        list.addRow("5、饰品：" + m.ornament.name, value(BelongingKind::ornament));
    }
    showList();
}

void sellItem(std::int32_t i) {
    ItemRecord& item = game.items[i];
    const std::int32_t quantity = askQuantity(
        "共有" + num(item.count) + "份" + item.name + "，请输入要卖出的数量：", "卖出数量");
    // A quantity below 1 or above the count held is refused with a sound and changes nothing.
    if (quantity < 1 || quantity > item.count) {
        playSound("ban3");
        return;
    }
    // Quantity times price is computed in 64 bits before halving: 3 items priced 25 give 75 / 2 =
    // 37 silver.
    const std::int64_t gain = static_cast<std::int64_t>(quantity) * item.price / 2;
    earnSilver(gain);
    item.count -= quantity;
    playSound("sell");
    showMessage("唐三藏以" + num(gain) + "两银子的折价卖掉了" + num(quantity) + "份" + item.name +
                "。");
    // The list is rebuilt so that the new count shows, and an item sold down to 0 drops out.
    showInventory();
}

// Asks before the member's piece is sold; once the player agrees, the sale is heard, the
// silver earned and the sale told. False when the player cancels.
bool sellPiece(const std::string& memberName, const std::string& pieceName, std::int32_t silver) {
    if (showMessage("你确定要卖出" + memberName + "的" + pieceName + "吗？", Buttons::OkCancel) !=
        Answer::Ok)
        return false;
    playSound("sell");
    earnSilver(silver);
    showMessage(memberName + "以" + num(silver) + "两银子的折价卖出了" + pieceName + "。");
    return true;
}

// A spare weapon or garment of level 3 and above brings level − 2 fruits of its class.
template <class Piece> void sellSparePiece(const CharacterRecord& member, Piece& piece) {
    const std::string memberName = member.name;
    // Proceeds come from a copy of the piece. A cancelled sale returns before anything changes, so
    // the spare stays where it was.
    const Piece sold = piece;
    const SaleProceeds proceeds = saleProceeds(sold);
    if (!sellPiece(memberName, sold.name, proceeds.silver)) return;
    if (proceeds.exchangeCount > 0) {
        // One addOneItem call is made for each fruit earned.
        for (std::int32_t i = 0; i < proceeds.exchangeCount; ++i)
            addOneItem(proceeds.exchangeItem);
        playSound("gift");
        showMessage("由于" + memberName + "的" + sold.name + "等级达到" + num(sold.level) +
                    "，因此得到了额外的" + num(proceeds.exchangeCount) + "颗" +
                    game.items[proceeds.exchangeItem].name + "！");
    }
    // Only a confirmed sale clears the slot, resetting it to a default-built piece.
    piece = Piece{};
    showInventory();
}

void sellOrnament(CharacterRecord& member) {
    const std::string memberName = member.name;
    const OrnamentRecord sold = member.ornament;
    // The ornament sells for half its price, rounded down: a price of 45 brings 22.
    if (!sellPiece(memberName, sold.name, sold.price / 2)) return;
    // The slot is reset to the shared blankOrnament rather than to a default-built record.
    member.ornament = PartyBattleState::blankOrnament;
    showInventory();
}

void refuse(const std::string& message) {
    playSound("ban3");
    showMessage(message);
}

} // namespace

void manageInventory(std::int32_t k) {
    // k 0 shows the list. Any other k splits into a kind and an index, which is an item slot for
    // items and a party member for pieces.
    if (k == 0) return showInventory();
    const auto [kind, j] = ChoiceCode::belonging.split(k);
    if (kind == BelongingKind::item) return sellItem(j);
    // Kinds outside weapon..ornament, other than item, are ignored. The switch's default then
    // treats any remaining kind in that range as the ornament.
    if (kind < BelongingKind::weapon || kind > BelongingKind::ornament) return;
    CharacterRecord& member = game.party[j];
    switch (kind) {
    // Worn pieces are never sold. A held weapon or garment is refused with a message, and an empty
    // slot does nothing.
    case BelongingKind::weapon:
        if (holdsWeapon(member.weapon)) refuse("武器正在使用中，不能卖出！");
        return;
    case BelongingKind::clothing:
        if (holdsClothing(member.clothing)) refuse("服装正在使用中，不能卖出！");
        return;
    case BelongingKind::spareWeapon:
        // A spare sells only if its slot holds one; an empty slot is silently ignored.
        if (holdsWeapon(member.spareWeapon)) sellSparePiece(member, member.spareWeapon);
        return;
    case BelongingKind::spareClothing:
        if (holdsClothing(member.spareClothing)) sellSparePiece(member, member.spareClothing);
        return;
    default:
        if (holdsOrnament(member.ornament)) sellOrnament(member);
        return;
    }
}

// Either weapon row swaps the two weapons, and either clothing row swaps the two garments; items
// and ornaments are ignored. Only the spare slot is checked, so a held spare can be swapped into
// an empty worn slot.
void swapEquipment(std::int32_t k) {
    const auto [kind, j] = ChoiceCode::belonging.split(k);
    const bool weapons = kind == BelongingKind::weapon || kind == BelongingKind::spareWeapon;
    const bool clothes = kind == BelongingKind::clothing || kind == BelongingKind::spareClothing;
    if (!weapons && !clothes) return;
    CharacterRecord& member = game.party[j];
    if (weapons) {
        if (!holdsWeapon(member.spareWeapon)) {
            refuse(member.name + "没有备用武器，无法更换武器！");
            return;
        }
        std::swap(member.weapon, member.spareWeapon);
        playSound("changeweapon");
        showMessage(member.name + "将自己的两件武器交换了位置。");
    } else {
        if (!holdsClothing(member.spareClothing)) {
            refuse(member.name + "没有备用服装，无法更换服装！");
            return;
        }
        std::swap(member.clothing, member.spareClothing);
        playSound("changearmor");
        showMessage(member.name + "将自己的两件服装交换了位置。");
    }
    showInventory();
}
