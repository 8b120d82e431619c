// The columns of a saved game, for writing and reading alike. Columns count GBK bytes:
// lines are built and cut as GBK, and only names, voices, the mode and the music are
// converted, at this boundary.
#include <algorithm>
#include <cstddef>
#include <set>

#include "core/basics/text.h"
#include "core/records/item.h"
#include "core/state/game_state.h"
#include "core/window/window_model.h"
#include "save/field_codec.h"
#include "save/key_file_text.h"
#include "save/save_record.h"

namespace {

// Each flag is a two-byte GBK text, so every flag takes two columns; this is why flagAt reads two
// bytes and flag n sits at column 2n - 1.
const std::string kTrue = "\xD5\xE6";   // 真
const std::string kFalse = "\xBC\xD9";  // 假
const std::string kMiddle = "\xD6\xD0"; // 中

// One table drives both writing and reading, so a field's place and width change in step on both
// sides; the fixed columns after the tables move only by hand.
struct IntField {
    std::int32_t SavedUnit::*field;
    int width;
};
using U = SavedUnit;
// clang-format off
// Columns 1 to 132: the character line.
const IntField kCharacterFields[] = {
    {&U::number, 3}, {&U::level, 2}, {&U::experience, 6},
    {&U::hpMax, 4}, {&U::hpBase, 4}, {&U::mpMax, 4}, {&U::mpBase, 4},
    {&U::martial, 4}, {&U::martialBase, 4}, {&U::magic, 4}, {&U::magicBase, 4},
    {&U::agility, 4}, {&U::agilityBase, 4}, {&U::speed, 4}, {&U::speedBase, 4},
    {&U::constitution, 3}, {&U::spirit, 3}, {&U::insight, 3}, {&U::deftness, 3},
    {&U::weaponNumber, 2}, {&U::weaponLevel, 2}, {&U::weaponExperience, 3},
    {&U::spareWeaponNumber, 2}, {&U::spareWeaponLevel, 2}, {&U::spareWeaponExperience, 3},
    {&U::clothingNumber, 2}, {&U::clothingLevel, 2}, {&U::clothingExperience, 3},
    {&U::ornamentNumber, 2},
    {&U::kills, 4}, {&U::damageDealt, 8}, {&U::appearances, 3}, {&U::retreats, 3},
    {&U::transformations, 3}, {&U::damageTaken, 8},
    {&U::spareClothingNumber, 2}, {&U::spareClothingLevel, 2}, {&U::spareClothingExperience, 3},
    {&U::spellCount, 2},
};
// Columns 133 to 187 of a unit line; then the two flags, the name, the voice and the
// revive counter.
const IntField kUnitFields[] = {
    {&U::partyIndex, 2}, {&U::fieldSlot, 2}, {&U::side, 1},
    {&U::positionX, 2}, {&U::positionY, 2}, {&U::turnStartX, 2}, {&U::turnStartY, 2},
    {&U::occupiedX, 2}, {&U::occupiedY, 2},
    {&U::hp, 4}, {&U::mp, 4},
    {&U::martialBonus, 4}, {&U::magicBonus, 4}, {&U::agilityBonus, 4}, {&U::speedBonus, 4},
    {&U::paralysisTurns, 2}, {&U::sealTurns, 2}, {&U::poisonStrength, 3}, {&U::poisonTurns, 2},
    {&U::charmTurns, 2}, {&U::floatTurns, 2},
    {&U::formStage, 1},
};
// clang-format on
constexpr int kCharacterColumns = 132;
// The character line ends at 132 and the unit fields take 55 more, to 187; the two flags fill 188
// to 191, so the name starts at 192. The writer lays the name, the voice and the revive counter
// end to end, so these must stay 192 + nameBytes and 206 + voiceBytes.
constexpr int kNameColumn = 192, kVoiceColumn = 206, kReviveColumn = 212;

// ---- Writing ------------------------------------------------------------------------

class LineWriter {
  public:
    // Holds only the first reason; later failures are dropped.
    std::string error;

