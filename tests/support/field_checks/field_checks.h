// The battlefield's consistency, checked between any two events of a battle by the
// tests' soaks and by the benchmarks' long battles.
#pragma once
#include <string>

// What must hold between any two events of a battle: talismans not below 0; every
// standing unit within its HP maximum, with MP not below 0, on the map and marked on its
// own cell; each side's count of standing units right; every mark on the field naming a
// unit standing on that very cell. Empty when all holds, else every fault found.
std::string brokenInvariant();
