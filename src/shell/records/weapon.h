#pragma once
#include "shell/weapon_record.h"
