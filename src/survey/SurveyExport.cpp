/*
 * Moves points between the catalogues of a survey object: polar readings into the control
 * catalogue with a prompt per point, and network and field-survey points into the design catalogue
 * through a chooser the caller supplies. ImportDesignPoints drives the second path:
 * CollectDesignCandidates fills a temporary catalogue, the chooser returns positions in it, and
 * AddDesignPoints copies the marked points. Names are the catalogue keys, so each path looks a
 * name up before adding it.
 */
#include "survey/SurveyExport.h"

#include <algorithm>
#include <memory>

#include "core/text/Format.h"
#include "core/Prompt.h"
#include "model/PointCatalog.h"
#include "model/settings/Profile.h"
#include "model/SurveyObject.h"
#include "survey/PerpSurvey.h"
#include "survey/PolarSurvey.h"

int ExportSurveyPoints(const CPolarStation& station, int first, int last, CPointCatalog& catalog,
                       CPrompt& prompt) {
    if (first < 0 || station.m_Readings.empty()) return 0;
    // Example: first 2, last 10 and five readings export readings 2 to 4. A last below first
    // exports only first, and a first past the end exports nothing.
    const size_t end = std::min(static_cast<size_t>(std::max(last, first)), station.m_Readings.size() - 1);
    int written = 0;
    for (size_t i = static_cast<size_t>(first); i <= end; ++i) {
        const CPolarReading& reading = station.m_Readings[i];
        const std::string& name = reading.m_strName;
        if (!HasFinitePosition(reading.m_dX, reading.m_dY, reading.m_dH)) {
            // Coordinates that could not be computed must not reach the catalogue.
            prompt.Inform("Пункт с именем " + name + " не вычислен! Экспорт невозможен.", kProgramCaption,
                          EPromptIcon::Warning);
            continue;
        }
        // A replaced point keeps its own flags and gets no success message, but it counts as
        // written.
        if (CControlPoint* existing = catalog.Lookup(name)) {
            if (prompt.Ask("Пункт с именем " + name + " уже задан! Заменить его?", kProgramCaption,
                           EPromptButtons::YesNo, EPromptIcon::Question) != EPromptAnswer::Yes)
                continue;
            existing->m_dX = reading.m_dX;
            existing->m_dY = reading.m_dY;
            existing->m_dH = reading.m_dH;
            existing->m_strCode = reading.m_strCode;
            ++written;
            continue;
        }
        auto point = std::make_unique<CControlPoint>(name);
        point->m_dX = reading.m_dX;
        point->m_dY = reading.m_dY;
        point->m_dH = reading.m_dH;
        point->m_strCode = reading.m_strCode;
        // A name that can never be a key (empty, "#") is refused by the catalogue.
        if (!catalog.Add(std::move(point)) || !catalog.Find(name)) continue;
        prompt.Inform("Пункт с именем " + name + " экспортирован успешно!", kProgramCaption,
                      EPromptIcon::Information);
        ++written;
    }
    return written;
}

void CollectDesignCandidates(const CSurveyObject& object, const CProfile& profile,
                             CPointCatalog& candidates) {
    const bool marks = profile.GetInt(profile::kImportMarks) != 0;
    for (const CControlPoint* source : object.m_Points.GetPoints()) {
        if (!HasFinitePosition(source->m_dX, source->m_dY, source->m_dH)) continue;
        auto point = std::make_unique<CControlPoint>(*source);
        // The copy keeps every field of the source and only the name changes: "P1" becomes "ИП:P1"
        // for an initial point and "ОП:P1" for any other.
        if (marks) point->m_strName = (source->IsInitial() ? "ИП:" : "ОП:") + source->m_strName;
        // Control points are collected first, so a reading or perpendicular point with the same
        // name is later left out by CollectPoints.
        if (candidates.Find(point->m_strName)) continue;
        candidates.Add(std::move(point));
    }
    for (const CPolarStation& station : object.m_PolarSurvey) CollectPoints(station, profile, candidates);
    for (const CPerpTask& task : object.m_PerpSurvey) CollectPoints(task, profile, candidates);
}

std::string CandidateLine(const CControlPoint& point) {
    return Format("%s\t%.3f\t%.3f\t%.3f\t%s", point.m_strName, point.m_dX, point.m_dY, point.m_dH,
                  point.m_strCode);
}

namespace {

std::string TrimBlanks(const std::string& text) {
    // Only spaces are trimmed: "  P1 " gives "P1", and a name of spaces only gives an empty
    // string, which AddDesignPoints skips.
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return {};
    const size_t end = text.find_last_not_of(' ');
    return text.substr(begin, end - begin + 1);
}

}  // namespace

int AddDesignPoints(CPointCatalog& design, const std::vector<const CControlPoint*>& marked) {
    int added = 0;
    for (const CControlPoint* source : marked) {
        const std::string name = TrimBlanks(source->m_strName);
        if (name.empty() || design.Find(name)) continue;
        auto point = std::make_unique<CControlPoint>(name);
        point->m_dX = source->m_dX;
        point->m_dY = source->m_dY;
        point->m_dH = source->m_dH;
        point->m_strCode = source->m_strCode;
        if (design.Add(std::move(point)) && design.Find(name)) ++added;
    }
    return added;
}

bool ImportDesignPoints(CSurveyObject& object, const CProfile& profile, CPrompt& prompt,
                        const CDesignPointChooser& choose) {
    CPointCatalog candidates;
    CollectDesignCandidates(object, profile, candidates);
    if (candidates.GetCount() == 0) {
        prompt.Inform("Пункты сети и съемки не определены!", kProgramCaption, EPromptIcon::Information);
        return false;
    }
    // These pointers point into candidates, which lives until this function returns, so the
    // chooser and AddDesignPoints work on live points.
    const std::vector<const CControlPoint*> listed(candidates.GetPoints().begin(),
                                                   candidates.GetPoints().end());
    const std::optional<std::vector<size_t>> chosen = choose(listed);
    if (!chosen) return false;
    std::vector<const CControlPoint*> marked;
    for (size_t position : *chosen)
        if (position < listed.size()) marked.push_back(listed[position]);
    // Also false when every chosen point was skipped as an empty or existing name.
    return AddDesignPoints(object.m_DesignPoints, marked) > 0;
}