    // A value that does not fit still takes its width in spaces, so every later column keeps its
    // place while the error marks the save.
    void number(std::string& line, std::int64_t value, int width, const char* what) {
        const std::optional<std::string> f = encodeNumberField(value, width);
        if (!f) {
            fail(std::string(what) + "超出存档格式的范围");
            line.append(static_cast<std::size_t>(width), ' ');
            return;
        }
        line += *f;
    }
    // A text right-aligned in `width` columns; `cut` keeps its first `width` bytes.
    void text(std::string& line, const std::string& utf8, int width, bool cut, const char* what) {
        std::optional<std::string> g = utf8ToGbk(utf8);
        if (!g) {
            fail(std::string(what) + "无法写成存档的文字");
            g = std::string();
        }
        if (static_cast<int>(g->size()) > width) {
            if (!cut) fail(std::string(what) + "超出存档格式的宽度");
            g->resize(static_cast<std::size_t>(width));
        }
        line.append(static_cast<std::size_t>(width) - g->size(), ' ');
        line += *g;
    }
    void fail(const std::string& reason) {
        if (error.empty()) error = reason;
    }
};

// Copies each field that the character and unit lines carry, so both lines and savedUnitOf must
// change together.
SavedUnit savedUnitOf(const CharacterRecord& c) {
    SavedUnit u;
    u.number = c.number, u.level = c.level, u.experience = c.experience;
    u.hpMax = c.hpMax, u.hpBase = c.hpBase, u.mpMax = c.mpMax, u.mpBase = c.mpBase;
    u.martial = c.martial, u.martialBase = c.martialBase, u.magic = c.magic;
    u.magicBase = c.magicBase, u.agility = c.agility, u.agilityBase = c.agilityBase;
    u.speed = c.speed, u.speedBase = c.speedBase;
    u.constitution = c.constitution, u.spirit = c.spirit, u.insight = c.insight;
    u.deftness = c.deftness;
    u.weaponNumber = c.weapon.number, u.weaponLevel = c.weapon.level;
    u.weaponExperience = c.weapon.experience;
    u.spareWeaponNumber = c.spareWeapon.number, u.spareWeaponLevel = c.spareWeapon.level;
    u.spareWeaponExperience = c.spareWeapon.experience;
    u.clothingNumber = c.clothing.number, u.clothingLevel = c.clothing.level;
    u.clothingExperience = c.clothing.experience;
    u.ornamentNumber = c.ornament.number;
    u.kills = c.kills, u.damageDealt = c.damageDealt, u.appearances = c.appearances;
    u.retreats = c.retreats, u.transformations = c.transformations;
    u.damageTaken = c.damageTaken;
    u.spareClothingNumber = c.spareClothing.number;
    u.spareClothingLevel = c.spareClothing.level;
    u.spareClothingExperience = c.spareClothing.experience;
    // The count is taken from the list itself, so it always matches what spellLine writes.
    u.spellCount = c.spells.length();
    u.partyIndex = c.partyIndex, u.fieldSlot = c.fieldSlot, u.side = c.side;
    u.positionX = c.positionX, u.positionY = c.positionY;
    u.turnStartX = c.turnStartX, u.turnStartY = c.turnStartY;
    u.occupiedX = c.occupiedX, u.occupiedY = c.occupiedY;
    u.hp = c.hp, u.mp = c.mp;
    u.martialBonus = c.martialBonus, u.magicBonus = c.magicBonus;
    u.agilityBonus = c.agilityBonus, u.speedBonus = c.speedBonus;
    u.paralysisTurns = c.paralysisTurns, u.sealTurns = c.sealTurns;
    u.poisonStrength = c.poisonStrength, u.poisonTurns = c.poisonTurns;
    u.charmTurns = c.charmTurns, u.floatTurns = c.floatTurns;
    u.formStage = c.formStage;
    u.cannotAttack = c.cannotAttack != 0, u.invincible = c.invincible != 0;
    u.name = c.name, u.voice = c.voice, u.reviveTurns = c.reviveTurns;
    return u;
}

std::string characterLine(LineWriter& w, const SavedUnit& u) {
    std::string line;
    for (const IntField& f : kCharacterFields)
        w.number(line, u.*f.field, f.width, "人物的数值");
    return line;
}

// Order: the 132 character columns, the 55 unit columns, two flags, the name, the voice, two
// columns of revive turns and, for character 1 only, the deity flags.
std::string unitLine(LineWriter& w, const CharacterRecord& c) {
    const SavedUnit u = savedUnitOf(c);
    std::string line = characterLine(w, u);
    for (const IntField& f : kUnitFields)
        w.number(line, u.*f.field, f.width, "人物的数值");
    line += u.cannotAttack ? kTrue : kFalse;
    line += u.invincible ? kTrue : kFalse;
    w.text(line, u.name, SaveLimits::nameBytes, false, "人物的名字");
    // The failure is recorded but the voice is still written, so the line stays whole.
    if (!plainKey(u.voice)) w.fail("人物的声音");
    // A voice longer than its column is cut; the reader completes it from the catalogue.
    w.text(line, u.voice, SaveLimits::voiceBytes, true, "人物的声音");
    w.number(line, u.reviveTurns, 2, "人物的数值");
    // These flags go at the line's very end, where parseUnitLine counts back from the last byte to
    // find them.
    if (c.number == 1)
        for (std::int32_t flag : c.deitiesSummoned)
            line += flag != 0 ? kTrue : kFalse;
    return line;
}

// Each spell takes 8 columns (3 + 2 + 3), which is where parseSpells' 8s - 7 comes from: spell 2
// starts at column 9, its level at 12 and its experience at 14.
std::string spellLine(LineWriter& w, const CharacterRecord& c) {
    std::string line;
    for (const SpellRecord& s : c.spells) {
        w.number(line, s.number, 3, "法术");
        w.number(line, s.level, 2, "法术");
        w.number(line, s.experience, 3, "法术");
    }
    return line;
}

std::string boolText(bool b) {
    return b ? kTrue : kFalse;
}

// ---- Reading ------------------------------------------------------------------------

// The bytes of columns [col, col + width) counted from 1; shorter past the line's end.
std::string field(const std::string& line, std::int64_t col, std::int64_t width) {
    if (col < 1 || col > static_cast<std::int64_t>(line.size())) return {};
    return line.substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(width));
}

