#pragma once
// CDesignPointTable: the design point catalogue ("Каталог точек" of the project data), one row
// per design point, bound to its row by a handle (see CCatalogRows). Its commands take points
// of the network and the surveys into the catalogue, make a route of chosen design points and
// stake the selected ones out from the nearest control points.

#include <string>
#include <vector>

#include "tables/CatalogRows.h"
#include "tables/NodeTable.h"

class CControlPoint;

class CDesignPointTable : public CNodeTable {
public:
    CDesignPointTable(CTableContext& context, uint32_t nodeKey);

    bool OnChange(EGridChange change, int row, int column, int sub) override;
    bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) override;

    bool Offers(ETableCommand command) const override;
    int Run(ETableCommand command) override;

protected:
    void BuildColumns() override;
    void Fill() override;

private:
    CControlPoint* PointOf(int row) const;
    void ShowPoint(int row, const CControlPoint& point);
    bool TakeCell(CControlPoint& point, int row, int column, int sub);
    bool Rename(int row, const std::string& name);
    // The names of the rows that stand for points, in table order (selected rows only).
    std::vector<std::string> NamesInTableOrder(bool selectedOnly) const;

    int Import();
    int MakeRoute();
    int StakeOut();

    CCatalogRows m_Rows;
};
