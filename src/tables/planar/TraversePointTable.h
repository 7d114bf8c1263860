#pragma once
// CTraversePointTable: the points of one traverse of a planar task, one row per point in
// traverse order: the horizontal angle at the point, the distance to the next point with its
// vertical angle and the direction angle, each with its own "Отключение" tick. A point may not
// repeat either of the two points above it, which with it are the vertices of an angle.

#include "tables/planar/PlanMeasurementTable.h"

class CTraverse;
class CTraversePoint;

inline constexpr const char* kAngleVerticesNotUnique = "Значения вершин угла должны быть уникальны!";

class CTraversePointTable : public CPlanMeasurementTable {
public:
    CTraversePointTable(CTableContext& context, uint32_t nodeKey);

    bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) override;

protected:
    bool OnRecordChange(EGridChange change, int row, int column, int sub) override;
    int GetPointNameColumn() const override;
    void BuildColumns() override;
    void Fill() override;

private:
    CTraverse* GetTraverse() const;
    CTraversePoint* PointOf(int row) const;
    void ShowPoint(int row, CTraversePoint& point);
};
