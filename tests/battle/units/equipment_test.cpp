// Worn and spare pieces made for their levels, and the level-ups of worn pieces.
#include "support/unit_fixture.h"

namespace {

using namespace unit_fixture;

// Each list gets one unit: the disciple at level 50 in the party (code 1) and as warrior 1 (code
// 101), an imp as enemy 1 (201) and a pig as ally 1 (301).
class EquipmentTest : public UnitsTest {
  protected:
    void SetUp() override {
        UnitsTest::SetUp();
        join(disciple, 50);
        warrior = deploy(1, 1, 3, 3);
        createUnit(imp, 1, 10, UnitKind::enemy);
        createUnit(pig, 1, 10, UnitKind::ally);
    }
    std::int32_t warrior = 0;
};

// The need is 10 * (level + 1)^2, so levels 1 to 5 give 40, 90, 160, 250 and 360. A level above 5
// is stored as 5. Experience is capped at 250 (300 becomes 250 at level 3). A level-5 piece keeps
// no experience. Weapon 1 gains 5 attack per level and reaches one cell further every second
// level.
TEST_F(EquipmentTest, AWeaponIsMadeFromAFreshRowForItsLevel) {
    struct Case {
        std::int32_t number, level, experience;
        std::int32_t storedLevel, storedExperience, needed, attack, minRange, maxRange, accuracy;
    };
    const std::vector<Case> cases = {
        {1, 1, 0, 1, 0, 40, 15, 1, 1, 80},       {1, 3, 0, 3, 0, 160, 25, 1, 2, 100},
        {1, 3, 300, 3, 250, 160, 25, 1, 2, 100}, // experience stops at 250
        {1, 5, 100, 5, 0, 360, 35, 1, 3, 120},   // a finished piece has none
        {1, 7, 100, 5, 0, 360, 35, 1, 3, 120},   {72, 4, 0, 4, 0, 250, 150, 1, 1, 140},
        {72, 5, 0, 5, 0, 360, 480, 1, 2, 150},   {48, 2, 10, 2, 10, 90, 220, 2, 4, 80},
    };
    // All four lists give the same piece, so the code only chooses which record receives it.
    for (const std::int32_t code : {1, 101, 201, 301}) {
        for (const Case& c : cases) {
            equipWeapon(code, c.number, c.level, c.experience, 0);
            const WeaponRecord& w = findUnit(code)->weapon;
            EXPECT_EQ(w.name, game.weapons[c.number].name);
            EXPECT_EQ((std::vector<std::int32_t>{w.level, w.experience, w.experienceNeeded,
                                                 w.attack, w.minRange, w.maxRange, w.accuracy}),
                      (std::vector<std::int32_t>{c.storedLevel, c.storedExperience, c.needed,
                                                 c.attack, c.minRange, c.maxRange, c.accuracy}))
                << "code " << code << " weapon " << c.number << " level " << c.level;
        }
    }
    // The piece is worked out from the table row, but the row itself keeps its zero attack and
    // level.
    EXPECT_EQ(game.weapons[72].attack, 0); // the table row is not touched
    EXPECT_EQ(game.weapons[72].level, 0);
}

// Garment 1 gains 3 defence and 3 magic defence per level (10/5 at level 1 up to 22/17 at level
// 5). Level 7 is made as level 5, and experience caps as it does for weapons.
TEST_F(EquipmentTest, AGarmentIsMadeFromAFreshRowForItsLevel) {
    struct Case {
        std::int32_t number, level, experience;
        std::int32_t storedLevel, storedExperience, needed, defence, magicDefence;
    };
    const std::vector<Case> cases = {
        {1, 1, 0, 1, 0, 40, 10, 5},       {1, 2, 0, 2, 0, 90, 13, 8},
        {1, 3, 0, 3, 0, 160, 16, 11},     {1, 4, 0, 4, 0, 250, 19, 14},
        {1, 5, 0, 5, 0, 360, 22, 17},     {11, 1, 0, 1, 0, 40, 24, 2},
        {11, 2, 30, 2, 30, 90, 29, 5},    {11, 7, 100, 5, 0, 360, 45, 14},
        {11, 3, 300, 3, 250, 160, 35, 8},
    };
    for (const std::int32_t code : {1, 101, 201, 301}) {
        for (const Case& c : cases) {
            equipClothing(code, c.number, c.level, c.experience, 0);
            const ClothingRecord& g = findUnit(code)->clothing;
            EXPECT_EQ(g.name, game.clothing[c.number].name);
            EXPECT_EQ((std::vector<std::int32_t>{g.level, g.experience, g.experienceNeeded,
                                                 g.defence, g.magicDefence}),
                      (std::vector<std::int32_t>{c.storedLevel, c.storedExperience, c.needed,
                                                 c.defence, c.magicDefence}))
                << "code " << code << " garment " << c.number << " level " << c.level;
        }
    }
    // The table row keeps its own defence of 15, although the level-1 piece made from it has 24.
    EXPECT_EQ(game.clothing[11].defence, 15);
}

// A non-zero flag writes only the spare slot. The whole record, with its spares put back, must
// equal the record as it was before.
TEST_F(EquipmentTest, TheSpareFlagChoosesTheSlotAndLeavesTheOtherAlone) {
    for (const std::int32_t code : {1, 101, 201, 301}) {
        const CharacterRecord before = *findUnit(code);
        equipWeapon(code, 72, 2, 0, 1);
        equipClothing(code, 1, 3, 0, 7); // any value but 0 is the spare slot
        const CharacterRecord& u = *findUnit(code);
        EXPECT_EQ(u.spareWeapon.name, "如意金箍棒");
        EXPECT_EQ(u.spareWeapon.level, 2);
        EXPECT_EQ(u.spareClothing.name, "布衣");
        EXPECT_EQ(u.spareClothing.defence, 16);
        CharacterRecord rest = u;
        rest.spareWeapon = before.spareWeapon;
        rest.spareClothing = before.spareClothing;
        EXPECT_EQ(rest, before) << "code " << code;
    }
}

// Piece numbers 0 and -1 store nothing, whichever slot is asked for. Codes 400 and 455, which
// answer to no unit, are ignored rather than fatal.
TEST_F(EquipmentTest, NothingIsStoredForNoPieceOrNoUnit) {
    const CharacterRecord warriorBefore = game.warriors[1];
    equipWeapon(warrior, 0, 3, 0, 0);
    equipClothing(warrior, -1, 3, 0, 0);
    equipWeapon(warrior, 0, 3, 0, 1);
    EXPECT_EQ(game.warriors[1], warriorBefore);
    // The worn slot keeps the weapon it already had.
    EXPECT_EQ(game.warriors[1].weapon.name, "如意金箍棒"); // the slot held a piece

    const auto partyBefore = game.party;
    const auto alliesBefore = game.allies;
    equipWeapon(400, 1, 3, 0, 0);
    equipClothing(455, 1, 3, 0, 1);
    EXPECT_EQ(game.party, partyBefore);
    EXPECT_EQ(game.allies, alliesBefore);
}

// Each call rebuilds the piece from its table row, so repeating a call with the same arguments
// changes nothing.
TEST_F(EquipmentTest, EquippingTwiceGivesTheSamePiece) {
    equipWeapon(warrior, 72, 4, 12, 0);
    const WeaponRecord once = game.warriors[1].weapon;
    equipWeapon(warrior, 72, 4, 12, 0);
    EXPECT_EQ(game.warriors[1].weapon, once);
    equipClothing(warrior, 11, 4, 12, 0);
    const ClothingRecord garment = game.warriors[1].clothing;
    equipClothing(warrior, 11, 4, 12, 0);
    EXPECT_EQ(game.warriors[1].clothing, garment);
}

// Piece number 101 is past both tables and level 0 is below the range. Both are fatal, as are unit
// codes that name no slot.
TEST_F(EquipmentTest, PiecesAndUnitsOutsideTheirTablesAreFatal) {
    EXPECT_THROW(equipWeapon(warrior, 101, 1, 0, 0), FatalErrorThrown);
    EXPECT_THROW(equipClothing(warrior, 101, 1, 0, 0), FatalErrorThrown);
    EXPECT_THROW(equipWeapon(warrior, 1, 0, 0, 0), FatalErrorThrown);
    EXPECT_THROW(equipClothing(warrior, 1, 0, 0, 0), FatalErrorThrown);
    for (const std::int32_t code : {0, 100, 200, 300, 111, 231, 311, 2})
        EXPECT_THROW(equipWeapon(code, 1, 1, 0, 0), FatalErrorThrown) << code;
}

// --- Level-ups of the worn pieces -------------------------------------------------------

enum class Piece { weapon, clothing };

// One row gives a piece's starting level and experience, the wearer's maximum hp and mp (these
// gate the step from level 4 to level 5), the level and experience expected after a single call,
// and whether a log line is written.
struct LevelUpCase {
    const char* what;
    Piece piece;
    std::int32_t level, experience, hpMax, mpMax;
    std::int32_t newLevel, newExperience; // after one call
    bool rises;
};

// A piece whose experience covers the need rises one level and keeps the rest (120 - 40 = 80). At
// level 4 a weapon also needs 1000 maximum hp and a garment 800 maximum mp. A piece already at
// level 5 only loses its experience.
const std::vector<LevelUpCase> levelUpCases = {
    {"exactly the need", Piece::weapon, 1, 40, 500, 500, 2, 0, true},
    {"short of the need", Piece::weapon, 1, 38, 500, 500, 1, 38, false},
    {"one level per call", Piece::weapon, 1, 120, 500, 500, 2, 80, true},
    {"level 3 needs no strong wearer", Piece::weapon, 3, 160, 1, 1, 4, 0, true},
    {"level 4 waits for 1000 HP", Piece::weapon, 4, 250, 999, 5000, 4, 250, false},
    {"level 4 with 1000 HP", Piece::weapon, 4, 250, 1000, 0, 5, 0, true},
    {"level 5 loses its experience", Piece::weapon, 5, 250, 5000, 5000, 5, 0, false},
    {"garment: level 4 with 800 MP", Piece::clothing, 4, 250, 0, 800, 5, 0, true},
    {"garment: level 4 waits for 800 MP", Piece::clothing, 4, 250, 5000, 799, 4, 250, false},
    {"garment: exactly the need", Piece::clothing, 2, 90, 1, 1, 3, 0, true},
    {"garment: level 5", Piece::clothing, 5, 120, 1, 1, 5, 0, false},
};

class PieceLevelUpTest : public EquipmentTest {
  protected:
    void wearPiece(std::int32_t code, const LevelUpCase& c) {
        if (c.piece == Piece::weapon)
            equipWeapon(code, 72, c.level, 0, 0);
        else
            equipClothing(code, 11, c.level, 0, 0);
        CharacterRecord& u = *findUnit(code);
        // Experience gathered by hits after the piece was made (a level-5 piece too).
        (c.piece == Piece::weapon ? u.weapon.experience : u.clothing.experience) = c.experience;
        // The wearer's maximums are set after the piece is made, because only the step from 4 to 5
        // reads them.
        u.hpMax = c.hpMax;
        u.mpMax = c.mpMax;
    }
    void levelUp(std::int32_t code, Piece piece) {
        piece == Piece::weapon ? levelUpWeapon(code) : levelUpClothing(code);
    }
    static std::pair<std::int32_t, std::int32_t> progress(const CharacterRecord& u, Piece piece) {
        return piece == Piece::weapon ? std::pair{u.weapon.level, u.weapon.experience}
                                      : std::pair{u.clothing.level, u.clothing.experience};
    }
};

// Both the party member and the warrior rise. The whole piece must equal a fresh one made at the
// new level and experience, so attack and defence follow the new level too.
TEST_F(PieceLevelUpTest, APieceRisesOneLevelWhenItsExperienceCoversTheNeed) {
    for (const std::int32_t code : {1, 101}) {
        for (const LevelUpCase& c : levelUpCases) {
            wearPiece(code, c);
            game.battleLog.clear();
            levelUp(code, c.piece);
            const CharacterRecord& u = *findUnit(code);
            EXPECT_EQ(progress(u, c.piece), std::pair(c.newLevel, c.newExperience))
                << c.what << ", code " << code;
            EXPECT_EQ(game.battleLog.empty(), !c.rises) << c.what;
            if (c.piece == Piece::weapon) {
                // Made again for the new level, never built on the old values.
                WeaponRecord expected =
                    weaponAtLevel(game.weapons[72], c.newLevel, c.newExperience);
                EXPECT_EQ(u.weapon, expected) << c.what;
            } else {
                EXPECT_EQ(u.clothing,
                          clothingAtLevel(game.clothing[11], c.newLevel, c.newExperience))
                    << c.what;
            }
        }
    }
}

// A second call with 80 does not rise, because level 2 needs 90. With exactly 90 the piece rises
// to 3 and keeps 90 - 90 = 0.
TEST_F(PieceLevelUpTest, ALaterCallRaisesAgainOnceTheNewNeedIsMet) {
    wearPiece(warrior, levelUpCases[2]); // level 1 with 120: to 2 with 80
    levelUpWeapon(warrior);
    levelUpWeapon(warrior);
    EXPECT_EQ(progress(game.warriors[1], Piece::weapon), std::pair(2, 80));
    game.warriors[1].weapon.experience = 90;
    levelUpWeapon(warrior);
    EXPECT_EQ(progress(game.warriors[1], Piece::weapon), std::pair(3, 0));
}

// An enemy's or an ally's piece never rises, whatever its experience or its wearer's strength. Its
// experience is dropped to 0, with no log or box. Codes 400 and 512, which answer to no unit,
// change nothing.
TEST_F(PieceLevelUpTest, TheComputersPiecesOnlyLoseTheirExperience) {
    for (const std::int32_t code : {201, 301}) {
        for (const Piece piece : {Piece::weapon, Piece::clothing}) {
            wearPiece(code, {"", piece, 1, 200, 5000, 5000, 0, 0, false});
            levelUp(code, piece);
            EXPECT_EQ(progress(*findUnit(code), piece), std::pair(1, 0)) << code;
        }
    }
    EXPECT_TRUE(game.battleLog.empty());
    EXPECT_TRUE(fake.boxes.empty());
    const auto before = game.allies;
    levelUpWeapon(400);
    levelUpClothing(512);
    EXPECT_EQ(game.allies, before);
}

TEST_F(PieceLevelUpTest, AnEmptyWornSlotNeverRises) {
    // A row without a garment: number 0, level 1, no need worked out.
    game.warriors[1].clothing = PartyBattleState::blankClothing;
    game.warriors[1].clothing.level = 1;
    const CharacterRecord before = game.warriors[1];
    levelUpClothing(warrior);
    EXPECT_EQ(game.warriors[1], before);
    EXPECT_TRUE(game.battleLog.empty());
    EXPECT_TRUE(fake.boxes.empty());
    // No sound is queued either: all six slots stay empty.
    EXPECT_EQ(queued(), std::vector<std::string>(6));
}

// A garment at level 1 with 40 reaches its need of 40 and rises to 2. A weapon at level 2 with 95
// covers its need of 90 and rises to 3. Each rise writes its log line, plays its sound and shows a
// box with the new level under the info title. Nothing is queued.
TEST_F(PieceLevelUpTest, BattleInfoOnLogsThenPlaysThenShowsTheBox) {
    game.gameTitle = "云峰伏妖记";
    wearPiece(warrior, {"", Piece::weapon, 2, 95, 1, 1, 0, 0, true});
    wearPiece(warrior, {"", Piece::clothing, 1, 40, 1, 1, 0, 0, true});
    levelUpWeapon(warrior);
    levelUpClothing(warrior);
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"孙悟空的如意金箍棒升级了！", "孙悟空的皮甲升级了！"}));
    EXPECT_EQ(fake.effects, (std::vector<std::string>{"upthing", "upthing"}));
    EXPECT_EQ(fake.boxTexts(), (std::vector<std::string>{"孙悟空的如意金箍棒升级了,目前等级为3级！",
                                                         "孙悟空的皮甲升级了,目前等级为2级！"}));
    EXPECT_EQ(fake.boxes[0].title, "信息：");
    EXPECT_EQ(queued(), std::vector<std::string>(6));
}

// The piece's sound overwrites whatever its slot held (here a spell's sound) and leaves the voice
// slot alone. The log line is still written. A level-3 garment with 170 covers its need of 160 and
// keeps 10.
TEST_F(PieceLevelUpTest, BattleInfoOffQueuesTheSoundInItsSlotOnly) {
    setBattleInfo(false);
    game.soundQueue[voiceSlot] = "swkshout";
    game.soundQueue[pieceUpSlot] = "upskill"; // a spell rose first in the same attack
    wearPiece(warrior, {"", Piece::clothing, 3, 170, 1, 1, 0, 0, true});
    levelUpClothing(warrior);
    EXPECT_EQ(queued(), (std::vector<std::string>{"swkshout", "", "", "upthing", "", ""}));
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_TRUE(fake.effects.empty());
    EXPECT_EQ(logLines(), std::vector<std::string>{"孙悟空的皮甲升级了！"});
    EXPECT_EQ(progress(game.warriors[1], Piece::clothing), std::pair(4, 10));
}

} // namespace