std::int32_t numberAt(const std::string& line, std::int64_t col, int width) {
    return decodeNumberField(field(line, col, width), width);
}

// Anything but the true text, including a field cut short at the line's end, reads as false.
bool flagAt(const std::string& line, std::int64_t col) {
    return field(line, col, 2) == kTrue;
}

// GBK text as UTF-8; empty, and `readable` cleared, when it is not GBK.
std::string lineText(const std::string& gbk, bool& readable) {
    const std::optional<std::string> u = gbkToUtf8(gbk);
    if (!u) {
        readable = false;
        return {};
    }
    return *u;
}

// A name or voice column: leading ASCII and full-width spaces removed, as UTF-8.
std::string textAt(const std::string& line, std::int64_t col, int width, bool& readable) {
    std::string t = field(line, col, width);
    std::size_t b = 0;
    while (b < t.size()) {
        if (t[b] == ' ') {
            ++b;
        } else if (t.compare(b, 2, fullWidthSpace) == 0) {
            b += 2;
        } else {
            break;
        }
    }
    return lineText(t.substr(b), readable);
}

// A voice cut to its column's width is the catalogue voice of that unit it starts with.
std::string completeVoice(const std::string& voice, std::int32_t number) {
    if (static_cast<int>(voice.size()) != SaveLimits::voiceBytes || number < 1 ||
        number > CharacterCatalogue::capacity())
        return voice;
    const CharacterRecord& row = game.catalogue[number];
    std::set<std::string> longer;
    for (const std::string* v : {&row.voice, &row.altVoice, &row.formVoice}) {
        if (*v == voice) return voice;
        if (v->size() > voice.size() && v->compare(0, voice.size(), voice) == 0) longer.insert(*v);
    }
    return longer.size() == 1 ? *longer.begin() : voice;
}

