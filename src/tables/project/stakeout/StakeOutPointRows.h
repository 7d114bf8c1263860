#pragma once
// TStakeOutPointTable: what the points tables of a stake-out task and of a perpendicular
// stake-out task share: the design point and its coordinates, then the elements of the point
// (angles and lengths of CStakeOutPoint, each column bound to its member), which the task's
// computation fills again after every change and which are therefore read-only, saying so.

#include <vector>

#include "model/records/ProjectRecords.h"
#include "tables/project/DesignPointRows.h"

inline constexpr const char* kStakeOutElementComputed =
    "Выносные элементы вычисляются по координатам пунктов и точек проекта и не вводятся.";

// One column of the elements: an angle (kind "angle") or a length (real, linear decimals, zero
// shown empty).
struct CStakeOutField {
    const char* m_szHeader;
    CAngleValue CStakeOutPoint::*m_pAngle = nullptr;
    double CStakeOutPoint::*m_pLength = nullptr;
};

template <class T>
class TStakeOutPointTable : public TDesignPointRowsTable<CStakeOutPoint> {
public:
    TStakeOutPointTable(CTableContext& context, uint8_t tableId, uint32_t nodeKey, CCollection<T>& tasks,
                        bool inheritCoordinates, std::vector<CStakeOutField> fields)
        : TDesignPointRowsTable(context, tableId, nodeKey), m_Tasks(tasks), m_bInherit(inheritCoordinates),
          m_Fields(std::move(fields)) {}

protected:
    // The elements of the task's points computed again.
    virtual void Compute(T& task) = 0;

    T* Task() const { return m_Tasks.FindById(NodeTaskOf(GetNodeKey())); }

    void BuildColumns() override {
        AddPointColumns(m_bInherit, std::nullopt);
        for (size_t i = 0; i < m_Fields.size(); ++i) {
            const CStakeOutField& field = m_Fields[i];
            const int id = kColFirstOwn + static_cast<int>(i);
            // The elements are the computation's: what is typed there would not stay.
            if (field.m_pAngle) {
                AddColumn(field.m_szHeader, id, 90, kColumnAngle)->Options().m_bReadOnly = true;
                continue;
            }
            CGridColumn* column = AddColumn(field.m_szHeader, id, 90, kColumnReal);
            column->Options().m_bReadOnly = true;
            column->Options().m_bZeroMeansEmpty = true;
            SetLinearDecimals(column);
        }
    }
    std::vector<CStakeOutPoint>* Items() const override {
        T* task = Task();
        return task ? &task->m_Points : nullptr;
    }
    void ShowItem(int row, const CStakeOutPoint& point) override {
        for (size_t i = 0; i < m_Fields.size(); ++i) {
            const CStakeOutField& field = m_Fields[i];
            const int id = kColFirstOwn + static_cast<int>(i);
            SetValue(row, id, -1, field.m_pAngle ? (point.*field.m_pAngle).ToRadians() : point.*field.m_pLength);
        }
    }
    void Recompute() override {
        if (T* task = Task()) Compute(*task);
    }
    std::string ReadOnlyReason(int row, int column, int sub) const override {
        const int field = column - kColFirstOwn;
        if (sub >= 0 || field < 0 || field >= static_cast<int>(m_Fields.size()))
            return TDesignPointRowsTable::ReadOnlyReason(row, column, sub);
        return ElementReason(static_cast<size_t>(field));
    }
    // Why the element in m_Fields[field] takes no edit.
    virtual std::string ElementReason(size_t) const { return kStakeOutElementComputed; }

private:
    CCollection<T>& m_Tasks;
    bool m_bInherit;
    std::vector<CStakeOutField> m_Fields;
};
