/*
 * Builds a stage's battlefield from a declarative StageMap. buildMap reads the stage's size, then
 * lays terrain from either a symbol picture with a legend or a Markdown table of kind numbers,
 * then applies zone pictures, field layers and per-cell overrides, each step writing over fields
 * set by earlier ones. Pictures are labelled text rows, parsed top row first into cells indexed by
 * y and then x - 1, and any mismatch in row count, label, width or symbol stops the game through
 * mapFault. setField is where every typed FieldValue reaches a MapCell, after checking that its
 * variant holds the type the field needs.
 */
#include "data/maps/stage_map.h"

#include <charconv>

#include "core/basics/fatal.h"
#include "core/state/game_state.h"

namespace stagemap {

namespace {

// Stage number with the battlefield size read from its stage record; passed to every check so each
// fault message can name the stage.
struct StageSize {
    std::int32_t stage, width, height;
};

// Declared [[noreturn]], so callers go straight on to dereference or index after a failed check,
// as decodeTerrain does with entry->kind.
[[noreturn]] void mapFault(const StageSize& s, const std::string& what) {
    fatalError("内部错误：第" + std::to_string(s.stage) + "关地图 " + what);
}

// Accepts only 1..50 on each side: a 29 by 33 stage passes, while a width of 0 or 51 stops the
// game.
StageSize sizeOf(std::int32_t stage) {
    const StageRecord& record = game.stages[stage];
    const StageSize s{stage, record.mapWidth, record.mapHeight};
    if (s.width < 1 || s.width > 50 || s.height < 1 || s.height > 50) mapFault(s, "大小超出战场");
    return s;
}

// Strips only spaces, not tabs or other whitespace, from both ends.
std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Succeeds only when the whole trimmed text is one decimal integer: " 12 " gives 12, but "12a", ""
// and "+12" fail, since from_chars takes no leading plus.
bool parseInt(std::string_view s, std::int32_t& out) {
    s = trim(s);
    if (s.empty()) return false;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    return error == std::errc() && end == s.data() + s.size();
}

// The rows of a picture, top row first, without the blank lines around them.
std::vector<std::string_view> splitRows(std::string_view text) {
    // Splits on '\n' and drops a trailing '\r', so CRLF text reads the same. Blank lines inside a
    // picture stay as rows and count toward the row check.
    std::vector<std::string_view> rows;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        rows.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    // A raw string that opens with a newline after R"( gives an empty first line; trimming blank
    // rows at both ends removes it and the closing one.
    auto blank = [](std::string_view line) { return trim(line).empty(); };
    while (!rows.empty() && blank(rows.front()))
        rows.erase(rows.begin());
    while (!rows.empty() && blank(rows.back()))
        rows.pop_back();
    return rows;
}

// Checks a row label against the row's y: the label is the y, maybe after a "y".
void checkLabel(const StageSize& s, std::string_view label, std::int32_t y) {
    // "  33  " and "y33" both name row 33; a missing or different number faults.
    label = trim(label);
    if (!label.empty() && label.front() == 'y') label.remove_prefix(1);
    std::int32_t named = 0;
    if (!parseInt(label, named) || named != y)
        mapFault(s, "第" + std::to_string(y) + "行的行号不符");
}

// The cells of a labelled picture, row by row from the top: cells[y][x - 1].
std::vector<std::string_view> pictureCells(const StageSize& s, const Picture& picture) {
    // Line i from the top is y = height - i, so with height 33 the first line is y 33 and the last
    // y 1. cells has height + 1 slots so y indexes it directly, and slot 0 stays empty.
    const std::vector<std::string_view> lines = splitRows(picture.rows);
    if (static_cast<std::int32_t>(lines.size()) != s.height) mapFault(s, "行数不符");
    std::vector<std::string_view> cells(static_cast<std::size_t>(s.height) + 1);
    for (std::int32_t i = 0; i < s.height; ++i) {
        const std::int32_t y = s.height - i;
        std::string_view line = lines[static_cast<std::size_t>(i)];
        // This check keeps remove_prefix below within the line; each remaining char is one cell,
        // so the rest must be exactly width chars long.
        if (static_cast<int>(line.size()) < picture.labelWidth)
            mapFault(s, "第" + std::to_string(y) + "行太短");
        if (picture.labelWidth > 0) checkLabel(s, line.substr(0, picture.labelWidth), y);
        line.remove_prefix(static_cast<std::size_t>(picture.labelWidth));
        if (static_cast<std::int32_t>(line.size()) != s.width)
            mapFault(s, "第" + std::to_string(y) + "行宽度不符");
        cells[static_cast<std::size_t>(y)] = line;
    }
    return cells;
}

// The kind numbers of a Markdown table: kinds[y][x - 1].
std::vector<std::vector<std::int32_t>> tableKinds(const StageSize& s, const Picture& picture) {
    // Table form: each trimmed row reads "| y | k1 | ... | kw |", the first entry a row label and
    // the rest kind numbers, so "| 3 | 19 | 60 |" is row 3 of a width-2 stage.
    const std::vector<std::string_view> lines = splitRows(picture.rows);
    if (static_cast<std::int32_t>(lines.size()) != s.height) mapFault(s, "行数不符");
    std::vector<std::vector<std::int32_t>> kinds(static_cast<std::size_t>(s.height) + 1);
    for (std::int32_t i = 0; i < s.height; ++i) {
        const std::int32_t y = s.height - i;
        std::string_view line = trim(lines[static_cast<std::size_t>(i)]);
        if (line.size() < 2 || line.front() != '|' || line.back() != '|')
            mapFault(s, "第" + std::to_string(y) + "行不是表格行");
        // Strips the outer bars; the loop then splits on the inner ones, taking the last piece
        // when find returns npos.
        line = line.substr(1, line.size() - 2);
        std::vector<std::string_view> entries;
        for (;;) {
            const auto bar = line.find('|');
            entries.push_back(line.substr(0, bar));
            if (bar == std::string_view::npos) break;
            line.remove_prefix(bar + 1);
        }
        // entries always holds at least one piece, so front() is valid even for "||".
        checkLabel(s, entries.front(), y);
        if (static_cast<std::int32_t>(entries.size()) - 1 != s.width)
            mapFault(s, "第" + std::to_string(y) + "行宽度不符");
        auto& row = kinds[static_cast<std::size_t>(y)];
        for (std::size_t e = 1; e < entries.size(); ++e) {
            std::int32_t kind = 0;
            if (!parseInt(entries[e], kind))
                mapFault(s, "第" + std::to_string(y) + "行有不是数字的格子");
            row.push_back(kind);
        }
    }
    return kinds;
}

// Linear search returning the first match, so when a symbol is listed twice its earlier entry
// wins.
const LegendEntry* findSymbol(const std::vector<LegendEntry>& legend, char symbol) {
    for (const LegendEntry& entry : legend)
        if (entry.symbol == symbol) return &entry;
    return nullptr;
}

// The kind of every cell, [x][y], and for a picture the legend entry of its symbol.
struct DecodedTerrain {
    std::vector<std::vector<std::int32_t>> kinds;
    std::vector<std::vector<const LegendEntry*>> entries;
};

DecodedTerrain decodeTerrain(const StageSize& s, const StageMap& map) {
    const auto columns = static_cast<std::size_t>(s.width) + 1;
    const auto rows = static_cast<std::size_t>(s.height) + 1;
    DecodedTerrain d{
        std::vector<std::vector<std::int32_t>>(columns, std::vector<std::int32_t>(rows)),
        std::vector<std::vector<const LegendEntry*>>(
            columns, std::vector<const LegendEntry*>(rows, nullptr))};
    // Kind numbers must lie in 1..60. In table form a kind not listed in map.kinds faults before
    // this range check runs.
    auto checkKind = [&](std::int32_t x, std::int32_t y, std::int32_t kind) {
        if (kind < 1 || kind > 60)
            mapFault(s, "格子(" + std::to_string(x) + "," + std::to_string(y) + ")的地形" +
                            std::to_string(kind) + "不存在");
    };
    if (map.form == GridForm::KindNumbers) {
        const auto table = tableKinds(s, map.terrain);
        for (std::int32_t y = 1; y <= s.height; ++y)
            for (std::int32_t x = 1; x <= s.width; ++x) {
                const std::int32_t kind =
                    table[static_cast<std::size_t>(y)][static_cast<std::size_t>(x - 1)];
                bool listed = false;
                for (const std::int32_t k : map.kinds)
                    listed = listed || k == kind;
                if (!listed) mapFault(s, "地形" + std::to_string(kind) + "不在图例中");
                checkKind(x, y, kind);
                d.kinds[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = kind;
            }
        return d;
    }
    // Picture form: each char must appear in map.legend, and its entry's kind must pass the same
    // range check.
    const auto cells = pictureCells(s, map.terrain);
    for (std::int32_t y = 1; y <= s.height; ++y)
        for (std::int32_t x = 1; x <= s.width; ++x) {
            const char symbol = cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x - 1)];
            const LegendEntry* entry = findSymbol(map.legend, symbol);
            if (!entry) mapFault(s, std::string("符号“") + symbol + "”不在图例中");
            checkKind(x, y, entry->kind);
            d.kinds[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = entry->kind;
            d.entries[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = entry;
        }
    return d;
}

// Assigning the terrain kind replaces the whole cell, clearing anything set on it before; only
// then are the symbol's legend fields added. Because it overwrites, it has to run before zones,
// layers and overrides.
void layTerrain(const StageSize& s, const StageMap& map) {
    const DecodedTerrain d = decodeTerrain(s, map);
    for (std::int32_t x = 1; x <= s.width; ++x)
        for (std::int32_t y = 1; y <= s.height; ++y) {
            const auto ux = static_cast<std::size_t>(x), uy = static_cast<std::size_t>(y);
            MapCell& cell = game.battlefield[x][y];
            cell = game.terrainKinds[d.kinds[ux][uy]];
            if (const LegendEntry* entry = d.entries[ux][uy])
                for (const FieldValue& fv : entry->fields)
                    setField(cell, fv);
        }
}

// Maps each picture char to a zone through the given alphabet; with digits(), '3' becomes zone 3.
// A later zone picture overwrites an earlier one, cell by cell.
void layZones(const StageSize& s, const ZonePicture& zones) {
    const auto cells = pictureCells(s, zones.picture);
    for (std::int32_t y = 1; y <= s.height; ++y)
        for (std::int32_t x = 1; x <= s.width; ++x) {
            const char symbol = cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x - 1)];
            bool found = false;
            for (const auto& [letter, zone] : *zones.alphabet)
                if (letter == symbol) {
                    game.battlefield[x][y].zone = zone;
                    found = true;
                    break;
                }
            if (!found) mapFault(s, std::string("区域符号“") + symbol + "”不在图例中");
        }
}

void layLayer(const StageSize& s, const Layer& layer) {
    const auto cells = pictureCells(s, layer.picture);
    for (std::int32_t y = 1; y <= s.height; ++y)
        for (std::int32_t x = 1; x <= s.width; ++x) {
            const char symbol = cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x - 1)];
            // The blank char leaves the cell as it is; every other char must be in the layer
            // legend and sets layer.field to its value.
            if (symbol == layer.blank) continue;
            bool found = false;
            for (const auto& [letter, value] : layer.legend)
                if (letter == symbol) {
                    setField(game.battlefield[x][y], {layer.field, value});
                    found = true;
                    break;
                }
            if (!found) mapFault(s, std::string("图层符号“") + symbol + "”不在图例中");
        }
}

