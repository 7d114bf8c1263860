#pragma once
// Archive forms of the control and design catalogues, the planar tasks and the height tasks,
// as they stand inside a legacy project archive and, for one planar task, in a planar task
// file (.tpn). Each reader yields the same records the project file reader yields; each writer
// produces exactly what its reader takes. Readers throw CArchiveError on malformed data.
// The forms are laid out field by field in docs/legacy-archive-networks.md.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "io/legacy/ArchiveStream.h"

class CPlanTask;
class CPlanTaskList;
class CHeightTaskList;
class CPointCatalog;

// Points are added by name; a name the catalogue has already gets the stored values (the
// point is cleared first), as a control point row of the project file does.
void ReadPointCatalogArchive(CArchiveReader& archive, CPointCatalog& catalog);
void WritePointCatalogArchive(CArchiveWriter& archive, const CPointCatalog& catalog);

// The extra records that follow the object's main body; each is read only while data remain.
// Record 0 carries the points' standard errors mx, my, mxy; the others are empty so far.
void ReadPointCatalogTailArchive(CArchiveReader& archive, CPointCatalog& catalog, int record);
void WritePointCatalogTailArchive(CArchiveWriter& archive, const CPointCatalog& catalog, int record);

// One planar task: its own fields, a 16-bit count of stations and the stations, a 16-bit count
// of traverses and the traverses, then the further task data. The task's stations and
// traverses are replaced. A station or traverse the task cannot take (no 8-bit identifier
// left) is left out, and the message saying so goes to warnings when given.
void ReadPlanTaskArchive(CArchiveReader& archive, CPlanTask& task);
void ReadPlanTaskArchive(CArchiveReader& archive, CPlanTask& task, std::vector<std::string>* warnings);
void WritePlanTaskArchive(CArchiveWriter& archive, const CPlanTask& task);

// The lists are read into fresh lists: their counters are set from the archive.
void ReadPlanTaskListArchive(CArchiveReader& archive, CPlanTaskList& tasks);
void ReadPlanTaskListArchive(CArchiveReader& archive, CPlanTaskList& tasks, std::vector<std::string>* warnings);
void WritePlanTaskListArchive(CArchiveWriter& archive, const CPlanTaskList& tasks);

void ReadHeightTaskListArchive(CArchiveReader& archive, CHeightTaskList& tasks);
void ReadHeightTaskListArchive(CArchiveReader& archive, CHeightTaskList& tasks, std::vector<std::string>* warnings);
void WriteHeightTaskListArchive(CArchiveWriter& archive, const CHeightTaskList& tasks);

// A planar task file: exactly one planar task and nothing after it. Throws CArchiveError when
// the bytes are not one whole task.
std::unique_ptr<CPlanTask> ReadPlanTaskFileBytes(std::string_view bytes,
                                                 std::vector<std::string>* warnings = nullptr);
// A text the code page cannot hold comes out as "?"; unwritable, when given, then says which
// (kNotCp1251), and is emptied otherwise.
std::string WritePlanTaskFileBytes(const CPlanTask& task, std::string* unwritable = nullptr);

// Adds every point the task refers to (stations, observed points, traverse points) to the
// catalogue as an empty point, when the catalogue does not have it yet.
void OfferPlanTaskPointNames(const CPlanTask& task, CPointCatalog& catalog);
