/*
 * Walks every record of a project that names a catalogue point, and builds on that walk the
 * lookup, counting and renaming of references. ForEachReference is the one place that knows which
 * fields are references; FindPointUses, CountPointUses and RenamePoint differ only in the visitor
 * they pass to it. The names of one record are visited back to back, so a record is counted once
 * by comparing it with the use seen just before.
 */
#include "model/references/PointReferences.h"

#include <optional>

#include "model/SurveyObject.h"

namespace {

// Calls visit(use, name) for every name of a record that refers to the catalogue, in the order
// of the project; Object is CSurveyObject or const CSurveyObject, and name is writable in the
// first case.
template <class Object, class Visit>
void ForEachReference(Object& object, EPointCatalog catalog, Visit visit) {
    // The design catalogue is named only by chains and stake-out points, so the walk returns here
    // and never reaches the control records below.
    if (catalog == EPointCatalog::Design) {
        const auto chains = [&](auto& list, EPointUse use) {
            // The use of a chain point carries no index, so a chain naming the point at several
            // positions gives equal uses in a row, and AddOnce folds them into one.
            for (auto& chain : list)
                for (auto& point : chain.m_Points) visit(CPointUse{use, 0, chain.GetId()}, point.m_strName);
        };
        chains(object.m_Routes, EPointUse::Route);
        chains(object.m_Areas, EPointUse::Parcel);
        const auto stakeOut = [&](auto& list, EPointUse use) {
            // Stake-out points carry their position i, so two points of one task with the same
            // name stay two uses.
            for (auto& task : list)
                for (size_t i = 0; i < task.m_Points.size(); ++i)
                    visit(CPointUse{use, 0, task.GetId(), static_cast<int32_t>(i)}, task.m_Points[i].m_strName);
        };
        stakeOut(object.m_StakeOut, EPointUse::StakeOutPoint);
        stakeOut(object.m_PerpStakeOut, EPointUse::PerpStakeOutPoint);
        return;
    }
    for (auto& task : object.m_PlanTasks) {
        const int32_t taskId = task.GetId();
        for (auto& station : task.m_Stations)
            visit(CPointUse{EPointUse::PlanStation, taskId, station.GetId()}, station.m_strName);
        // Each observation is a use of its own, the index i under its station's identifier, so a
        // station that observes the point twice yields two.
        for (auto& station : task.m_Stations)
            for (size_t i = 0; i < station.m_Observations.size(); ++i)
                visit(CPointUse{EPointUse::Observation, taskId, station.GetId(), static_cast<int32_t>(i)},
                      station.m_Observations[i].m_strTarget);
        for (auto& traverse : task.m_Traverses)
            for (auto& point : traverse.m_Points)
                visit(CPointUse{EPointUse::PlanTraverse, taskId, traverse.GetId()}, point.m_strName);
    }
    for (auto& task : object.m_HeightTasks)
        for (auto& line : task.m_Lines)
            for (auto& section : line.m_Sections)
                visit(CPointUse{EPointUse::LevellingLine, task.GetId(), line.GetId()}, section.m_strPoint);
    for (auto& station : object.m_PolarSurvey) {
        // The station name and its orientation names share one use, so a station oriented on its
        // own point counts once.
        const CPointUse use{EPointUse::PolarStation, 0, station.GetId()};
        visit(use, station.m_strName);
        for (auto& orientation : station.m_Orientations) visit(use, orientation.m_strName);
    }
    for (auto& base : object.m_PerpSurvey) {
        const CPointUse use{EPointUse::PerpBase, 0, base.GetId()};
        visit(use, base.m_strStart);
        visit(use, base.m_strEnd);
    }
    // The station and orientation point, or the base start and end, are visited back to back under
    // one use.
    const auto stakeOut = [&](auto& list, EPointUse kind) {
        for (auto& task : list) {
            const CPointUse use{kind, 0, task.GetId()};
            visit(use, task.m_strName);
            visit(use, task.m_strSecond);
        }
    };
    stakeOut(object.m_StakeOut, EPointUse::StakeOutStation);
    stakeOut(object.m_PerpStakeOut, EPointUse::PerpStakeOutBase);
}

// Adds a record once, however many of its names matched (they are visited together).
void AddOnce(std::vector<CPointUse>& uses, const CPointUse& use) {
    // Only the last entry is compared, which is enough because the walk visits the names of one
    // record consecutively.
    if (uses.empty() || !(uses.back() == use)) uses.push_back(use);
}

}  // namespace

