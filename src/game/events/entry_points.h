// Every handler the window's events reach, wherever its subsystem keeps it.
#pragma once
#include "battle/flow/battle_flow.h"
#include "core/window/sound.h"
#include "game/events/routing.h"
#include "game/events/window_events.h"
#include "game/story/story.h"
#include "save/saved_games.h"
#include "town/town.h"