// Columns start at 1 and move on by each field's width, so the fields land at the same places
// numberAt's callers expect.
SavedUnit parseCharacterLine(const std::string& line) {
    SavedUnit u;
    std::int64_t col = 1;
    for (const IntField& f : kCharacterFields) {
        u.*f.field = numberAt(line, col, f.width);
        col += f.width;
    }
    return u;
}

void parseSpells(SavedUnit& u, const std::string& spellLine) {
    // A count beyond what a unit can learn is refused later; reading stops at the
    // largest count the column can carry.
    const std::int32_t n = std::clamp(u.spellCount, 0, 360);
    for (std::int32_t s = 1; s <= n; ++s) {
        // Each spell takes 8 columns, so spell s starts at 8s - 7.
        const std::int64_t col = 8 * s - 7;
        u.spells.push_back({numberAt(spellLine, col, 3), numberAt(spellLine, col + 3, 2),
                            numberAt(spellLine, col + 5, 3)});
    }
}

// After the 55 unit columns, col is 188, so the flags are read at 188 and 190.
SavedUnit parseUnitLine(const std::string& line) {
    SavedUnit u = parseCharacterLine(line);
    std::int64_t col = kCharacterColumns + 1;
    for (const IntField& f : kUnitFields) {
        u.*f.field = numberAt(line, col, f.width);
        col += f.width;
    }
    u.cannotAttack = flagAt(line, col);
    u.invincible = flagAt(line, col + 2);
    // The name and the voice clear the same textsReadable flag, so one bad text marks the whole
    // unit.
    u.name = textAt(line, kNameColumn, SaveLimits::nameBytes, u.textsReadable);
    u.voice = completeVoice(textAt(line, kVoiceColumn, SaveLimits::voiceBytes, u.textsReadable),
                            u.number);
    u.reviveTurns = numberAt(line, kReviveColumn, 2);
    if (u.number == 1) {
        // The monk's deity flags are found from the line's end.
        const std::int64_t n = game.catalogue[1].deitiesSummoned.length();
        const std::int64_t len = static_cast<std::int64_t>(line.size());
        for (std::int64_t j = 1; j <= n; ++j)
            u.deitiesSummoned.push_back(flagAt(line, len - 2 * n + 2 * j - 1) ? 1 : 0);
    }
    return u;
}

} // namespace

// A save counts as a town save exactly when its mode text is the Town text.
bool SaveRecord::townSave() const {
    return gameMode == gameModeText(GameMode::Town);
}

