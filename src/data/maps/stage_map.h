// How a stage's terrain is written down and laid into the battlefield.
//
// A map is its grid of terrain kinds kept as rows of text, top row (y = mapHeight)
// first, exactly as the map is drawn: either a table of kind numbers, one Markdown row
// per y ("| 6 | 3 | 1 | 3 |"), or a picture of one symbol per cell after a row label
// ("16 cccBccXP..."), read through that map's own legend. Pictures of zones and of
// single fields (traps, names) may lie over it, and a list of overrides gives single
// cells their own fields last. Building copies the kind into every cell of the stage's
// rectangle, then applies the legend's fields, the zone picture, the layers and the
// overrides, in that order, and touches no cell outside the rectangle.
//
// The builder checks what it reads: as many rows as the stage is high, every row as
// wide as the stage, every label naming its row, every symbol in its legend and every
// cell inside the stage. A fault in a map is a fatal internal error.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/records/map_cell.h"

namespace stagemap {

// The terrain fields a map may give a cell of its own.
enum class Field {
    Name,
    Blocking,
    GateLocation,
    OpenAfterEvents,
    KeyItem,
    KeyItemCount,
    FreedCharacters,
    ShieldedEnemies,
    FoundSilver,
    FoundPotential,
    FoundItem,
    FoundExperience,
    Message,
    Element,
    Trap,
    PassagePeriod,
    EnterableBeforeRound,
    Zone,
    SoundKey,
    OperateSound,
    OperateMusic
};

using Value = std::variant<std::int32_t, std::string, std::vector<std::int32_t>>;

struct FieldValue {
    Field field;
    Value value;
};

// Writes one field into a cell; a value of the wrong type for the field is fatal.
void setField(MapCell& cell, const FieldValue& fv);

// The fields, by name, for the map data: {name("压贴石"), foundSilver(200)}.
namespace fields {
inline FieldValue name(std::string s) {
    return {Field::Name, std::move(s)};
}
inline FieldValue blocking(std::int32_t v) {
    return {Field::Blocking, v};
}
inline FieldValue gateLocation(std::int32_t v) {
    return {Field::GateLocation, v};
}
inline FieldValue openAfterEvents(std::int32_t v) {
    return {Field::OpenAfterEvents, v};
}
inline FieldValue keyItem(std::int32_t v) {
    return {Field::KeyItem, v};
}
inline FieldValue keyItemCount(std::int32_t v) {
    return {Field::KeyItemCount, v};
}
inline FieldValue freedCharacters(std::vector<std::int32_t> v) {
    return {Field::FreedCharacters, std::move(v)};
}
inline FieldValue shieldedEnemies(std::vector<std::int32_t> v) {
    return {Field::ShieldedEnemies, std::move(v)};
}
inline FieldValue foundSilver(std::int32_t v) {
    return {Field::FoundSilver, v};
}
inline FieldValue foundPotential(std::int32_t v) {
    return {Field::FoundPotential, v};
}
inline FieldValue foundItem(std::int32_t v) {
    return {Field::FoundItem, v};
}
inline FieldValue foundExperience(std::int32_t v) {
    return {Field::FoundExperience, v};
}
inline FieldValue message(std::string s) {
    return {Field::Message, std::move(s)};
}
inline FieldValue element(std::int32_t v) {
    return {Field::Element, v};
}
inline FieldValue trap(std::int32_t v) {
    return {Field::Trap, v};
}
inline FieldValue passagePeriod(std::int32_t v) {
    return {Field::PassagePeriod, v};
}
inline FieldValue enterableBeforeRound(std::int32_t v) {
    return {Field::EnterableBeforeRound, v};
}
inline FieldValue zone(std::int32_t v) {
    return {Field::Zone, v};
}
inline FieldValue soundKey(std::string s) {
    return {Field::SoundKey, std::move(s)};
}
inline FieldValue operateSound(std::string s) {
    return {Field::OperateSound, std::move(s)};
}
inline FieldValue operateMusic(std::string s) {
    return {Field::OperateMusic, std::move(s)};
}
} // namespace fields

// Cells x1..x2, y1..y2; a single cell has x1 = x2 and y1 = y2.
struct CellArea {
    std::int32_t x1, y1, x2, y2;
};
inline CellArea at(std::int32_t x, std::int32_t y) {
    return {x, y, x, y};
}
inline CellArea area(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2) {
    return {x1, y1, x2, y2};
}

// Fields given to cells after everything else, in the order listed.
struct Override {
    std::vector<CellArea> cells;
    std::vector<FieldValue> fields;
};

// A symbol of a picture: the kind it copies and the fields every such cell then sets.
struct LegendEntry {
    char symbol;
    std::int32_t kind;
    std::vector<FieldValue> fields = {};
};

// A picture's rows of text, top row first, each row `labelWidth` characters of label
// (its y, right-aligned, maybe after a "y") and then one character per cell.
// Blank lines before the first row and after the last are ignored.
struct Picture {
    std::string_view rows;
    int labelWidth = 0;
};

// A zone picture's alphabet: symbol -> zone.
using ZoneAlphabet = std::vector<std::pair<char, std::int32_t>>;
// The alphabets the maps' zone pictures are drawn in.
namespace zoneAlphabets {
// "0"-"9" only.
const ZoneAlphabet& digits();
// "." = 0, "1"-"9", "A" = 10, "B" = 11, "C" = 12.
const ZoneAlphabet& dotDigitsLetters();
// "." = 0, "1"-"9", "A" = -1, "B" = -2.
const ZoneAlphabet& dotDigitsNegativeLetters();
// "." = 0, "1"-"9", "a"-"z" without q and w = 10-33, "A"-"Z" without Q and W = 34-57,
// "-" = -1, "=" = -2.
const ZoneAlphabet& dotDigitsBothCases();
// "0"-"9", "A" = 10, "B" = 11 and on through "Z", "y" = -1, "z" = -2.
const ZoneAlphabet& digitsLettersYZ();
} // namespace zoneAlphabets

struct ZonePicture {
    Picture picture;
    const ZoneAlphabet* alphabet = nullptr;
};

// One field drawn as a picture of its own over the terrain: each symbol of the legend
// sets that value, the blank symbol leaves the cell as it is.
struct Layer {
    Field field;
    char blank;
    std::vector<std::pair<char, Value>> legend;
    Picture picture;
};

enum class GridForm { KindNumbers, Symbols };

struct StageMap {
    std::int32_t stage = 0; // the stage record whose map size bounds the map
    GridForm form = GridForm::KindNumbers;
    // KindNumbers: Markdown rows "| y | k | k | ... |"; Symbols: a labelled picture.
    Picture terrain;
    // Symbols: every symbol of the picture.
    std::vector<LegendEntry> legend = {};
    // KindNumbers: the kinds the grid may use (the map's legend).
    std::vector<std::int32_t> kinds = {};
    std::vector<ZonePicture> zones = {};
    std::vector<Layer> layers = {};
    std::vector<Override> overrides = {};
};

// Lays the map into the battlefield over its stage's rectangle.
void buildMap(const StageMap& map);

// The kind every cell of the map copies, [x][y] from 1 (checked as building checks it).
std::vector<std::vector<std::int32_t>> kindGrid(const StageMap& map);

// Every cell of the stage's rectangle a fresh copy of one kind.
void fillStage(std::int32_t stage, std::int32_t kind);

} // namespace stagemap
