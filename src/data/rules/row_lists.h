// Turning the constant lists of a table row into the game's 1-based lists: a fresh
// list of exactly the row's entries.
#pragma once
#include <string>

#include "core/basics/containers.h"

template <class T, class Range> List<T> listOf(const Range& values) {
    List<T> list;
    for (const auto& value : values)
        list.append(T(value));
    return list;
}
