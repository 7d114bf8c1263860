#pragma once
// TStakeOutListTable: what the stake-out stations table and the perpendicular stake-out bases
// table share: two control points typed into columns whose drop-down lists offer the names of
// the control catalogue ("Пункт не найден!" refuses any other name), and the draw flag. The
// bases table also shows the direction and the length of the base, which follow from its two
// points and so cannot be typed. A name typed on the other keyboard layout ("А2" for "A2") is
// offered the point meant; a user who declines it is told "Пункт не найден!".

#include <string>
#include <vector>

#include "grid/columns/TextColumns.h"
#include "model/references/LookAlikePoints.h"
#include "model/SurveyObject.h"
#include "project/SideGeometry.h"
#include "tables/RecordListTable.h"
#include "tables/references/TypedPointNames.h"
#include "model/ValueLimits.h"

inline constexpr const char* kPointNotFound = "Пункт не найден!";

// The captions and options in which the two tables differ.
struct CStakeOutListColumns {
    const char* m_szFirst;      // the station / the base start
    const char* m_szSecond;     // the orientation point / the base end
    bool m_bSecondMayBeEmpty;   // a station needs no orientation point
    bool m_bBaseColumns;        // "Дир. угол" and "S (м)" of the base
};

template <class T>
class TStakeOutListTable : public TRecordListTable<T> {
public:
    TStakeOutListTable(CTableContext& context, uint8_t tableId, uint32_t nodeKey, uint8_t elementKind,
                       CCollection<T>& records, const CStakeOutListColumns& columns)
        : TRecordListTable<T>(context, tableId, nodeKey, elementKind, records), m_Columns(columns) {}

    bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) override {
        if (cell.m_nColumn != kColFirst && cell.m_nColumn != kColSecond) return true;
        if (text.empty() && cell.m_nColumn == kColSecond && m_Columns.m_bSecondMayBeEmpty) return true;
        // A name typed on the other layout is offered the point meant when it is taken.
        const CPointCatalog& control = this->GetContext().m_Object.m_Points;
        if (control.Find(text) || FindLookAlikePoint(control, text)) return true;
        message = kPointNotFound;
        return false;
    }

    bool IsReadOnly(int row, int column, int sub) const override {
        if (m_Columns.m_bBaseColumns && (column == kColDirection || column == kColLength)) return true;
        return TRecordListTable<T>::IsReadOnly(row, column, sub);
    }

protected:
    // Column ids follow creation order: "Отрисовка" comes after the base's columns, if any.
    enum : int { kColFirst, kColSecond, kColDirection, kColLength };
    int DrawColumn() const { return m_Columns.m_bBaseColumns ? kColLength + 1 : kColDirection; }

    void BuildColumns() override {
        // The drop-down lists offer the control points by name.
        std::vector<std::string> names;
        for (const CControlPoint* point : this->GetContext().m_Object.m_Points.GetPoints())
            names.push_back(point->m_strName);
        for (auto [header, id] : {std::pair{m_Columns.m_szFirst, +kColFirst}, {m_Columns.m_szSecond, +kColSecond}})
            static_cast<CTextColumn*>(this->AddColumn(header, id, 80, kColumnSelectText))->SetListValues(names);
        if (m_Columns.m_bBaseColumns) {
            this->AddColumn("Дир. угол", kColDirection, 90, kColumnAngle);
            CGridColumn* length = this->AddColumn("S (м)", kColLength, 90, kColumnReal);
            length->Options().m_bZeroMeansEmpty = true;
            length->SetRange(0.0, value_limits::kLength);
            this->SetLinearDecimals(length);
        }
        CGridColumn* draw = this->AddColumn("Отрисовка", DrawColumn(), 18, kColumnCheck);
        draw->Options().m_bCheckDefault = true;
        draw->Options().m_nPicture = 6;
    }

    void InitRecord(int row, T& record) override {
        record.m_strName = this->GetText(row, kColFirst, -1);
        record.m_strSecond = this->GetText(row, kColSecond, -1);
    }

    void ShowRecord(int row, const T& record) override {
        this->SetText(row, kColFirst, -1, record.m_strName);
        this->SetText(row, kColSecond, -1, record.m_strSecond);
        if (m_Columns.m_bBaseColumns) ShowBase(row, record);
        this->SetCheck(row, DrawColumn(), -1, record.m_bDraw != 0);
    }

    bool TakeCell(T& record, int row, int column, int sub) override {
        if (column == kColFirst || column == kColSecond) {
            const std::string name = TakeTypedPointName(*this, {row, column, sub}, EPointCatalog::Control);
            // The user did not take the point meant: the typed name stays unknown.
            if (!name.empty() && !this->GetContext().m_Object.m_Points.Find(name)) {
                this->ShowError(kPointNotFound);
                return false;
            }
            (column == kColFirst ? record.m_strName : record.m_strSecond) = name;
        } else if (column == DrawColumn()) {
            record.m_bDraw = this->GetCheck(row, column, sub) ? 1 : 0;
        } else {
            return false;
        }
        Compute(record);
        return true;
    }

    // The elements of the record's points computed again after a change of its points.
    virtual void Compute(T& record) = 0;

private:
    // The direction and the length of the base from its start to its end (empty while either
    // is missing).
    void ShowBase(int row, const T& record) {
        const CPointCatalog& control = this->GetContext().m_Object.m_Points;
        const CControlPoint* start = control.Find(record.m_strName);
        const CControlPoint* end = control.Find(record.m_strSecond);
        if (!start || !end) {
            this->SetEmpty(row, kColDirection, -1);
            this->SetEmpty(row, kColLength, -1);
            return;
        }
        const double dX = end->m_dX - start->m_dX, dY = end->m_dY - start->m_dY;
        CAngleValue direction;
        project_detail::SetSideDirection(direction, dX, dY);
        this->SetValue(row, kColDirection, -1, direction.ToRadians());
        this->SetValue(row, kColLength, -1, project_detail::SideLength(dX, dY));
    }

    CStakeOutListColumns m_Columns;
};
