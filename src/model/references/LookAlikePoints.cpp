/*
 * Finds the catalogue point that a name only looks like.
 */
#include "model/references/LookAlikePoints.h"

#include "core/text/LookAlikeLetters.h"
#include "core/text/NameText.h"
#include "model/PointCatalog.h"

const CControlPoint* FindLookAlikePoint(const CPointCatalog& catalog, std::string_view name) {
    // An exact match, or a null name, needs no guess.
    if (IsNullName(name) || catalog.Find(name)) return nullptr;
    const std::string folded = FoldLookAlikes(name);
    for (const CControlPoint* point : catalog.GetPoints())
        if (FoldLookAlikes(point->m_strName) == folded) return point;
    return nullptr;
}
