#pragma once
#include "shell/element_record.h"
