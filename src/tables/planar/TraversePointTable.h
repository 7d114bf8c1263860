#pragma once
// CTraversePointTable: the points of one traverse of a planar task, one row per point in
// traverse order: the horizontal angle at the point, the distance to the next point with its
// vertical angle and the direction angle, each with its own "Отключение" tick. A point may not
// repeat a point up to two places before or after it along the traverse: with it they are the
// vertices of an angle (AngleVertices.h); the rule holds for typed names and for moved rows.

#include <string>
#include <vector>

#include "tables/planar/PlanMeasurementTable.h"

class CTraverse;
class CTraversePoint;

inline constexpr const char* kAngleVerticesNotUnique = "Значения вершин угла должны быть уникальны!";

class CTraversePointTable : public CPlanMeasurementTable {
public:
    CTraversePointTable(CTableContext& context, uint32_t nodeKey);

    bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) override;
    bool OnMoveRow(int row, int other) override;

protected:
    bool OnRecordChange(EGridChange change, int row, int column, int sub) override;
    int GetPointNameColumn() const override;
    void BuildColumns() override;
    void Fill() override;

private:
    CTraverse* GetTraverse() const;
    CTraversePoint* PointOf(int row) const;
    // The names of the traverse's points, in traverse order.
    std::vector<std::string> PointNames() const;
    void ShowPoint(int row, CTraversePoint& point);
    // Given to the row's point, the name would repeat a neighbour along the traverse (the
    // vertices of an angle must differ).
    bool RepeatsVertex(int row, const std::string& name) const;
};
