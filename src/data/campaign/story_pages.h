// The texts of the story pages, kept apart from the story graph (plot_nodes.cpp).
#pragma once
#include <cstdint>
#include <span>

struct StoryPageText {
    std::int32_t page;
    const char* text;
    const char* altText; // the demon monk's telling; "" where both routes read alike
};

// Every filled page, in page order.
std::span<const StoryPageText> storyPageTexts();

// The four volumes' pages, each in page order.
std::span<const StoryPageText> storyPagesVolumeOne();
std::span<const StoryPageText> storyPagesVolumeTwo();
std::span<const StoryPageText> storyPagesVolumeThree();
std::span<const StoryPageText> storyPagesVolumeFour();
