#pragma once
// Points moving between the catalogues of one object: the computed points of a polar station
// exported into the control catalogue, and the points of the network and of the field surveys
// offered for the design catalogue. The choosing itself is the shell's; the rules are here.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CControlPoint;
class CPointCatalog;
class CPolarStation;
class CProfile;
class CPrompt;
class CSurveyObject;

// Exports readings first..last (positions in the station's reading list; last is clamped to
// the list) into the catalogue. A new name becomes a new point with X, Y, H and code and is
// reported as exported; an existing name is replaced (coordinates, height, code) only after
// "Yes". A reading whose X, Y or H is not finite is refused with a warning. first < 0 (no
// selection) does nothing. Returns the number of points written (new and replaced).
int ExportSurveyPoints(const CPolarStation& station, int first, int last, CPointCatalog& catalog,
                       CPrompt& prompt);

// The candidates for the design catalogue, in this order: the control catalogue's points
// ("ИП:"/"ОП:" before initial/determined names while "Import Marks" is set), the readings of
// every polar station, the points of every perpendicular-method task. A later candidate with a
// collected name, and one without a finite position, is left out.
void CollectDesignCandidates(const CSurveyObject& object, const CProfile& profile,
                             CPointCatalog& candidates);

// One line of the chooser: "name\tX\tY\tH\tcode" with three decimals.
std::string CandidateLine(const CControlPoint& point);

// Adds each marked point as a new design point (name, X, Y, H, code). Names empty after
// trimming blanks, and names the design catalogue holds already, are skipped. Returns the
// number added.
int AddDesignPoints(CPointCatalog& design, const std::vector<const CControlPoint*>& marked);

// The shell's chooser: gets the candidates (in catalogue order) and returns the positions the
// user marked, or nullopt on "Отмена".
using CDesignPointChooser =
    std::function<std::optional<std::vector<size_t>>(const std::vector<const CControlPoint*>&)>;

// The whole import: collects the candidates, tells "Пункты сети и съемки не определены!" when
// there are none, lets the user choose and adds the chosen points. True when points were added.
bool ImportDesignPoints(CSurveyObject& object, const CProfile& profile, CPrompt& prompt,
                        const CDesignPointChooser& choose);
