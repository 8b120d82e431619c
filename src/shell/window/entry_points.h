// Every handler the window's events reach, wherever its subsystem keeps it.
#pragma once
#include "battle/flow/battle_flow.h"
#include "save/saved_games.h"
#include "shell/base/sound.h"
#include "shell/story/story.h"
#include "shell/window/routing.h"
#include "shell/window/window_events.h"
#include "town/town.h"
