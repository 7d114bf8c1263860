#pragma once
// Choosing, building and filling the table model of a tree node.

#include <cstdint>
#include <memory>

#include "tables/NodeTable.h"

// The table a node kind shows: "Съемочные работы" (0x7B), "Проектные данные" (0x7E) and a
// planar task (0x8E) show the tables of 0x7C, 0x7F and 0x77 (its stations); every other kind
// its own.
uint8_t TableIdOf(uint8_t nodeKind);

// The model of the node as the window shows it (see ShownNodeKey: a planar task shows its
// stations), built and filled (an empty collection shows one new row, which is no record
// yet); null for a node that shows no table.
std::unique_ptr<CNodeTable> CreateNodeTable(CTableContext& context, uint32_t nodeKey);
