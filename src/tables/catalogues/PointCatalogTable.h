#pragma once
// CPointCatalogTable: the control point catalogue ("Каталог пунктов"), one row per point (see
// CCatalogPointTable for the binding of rows to points).

#include "tables/catalogues/CatalogPointTable.h"

class CPointCatalogTable : public CCatalogPointTable {
public:
    CPointCatalogTable(CTableContext& context, uint32_t nodeKey);

    bool IsReadOnly(int row, int column, int sub) const override;
    // A new row's standard errors come from the settings.
    std::string NewRowText(int row, int column, int sub) override;

protected:
    void BuildColumns() override;
    void ShowPoint(int row, const CControlPoint& point) override;
    bool TakeCell(CControlPoint& point, int row, int column, int sub) override;
    void AfterChange() override;
};
