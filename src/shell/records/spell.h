#pragma once
#include "shell/spell_record.h"