// Each CellArea is an inclusive rectangle, checked against the stage size and for x1 <= x2 and y1
// <= y2 before any of its cells is written. A bad area faults naming its first corner. Fields
// apply in listed order, so a later field of the same kind wins.
void layOverride(const StageSize& s, const Override& o) {
    for (const CellArea& a : o.cells) {
        if (a.x1 < 1 || a.y1 < 1 || a.x2 > s.width || a.y2 > s.height || a.x1 > a.x2 || a.y1 > a.y2)
            mapFault(s, "格子(" + std::to_string(a.x1) + "," + std::to_string(a.y1) + ")超出地图");
        for (std::int32_t x = a.x1; x <= a.x2; ++x)
            for (std::int32_t y = a.y1; y <= a.y2; ++y)
                for (const FieldValue& fv : o.fields)
                    setField(game.battlefield[x][y], fv);
    }
}

// Each run numbers its letters upward from its first value: {"ABC", 10} gives A=10, B=11, C=12.
ZoneAlphabet makeAlphabet(std::initializer_list<std::pair<std::string_view, std::int32_t>> runs) {
    ZoneAlphabet alphabet;
    for (const auto& [letters, first] : runs) {
        std::int32_t zone = first;
        for (const char c : letters)
            alphabet.push_back({c, zone++});
    }
    return alphabet;
}

} // namespace

