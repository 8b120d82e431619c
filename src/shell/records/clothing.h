#pragma once
#include "shell/clothing_record.h"
