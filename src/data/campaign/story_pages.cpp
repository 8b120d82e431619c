// The texts of the story pages.
//
// Page 1 credits the game, and the four volumes open with a header page (2, 38, 118
// and 189); the fourth volume's title is the demon monk's own on his route. A page
// whose telling differs on the demon monk's route carries that telling beside it: the
// monk secretly serves the lord of the demon world, the gods take their leave after
// their battles, and the demon kings he defeats join him instead.
//
// Until the story is written, every other page holds a short line naming its part in
// the story; event pages are shown in a message box during their battle.
#include "data/campaign/story_pages.h"

#include <vector>

std::span<const StoryPageText> storyPageTexts() {
    static const std::vector<StoryPageText> all = [] {
        std::vector<StoryPageText> pages;
        for (auto volume : {storyPagesVolumeOne(), storyPagesVolumeTwo(), storyPagesVolumeThree(),
                            storyPagesVolumeFour()})
            pages.insert(pages.end(), volume.begin(), volume.end());
        return pages;
    }();
    return all;
}
