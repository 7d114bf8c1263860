/*
 * Lists the design point catalogue, one row per design point, binding rows to points through
 * CCatalogPointTable. This class supplies the columns, writes a point into its row (ShowPoint) and
 * takes one edited cell back into the point (TakeCell). After each change, AfterChange recomputes
 * the routes, parcels and field surveys that depend on the design coordinates. Run dispatches the
 * three commands that Offers lists, returning 0 on success and -1 on failure or for any other
 * command. Import and MakeRoute need a chooser, while StakeOut needs both a chooser and at least
 * one selected row.
 */
#include "tables/project/DesignPointTable.h"

#include <unordered_map>

#include "grid/columns/TextColumns.h"
#include "model/SurveyObject.h"
#include "outline/OutlineTexts.h"
#include "project/Routes.h"
#include "project/StakeOut.h"
#include "survey/SurveyExport.h"
#include "tables/PointCodeText.h"
#include "tables/project/ProjectDataRecompute.h"

namespace {

// Column ids, in creation order after the name (kColName, 0).
enum : int {
    // The coordinates group directly follows the name column. Its sub-cells are X (0), Y (1) and H
    // (2), which is the order ShowPoint and TakeCell rely on.
    kColCoordinates = 1,  // X (м), Y (м), H (м)
    kColCode,         // Код, Примечания
    kColDraw,
};

// Range bound of the X and Y cells, from minus to plus this value.
constexpr double kCoordinateLimit = 1000000.0;
// Range bound of the H cell, from minus to plus this value.
constexpr double kHeightLimit = 10000.0;


}  // namespace

CDesignPointTable::CDesignPointTable(CTableContext& context, uint32_t nodeKey)
    : CCatalogPointTable(context, kNodeDesignPoints, nodeKey, EPointCatalog::Design) {}

void CDesignPointTable::BuildColumns() {
    // Marked unique, so two rows cannot hold the same point name.
    AddColumn("Точка", kColName, 80, kColumnText)->Options().m_bUnique = true;
    AddColumn("Координаты", kColCoordinates, 160, kColumnGroup);
    for (const char* header : {"X (м)", "Y (м)", "H (м)"}) {
        CGridColumn* column = AddSubColumn(kColCoordinates, header, kColCoordinates, 90, kColumnReal);
        // The limit is chosen by the header's first character: "H (м)" gets the height limit, and
        // X and Y get the coordinate limit.
        const double limit = header[0] == 'H' ? kHeightLimit : kCoordinateLimit;
        column->SetRange(-limit, limit);
        column->Options().m_bZeroMeansEmpty = true;
        SetCoordinateDecimals(column);
    }
    CGridColumn* code = AddColumn("Код", kColCode, 80, kColumnPointCode);
    // The code table is set only when the column provides a coded interface.
    if (CCodedColumn* coded = code->GetCodedColumn()) coded->SetCodeTable("SP");
    CGridColumn* draw = AddColumn("Отрисовка", kColDraw, 18, kColumnCheck);
    draw->Options().m_bCheckDefault = true;
    draw->Options().m_nPicture = 6;
}

void CDesignPointTable::ShowPoint(int row, const CControlPoint& point) {
    SetText(row, kColName, -1, point.m_strName);
    SetValue(row, kColCoordinates, 0, point.m_dX);
    SetValue(row, kColCoordinates, 1, point.m_dY);
    SetValue(row, kColCoordinates, 2, point.m_dH);
    SetText(row, kColCode, 0, CodeOf(point.m_strCode));
    SetText(row, kColCode, 1, NotesOf(point.m_strCode));
    // The tick shows the inverse of the hidden flag: a ticked row is drawn.
    SetCheck(row, kColDraw, -1, !(point.m_nFlags & point_flags::kHidden));
}

bool CDesignPointTable::TakeCell(CControlPoint& point, int row, int column, int sub) {
    switch (column) {
    // Sub 0 writes X, sub 1 writes Y, and any other sub writes H.
    case kColCoordinates: (sub == 0 ? point.m_dX : sub == 1 ? point.m_dY : point.m_dH) = GetValue(row, column, sub); break;
    // Code and notes live in one string, so editing either sub-cell joins both cells again.
    case kColCode: point.m_strCode = JoinCode(GetText(row, kColCode, 0), GetText(row, kColCode, 1)); break;
    case kColDraw:
        if (GetCheck(row, column, sub))
            point.m_nFlags &= ~point_flags::kHidden;
        else
            point.m_nFlags |= point_flags::kHidden;
        break;
    // The name column is not taken here, so the base class gets false for it.
    default: return false;
    }
    return true;
}

