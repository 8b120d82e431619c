/*
 * Passes story continuations on through function pointers that are installed at startup.
 */
#include "core/steps/story_way.h"

#include "core/basics/fatal.h"

namespace {
StoryWay installed;

const StoryWay& way() {
    // All three pointers are checked on every call, so a missing one reaches fatalError even when
    // the call would use another.
    if (!installed.showPlotNode || !installed.enterTown || !installed.showTownMenu)
        fatalError("内部错误：故事引擎没有接上");
    return installed;
}
} // namespace

void installStoryWay(const StoryWay& w) {
    installed = w;
}

void continueStoryAt(std::int32_t node) {
    way().showPlotNode(node);
}

void arriveInTown(std::int32_t town) {
    way().enterTown(town);
}

void returnToTownMenu(std::int32_t town) {
    way().showTownMenu(town);
}
