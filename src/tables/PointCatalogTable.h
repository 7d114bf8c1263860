#pragma once
// CPointCatalogTable: the control point catalogue ("Каталог пунктов"), one row per point. A
// point is bound to its row by a handle (see CCatalogRows); a row whose name is still empty
// stands for no point until a name is typed.

#include <string>

#include "tables/CatalogRows.h"
#include "tables/NodeTable.h"

class CControlPoint;

class CPointCatalogTable : public CNodeTable {
public:
    CPointCatalogTable(CTableContext& context, uint32_t nodeKey);

    bool OnChange(EGridChange change, int row, int column, int sub) override;
    bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) override;
    bool IsReadOnly(int row, int column, int sub) const override;

protected:
    void BuildColumns() override;
    void Fill() override;

private:
    CControlPoint* PointOf(int row) const;
    void ShowPoint(int row, const CControlPoint& point);
    bool TakeCell(CControlPoint& point, int row, int column, int sub);
    bool Rename(int row, const std::string& name);

    CCatalogRows m_Rows;
};
