#pragma once
// The path of a node in the outline, as a printed table names what it shows: the texts from the
// top-level group down to the node, "Плановые сети / Основная сеть / Станции".

#include <cstdint>
#include <string>

#include "outline/TreeOutline.h"

// "" for a key the outline does not hold.
std::string OutlinePath(const CTreeOutline& outline, uint32_t key);
