#pragma once
// Names typed into the columns that name catalogue points (stations, observed points, traverse
// and levelling points, polar stations and their orientation points, base ends, stake-out
// stations, route, parcel and stake-out points). A name typed on the other keyboard layout
// ("А2" with a Cyrillic А for "A2") is offered the point meant; a typed name that adds a point
// to the catalogue says so, so that a slip (T44 for T4) shows at once.

#include <string>

#include "model/references/PointReferences.h"

class CControlPoint;
class CNodeTable;
struct CGridCell;
struct CTableContext;

// The name the record takes for the name just stored in a cell: the name itself, unless the
// catalogue lacks it but holds one that reads the same in look-alike letters and the user takes
// that one ("Пункта «А2» нет в каталоге. Взять «A2»?"); the cell then shows the name taken.
// A silent table asks nothing.
std::string TakeTypedPointName(CNodeTable& table, const CGridCell& cell, EPointCatalog catalog);

// The point of that name, added empty when the catalogue lacks it, which the status bar then
// tells ("Новый пункт «T44» добавлен в каталог"); null for a null name.
CControlPoint* LookupTypedPoint(CTableContext& context, EPointCatalog catalog, const std::string& name);
