// Every record type of the game, in one include.
#pragma once
#include "core/records/campaign.h"
#include "core/records/character.h"
#include "core/records/clothing.h"
#include "core/records/element.h"
#include "core/records/item.h"
#include "core/records/map_cell.h"
#include "core/records/spell.h"
#include "core/records/stage.h"
#include "core/records/weapon.h"