int CPointUsage::Total() const {
    int total = 0;
    for (const int count : m_Counts) total += count;
    return total;
}

CPointUsage& CPointUsage::operator+=(const CPointUsage& other) {
    for (size_t i = 0; i < kPointUseKinds; ++i) m_Counts[i] += other.m_Counts[i];
    return *this;
}

EPointCatalog CatalogOfUse(EPointUse use) {
    // This relies on the enum order: Route and every kind after it (parcels, stake-out points and
    // perpendicular stake-out points) name design points. The stake-out stations and bases come
    // before Route and name control points.
    return use >= EPointUse::Route ? EPointCatalog::Design : EPointCatalog::Control;
}

CPointCatalog& CatalogOf(CSurveyObject& object, EPointCatalog catalog) {
    return catalog == EPointCatalog::Design ? object.m_DesignPoints : object.m_Points;
}

const CPointCatalog& CatalogOf(const CSurveyObject& object, EPointCatalog catalog) {
    return catalog == EPointCatalog::Design ? object.m_DesignPoints : object.m_Points;
}

std::vector<CPointUse> FindPointUses(const CSurveyObject& object, EPointCatalog catalog, std::string_view name) {
    std::vector<CPointUse> uses;
    // An empty name matches nothing, not even records whose name is empty.
    if (name.empty()) return uses;
    ForEachReference(object, catalog, [&](const CPointUse& use, const std::string& named) {
        if (named == name) AddOnce(uses, use);
    });
    return uses;
}

CPointUsage CountPointUses(const std::vector<CPointUse>& uses) {
    CPointUsage usage;
    // The enum value is the index; for example, an Observation use adds 1 to m_Counts[1].
    for (const CPointUse& use : uses) ++usage.m_Counts[static_cast<size_t>(use.m_eUse)];
    return usage;
}

std::unordered_map<std::string, CPointUsage> CountPointUses(const CSurveyObject& object, EPointCatalog catalog,
                                                            const std::vector<std::string>& names) {
    // Per name: its counts and the record counted last, so that a record naming it twice
    // counts once (its names are visited together).
    struct CCount {
        CPointUsage m_Usage;
        std::optional<CPointUse> m_Last;
    };
    std::unordered_map<std::string, CCount> counts;
    // Empty names are dropped, and repeated names fold into one entry through emplace. With
    // nothing left, the walk is skipped.
    for (const std::string& name : names)
        if (!name.empty()) counts.emplace(name, CCount{});
    if (counts.empty()) return {};
    ForEachReference(object, catalog, [&](const CPointUse& use, const std::string& named) {
        const auto found = counts.find(named);
        // m_Last is kept per name, so a record that names A, then B, then A again counts once for
        // A, even though B came between.
        if (found == counts.end() || found->second.m_Last == use) return;
        found->second.m_Last = use;
        ++found->second.m_Usage.m_Counts[static_cast<size_t>(use.m_eUse)];
    });
    std::unordered_map<std::string, CPointUsage> usages;
    for (auto& [name, count] : counts)
        if (count.m_Usage.Total() > 0) usages.emplace(name, count.m_Usage);
    return usages;
}

bool RenamePoint(CSurveyObject& object, EPointCatalog catalog, std::string_view oldName, const std::string& newName,
                 bool references, std::vector<CPointUse>* renamed) {
    // The list is cleared first, so a refused rename leaves renamed empty instead of holding the
    // uses of an earlier call.
    if (renamed) renamed->clear();
    // The catalogue decides first: a name it refuses leaves every record as it was.
    const std::string old(oldName);
    if (!CatalogOf(object, catalog).Rename(old, newName)) return false;
    // Without references, or with an unchanged name, only the catalogue changes and renamed stays
    // empty.
    if (!references || old == newName) return true;
    std::vector<CPointUse> uses;
    ForEachReference(object, catalog, [&](const CPointUse& use, std::string& named) {
        if (named != old) return;
        named = newName;
        AddOnce(uses, use);
    });
    // Switched-off measurements name only control points. Each of their three names equal to old
    // is rewritten, but they are not reported in renamed.
    if (catalog == EPointCatalog::Control)
        for (CSwitchedOffMeasurement& measurement : object.m_SwitchedOff)
            for (std::string* named : {&measurement.m_strFrom, &measurement.m_strVertex, &measurement.m_strTo})
                if (*named == old) *named = newName;
    if (renamed) *renamed = std::move(uses);
    return true;
}