void setField(MapCell& cell, const FieldValue& fv) {
    // Each lambda takes the alternative its field needs from the variant and faults on any other;
    // list also rejects an empty vector and copies the numbers into a List.
    auto number = [&]() -> std::int32_t {
        if (const auto* v = std::get_if<std::int32_t>(&fv.value)) return *v;
        fatalError("内部错误：地图字段需要整数");
    };
    auto text = [&]() -> const std::string& {
        if (const auto* v = std::get_if<std::string>(&fv.value)) return *v;
        fatalError("内部错误：地图字段需要文字");
    };
    auto list = [&]() -> List<std::int32_t> {
        const auto* v = std::get_if<std::vector<std::int32_t>>(&fv.value);
        if (!v || v->empty()) fatalError("内部错误：地图字段需要整数表");
        List<std::int32_t> l;
        for (const std::int32_t n : *v)
            l.append(n);
        return l;
    };
    switch (fv.field) {
    case Field::Name:
        cell.name = text();
        break;
    case Field::Blocking:
        cell.blocking = number();
        break;
    case Field::GateLocation:
        cell.gateLocation = number();
        break;
    case Field::OpenAfterEvents:
        cell.openAfterEvents = number();
        break;
    case Field::KeyItem:
        cell.keyItem = number();
        break;
    case Field::KeyItemCount:
        cell.keyItemCount = number();
        break;
    case Field::FreedCharacters:
        cell.freedCharacters = list();
        break;
    case Field::ShieldedEnemies:
        cell.shieldedEnemies = list();
        break;
    case Field::FoundSilver:
        cell.foundSilver = number();
        break;
    case Field::FoundPotential:
        cell.foundPotential = number();
        break;
    case Field::FoundItem:
        cell.foundItem = number();
        break;
    case Field::FoundExperience:
        cell.foundExperience = number();
        break;
    case Field::Message:
        cell.message = text();
        break;
    case Field::Element:
        cell.element = number();
        break;
    case Field::Trap:
        cell.trap = number();
        break;
    case Field::PassagePeriod:
        cell.passagePeriod = number();
        break;
    case Field::EnterableBeforeRound:
        cell.enterableBeforeRound = number();
        break;
    case Field::Zone:
        cell.zone = number();
        break;
    case Field::SoundKey:
        cell.soundKey = text();
        break;
    case Field::OperateSound:
        cell.operateSound = text();
        break;
    case Field::OperateMusic:
        cell.operateMusic = text();
        break;
    }
}

