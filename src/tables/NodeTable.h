#pragma once
// CNodeTable: the base of the table models. A model shows the records of one tree node as the
// rows of its sheet and writes every change the user makes straight into the survey object:
// the first value typed into a new row creates the record, editing a cell sets its field,
// deleting rows removes the records. Each row is bound to its record by the record's id (the
// sheet's record id), so sorting and moving rows never lose the binding. The model also carries
// the commands of its node (computations and statements) and tells the tree of the elements it
// adds, deletes, renames or moves. Where the order of the rows is the order of the records (the
// points of a traverse, the stations of a task), moving a row moves its record, and "Отменить
// сортировку" shows the records' own order.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "document/NamelessRows.h"
#include "grid/GridSheet.h"
#include "outline/NodeKinds.h"
#include "outline/TreeOutline.h"
#include "tables/CollectionRows.h"
#include "tables/TableContext.h"

// The commands a model may offer, routed to it by the content view.
enum class ETableCommand {
    Export,
    Import,
    AddOrientation,
    Report,
    Calculate,
    CalculateInsertion,
    Adjust,
    SearchErrors,
    AdjustRecursively,
    Route,
    StakeOut,
};

class CNodeTable : public CGridSheet {
public:
    // tableId: the node kind the table shows (its column widths are saved under it); nodeKey:
    // the key of the selected node, which names the task or element whose records are shown.
    CNodeTable(CTableContext& context, uint8_t tableId, uint32_t nodeKey);
    // Saves the column widths.
    ~CNodeTable() override;

    uint8_t GetTableId() const { return m_nTableId; }
    uint32_t GetNodeKey() const { return m_nNodeKey; }
    CTableContext& GetContext() const { return m_Context; }

    // Builds the columns (with the widths saved for the table), fills the rows silently, and
    // gives an empty table one new row (which becomes a record once a value is typed into it:
    // showing a node never changes the project).
    void Build();
    // Takes the angle form, its decimals and the code length from the object's settings and
    // the profile again (after the user changed them; the cells show the new form at once).
    void ReadSettings();

    // The record ids of the first and the last selected row; false when no row is selected.
    bool GetSelectedRecords(int64_t& first, int64_t& last) const;

    // A command of the node: 0 done, -1 cancelled or nothing to do (also for a command the
    // model does not offer), or what the computation returns.
    virtual bool Offers(ETableCommand command) const;
    virtual int Run(ETableCommand command);

    // The record formats the rows are entered in, for the window's format box (none: the
    // table has no box), the position of the one chosen (-1: none yet), and choosing one.
    virtual std::vector<std::string> GetRecordFormats() const { return {}; }
    virtual int GetRecordFormat() const { return -1; }
    virtual bool SetRecordFormat(int /*position*/) { return false; }

    // Set when a row was deleted (the tree then loses a node).
    bool HasDeletedRows() const { return m_bDeletedRows; }

    // Rows and records, one rule for every model: a row the user adds (and the row an empty
    // table shows) stands for no record until the user commits a value into it; the record is
    // made then (OnRecordChange Added) and takes the value as any later edit does. Opening the
    // row's node makes it too. A row beyond the records the node can take is refused at once.
    bool OnChange(EGridChange change, int row, int column, int sub) final;
    void PrepareRowNode(int row) final;
    // A point row whose point name is empty while it holds values: the project file cannot
    // keep it as it is.
    bool IsRowUnsaved(int row) const override;
    // Those rows, named as the saving question names them.
    std::vector<CNamelessRow> GetNamelessRows() const;

protected:
    // What the rows do to the records. Added: make the record of a row that stands for none
    // from what the row holds, bind the row to it and tell the tree; false when it cannot be
    // made. Deleted: remove the record of a bound row about to go. Changed: take a committed
    // cell into the record of a bound row; false refuses the value.
    virtual bool OnRecordChange(EGridChange change, int row, int column, int sub) = 0;
    // Whether a value committed into a row without a record makes the record now (a catalogue
    // point waits for its name; the values wait in the row meanwhile).
    virtual bool MakesRecord(const CGridCell& cell) const;
    // How many more records the node takes (-1: no limit), and what a row beyond them is told.
    virtual int64_t GetRecordRoom() const;
    virtual std::string GetNoRoomMessage() const;
    // The column of the point name each row needs (-1: the rows need none).
    virtual int GetPointNameColumn() const;

    // Adds the columns with their default widths (Build then gives them the saved ones).
    virtual void BuildColumns() = 0;
    // Reads the records into rows (the sheet is silent meanwhile).
    virtual void Fill() = 0;

    // Reads the records again after a command changed them: the rows are replaced silently.
    void Refill();

    // A real column with the decimals of the object's settings: coordinates or lengths.
    void SetCoordinateDecimals(CGridColumn* column) const;
    void SetLinearDecimals(CGridColumn* column) const;

    // Tells the tree of an element (see COutlineChange; position: its place in its collection).
    void NotifyOutline(uint8_t kind, int32_t element, int32_t task, EOutlineChange change,
                       const std::string& text, int32_t position = -1) const;
    // Moving a row of a table whose order is data: the records of row and other exchange their
    // places in records, and their tree nodes of kind (0: they have none) under task follow.
    template <class T>
    void SwapRecordsWithNodes(CCollection<T>& records, int row, int other, uint8_t kind, int32_t task) {
        const auto places = SwapRecordsOfRows(*this, records, row, other);
        if (!places || kind == 0) return;
        // The lower place first: each move then leaves the other node where it was.
        for (size_t place : {std::min(places->first, places->second), std::max(places->first, places->second)})
            NotifyOutline(kind, records[place].GetId(), task, EOutlineChange::Moved, {}, static_cast<int32_t>(place));
    }
    void MarkRowDeleted() { m_bDeletedRows = true; }

    // The record id of a row as the 32-bit identifier records carry.
    int32_t RecordOf(int row) const { return static_cast<int32_t>(GetRecordId(row)); }

private:
    // The code columns take the codes of their table from the loaded point-code file.
    void AttachCodeTables();
    // Makes the record of a row whose cell just took a value: the value outlives the showing
    // of the new record and then goes into it as an edit does.
    bool MakeRecord(const CGridCell& cell);

    CTableContext& m_Context;
    uint8_t m_nTableId;
    uint32_t m_nNodeKey;
    bool m_bDeletedRows = false;
};
