#pragma once
// The catalogue point a name was meant for when it was typed on the other keyboard layout:
// "А2" with a Cyrillic А where the catalogue holds "A2".

#include <string_view>

class CControlPoint;
class CPointCatalog;

// The first point (in catalogue order) whose name reads as name once the Cyrillic look-alike
// letters of both are folded (see FoldLookAlikes); null when the catalogue holds name itself,
// when name is a null name, and when no name reads so.
const CControlPoint* FindLookAlikePoint(const CPointCatalog& catalog, std::string_view name);
