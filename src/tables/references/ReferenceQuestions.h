#pragma once
// The questions and notices about records that name other records: catalogue points named by
// stations, observations, traverses and the rest (see PointReferences.h), and stations that
// hold observations. Deleting or renaming what others name asks first and says what names it;
// a typed name the catalogue lacks but holds in look-alike letters asks which is meant; a typed
// name that adds a point says so.

#include <string>
#include <vector>

#include "model/references/PointReferences.h"

class CPrompt;

inline constexpr const char* kDeleteCaption = "Удалить";

// "станции 2, наблюдения 5, ходы 1": the kinds that name the points, in their fixed order,
// those with no record left out.
std::string PointUsageText(const CPointUsage& usage);

// Before rows are deleted whose points the usage counts (summed over usedNames, the points that
// records name): "Пункт «A1» используется: станции 2, наблюдения 5, ходы 1. Удалить?", for
// several points "Пункты «A1», «A2» используются: ...", in the design catalogue "Точка ..." and
// "Точки ...". Yes/No, caption "Удалить"; true when the user says "Да".
bool AskDeleteUsedPoints(CPrompt& prompt, EPointCatalog catalog, const std::vector<std::string>& usedNames,
                         const CPointUsage& usage);

// Before stations that hold observations are deleted with them: "Станция «P1» содержит
// наблюдения: 5. Удалить?", for several stations "Станции «P1», «P2» содержат наблюдения: 8.
// Удалить?". Yes/No, caption "Удалить"; true when the user says "Да".
bool AskDeleteStationsWithObservations(CPrompt& prompt, const std::vector<std::string>& stations, int observations);

enum class ERenameReferences { Cancel, CatalogueOnly, Everywhere };
// Before a point that records name is renamed: "Пункт «A1» используется в 3 записях.
// Переименовать его и в них?" (a design point: "Точка «Д1» используется в 1 записи.
// Переименовать её и в них?"). Yes/No/Cancel, the program's caption.
ERenameReferences AskRenameReferences(CPrompt& prompt, EPointCatalog catalog, const std::string& name, int records);

// A typed name the catalogue lacks, which reads as one it holds: "Пункта «А2» нет в каталоге.
// Взять «A2»?" ("Точки ..." in the design catalogue). Yes/No, the program's caption; true when
// the user takes the existing point.
bool AskTakeLookAlike(CPrompt& prompt, EPointCatalog catalog, const std::string& typed, const std::string& existing);

// "Новый пункт «T44» добавлен в каталог" ("Новая точка «Д9» добавлена в каталог").
std::string NewPointNotice(EPointCatalog catalog, const std::string& name);