// k is indexed from 0 and key n of the file is k[n - 1], since saveFileText writes i + 1; the turn
// order, location flags, unit lines and map are written only outside the town.
BuiltSave buildSaveLineArray() {
    BuiltSave out;
    SaveLineArray& k = out.lines;
    LineWriter w;
    const auto num = [](std::int64_t v) { return std::to_string(v); };
    const bool town = game.gameMode == GameMode::Town;

    k[0] = boolText(game.route != 0);
    k[1] = num(game.party.length());
    k[2] = num(game.silver);
    k[3] = num(game.potential);
    k[4] = num(game.battleTalismans);
    k[5] = num(game.talismans);
    k[6] = num(game.currentStage);
    k[7] = num(game.roundNumber);
    k[8] = num(game.currentPlotIndex);
    k[9] = num(game.difficulty);
    // A mode that cannot be written as GBK leaves key 11 empty, with no error recorded.
    k[10] = utf8ToGbk(gameModeText(game.gameMode)).value_or("");
    for (std::int32_t flag : game.deityJoined)
        k[11] += boolText(flag != 0);
    // The music name is written unconverted; as a plain key it is ASCII, and the reader passes it
    // back through lineText.
    if (!plainKey(game.currentMusic)) w.fail("背景音乐");
    k[12] = game.currentMusic;
    k[13] = num(game.cursorX);
    k[14] = num(game.cursorY);
    k[15] = num(game.savedCursorX);
    k[16] = num(game.savedCursorY);
    k[17] = num(game.targetsDefeated);
    k[18] = num(game.actingWarrior);
    k[19] = num(game.actingEnemy);
    k[20] = num(game.actingAlly);
    k[21] = num(game.warriorsAlive);
    k[22] = num(game.enemiesAlive);
    k[23] = num(game.alliesAlive);
    k[24] = num(game.turnIndex);
    k[25] = num(game.chapter);
    k[26] = num(game.eventCursor);
    k[27] = num(game.warriors.length());
    k[28] = num(game.enemies.length());
    k[29] = num(game.allies.length());

    const bool stageKnown = game.currentStage >= 1 && game.currentStage <= game.stages.capacity();
    if (!town) {
        for (std::int32_t code : game.turnOrder)
            w.number(k[30], code, 3, "行动次序");
        if (!stageKnown) {
            w.fail("关卡");
        } else {
            for (std::int32_t flag : game.stages[game.currentStage].locationDone)
                k[31] += boolText(flag != 0);
        }
    }
    for (const PlotNode& node : game.plotNodes)
        k[32] += boolText(node.done != 0);
    for (const ItemRecord& item : game.items) {
        // An out-of-range count is reported, but the clamped value is still written so the
        // four-column slots stay aligned.
        if (item.count < 0 || item.count > maxItemStock) w.fail("物品数量");
        w.number(k[33], std::clamp(item.count, 0, maxItemStock), 4, "物品数量");
    }
    for (const TownRecord& t : game.towns) {
        if (t.name.empty()) continue;
        for (std::int32_t stock : {t.saleWeaponStock, t.saleClothingStock, t.saleOrnamentStock})
            w.number(k[34], stock, 1, "特卖数量");
    }
    const WindowModel& win = window();
    k[35] = boolText(win.checked(MenuItem::Music));
    k[36] = boolText(win.checked(MenuItem::SoundEffects));
    // With none of the three marks checked, key 38 stays empty, and the reader then sets moveInfo
    // to 0, leaving the marks alone when the save is applied.
    if (win.checked(MenuItem::MoveInfoAll)) {
        k[37] = kTrue;
    } else if (win.checked(MenuItem::MoveInfoPartial)) {
        k[37] = kMiddle;
    } else if (win.checked(MenuItem::MoveInfoNone)) {
        k[37] = kFalse;
    }
    k[38] = boolText(win.checked(MenuItem::BattleInfo));
    k[39] = boolText(win.checked(MenuItem::OtherInfo));
    // Variants go to keys 200 onward; the reader leaves a variant unset when its key is empty or
    // "0".
    for (std::int32_t i = 1; i <= game.gameVariants.capacity(); ++i)
        k[static_cast<std::size_t>(199 + i)] = num(game.gameVariants[i]);

    // Beyond the limit only the first SaveLimits::party members are written, with the error set;
    // member i goes to key 40 + i and its spells to key 60 + i.
    if (game.party.length() > SaveLimits::party) w.fail("队伍人数");
    for (std::int32_t i = 1; i <= std::min(game.party.length(), SaveLimits::party); ++i) {
        const CharacterRecord& m = game.party[i];
        k[static_cast<std::size_t>(39 + i)] = characterLine(w, savedUnitOf(m));
        k[static_cast<std::size_t>(59 + i)] = spellLine(w, m);
    }
    if (!town) {
        // firstKey is the file key of the first unit: for warriors 81, so i = 1 goes to k[80],
        // which is key 81 and matches the reader's key(80 + i). When no unit of the list is alive,
        // no unit line is written.
        const auto units = [&](const List<CharacterRecord>& list, std::int32_t alive,
                               std::int32_t firstKey, std::int32_t limit, const char* what) {
            if (list.length() > limit) w.fail(what);
            if (alive <= 0) return;
            for (std::int32_t i = 1; i <= std::min(list.length(), limit); ++i)
                k[static_cast<std::size_t>(firstKey + i - 2)] = unitLine(w, list[i]);
        };
        units(game.warriors, game.warriorsAlive, 81, SaveLimits::warriors, "出场人数");
        // Warrior spells go to keys 91 onward, read back only for filled slots.
        if (game.warriorsAlive > 0)
            for (std::int32_t i = 1; i <= std::min(game.warriors.length(), SaveLimits::warriors);
                 ++i)
                k[static_cast<std::size_t>(89 + i)] = spellLine(w, game.warriors[i]);
        units(game.enemies, game.enemiesAlive, 101, SaveLimits::enemies, "敌人数");
        units(game.allies, game.alliesAlive, 141, SaveLimits::allies, "友军人数");
        if (stageKnown) {
            const StageRecord& stage = game.stages[game.currentStage];
            // An oversized map is reported but still written, clamped, so that writing can go on.
            if (stage.mapWidth > SaveLimits::mapColumns || stage.mapHeight > 50) w.fail("地图大小");
            const std::int32_t width = std::clamp(stage.mapWidth, 0, SaveLimits::mapColumns);
            const std::int32_t height = std::clamp(stage.mapHeight, 0, 50);
            for (std::int32_t x = 1; x <= width; ++x) {
                // Each map column x is one line, key 150 + x, with 9 columns per cell: 1 for the
                // trail, a fixed " 0", then three 2-column slots.
                std::string& line = k[static_cast<std::size_t>(149 + x)];
                for (std::int32_t y = 1; y <= height; ++y) {
                    const MapCell& c = game.battlefield[x][y];
                    w.number(line, c.trail, 1, "足迹");
                    // The reader skips these two columns: for row y it reads the trail at 9y - 8
                    // and the slots from 9y - 5.
                    line += " 0";
                    for (std::int32_t s = 1; s <= 3; ++s)
                        w.number(line, c.occupantSlots[s], 2, "地图");
                }
            }
        }
    }
    out.error = w.error;
    return out;
}

