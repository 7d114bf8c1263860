/*
 * Gives every unstable point name its stable form and collects the changes into one message for
 * the user. A CNameRewrite first reserves every stable name of the object and of the project it
 * joins, so new names are numbered past them. Then catalogue keys are renamed, then each name in
 * every record through ForEachPointName. All reserving must come before any Rewrite, or a name
 * reserved later could meet a new name already handed out.
 */
#include "io/WritableNames.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/text/Format.h"
#include "core/text/NameText.h"
#include "io/ShortList.h"
#include "model/PointNames.h"
#include "model/SurveyObject.h"

namespace {

// A name as the user can read it in a message: control characters spelled out.
std::string VisibleName(std::string_view name) {
    std::string text;
    for (char c : name) {
        if (c == '\r') text += "\\r";
        else if (c == '\n') text += "\\n";
        else if (c == '\t') text += "\\t";
        else if (c == '\0') text += "\\0";
        else if (HasControlCharacter(std::string_view(&c, 1))) text += Format("\\x%02X", static_cast<unsigned char>(c));
        else text += c;
    }
    return text;
}

// One consistent renaming: every occurrence of a name gets the same new name, and no new name
// meets a name already in use.
class CNameRewrite {
public:
    void Reserve(const std::string& name) {
        // Unstable names are not reserved: they will be renamed themselves, so they never block a
        // candidate.
        if (IsStableName(name)) m_Taken.insert(name);
    }
    void ReserveAll(const CSurveyObject& object) {
        for (const CPointCatalog* catalog : {&object.m_Points, &object.m_DesignPoints})
            for (const CControlPoint* point : catalog->GetPoints()) Reserve(point->m_strName);
        ForEachPointName(const_cast<CSurveyObject&>(object), [this](std::string& name) { Reserve(name); });
    }

    void Rewrite(std::string& name) {
        if (IsStableName(name)) return;
        auto known = m_Renamed.find(name);
        // Kept in m_Renamed, so a name met in a catalogue and again in a record gets one new name
        // and is listed once in the message.
        if (known == m_Renamed.end()) known = m_Renamed.emplace(name, NewName(name)).first;
        name = known->second;
    }
    void RewriteKeys(CPointCatalog& catalog) {
        // Names are collected first and renamed afterwards, so the catalogue is not changed while
        // GetPoints is walked.
        std::vector<std::string> names;
        for (const CControlPoint* point : catalog.GetPoints())
            if (!IsStableName(point->m_strName)) names.push_back(point->m_strName);
        for (const std::string& oldName : names) {
            std::string newName = oldName;
            Rewrite(newName);
            catalog.Rename(oldName, newName);
        }
    }

    std::optional<std::string> Message() const {
        if (m_Changes.empty()) return std::nullopt;
        const std::string list = ShortList(m_Changes.size(), [this](size_t i) {
            return "«" + VisibleName(m_Changes[i].first) + "» на «" + m_Changes[i].second + "»";
        });
        return Format(kPointNamesChanged, list);
    }

private:
    std::string NewName(const std::string& name) {
        const std::string form = StableNameForm(name);
        std::string candidate = form;
        // With the form "A" and "A_2" both taken, the candidate becomes "A_3"; the bare form is
        // tried first.
        for (int number = 2; m_Taken.count(candidate); ++number) candidate = form + "_" + std::to_string(number);
        m_Taken.insert(candidate);
        m_Changes.emplace_back(name, candidate);
        return candidate;
    }

    std::unordered_set<std::string> m_Taken;
    std::unordered_map<std::string, std::string> m_Renamed;
    std::vector<std::pair<std::string, std::string>> m_Changes;  // in the order they were made
};

}  // namespace

std::optional<std::string> MakePointNamesWritable(CSurveyObject& object, const CSurveyObject* joining) {
    CNameRewrite rewrite;
    rewrite.ReserveAll(object);
    if (joining) rewrite.ReserveAll(*joining);
    rewrite.RewriteKeys(object.m_Points);
    rewrite.RewriteKeys(object.m_DesignPoints);
    ForEachPointName(object, [&rewrite](std::string& name) { rewrite.Rewrite(name); });
    return rewrite.Message();
}

std::optional<std::string> MakePointNamesWritable(CPlanTask& task, const CSurveyObject& joining) {
    CNameRewrite rewrite;
    rewrite.ReserveAll(joining);
    // The task's own stable names are reserved as well, before any rewriting, so new names avoid
    // both the task and the object it joins.
    ForEachPointName(task, [&rewrite](std::string& name) { rewrite.Reserve(name); });
    ForEachPointName(task, [&rewrite](std::string& name) { rewrite.Rewrite(name); });
    return rewrite.Message();
}
