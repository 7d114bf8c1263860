#include "document/NamelessRows.h"

#include <algorithm>

#include "core/Prompt.h"
#include "core/text/Format.h"
#include "model/SurveyObject.h"
#include "outline/NodeKinds.h"

namespace {

// How many row numbers the question lists before it cuts the list short.
constexpr size_t kListedRows = 6;

// "трасса 2", or the name the user gave the route.
std::string ChainPlace(const char* word, const CPointChain& chain, const std::string& caption) {
    if (chain.m_strName.empty() || chain.m_strName == caption) return Format("%s %d", word, chain.GetId());
    return Format("%s %s", word, chain.m_strName);
}

// A part of a task is named with its task when the project has several.
std::string InTask(size_t tasks, int32_t task, const std::string& place) {
    return tasks > 1 ? Format("задача %d, %s", task, place) : place;
}

// The point name of a row of each kind.
const std::string& NameOf(const CTraversePoint& point) { return point.m_strName; }
const std::string& NameOf(const CHeightSection& section) { return section.m_strPoint; }
const std::string& NameOf(const CRoutePoint& point) { return point.m_strName; }
const std::string& NameOf(const CStakeOutPoint& point) { return point.m_strName; }

// The rows of items whose point name is empty; key: the node of the table that shows them.
template <class T>
void AddNameless(std::vector<CNamelessRow>& rows, const CSurveyObject& object, uint32_t key,
                 const std::vector<T>& items) {
    for (size_t i = 0; i < items.size(); ++i)
        if (NameOf(items[i]).empty()) rows.push_back({NamelessRowPlace(object, key), static_cast<int>(i) + 1});
}

// "каталог, строки 3, 4, ход 1, строка 5, …": the rows of one place after its name.
std::string ListText(const std::vector<CNamelessRow>& rows) {
    std::string text;
    size_t listed = 0;
    while (listed < rows.size() && listed < kListedRows) {
        const std::string& place = rows[listed].m_strPlace;
        size_t end = listed;
        while (end < rows.size() && end < kListedRows && rows[end].m_strPlace == place) ++end;
        text += (text.empty() ? "" : ", ") + place + (end - listed == 1 ? ", строка " : ", строки ");
        for (size_t i = listed; i < end; ++i) text += (i == listed ? "" : ", ") + std::to_string(rows[i].m_nRow);
        listed = end;
    }
    if (listed < rows.size()) text += ", …";
    return text;
}

}  // namespace

std::string NamelessRowPlace(const CSurveyObject& object, uint32_t nodeKey) {
    const int32_t element = NodeElementOf(nodeKey);
    const int32_t own = NodeTaskOf(nodeKey);  // elements of no task carry their own identifier here
    switch (NodeKindOf(nodeKey)) {
    case kNodePointCatalog: return "каталог";
    case kNodeDesignPoints: return "каталог точек";
    case kNodePlanTraverse: return InTask(object.m_PlanTasks.GetCount(), own, Format("ход %d", element));
    case kNodeHeightLine:
        return InTask(object.m_HeightTasks.GetCount(), own, Format("ход нивелирования %d", element));
    case kNodeRoute:
        if (const CRoute* route = object.m_Routes.FindById(own))
            return ChainPlace("трасса", *route, route->GetCaption());
        return Format("трасса %d", own);
    case kNodeArea:
        if (const CParcel* parcel = object.m_Areas.FindById(own))
            return ChainPlace("участок", *parcel, parcel->GetCaption());
        return Format("участок %d", own);
    case kNodeStakeOutStation:
        if (const CStakeOutTask* task = object.m_StakeOut.FindById(own))
            return Format("станция выноса %s", task->m_strName);
        return Format("станция выноса %d", own);
    case kNodePerpStakeOutLine:
        if (const CPerpStakeOutTask* task = object.m_PerpStakeOut.FindById(own))
            return Format("базис выноса %s - %s", task->m_strName, task->m_strSecond);
        return Format("базис выноса %d", own);
    default: return {};
    }
}

std::vector<CNamelessRow> FindNamelessRows(const CSurveyObject& object) {
    std::vector<CNamelessRow> rows;
    for (const CPlanTask& task : object.m_PlanTasks)
        for (const CTraverse& traverse : task.m_Traverses)
            AddNameless(rows, object, ElementNodeKey(kNodePlanTraverse, traverse.GetId(), task.GetId()), traverse.m_Points);
    for (const CHeightTask& task : object.m_HeightTasks)
        for (const CHeightLine& line : task.m_Lines)
            AddNameless(rows, object, ElementNodeKey(kNodeHeightLine, line.GetId(), task.GetId()), line.m_Sections);
    auto chains = [&](uint8_t kind, const auto& collection) {
        for (const auto& record : collection)
            AddNameless(rows, object, ElementNodeKey(kind, record.GetId()), record.m_Points);
    };
    chains(kNodeRoute, object.m_Routes);
    chains(kNodeStakeOutStation, object.m_StakeOut);
    chains(kNodePerpStakeOutLine, object.m_PerpStakeOut);
    chains(kNodeArea, object.m_Areas);
    return rows;
}

std::optional<std::string> NamelessRowsQuestion(const CSurveyObject& object, const std::vector<CNamelessRow>& shown) {
    // The open table shows its own rows as the user sees them: they stand for what the
    // object holds of their place.
    std::vector<CNamelessRow> rows = shown;
    for (CNamelessRow& row : FindNamelessRows(object)) {
        const bool placeShown = std::any_of(shown.begin(), shown.end(), [&](const CNamelessRow& other) {
            return other.m_strPlace == row.m_strPlace;
        });
        if (!placeShown) rows.push_back(std::move(row));
    }
    if (rows.empty()) return std::nullopt;
    return Format(kNamelessRowsQuestion, ListText(rows));
}

bool ConfirmNamelessRows(const CSurveyObject& object, const std::vector<CNamelessRow>& shown, CPrompt& prompt) {
    const std::optional<std::string> question = NamelessRowsQuestion(object, shown);
    return !question || prompt.Ask(*question, kProgramCaption, EPromptButtons::YesNo, EPromptIcon::Warning) ==
                            EPromptAnswer::Yes;
}
