/*
 * Runs the story as a chain of plot nodes indexed by game.currentPlotIndex. showPlotNode follows
 * done nodes to their done pages, then shows the node's text, sound and music as the route rule
 * picks them, and enters Story mode. advanceStory acts on the shown node's kind, which is one of
 * the following: the next page, a town, a question, a battle, or a party or deity join.
 * skipStoryPages walks past narration pages. enterTown announces a town and showTownMenu fills the
 * choice list, whose row values the choice routing decodes.
 */
#include "game/story/story.h"

#include "battle/flow/battle_flow.h"
#include "battle/units/party.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"
#include "data/campaign/route_rule.h"

namespace {
// Returns a reference, so advanceStory can mark a battle node as done in place.
PlotNode& currentNode() {
    return game.plotNodes[game.currentPlotIndex];
}

// Characters join the party as the node lists them (see advanceStory).
void joinParty(const PlotNode& node) {
    // An empty party gets only the unit created with 1 for each of createUnit's first three
    // arguments; the node's lists are not read in that case.
    if (game.party.empty()) {
        createUnit(1, 1, 1, UnitKind::partyMember);
        return;
    }
    const std::int32_t averageLevel = computeAverageLevel(0);
    const List<std::int32_t>* joining = nullptr;
    // joiners is used on the holyMonk route when its first entry is set, or on any route while the
    // party has fewer than five. altJoiners is used only on demonMonk with five or more members.
    // For example, demonMonk with three members uses joiners, and if neither list applies, nobody
    // joins.
    if ((game.route == Route::holyMonk && node.joiners[1] > 0) || game.party.length() < 5)
        joining = &node.joiners;
    else if (game.route == Route::demonMonk && node.altJoiners[1] > 0 && game.party.length() >= 5)
        joining = &node.altJoiners;
    if (!joining) return;
    for (const std::int32_t c : *joining) {
        // A list shorter than its starting length is padded with zeros: no one more joins.
        if (c < 1) continue;
        // Each joiner takes the next slot, and its level is the average taken before the loop plus
        // its catalogue offset, so joiners do not shift each other's level.
        createUnit(c, game.party.length() + 1, averageLevel + game.catalogue[c].joinLevelOffset,
                   UnitKind::partyMember);
    }
}

void joinDeity(const PlotNode& node) {
    playSound("fairyoccur");
    const std::int32_t d = node.deity;
    const std::string& name = game.catalogue[1].deityNames[d];
    showMessage(name + "决定帮助唐三藏西天取经！\r\n从此以后唐三藏就可以召唤" + name + "助战了！");
    // The flag is set after the message.
    game.deityJoined[d] = 1;
}
} // namespace

void showPlotNode(std::int32_t index) {
    // A done battle page gives way to its done page (which may itself be done).
    for (;;) {
        game.currentPlotIndex = index;
        const PlotNode& node = game.plotNodes[index];
        if (!node.done) break;
        index = node.donePage;
    }
    const PlotNode& node = currentNode();
    playSound(routeSound(node), CueKind::Story);
    game.gameMode = GameMode::Story;
    lockInput();
    WindowModel& w = window();
    w.textEnabled = true;
    w.showText(routeText(node));
    w.giveFocus(Control::TextBox);
    playMusic(routeMusic(node));
    // A node with both texts empty ends the game: its sound, text and music have already been set
    // when the message appears and the window closes.
    if (node.text.empty() && node.altText.empty()) {
        showMessage("感谢您支持本游戏，敬请期待最新版的‘云峰伏妖记’出炉！");
        closeMainWindow();
    }
}

void advanceStory() {
    PlotNode& node = currentNode();
    switch (node.kind) {
    case PlotNodeKind::narration:
        showPlotNode(game.currentPlotIndex + 1);
        break;
    case PlotNodeKind::town:
        enterTown(routeTown(node));
        break;
    case PlotNodeKind::question:
        askQuestion(routeQuestion(node));
        break;
    case PlotNodeKind::battle:
        // A battle is fought only once. done is set before prepareBattle, so reaching this node
        // again jumps to its donePage, and the chapter counts only battles actually started.
        if (node.done) {
            showPlotNode(node.donePage);
            break;
        }
        node.done = 1;
        game.currentStage = routeStage(node);
        game.chapter += 1;
        prepareBattle(game.currentStage, 0);
        break;
    case PlotNodeKind::partyJoin:
        joinParty(node);
        showPlotNode(game.currentPlotIndex + 1);
        break;
    case PlotNodeKind::deityJoin:
        joinDeity(node);
        showPlotNode(game.currentPlotIndex + 1);
        break;
    default:
        break;
    }
}

void skipStoryPages() {
    // Skipping stops at the first page that is not narration, and never walks past an
    // end page (both texts empty) or the last node: such a page is shown instead.
    while (currentNode().kind == PlotNodeKind::narration) {
        const PlotNode& node = currentNode();
        if (node.text.empty() && node.altText.empty()) {
            showPlotNode(game.currentPlotIndex);
            return;
        }
        // capacity is taken as the last node's index, so the walk never steps past it.
        if (game.currentPlotIndex == game.plotNodes.capacity()) {
            showPlotNode(game.currentPlotIndex);
            return;
        }
        game.currentPlotIndex += 1;
    }
    advanceStory();
}

void enterTown(std::int32_t t) {
    const TownRecord& town = game.towns[t];
    playSound(town.arrivalSound, CueKind::Story);
    playMusic(town.music);
    showMessage(town.arrivalText);
    showTownMenu(t);
}

// The greeting row carries no value. The shop, dojo, hall and temple rows appear only when the
// town has a first entry or a nonzero temple. The last three rows always appear, and each row
// carries its code's base.
void showTownMenu(std::int32_t t) {
    const TownRecord& town = game.towns[t];
    game.gameMode = GameMode::Town;
    lockInput();
    WindowModel& w = window();
    w.menu(MenuItem::File).enabled = true;
    w.choiceList.enabled = true;
    // Saving is enabled in the town menu.
    w.menu(MenuItem::Save).enabled = true;
    w.menu(MenuItem::SaveAs).enabled = true;

    ListBoxModel& list = w.choiceList;
    list.clear();
    list.addRow(town.greeter + "向唐僧一行人拱手道：‘欢迎圣僧来到" + town.name +
                "，请随便走走吧。");
    if (town.shopItems[1] > 0) list.addRow("商店", ChoiceCode::shop.base);
    if (town.deities[1] > 0) list.addRow("道场", ChoiceCode::dojo.base);
    if (town.hallStages[1] > 0) list.addRow("武馆", ChoiceCode::martialHall.base);
    if (town.temple != 0) list.addRow("神庙", ChoiceCode::temple.base);
    list.addRow("离开", ChoiceCode::leaveTown.base);
    list.addRow("查看人物情况", ChoiceCode::viewMembers.base);
    list.addRow("查看操作物品", ChoiceCode::inventory.base);
    selectChoiceRow(0);
    w.giveFocus(Control::ChoiceList);
}