// Routes, parcels and surveys computed from the design points follow each edit of the catalogue.
void CDesignPointTable::AfterChange() { RecomputeProjectData(GetContext().m_Object); }

std::vector<std::string> CDesignPointTable::NamesInTableOrder(bool selectedOnly) const {
    std::vector<std::string> names;
    for (int row = 0; row < GetRowCount(); ++row)
        if (!selectedOnly || IsSelected(row))
            if (const CControlPoint* point = PointOf(row)) names.push_back(point->m_strName);
    return names;
}

bool CDesignPointTable::Offers(ETableCommand command) const {
    return command == ETableCommand::Import || command == ETableCommand::Route || command == ETableCommand::StakeOut;
}

int CDesignPointTable::Run(ETableCommand command) {
    switch (command) {
    case ETableCommand::Import: return Import();
    case ETableCommand::Route: return MakeRoute();
    case ETableCommand::StakeOut: return StakeOut();
    // -1 also marks a command this table does not offer.
    default: return -1;
    }
}

int CDesignPointTable::Import() {
    CTableContext& context = GetContext();
    // The chooser lists one line per candidate; the lines the user marks name the points.
    auto choose = [&context](const std::vector<const CControlPoint*>& candidates)
        -> std::optional<std::vector<size_t>> {
        // Without a chooser nothing is chosen, and nullopt is handed to ImportDesignPoints.
        if (!context.m_pChoices) return std::nullopt;
        CChecklistQuestion question{"Выбор добавляемых точек", {"Точка", "X (м)", "Y (м)", "H (м)", "Код"}, {}, {}};
        for (const CControlPoint* point : candidates) question.m_Lines.push_back(CandidateLine(*point));
        const auto chosen = context.m_pChoices->ChooseLines(question);
        if (!chosen) return std::nullopt;
        // Thousands of candidates: each chosen line is found by its text at once.
        std::unordered_map<std::string, size_t> positionOf;
        for (size_t position = 0; position < question.m_Lines.size(); ++position)
            positionOf.emplace(question.m_Lines[position], position);
        std::vector<size_t> positions;
        for (const std::string& line : *chosen)
            if (const auto found = positionOf.find(line); found != positionOf.end()) positions.push_back(found->second);
        return positions;
    };
    // On failure nothing is recomputed and the rows stay as they were.
    if (!ImportDesignPoints(context.m_Object, context.m_Profile, context.m_Prompt, choose)) return -1;
    RecomputeProjectData(GetContext().m_Object);
    // The rows are rebuilt so the imported points appear.
    Refill();
    return 0;
}

int CDesignPointTable::MakeRoute() {
    CTableContext& context = GetContext();
    if (!context.m_pChoices) return -1;
    // The route runs through the ticked points in table order; the selected rows come ticked.
    CChecklistQuestion question{"Трасса", {"Точка"}, NamesInTableOrder(false), {}};
    for (int row = 0; row < GetRowCount(); ++row)
        if (PointOf(row)) question.m_Checked.push_back(IsSelected(row));
    const auto chosen = context.m_pChoices->ChooseLines(question);
    // A cancelled chooser, or no ticked line, makes no route.
    if (!chosen || chosen->empty()) return -1;
    CRoute* route = CreateRoute(context.m_Object, *chosen);
    if (!route) return -1;
    // The new route is computed at once, before the outline shows it.
    ComputeRoute(*route, context.m_Object.m_DesignPoints);
    NotifyOutline(kNodeRoute, route->GetId(), 0, EOutlineChange::Added, ChainNodeText(*route, route->GetCaption()));
    return 0;
}

int CDesignPointTable::StakeOut() {
    CTableContext& context = GetContext();
    const std::vector<std::string> selected = NamesInTableOrder(true);
    // Nothing is staked out without a selected point or a chooser.
    if (selected.empty() || !context.m_pChoices) return -1;
    const auto stations = context.m_pChoices->ChooseNumber({"Расчет выносных элементов", "Точку проекта рассчитывать с ",
                                                            "исходных пунктов", kStakeOutMinStations,
                                                            kStakeOutMaxStations, kStakeOutDefaultStations});
    if (!stations) return -1;
    CCollection<CStakeOutTask>& tasks = context.m_Object.m_StakeOut;
    // Tasks from this position on are treated as those CreateStakeOut added. Each of them is
    // reported to the outline.
    const size_t before = tasks.GetCount();
    if (CreateStakeOut(context.m_Object, selected, *stations, context.m_Prompt) < 0) return -1;
    for (size_t i = before; i < tasks.GetCount(); ++i)
        NotifyOutline(kNodeStakeOutStation, tasks[i].GetId(), 0, EOutlineChange::Added, StationNodeText(tasks[i].m_strName));
    return 0;
}
