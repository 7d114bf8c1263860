#pragma once
// TChainListTable: what the routes table and the parcels table share (both list chains of
// design points, CPointChain): a name that new rows get from the caption of the number the
// record receives ("Трасса %d", "Участок %d"), the start value (start chainage, given area), the
// computed value of the last point (end chainage, area, read-only) and the draw flag. A change
// of the start value computes the chain again.

#include <string>

#include "core/text/Format.h"
#include "model/SurveyObject.h"
#include "outline/OutlineTexts.h"
#include "tables/PointNameRules.h"
#include "tables/RecordListTable.h"
#include "model/ValueLimits.h"

// The captions and options in which the two tables differ.
struct CChainColumns {
    const char* m_szName;       // the name column (text, auto-name)
    int m_nNameWidth;
    const char* m_szNameFormat;  // "Трасса %d", "Участок %d"
    const char* m_szStart;      // the start value (real, zero shown empty)
    int m_nStartWidth;
    const char* m_szEnd;        // the computed value (real, 90, read-only)
    bool m_bEndZeroEmpty;
    bool m_bDrawDefault;        // "Отрисовка" ticked in a new row
};

template <class T>
class TChainListTable : public TRecordListTable<T> {
public:
    TChainListTable(CTableContext& context, uint8_t tableId, uint32_t nodeKey, uint8_t elementKind,
                    CCollection<T>& records, const CChainColumns& columns)
        : TRecordListTable<T>(context, tableId, nodeKey, elementKind, records), m_Columns(columns) {}

    std::string NewRowText(int, int column, int) override {
        return column == kColName ? Format(m_Columns.m_szNameFormat, this->NextRecordId()) : std::string();
    }

    // A name must be one the project file can hold; an empty one shows the caption.
    bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) override {
        if (cell.m_nColumn != kColName) return true;
        message = PointNameRefusal(text, true);
        return message.empty();
    }

protected:
    enum : int { kColName, kColStart, kColEnd, kColDraw };

    // The chain's points computed again (ComputeRoute, ComputeParcel).
    virtual void Compute(T& chain) = 0;

    // Opening a project does not compute the chains: the totals shown are computed here.
    void Fill() override {
        for (T& chain : this->m_Records) Compute(chain);
        TRecordListTable<T>::Fill();
    }

    void BuildColumns() override {
        this->AddColumn(m_Columns.m_szName, kColName, m_Columns.m_nNameWidth, kColumnText);
        CGridColumn* start = this->AddColumn(m_Columns.m_szStart, kColStart, m_Columns.m_nStartWidth, kColumnReal);
        start->Options().m_bZeroMeansEmpty = true;
        start->SetRange(-value_limits::kCoordinate, value_limits::kCoordinate);
        this->SetLinearDecimals(start);
        CGridColumn* end = this->AddColumn(m_Columns.m_szEnd, kColEnd, 90, kColumnReal);
        end->Options().m_bZeroMeansEmpty = m_Columns.m_bEndZeroEmpty;
        end->Options().m_bReadOnly = true;
        this->SetLinearDecimals(end);
        CGridColumn* draw = this->AddColumn("Отрисовка", kColDraw, 18, kColumnCheck);
        draw->Options().m_bCheckDefault = m_Columns.m_bDrawDefault;
        draw->Options().m_nPicture = 6;
    }

    void InitRecord(int row, T& chain) override {
        chain.m_strName = this->GetText(row, kColName, -1);
        if (chain.m_strName.empty()) chain.m_strName = chain.GetCaption();
        chain.m_dStart = this->GetValue(row, kColStart, -1);
    }

    void ShowRecord(int row, const T& chain) override {
        this->SetText(row, kColName, -1, chain.m_strName);
        this->SetValue(row, kColStart, -1, chain.m_dStart);
        // The last point carries the total (end chainage, area).
        this->SetValue(row, kColEnd, -1, chain.m_Points.empty() ? 0.0 : chain.m_Points.back().m_dChainage);
        this->SetCheck(row, kColDraw, -1, chain.m_bDraw != 0);
    }

    bool TakeCell(T& chain, int row, int column, int sub) override {
        switch (column) {
        case kColName: chain.m_strName = this->GetText(row, column, sub); break;
        case kColStart:
            chain.m_dStart = this->GetValue(row, column, sub);
            Compute(chain);
            break;
        case kColDraw: chain.m_bDraw = this->GetCheck(row, column, sub) ? 1 : 0; break;
        default: return false;
        }
        return true;
    }

    std::string NodeText(const T& chain) const override { return ChainNodeText(chain, chain.GetCaption()); }

    const CPointCatalog& DesignPoints() const { return this->GetContext().m_Object.m_DesignPoints; }

private:
    CChainColumns m_Columns;
};
