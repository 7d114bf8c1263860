// tav-cli points: a point catalogue as CSV, sorted by name, numbers in full precision.
#include <algorithm>
#include <ostream>
#include <vector>

#include "cli/CliCommands.h"
#include "cli/CliProject.h"
#include "core/angles/AngleText.h"
#include "model/SurveyObject.h"

namespace {
// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}
}  // namespace

int RunPointsCommand(CCliContext& context) {
    const std::string& path = context.m_Args.m_Positionals[0];
    auto object = LoadCliProject(context, path);
    if (!object) return kExitUsage;
    const CPointCatalog& catalog =
        context.m_Args.Has("--design") ? object->m_DesignPoints : object->m_Points;
    std::vector<const CControlPoint*> points(catalog.GetPoints().begin(), catalog.GetPoints().end());
    std::sort(points.begin(), points.end(), [](const CControlPoint* a, const CControlPoint* b) {
        return a->m_strName < b->m_strName;
    });
    context.m_Out << "name,x,y,h,code,flags\n";
    for (const CControlPoint* point : points)
        context.m_Out << CsvField(point->m_strName) << ',' << FormatShortest(point->m_dX) << ','
                      << FormatShortest(point->m_dY) << ',' << FormatShortest(point->m_dH) << ','
                      << CsvField(point->m_strCode) << ',' << point->m_nFlags << '\n';
    return kExitDone;
}
