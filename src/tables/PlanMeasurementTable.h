#pragma once
// CPlanMeasurementTable: the base of the two tables of planar measurements, the observations of
// a station and the points of a traverse. Their records are elements of a vector, bound to the
// rows by handles; their columns share the shape of a measured angle (the angle, its standard
// error, its "Отключение" tick), of a measured distance and of its vertical angle. Angle cells
// hold radians; distances are reduced to the horizontal after every edit.

#include <cstdint>
#include <optional>
#include <string>

#include "tables/ItemHandles.h"
#include "tables/PlanTaskPartTable.h"

class CAngleValue;
class CDistanceMeasurement;

class CPlanMeasurementTable : public CPlanTaskPartTable {
public:
    using CPlanTaskPartTable::CPlanTaskPartTable;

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
    // Handles for count elements; row i of a fill takes BindFilledRow(row, i).
    void ResetBindings(size_t count) { m_Handles.Reset(count); }
    void BindFilledRow(int row, size_t index) { SetRecordId(row, m_Handles.HandleAt(index)); }
    // Where a new row's element goes: before the element of the row below it (an inserted
    // row), else at the end. The row is bound to it.
    size_t BindNewRow(int row);
    // The element index of a row; nullopt for a row bound to none.
    std::optional<size_t> IndexOf(int row) const;
    // Unbinds a row about to be deleted: the index its element had.
    std::optional<size_t> UnbindRow(int row);

    // The point name typed into a name column.
    bool ValidateName(const CGridCell& cell, int nameColumn, const std::string& text, std::string& message) const;

private:
    CItemHandles m_Handles;
};
