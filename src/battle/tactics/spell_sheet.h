// The actor's spells as the computer weighs them through one turn: for each slot,
// whether it may be drawn for an attack or for support (the actor can cast it in its
// present form and pay for it) and how far it reaches with the actor's ornament. Nothing
// this depends on changes while a turn samples its walks, so a turn reads it once.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/records/character.h"

struct SpellOffer {
    bool attack = false;   // an attack spell it may cast and pay
    bool support = false;  // a support spell it may cast and pay
    bool selfOnly = false; // a support spell for the caster alone
    std::int32_t range = 0;
    std::int32_t area = 0;
};

class SpellSheet {
  public:
    explicit SpellSheet(const CharacterRecord& actor);
    // Whether the actor draws spells at all: it knows one, and a seal holds it only
    // outside demon-god form.
    bool drawsSpells() const { return drawsSpells_; }
    // How many spells the actor knows.
    std::int32_t spellCount() const { return size_; }
    // How many slots a search draws: n + 1 outside demon-god form, 2n in it (10 from five
    // spells on).
    std::int32_t draws() const { return draws_; }
    const SpellOffer& operator[](std::int32_t slot) const {
        const auto index = static_cast<std::size_t>(slot - 1);
        return index < fixed_.size() ? fixed_[index] : more_[index - fixed_.size()];
    }

  private:
    SpellOffer& offer(std::int32_t slot) {
        const auto index = static_cast<std::size_t>(slot - 1);
        return index < fixed_.size() ? fixed_[index] : more_[index - fixed_.size()];
    }

    // Room for every spell list of the catalogue; a longer one spills over.
    std::array<SpellOffer, 24> fixed_{};
    std::vector<SpellOffer> more_;
    std::int32_t size_ = 0;
    std::int32_t draws_ = 0;
    bool drawsSpells_ = false;
};

// The two scorers with the actor and its sheet at hand (see tactics.h).
std::int32_t rateHostile(std::int32_t x, std::int32_t y, const CharacterRecord& actor,
                         const SpellSheet& sheet, std::int32_t targetCode, std::int32_t& action);
std::int32_t rateFriendly(std::int32_t x, std::int32_t y, const CharacterRecord& actor,
                          const SpellSheet& sheet, std::int32_t targetCode, std::int32_t& action);
