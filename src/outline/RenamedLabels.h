#pragma once
// The tree labels that show point names (a planar station, "Станция %s" of a polar or stake-out
// station, "%s - %s" of a base line), for records a point rename reached: the changes the tree
// takes so that its labels follow the new name.

#include <vector>

#include "model/references/PointReferences.h"
#include "outline/TreeOutline.h"

class CSurveyObject;

// One change per renamed record whose node is labelled by a point name; the other records (an
// observation, a traverse "Ход %d", a route point ...) keep their labels.
std::vector<COutlineChange> RenamedLabels(const CSurveyObject& object, const std::vector<CPointUse>& renamed);
