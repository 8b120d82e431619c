// The processor's vector registers at the border between the toolkit and the game.
//
// Code the window toolkit runs (from the moment the application object is made) can
// leave the upper halves of the wide vector registers in use. Until they are cleared,
// every plain SSE instruction the game's own code runs on that thread waits on them:
// making a unit, or loading a saved battle, measured five to seven times slower. So
// whenever control passes from the toolkit back into the game (an event handed to a
// handler, a box or a sound call returning), the upper halves are cleared. Harmless and
// nearly free everywhere; nothing at all on processors without them.
#pragma once

void clearUpperVectorState();

// Clears the upper halves when it goes out of scope: for calls that run toolkit code and
// then return into the game.
struct BackToTheGame {
    BackToTheGame() = default;
    BackToTheGame(const BackToTheGame&) = delete;
    BackToTheGame& operator=(const BackToTheGame&) = delete;
    ~BackToTheGame() { clearUpperVectorState(); }
};
