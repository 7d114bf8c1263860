#pragma once
// CPlanMeasurementTable: the base of the two tables of planar measurements, the observations of
// a station and the points of a traverse. Their records are elements of a vector, bound to the
// rows by handles; their columns share the shape of a measured angle (the angle, its standard
// error, its "Отключение" tick), of a measured distance and of its vertical angle. Angle cells
// hold radians; distances are reduced to the horizontal after every edit.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tables/ItemHandles.h"
#include "tables/planar/PlanTaskPartTable.h"

class CAngleValue;
class CDistanceMeasurement;

class CPlanMeasurementTable : public CPlanTaskPartTable {
public:
    using CPlanTaskPartTable::CPlanTaskPartTable;

    // The rows are the measurements in the order they were taken: a row moves its record.
    bool MovesRecords() const override { return true; }
    int64_t GetRecordRank(int row) const override { return HandleRank(m_Handles, GetRecordId(row)); }

protected:
    // The parts of a measured angle in a record: the angle, whether it was measured (null: it
    // always is), its standard error in seconds (null: the table shows none) and its state word.
    struct CAngleFields {
        CAngleValue* m_pAngle;
        bool* m_pMeasured;
        double* m_pError;
        uint16_t* m_pState;
    };
    // A group of a measured angle: "Угол" (angle, 90), the standard error (real, 90, the range,
    // the decimals of seconds, assign-to-selection) when errorHeader is given, and the tick
    // (check, 18, default on, picture 8).
    void AddAngleGroup(int column, const char* caption, const char* errorHeader, double errorMin, double errorMax,
                       const char* tickHeader);
    // The group "Расстояние" ("L (м)", "СКО (м)", "Измерительный прибор", "Отключение
    // расстояний") and the column "Угол наклона".
    void AddDistanceColumns(int distanceColumn, int verticalColumn);
    // The "Дирекционный угол" group, with its standard error range; shown only while direction
    // angles are entered (the setting "DU Enabled").
    void AddAzimuthGroup(int column, double errorMin, double errorMax);

    void ShowAngle(int row, int column, const CAngleFields& fields);
    void ShowDistance(int row, int distanceColumn, int verticalColumn, const CDistanceMeasurement& distance,
                      bool measured);
    // Take the edited cell into the record; false for a cell the group does not have.
    bool TakeAngle(int row, int column, int sub, const CAngleFields& fields);
    bool TakeDistance(int row, int column, int sub, CDistanceMeasurement& distance, bool& measured);
    bool TakeVerticalAngle(int row, int column, CDistanceMeasurement& distance);
    // A new row's standard error cells: the error of the setting (LoadStandardError index).
    double DefaultError(int standardError) const;

    // ---- Rows bound to vector elements ----------------------------------------------------
    // One row per element, in their order, each shown by show(row, element).
    template <class T, class F>
    void FillRows(std::vector<T>& items, F show) {
        m_Handles.Reset(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            const int row = AddRow();
            SetRecordId(row, m_Handles.HandleAt(i));
            show(row, items[i]);
        }
    }
    // The element of a new row goes before the element of the row below it (an inserted row),
    // else at the end; the row is bound to it.
    template <class T>
    T& InsertForRow(std::vector<T>& items, int row, T item) {
        const size_t index = BindNewRow(row);
        return *items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    }
    // The element of a row about to be deleted goes with it.
    template <class T>
    void EraseForRow(std::vector<T>& items, int row) {
        if (const std::optional<size_t> index = UnbindRow(row); index && *index < items.size())
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(*index));
    }
    // The rows at row and other are about to swap places: so do their elements.
    template <class T>
    void SwapForRows(std::vector<T>& items, int row, int other) {
        SwapHandledItems(items, m_Handles, GetRecordId(row), GetRecordId(other));
    }
    // The element of a row; null for a row bound to none.
    template <class T>
    T* ElementOf(std::vector<T>& items, int row) const {
        const std::optional<size_t> index = IndexOf(row);
        return index && *index < items.size() ? &items[*index] : nullptr;
    }

    // The point name typed into a name column.
    bool ValidateName(const CGridCell& cell, int nameColumn, const std::string& text, std::string& message) const;
    // Where the element of a row is among the elements; nullopt for a row bound to none.
    std::optional<size_t> IndexOf(int row) const;

private:
    size_t BindNewRow(int row);
    std::optional<size_t> UnbindRow(int row);

    CItemHandles m_Handles;
};
