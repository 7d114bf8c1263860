#pragma once
// TDesignPointRowsTable: the base of the tables whose rows are the points of one route,
// parcel, stake-out task or perpendicular stake-out task. A point names a design point; the
// row shows that design point's coordinates, and coordinates typed into the row go into the
// design catalogue (a name not there yet adds a design point), as the project file does. Rows
// are bound to the points by handles (CItemHandles), and after every change the owner is
// computed again and every row shows the new values. The model's own columns show what that
// computation gives; they are read-only.

#include <optional>
#include <string>
#include <vector>

#include "model/SurveyObject.h"
#include "tables/ItemHandles.h"
#include "tables/NodeTable.h"
#include "tables/PointNameRules.h"
#include "tables/references/TypedPointNames.h"
#include "tables/project/ProjectDataRecompute.h"
#include "model/ValueLimits.h"

template <class T>
class TDesignPointRowsTable : public CNodeTable {
public:
    using CNodeTable::CNodeTable;

    bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) override {
        if (cell.m_nColumn != kColPoint) return true;
        message = PointNameRefusal(text, false);
        return message.empty();
    }

protected:
    // Column ids of the point and its coordinates; a model's own columns follow.
    enum : int { kColPoint = 0, kColCoordinates = 1, kColFirstOwn = 2 };

    bool OnRecordChange(EGridChange change, int row, int column, int sub) override {
        std::vector<T>* items = Items();
        if (items == nullptr) return change == EGridChange::Deleted;
        switch (change) {
        case EGridChange::Added: {
            // The new point goes before the point of the row below it, so that a row inserted
            // between two rows stands between their points.
            size_t index = items->size();
            if (row + 1 < GetRowCount())
                if (auto below = m_Handles.IndexOf(GetRecordId(row + 1))) index = *below;
            T item;
            item.m_strName = GetText(row, kColPoint, -1);
            items->insert(items->begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
            SetRecordId(row, m_Handles.Insert(index));
            break;
        }
        case EGridChange::Deleted:
            if (auto index = m_Handles.IndexOf(GetRecordId(row))) {
                items->erase(items->begin() + static_cast<std::ptrdiff_t>(*index));
                m_Handles.Erase(*index);
            }
            break;
        case EGridChange::Changed: {
            T* item = ItemAt(row);
            if (item == nullptr) return false;
            if (column == kColPoint) {
                item->m_strName = TakeTypedPointName(*this, {row, kColPoint, -1}, EPointCatalog::Design);
                TakeCoordinates(row, *item, true);
            } else if (column == kColCoordinates) {
                TakeCoordinates(row, *item, false);
            } else {
                return false;  // the model's own cells are the computation's, read-only
            }
            break;
        }
        }
        Recompute();
        ShowAll();
        return true;
    }

public:
    // The points in their owner's order (a route runs through them, a parcel's boundary goes
    // round them): a row moves its point, and the owner is computed again.
    bool MovesRecords() const override { return true; }
    bool OnMoveRow(int row, int other) override {
        std::vector<T>* items = Items();
        if (items == nullptr || !SwapHandledItems(*items, m_Handles, GetRecordId(row), GetRecordId(other))) return true;
        Recompute();
        ShowAll();
        return true;
    }
    int64_t GetRecordRank(int row) const override { return HandleRank(m_Handles, GetRecordId(row)); }


protected:
    int GetPointNameColumn() const override { return kColPoint; }

    // "Точка" (text kind 4, 80) and "Координаты" (group, 120) with "X (м)" and "Y (м)" (real,
    // 90, coordinate decimals, zero shown empty); inherit and range as the model says.
    void AddPointColumns(bool inherit, std::optional<double> limit) {
        AddColumn("Точка", kColPoint, 80, kColumnSelectText);
        AddColumn("Координаты", kColCoordinates, 120, kColumnGroup);
        for (const char* header : {"X (м)", "Y (м)"}) {
            CGridColumn* column = AddSubColumn(kColCoordinates, header, kColCoordinates, 90, kColumnReal);
            const double range = limit.value_or(value_limits::kCoordinate);
            column->SetRange(-range, range);
            column->Options().m_bZeroMeansEmpty = true;
            column->Options().m_bInherit = inherit;
            SetCoordinateDecimals(column);
        }
    }

    // The elements shown are those of the design points as they are now: the owner is
    // computed before its rows are filled.
    void Fill() override {
        Recompute();
        std::vector<T>* items = Items();
        m_Handles.Reset(items ? items->size() : 0);
        for (size_t i = 0; i < m_Handles.GetCount(); ++i) SetRecordId(AddRow(), m_Handles.HandleAt(i));
        ShowAll();
    }

    // The points the rows stand for; null when the owner is gone.
    virtual std::vector<T>* Items() const = 0;
    // The model's own cells of a row.
    virtual void ShowItem(int row, const T& item) = 0;
    // Computes the owner again after a change of its points or of design coordinates.
    virtual void Recompute() = 0;

    T* ItemAt(int row) const {
        std::vector<T>* items = Items();
        const auto index = m_Handles.IndexOf(GetRecordId(row));
        return items && index && *index < items->size() ? &(*items)[*index] : nullptr;
    }
    const CControlPoint* DesignPointOf(const T& item) const {
        return GetContext().m_Object.m_DesignPoints.Find(item.m_strName);
    }

private:
    // Coordinates typed into a row go into its design point; a name that is not in the design
    // catalogue yet adds the point with the coordinates the row holds (onlyNew: a renamed row
    // keeps what an existing design point holds).
    void TakeCoordinates(int row, const T& item, bool onlyNew) {
        CSurveyObject& object = GetContext().m_Object;
        if (onlyNew && object.m_DesignPoints.Find(item.m_strName)) return;
        CControlPoint* design = LookupTypedPoint(GetContext(), EPointCatalog::Design, item.m_strName);
        if (design == nullptr) return;  // no name yet: the cells wait for one
        design->m_dX = GetValue(row, kColCoordinates, 0);
        design->m_dY = GetValue(row, kColCoordinates, 1);
        RecomputeProjectData(object);
    }

    void ShowAll() {
        for (int row = 0; row < GetRowCount(); ++row) {
            const T* item = ItemAt(row);
            if (item == nullptr) continue;
            SetText(row, kColPoint, -1, item->m_strName);
            // A point without a design point keeps what its row holds.
            if (const CControlPoint* design = DesignPointOf(*item)) {
                SetValue(row, kColCoordinates, 0, design->m_dX);
                SetValue(row, kColCoordinates, 1, design->m_dY);
            }
            ShowItem(row, *item);
        }
    }

    CItemHandles m_Handles;
};