// Lines that trim to nothing are not written at all, and each written key is its index plus one.
std::string saveFileText(const SaveLineArray& lines) {
    // Each key written into a new section goes in before the section's last line, so
    // the first key written is the one that ends up last.
    std::string text = "[GAME]\r\n";
    std::string first;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (trimIni(lines[i]).empty()) continue;
        const std::string line = std::to_string(i + 1) + "=" + lines[i] + "\r\n";
        if (first.empty()) {
            first = line;
        } else {
            text += line;
        }
    }
    return text + first;
}

// key(n) reads k[n - 1], the reverse of the writer's numbering.
SaveRecord parseSaveLines(const SaveLineArray& k) {
    SaveRecord r;
    const auto key = [&](std::int32_t n) -> const std::string& {
        return k[static_cast<std::size_t>(n - 1)];
    };
    const auto number = [&](std::int32_t n) { return decodeNumberText(key(n)); };

    r.route = key(1) == kTrue;
    for (std::int32_t i = 1; i <= SaveLimits::variants; ++i) {
        const std::string& line = key(200 + i);
        if (!line.empty() && line != "0")
            r.variants[static_cast<std::size_t>(i - 1)] = number(200 + i);
    }
    r.partyCount = number(2);
    r.silver = number(3);
    r.potential = number(4);
    r.battleTalismans = number(5);
    r.talismans = number(6);
    r.currentStage = number(7);
    r.roundNumber = number(8);
    r.currentPlotIndex = number(9);
    r.difficulty = number(10);
    // The mode and the music share the record's textsReadable flag, which checkSaveRecord refuses
    // first.
    r.gameMode = lineText(key(11), r.textsReadable);
    for (std::int32_t j = 1; j <= 8; ++j)
        r.deityJoined[static_cast<std::size_t>(j - 1)] = flagAt(key(12), 2 * j - 1);
    r.currentMusic = lineText(key(13), r.textsReadable);
    r.cursorX = number(14);
    r.cursorY = number(15);
    r.savedCursorX = number(16);
    r.savedCursorY = number(17);
    r.targetsDefeated = number(18);
    r.actingWarrior = number(19);
    r.actingEnemy = number(20);
    r.actingAlly = number(21);
    r.warriorsAlive = number(22);
    r.enemiesAlive = number(23);
    r.alliesAlive = number(24);
    r.turnIndex = number(25);
    r.chapter = number(26);
    r.eventCursor = number(27);
    r.warriorCount = number(28);
    r.enemyCount = number(29);
    r.allyCount = number(30);

    const bool town = r.townSave();
    if (!town) {
        const std::string& order = key(31);
        // A trailing group of fewer than three bytes is ignored.
        for (std::size_t i = 0; i + 3 <= order.size(); i += 3)
            r.turnOrder.push_back(decodeNumberField(order.substr(i, 3), 3));
        const std::string& done = key(32);
        for (std::size_t i = 0; i < done.size(); i += 2)
            r.locationDone.push_back(done.compare(i, 2, kTrue) == 0);
    }
    for (std::int32_t i = 1; i <= 500; ++i)
        r.plotDone[static_cast<std::size_t>(i - 1)] = flagAt(key(33), 2 * i - 1);
    for (std::int32_t i = 1; i <= 100; ++i)
        r.itemCounts[static_cast<std::size_t>(i - 1)] = numberAt(key(34), 4 * i - 3, 4);
    // Stocks are read only for towns that have a name; a stock whose column lies past the key's
    // end stays unset.
    for (std::int32_t i = 1; i <= game.towns.capacity(); ++i) {
        if (game.towns[i].name.empty()) continue;
        for (std::int32_t s = 0; s < 3; ++s) {
            const std::string f = field(key(35), 3 * i - 2 + s, 1);
            if (!f.empty())
                r.stocks[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(s)] =
                    decodeNumberField(f, 1);
        }
    }
    r.music = key(36) == kTrue;
    r.soundEffects = key(37) == kTrue;
    if (key(38) == kTrue) {
        r.moveInfo = 1;
    } else if (key(38) == kMiddle) {
        r.moveInfo = 2;
    } else if (key(38) == kFalse) {
        r.moveInfo = 3;
    }
    r.battleInfo = key(39) == kTrue;
    r.otherInfo = key(40) == kTrue;

    // The counts are clamped before the loops, so the lists never hold more entries than their
    // limits, whatever the counts say; checkSaveRecord refuses an out-of-range count separately.
    for (std::int32_t i = 1; i <= std::clamp(r.partyCount, 0, SaveLimits::party); ++i) {
        SavedUnit u = parseCharacterLine(key(40 + i));
        parseSpells(u, key(60 + i));
        r.party.push_back(std::move(u));
    }
    // A town save returns with its field lists, turn order and cells empty.
    if (town) return r;

    for (std::int32_t i = 1; i <= std::clamp(r.warriorCount, 0, SaveLimits::warriors); ++i) {
        SavedUnit u = parseUnitLine(key(80 + i));
        if (u.number > 0) parseSpells(u, key(90 + i));
        r.warriors.push_back(std::move(u));
    }
    for (std::int32_t i = 1; i <= std::clamp(r.enemyCount, 0, SaveLimits::enemies); ++i)
        r.enemies.push_back(parseUnitLine(key(100 + i)));
    for (std::int32_t i = 1; i <= std::clamp(r.allyCount, 0, SaveLimits::allies); ++i)
        r.allies.push_back(r.alliesAlive > 0 ? parseUnitLine(key(140 + i)) : SavedUnit{});

    // The map size comes from this run's stage table, not from the save, so the cell list holds
    // width times height entries; a stage outside the table gives no cells and a map size of 0.
    if (r.currentStage >= 1 && r.currentStage <= game.stages.capacity()) {
        const StageRecord& stage = game.stages[r.currentStage];
        r.mapWidth = std::clamp(stage.mapWidth, 0, SaveLimits::mapColumns);
        r.mapHeight = std::clamp(stage.mapHeight, 0, 50);
        for (std::int32_t x = 1; x <= r.mapWidth; ++x) {
            const std::string& line = key(150 + x);
            for (std::int32_t y = 1; y <= r.mapHeight; ++y) {
                // Cell y of the column line starts at 9y - 8, for example 10 for y = 2, with its
                // slots at 13, 15 and 17.
                const std::int64_t col = 9 * y - 8;
                r.cells.push_back({numberAt(line, col, 1),
                                   {numberAt(line, col + 3, 2), numberAt(line, col + 5, 2),
                                    numberAt(line, col + 7, 2)}});
            }
        }
    }
    return r;
}
