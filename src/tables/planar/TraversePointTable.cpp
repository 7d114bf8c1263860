/*
 * Shows and edits the points of one traverse, one row per point, with the row-to-point mapping
 * given by IndexOf and the row helpers of the base table. Beside the angle, distance and
 * direction-angle cells, it keeps the angle-vertex rule from AngleVertices.h in three places.
 * ValidateCell checks a typed name, including one assigned to several selected rows at once.
 * OnRecordChange checks again when TakePointName turns the typed text into another name. OnMoveRow
 * checks the swapped order. Each check builds the traverse's names as they would be after the edit
 * and asks RepeatsAngleVertex about the changed positions, so the model is only touched once the
 * check passes.
 */
#include "tables/planar/TraversePointTable.h"

#include <optional>
#include <utility>

#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "tables/planar/AngleVertices.h"

namespace {

// Column ids, in creation order.
enum : int {
    kColName,
    kColAngle,     // Угол, СКО, Отключение гор. углов
    kColDistance,  // L (м), СКО (м), Измерительный прибор, Отключение расстояний
    kColVertical,
    kColAzimuth,   // Угол, СКО (сек.), Отключение дир. углов
};

// Upper bound of the horizontal-angle error cell; its lower bound is 0.
constexpr double kAngleErrorLimit = 10000.0;
// Upper bound of the direction-angle error cell, again from 0. It is far tighter than the station
// table's symmetric limit.
constexpr double kAzimuthErrorLimit = 60.0;

}  // namespace

CTraversePointTable::CTraversePointTable(CTableContext& context, uint32_t nodeKey)
    : CPlanMeasurementTable(context, kNodePlanTraverse, nodeKey) {}

void CTraversePointTable::BuildColumns() {
    AddColumn("Пункт хода", kColName, 70, kColumnSelectText);
    // Unlike a station's direction, the horizontal angle has an error sub-column headed "СКО" with
    // the range 0 to kAngleErrorLimit.
    AddAngleGroup(kColAngle, "Горизонтальный угол", "СКО", 0.0, kAngleErrorLimit, "Отключение гор. углов");
    AddDistanceColumns(kColDistance, kColVertical);
    AddAzimuthGroup(kColAzimuth, 0.0, kAzimuthErrorLimit);
}

CTraverse* CTraversePointTable::GetTraverse() const {
    const CPlanTask* task = GetTask();
    return task ? task->m_Traverses.FindById(NodeElementOf(GetNodeKey())) : nullptr;
}

void CTraversePointTable::Fill() {
    CTraverse* traverse = GetTraverse();
    if (!traverse) return;
    FillRows(traverse->m_Points, [this](int row, CTraversePoint& point) { ShowPoint(row, point); });
}

void CTraversePointTable::ShowPoint(int row, CTraversePoint& point) {
    SetText(row, kColName, -1, point.m_strName);
    ShowAngle(row, kColAngle, {&point.m_Angle, &point.m_bHasAngle, &point.m_dAngleError, &point.m_nAngleState});
    ShowDistance(row, kColDistance, kColVertical, point.m_Distance, point.m_bHasDistance);
    ShowAngle(row, kColAzimuth, {&point.m_Azimuth, &point.m_bHasAzimuth, &point.m_dAzimuthError, &point.m_nAzimuthState});
}

CTraversePoint* CTraversePointTable::PointOf(int row) const {
    CTraverse* traverse = GetTraverse();
    return traverse ? ElementOf(traverse->m_Points, row) : nullptr;
}

// Built fresh from the model on each call, so the vertex checks may change the copy freely.
std::vector<std::string> CTraversePointTable::PointNames() const {
    std::vector<std::string> names;
    if (const CTraverse* traverse = GetTraverse())
        for (const CTraversePoint& point : traverse->m_Points) names.push_back(point.m_strName);
    return names;
}

bool CTraversePointTable::ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) {
    if (!ValidateName(cell, kColName, text, message)) return false;
    // ValidateName's refusal comes first. Only a non-empty name in the name column goes on to the
    // vertex rule.
    if (cell.m_nColumn != kColName || text.empty()) return true;
    // The neighbours are those along the traverse, whatever order the rows show; a name given
    // to several selected rows at once is checked in every one of them before any is stored.
    std::vector<std::string> names = PointNames();
    // Positions in names of every row given the name. They are kept current as later insertions
    // shift the vector.
    std::vector<size_t> named;
    for (const int row : GetAssignTargets(cell)) {
        // A row that already has a point has its name replaced in place.
        if (const std::optional<size_t> index = IndexOf(row); index && *index < names.size()) {
            names[*index] = text;
            named.push_back(*index);
            continue;
        }
        // A row without a point yet becomes one where its point will go: before the point of
        // the row below it, else at the end.
        const std::optional<size_t> below = IndexOf(row + 1);
        // Example: names {A, B, C} and a new row just above the row of B (index 1) gives place 1
        // and names {A, new, B, C}. If the row below has no point, or its index is past the end,
        // the name is appended.
        const size_t place = below && *below <= names.size() ? *below : names.size();
        names.insert(names.begin() + static_cast<std::ptrdiff_t>(place), text);
        // An insertion at place shifts every recorded position at or after it by one. For example,
        // a recorded 1 becomes 2 when a name is inserted at 1.
        for (size_t& index : named) index += index >= place ? 1 : 0;
        named.push_back(place);
    }
    for (const size_t index : named) {
        // Every assigned position is checked, so a repeat caused by any one of the selected rows
        // refuses the whole assignment.
        if (RepeatsAngleVertex(names, index)) {
            message = kAngleVerticesNotUnique;
            return false;
        }
    }
    return true;
}

