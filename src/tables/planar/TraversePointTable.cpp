#include "tables/planar/TraversePointTable.h"

#include "model/SurveyObject.h"
#include "model/settings/Profile.h"

namespace {

// Column ids, in creation order.
enum : int {
    kColName,
    kColAngle,     // Угол, СКО, Отключение гор. углов
    kColDistance,  // L (м), СКО (м), Измерительный прибор, Отключение расстояний
    kColVertical,
    kColAzimuth,   // Угол, СКО (сек.), Отключение дир. углов
};

constexpr double kAngleErrorLimit = 10000.0;
constexpr double kAzimuthErrorLimit = 60.0;

}  // namespace

CTraversePointTable::CTraversePointTable(CTableContext& context, uint32_t nodeKey)
    : CPlanMeasurementTable(context, kNodePlanTraverse, nodeKey) {}

void CTraversePointTable::BuildColumns() {
    AddColumn("Пункт хода", kColName, 70, kColumnSelectText);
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

bool CTraversePointTable::ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) {
    if (!ValidateName(cell, kColName, text, message)) return false;
    if (cell.m_nColumn != kColName || text.empty()) return true;
    // The point and the two above it are the vertices of an angle.
    for (int above = cell.m_nRow - 1; above >= 0 && above >= cell.m_nRow - 2; --above) {
        if (GetText(above, kColName, -1) == text) {
            message = kAngleVerticesNotUnique;
            return false;
        }
    }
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
        case kColName:
            point->m_strName = GetText(row, kColName, -1);
            OfferPointName(point->m_strName);
            return true;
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

int CTraversePointTable::GetPointNameColumn() const { return kColName; }
