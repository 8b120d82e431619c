// The story side of the campaign: story nodes (pages), towns and questions.
// Plain values: a default-constructed record is the blank record, with every list at
// its starting length of zeros, so readers may take the first entry of any list.
#pragma once
#include <cstdint>
#include <string>

#include "core/basics/containers.h"

// One story node. The alt fields are the second route's versions of the plain ones:
// on that route they replace them wherever they are set (a text not empty, an
// integer not 0). A node whose two page texts are both empty ends the story.
struct PlotNode {
    std::string text; // the page, or an event page's message during a battle
    std::string altText;
    std::int32_t number = 0;   // the node's own row in plotNodes
    std::int32_t kind = 0;     // what Space does on the page (narration, town, question, ...)
    std::int32_t kindMark = 0; // set beside the kind on two join pages; nothing reads it
    std::int32_t done = 0;     // 1 once the node's battle has started; never goes back
    std::int32_t donePage = 0; // node shown in place of this one once it is done
    std::int32_t town = 0;     // town entered; also the current town while the party is there
    std::int32_t altTown = 0;
    std::int32_t deity = 0; // deity who joins
    std::int32_t stage = 0; // stage whose battle starts
    std::int32_t altStage = 0;
    std::int32_t question = 0; // question asked
    std::int32_t altQuestion = 0;
    // Catalogue rows who join; on the second route altJoiners once the party has five.
    List<std::int32_t> joiners = List<std::int32_t>(3);
    List<std::int32_t> altJoiners = List<std::int32_t>(3);
    // An event page's reinforcements: catalogue rows and their cells, same positions.
    List<std::int32_t> enemyReinforcements = List<std::int32_t>(40);
    List<std::int32_t> enemyReinforcementX = List<std::int32_t>(40);
    List<std::int32_t> enemyReinforcementY = List<std::int32_t>(40);
    List<std::int32_t> allyReinforcements = List<std::int32_t>(20);
    List<std::int32_t> allyReinforcementX = List<std::int32_t>(20);
    List<std::int32_t> allyReinforcementY = List<std::int32_t>(20);
    std::string sound; // played when the node is shown
    std::string altSound;
    std::string music; // switched to when the node is shown
    std::string altMusic;

    bool operator==(const PlotNode&) const = default;
};

// One town. A service shows in the town menu when the first entry of its list is
// above 0 (or, for the temple, when temple is not 0). Only the three sale stocks
// change during play.
struct TownRecord {
    std::string name;
    std::string greeter; // who greets the party in the town menu
    std::string arrivalText;
    std::string arrivalSound;
    std::string music;
    std::int32_t number = 0; // the town's own row in towns
    // Travel: plot nodes and their names, same positions.
    List<std::int32_t> destinations = List<std::int32_t>(4);
    List<std::string> destinationNames = List<std::string>(4);
    List<std::int32_t> deities = List<std::int32_t>(5); // skill schools
    List<std::int32_t> shopItems = List<std::int32_t>(20);
    List<std::int32_t> shopWeapons = List<std::int32_t>(10);
    std::int32_t saleWeapon = 0;      // weapon of the special sale
    std::int32_t saleWeaponStock = 0; // offered while above 0
    List<std::int32_t> shopClothing = List<std::int32_t>(10);
    std::int32_t saleClothing = 0;
    std::int32_t saleClothingStock = 0;
    List<std::int32_t> shopOrnaments = List<std::int32_t>(5);
    std::int32_t saleOrnament = 0;
    std::int32_t saleOrnamentStock = 0;
    // Martial halls: training stages, their names and fees in silver, same positions.
    List<std::int32_t> hallStages = List<std::int32_t>(6);
    List<std::string> hallNames = List<std::string>(6);
    List<std::int32_t> hallFees = List<std::int32_t>(6);
    std::int32_t temple = 0;

    bool operator==(const TownRecord&) const = default;
};

// One question event. The three lists run in step: answer n pays rewardCodes[n]
// (member x 1000000 + reward kind x 100000 + value) and is worded rewardTexts[n].
struct QuestionRecord {
    std::string asker; // put before "：" in the question's first row
    std::string question;
    std::string reply; // shown after the answer, before the reward line
    List<std::string> answers = List<std::string>(9);
    List<std::int32_t> rewardCodes = List<std::int32_t>(9);
    List<std::string> rewardTexts = List<std::string>(9);

    bool operator==(const QuestionRecord&) const = default;
};