namespace zoneAlphabets {
// Built on first call and returned by reference, so a ZonePicture can hold a pointer to it for as
// long as the program runs.
const ZoneAlphabet& digits() {
    static const ZoneAlphabet a = makeAlphabet({{"0123456789", 0}});
    return a;
}
const ZoneAlphabet& dotDigitsLetters() {
    static const ZoneAlphabet a = makeAlphabet({{".", 0}, {"123456789", 1}, {"ABC", 10}});
    return a;
}
const ZoneAlphabet& dotDigitsNegativeLetters() {
    static const ZoneAlphabet a = makeAlphabet({{".", 0}, {"123456789", 1}, {"A", -1}, {"B", -2}});
    return a;
}
// The lowercase run has 24 letters and no q or w, so a=10 and z=33, and uppercase runs from A=34
// to Z=57. Both q's and w's fault as unknown zone symbols.
const ZoneAlphabet& dotDigitsBothCases() {
    static const ZoneAlphabet a = makeAlphabet({{".", 0},
                                                {"123456789", 1},
                                                {"abcdefghijklmnoprstuvxyz", 10},
                                                {"ABCDEFGHIJKLMNOPRSTUVXYZ", 34},
                                                {"-", -1},
                                                {"=", -2}});
    return a;
}
// 0..9 map to 0..9, A..Z to 10..35, y to -1 and z to -2.
const ZoneAlphabet& digitsLettersYZ() {
    static const ZoneAlphabet a =
        makeAlphabet({{"0123456789", 0}, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 10}, {"y", -1}, {"z", -2}});
    return a;
}
} // namespace zoneAlphabets

// Terrain is laid first because it replaces whole cells; zones, layers and overrides follow in
// that order, so an override's zone beats the zone picture.
void buildMap(const StageMap& map) {
    const StageSize s = sizeOf(map.stage);
    layTerrain(s, map);
    for (const ZonePicture& zones : map.zones)
        layZones(s, zones);
    for (const Layer& layer : map.layers)
        layLayer(s, layer);
    for (const Override& o : map.overrides)
        layOverride(s, o);
}

// Replaces every cell of the stage's area with the one terrain kind, clearing names, zones and any
// other fields.
void fillStage(std::int32_t stage, std::int32_t kind) {
    const StageSize s = sizeOf(stage);
    for (std::int32_t x = 1; x <= s.width; ++x)
        for (std::int32_t y = 1; y <= s.height; ++y)
            game.battlefield[x][y] = game.terrainKinds[kind];
}

// Decodes and checks the terrain without writing to the battlefield; the grid is indexed [x][y]
// from 1.
std::vector<std::vector<std::int32_t>> kindGrid(const StageMap& map) {
    return decodeTerrain(sizeOf(map.stage), map).kinds;
}

} // namespace stagemap
