#pragma once
// CPointCatalogTable: the control point catalogue ("Каталог пунктов"), one row per point. A
// point is bound to its row by a handle the table gives it (catalogue points have names, not
// ids); a row whose name is still empty stands for no point until a name is typed.

#include <string>
#include <vector>

#include "tables/NodeTable.h"

class CControlPoint;
class CPointCatalog;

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

    CPointCatalog& m_Catalog;
    std::vector<std::string> m_Names;  // by handle (a row's record id); empty once deleted
};
