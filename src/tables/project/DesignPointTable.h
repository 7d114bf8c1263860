#pragma once
// CDesignPointTable: the design point catalogue ("Каталог точек" of the project data), one row
// per design point (see CCatalogPointTable for the binding of rows to points). Its commands
// take points of the network and the surveys into the catalogue, make a route of chosen design
// points and stake the selected ones out from the nearest control points.

#include <string>
#include <vector>

#include "tables/catalogues/CatalogPointTable.h"

class CDesignPointTable : public CCatalogPointTable {
public:
    CDesignPointTable(CTableContext& context, uint32_t nodeKey);

    bool Offers(ETableCommand command) const override;
    int Run(ETableCommand command) override;

protected:
    void BuildColumns() override;
    void ShowPoint(int row, const CControlPoint& point) override;
    bool TakeCell(CControlPoint& point, int row, int column, int sub) override;
    void AfterChange() override;

private:
    // The names of the rows that stand for points, in table order (selected rows only).
    std::vector<std::string> NamesInTableOrder(bool selectedOnly) const;

    int Import();
    int MakeRoute();
    int StakeOut();
};
