// Every handler the window's events reach, wherever its subsystem keeps it.
#pragma once
#include "battle/flow/battle_flow.h"
#include "save/saved_games.h"
#include "shell/main_window.h"
#include "shell/routing.h"
#include "shell/sound.h"
#include "shell/story.h"
#include "town/town.h"
