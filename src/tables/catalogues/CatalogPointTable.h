#pragma once
// CCatalogPointTable: what the tables of the two catalogues (control points, design points)
// share: one row per point, bound to it by a handle (CCatalogRows); a row whose name is still
// empty stands for no point until a name is typed, and then becomes a point with every cell
// typed so far; names the project cannot hold are refused; deleting a row removes its point.

#include <string>

#include "tables/catalogues/CatalogRows.h"
#include "tables/NodeTable.h"

class CControlPoint;
class CPointCatalog;

class CCatalogPointTable : public CNodeTable {
public:
    CCatalogPointTable(CTableContext& context, uint8_t tableId, uint32_t nodeKey, CPointCatalog& catalog);

    bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) override;

protected:
    // The name is the first column (id 0) of both tables.
    static constexpr int kColName = 0;

    void Fill() override;
    bool OnRecordChange(EGridChange change, int row, int column, int sub) override;
    bool MakesRecord(const CGridCell& cell) const override;
    int GetPointNameColumn() const override { return kColName; }
    CControlPoint* PointOf(int row) const;
    const CPointCatalog& GetCatalog() const { return m_Rows.GetCatalog(); }

    virtual void ShowPoint(int row, const CControlPoint& point) = 0;
    // Takes a cell other than the name into the point; false when the column holds nothing of it.
    virtual bool TakeCell(CControlPoint& point, int row, int column, int sub) = 0;
    // What follows a change of a point (the computations through the catalogue).
    virtual void AfterChange() = 0;

private:
    bool Rename(int row, const std::string& name);

    CCatalogRows m_Rows;
};
