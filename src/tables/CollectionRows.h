#pragma once
// Rows bound to the records of a collection by the records' ids (tasks, stations, levelling
// lines, base lines): the record of a row, where the record of a row the user adds goes, the
// place of a row's record, and moving records as their rows move.

#include <cstddef>
#include <optional>
#include <utility>

#include "grid/GridSheet.h"
#include "model/Collection.h"

// The record of a row; null for a row bound to none (or to a record that is gone).
template <class T>
T* RecordOfRow(const CGridSheet& sheet, const CCollection<T>& records, int row) {
    const int64_t id = sheet.GetRecordId(row);
    return id == kNoRecord ? nullptr : records.FindById(static_cast<int32_t>(id));
}

// The position in the collection for the record of a new row: before the record of the row
// below it, so that a row inserted between two rows keeps its place on the next fill; the end
// for a row appended or one above a row without a record.
template <class T>
size_t NewRecordIndex(const CGridSheet& sheet, const CCollection<T>& records, int position) {
    const int64_t below = sheet.GetRecordId(position + 1);
    const std::ptrdiff_t index = below == kNoRecord ? -1 : records.IndexOfId(static_cast<int32_t>(below));
    return index < 0 ? records.GetCount() : static_cast<size_t>(index);
}

// The identifier the collection gives the next record it takes (what a new row shows as its
// number before it has a record).
template <class T>
int32_t NextRecordIdOf(const CCollection<T>& records) {
    int32_t id = records.GetCounter() + 1;
    while (records.FindById(id)) ++id;
    return id;
}

// Removes the record of a row that is about to go; its id, or nullopt for a row without one.
template <class T>
std::optional<int32_t> RemoveRecordOfRow(const CGridSheet& sheet, CCollection<T>& records, int row) {
    T* record = RecordOfRow(sheet, records, row);
    if (!record) return std::nullopt;
    const int32_t id = record->GetId();
    records.Remove(record);
    return id;
}

// The place of a row's record in its collection, as the rank that restores the row order; -1
// for a row without one.
template <class T>
int64_t RecordRankOfRow(const CGridSheet& sheet, const CCollection<T>& records, int row) {
    const int64_t id = sheet.GetRecordId(row);
    return id == kNoRecord ? -1 : static_cast<int64_t>(records.IndexOfId(static_cast<int32_t>(id)));
}

// Exchanges the places of the records of two rows in their collection: the places the records
// of row and of other hold afterwards, or nullopt (nothing changed) when either row has none.
template <class T>
std::optional<std::pair<size_t, size_t>> SwapRecordsOfRows(const CGridSheet& sheet, CCollection<T>& records, int row,
                                                           int other) {
    const int64_t rank = RecordRankOfRow(sheet, records, row), otherRank = RecordRankOfRow(sheet, records, other);
    if (rank < 0 || otherRank < 0) return std::nullopt;
    records.Swap(static_cast<size_t>(rank), static_cast<size_t>(otherRank));
    return std::pair(static_cast<size_t>(otherRank), static_cast<size_t>(rank));
}
