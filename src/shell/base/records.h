// Every record type of the game, in one include.
#pragma once
#include "shell/records/campaign.h"
#include "shell/records/character.h"
#include "shell/records/clothing.h"
#include "shell/records/element.h"
#include "shell/records/item.h"
#include "shell/records/map_cell.h"
#include "shell/records/spell.h"
#include "shell/records/stage.h"
#include "shell/records/weapon.h"