bool CTraversePointTable::RepeatsVertex(int row, const std::string& name) const {
    std::vector<std::string> names = PointNames();
    const std::optional<size_t> index = IndexOf(row);
    // An empty name, or a row without a point, cannot repeat a vertex.
    if (name.empty() || !index || *index >= names.size()) return false;
    names[*index] = name;
    return RepeatsAngleVertex(names, *index);
}

bool CTraversePointTable::OnMoveRow(int row, int other) {
    CTraverse* traverse = GetTraverse();
    const std::optional<size_t> index = IndexOf(row), otherIndex = IndexOf(other);
    std::vector<std::string> names = PointNames();
    // When the traverse is gone or either row has no point, the move goes ahead in the grid
    // without touching the points.
    if (!traverse || !index || !otherIndex || *index >= names.size() || *otherIndex >= names.size()) return true;
    // The moved points take new neighbours, which the vertex rule covers as a typed name.
    std::swap(names[*index], names[*otherIndex]);
    const bool repeats = RepeatsAngleVertex(names, *index) || RepeatsAngleVertex(names, *otherIndex);
    // Swapping two equal names leaves the sequence as it was, so a repeat already there is not
    // blamed on the move. For example, in {A, B, A}, swapping positions 0 and 2 is allowed.
    if (repeats && names[*index] != names[*otherIndex]) {
        ShowError(kAngleVerticesNotUnique);
        return false;
    }
    // The points are swapped only after the check passes. A refused move shows the error and
    // returns false.
    SwapForRows(traverse->m_Points, row, other);
    return true;
}

bool CTraversePointTable::OnRecordChange(EGridChange change, int row, int column, int sub) {
    CTraverse* traverse = GetTraverse();
    if (!traverse) return false;
    std::vector<CTraversePoint>& points = traverse->m_Points;
    switch (change) {
    case EGridChange::Added: {
        // A new point carries its traverse's identifier and the errors of the settings.
        CTraversePoint point;
        point.m_strName = GetText(row, kColName, -1);
        point.m_dAngleError = DefaultError(kStdErrTraverseAngle);
        point.m_Distance.m_dError = DefaultError(kStdErrTraverseDistance);
        point.m_dAzimuthError = DefaultError(kStdErrTraverseAzimuth);
        // One state serves the angle, the distance and the direction angle: the kFromTraverse flag
        // together with the traverse's id.
        const uint16_t state = WithStateOwnerId(state_flags::kFromTraverse, traverse->GetId());
        point.m_nAngleState = state;
        point.m_Distance.m_nState = state;
        point.m_nAzimuthState = state;
        ShowPoint(row, InsertForRow(points, row, point));
        OfferPointName(point.m_strName);
        return true;
    }
    case EGridChange::Deleted:
        EraseForRow(points, row);
        return true;
    case EGridChange::Changed: {
        CTraversePoint* point = PointOf(row);
        if (!point) return false;
        switch (column) {
        case kColName: {
            const std::string typed = GetText(row, kColName, -1);
            // ValidateCell has already checked the typed text. The taken name is checked again
            // only when it differs, since only then can it break the rule anew.
            const std::string name = TakePointName(row, kColName);
            // The point taken for the typed name must differ from its neighbours as well.
            if (name != typed && RepeatsVertex(row, name)) {
                ShowError(kAngleVerticesNotUnique);
                return false;
            }
            point->m_strName = name;
            OfferPointName(point->m_strName);
            return true;
        }
        case kColAngle:
            return TakeAngle(row, column, sub, {&point->m_Angle, &point->m_bHasAngle, &point->m_dAngleError, &point->m_nAngleState});
        case kColDistance: return TakeDistance(row, column, sub, point->m_Distance, point->m_bHasDistance);
        case kColVertical: return TakeVerticalAngle(row, column, point->m_Distance);
        case kColAzimuth:
            return TakeAngle(row, column, sub,
                             {&point->m_Azimuth, &point->m_bHasAzimuth, &point->m_dAzimuthError, &point->m_nAzimuthState});
        default: return false;
        }
    }
    }
    return false;
}

// Tells the base table which column holds the point names.
int CTraversePointTable::GetPointNameColumn() const { return kColName; }
