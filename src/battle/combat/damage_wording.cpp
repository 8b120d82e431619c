// How a wound is told: the HP lost, and how much of what the unit had left it took.
#include <string>

#include "battle/combat/combat.h"
#include "battle/combat/spell_casting.h"
#include "core/window/sound.h"

DamageWords damageWords(std::int32_t damage, std::int32_t referenceHp) {
    // The first band that holds; a low reference HP pushes a small wound upward.
    struct Band {
        std::int32_t divisor; // the wound is below referenceHp div this
        const char* words;
        bool yells;
    };
    static constexpr Band bands[] = {
        {10, "受了些轻伤。", false},
        {5, "受了些伤。", false},
        {3, "受伤不轻。", false},
        {2, "受了重伤。", true},
    };

    DamageWords result{"受了致命伤。", true};
    if (damage == 0) {
        result = {"没有受伤。", false};
    } else {
        for (const Band& band : bands) {
            if (damage < referenceHp / band.divisor) {
                result = {band.words, band.yells};
                break;
            }
        }
    }
    if (damage > 0) result.text = "损失了" + std::to_string(damage) + "点体力，" + result.text;
    return result;
}

void soundWoundYell(const std::string& yellKey) {
    spell_casting::soundOrQueue(yellKey, outcomeSlot);
}

std::string describeDamage(std::int32_t damage, std::int32_t referenceHp,
                           const std::string& yellKey) {
    DamageWords words = damageWords(damage, referenceHp);
    if (words.yells) soundWoundYell(yellKey);
    return std::move(words.text);
}
