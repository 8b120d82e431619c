#pragma once
#include "shell/character_record.h"
