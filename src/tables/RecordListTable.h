#pragma once
// TRecordListTable: the base of the tables whose rows are the records of one collection of the
// survey object that the tree shows as nodes (routes, parcels, stake-out tasks, perpendicular
// stake-out tasks). Each row is bound to its record by the record's id; a new row gets a new
// record and a tree node where the row stands with its first value, a deleted row loses both,
// a moved row moves both, and a change of what the node's label shows renames the node. A model
// shows a record in a row, takes a changed cell into it and names its node.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Collection.h"
#include "tables/CollectionRows.h"
#include "tables/NodeTable.h"

template <class T>
class TRecordListTable : public CNodeTable {
public:
    // elementKind: the node kind of a record's own node (kNodeRoute, ...).
    TRecordListTable(CTableContext& context, uint8_t tableId, uint32_t nodeKey, uint8_t elementKind,
                     CCollection<T>& records)
        : CNodeTable(context, tableId, nodeKey), m_Records(records), m_nElementKind(elementKind) {}

protected:
    bool OnRecordChange(EGridChange change, int row, int column, int sub) override {
        switch (change) {
        case EGridChange::Added: {
            const size_t index = NewRecordIndex(*this, m_Records, row);
            T* record = m_Records.InsertAt(index, std::make_unique<T>());
            if (record == nullptr) return false;  // no identifier left: the row stays unbound
            SetRecordId(row, record->GetId());
            InitRecord(row, *record);
            ShowRecord(row, *record);
            NotifyOutline(m_nElementKind, record->GetId(), 0, EOutlineChange::Added, NodeText(*record),
                          static_cast<int32_t>(index));
            return true;
        }
        case EGridChange::Deleted:
            if (std::optional<int32_t> id = RemoveRecordOfRow(*this, m_Records, row)) {
                NotifyOutline(m_nElementKind, *id, 0, EOutlineChange::Deleted, {});
                MarkRowDeleted();
            }
            return true;
        case EGridChange::Changed: {
            T* record = RecordAt(row);
            if (record == nullptr) return false;
            const std::string before = NodeText(*record);
            if (!TakeCell(*record, row, column, sub)) return false;
            ShowRecord(row, *record);  // the values computed from the changed one
            const std::string after = NodeText(*record);
            if (after != before) NotifyOutline(m_nElementKind, record->GetId(), 0, EOutlineChange::Changed, after);
            return true;
        }
        }
        return true;
    }

public:
    // The records in their collection's order (the file's, the tree's): a row moves its record.
    bool MovesRecords() const override { return true; }
    bool OnMoveRow(int row, int other) override {
        SwapRecordsWithNodes(m_Records, row, other, m_nElementKind, 0);
        return true;
    }
    int64_t GetRecordRank(int row) const override { return RecordRankOfRow(*this, m_Records, row); }

protected:
    void Fill() override {
        for (const T& record : m_Records) {
            const int row = AddRow();
            SetRecordId(row, record.GetId());
            ShowRecord(row, record);
        }
    }

    T* RecordAt(int row) const { return RecordOfRow(*this, m_Records, row); }
    // The identifier the next new record will get.
    int32_t NextRecordId() const { return NextRecordIdOf(m_Records); }
    // The records of the rows from the first selected to the last selected one, in table order
    // (what the commands act on); empty without a selection.
    std::vector<T*> SelectedRecords() const {
        std::vector<T*> records;
        int64_t first = kNoRecord, last = kNoRecord;
        if (!GetSelectedRecords(first, last)) return records;
        const int from = FindRecord(first), to = FindRecord(last);
        if (from < 0 || to < 0) return records;
        for (int row = from; row <= to; ++row)
            if (T* record = RecordAt(row)) records.push_back(record);
        return records;
    }

    // A new record takes what its row already holds (its name ...).
    virtual void InitRecord(int row, T& record) = 0;
    virtual void ShowRecord(int row, const T& record) = 0;
    // Takes the changed cell into the record; false refuses the change.
    virtual bool TakeCell(T& record, int row, int column, int sub) = 0;
    // The label of the record's tree node.
    virtual std::string NodeText(const T& record) const = 0;

    CCollection<T>& m_Records;

private:
    uint8_t m_nElementKind;
};
