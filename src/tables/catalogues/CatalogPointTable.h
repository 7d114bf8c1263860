#pragma once
// CCatalogPointTable: what the tables of the two catalogues (control points, design points)
// share: one row per point, bound to it by a handle (CCatalogRows); a row whose name is still
// empty stands for no point until a name is typed, and then becomes a point with every cell
// typed so far; names the project cannot hold are refused; deleting a row removes its point.
// Deleting or renaming a point that records name asks first (see ReferenceQuestions.h), and a
// rename the user carries through renames the point in those records too.
// The rows show the points in the order they came (the file's order, new points at the end).

#include <string>
#include <vector>

#include "model/references/PointReferences.h"
#include "tables/catalogues/CatalogRows.h"
#include "tables/NodeTable.h"

class CControlPoint;
class CPointCatalog;

class CCatalogPointTable : public CNodeTable {
public:
    CCatalogPointTable(CTableContext& context, uint8_t tableId, uint32_t nodeKey, EPointCatalog catalog);

    bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) override;
    bool ConfirmDeleteRows(std::vector<int>& rows) override;
    // The points in the catalogue's order of insertion. A catalogue is keyed by name and its
    // computations walk it by name: moving a row moves the row alone.
    int64_t GetRecordRank(int row) const override;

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
    // A point the catalogue holds gets a new name, and the records that name it with it when
    // the user says so; false when the user cancels or the catalogue refuses the name.
    bool RenamePointOfRow(int row, const CControlPoint& point, const std::string& name);

    EPointCatalog m_eCatalog;
    CCatalogRows m_Rows;
};
