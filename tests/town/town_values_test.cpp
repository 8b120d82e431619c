// What the town screens' row values need of the tables: a ware's number fits the two
// digits of its shop value and names a row with a price (the quantity box divides by
// it), a deity's lessons fit one digit, a town's halls one digit.
#include "town/town_test_support.h"

namespace {

TEST_F(TownTest, EveryWareDeityAndHallFitsTheValuesOfItsRows) {
    for (std::int32_t t = 1; t <= game.towns.capacity(); ++t) {
        const TownRecord& town = game.towns[t];
        SCOPED_TRACE(town.name);
        const auto priced = [](const List<std::int32_t>& wares, auto price) {
            for (const std::int32_t n : wares) {
                if (n < 1) continue;
                EXPECT_LE(n, 99);
                EXPECT_GE(price(n), 1) << "ware " << n;
            }
        };
        priced(town.shopItems, [](std::int32_t n) { return game.items[n].price; });
        priced(town.shopWeapons, [](std::int32_t n) { return game.weapons[n].price; });
        priced(town.shopClothing, [](std::int32_t n) { return game.clothing[n].price; });
        priced(town.shopOrnaments, [](std::int32_t n) { return game.ornaments[n].price; });
        if (town.saleWeaponStock > 0)
            priced({town.saleWeapon}, [](std::int32_t n) { return game.weapons[n].price; });
        if (town.saleClothingStock > 0)
            priced({town.saleClothing}, [](std::int32_t n) { return game.clothing[n].price; });
        if (town.saleOrnamentStock > 0)
            priced({town.saleOrnament}, [](std::int32_t n) { return game.ornaments[n].price; });
        EXPECT_LE(town.hallStages.length(), 9);
    }
    for (const DeityRecord& deity : game.deities) {
        for (std::int32_t s = 10; s <= deity.spells.length(); ++s)
            EXPECT_LT(deity.spells[s], 1);
    }
}

} // namespace
