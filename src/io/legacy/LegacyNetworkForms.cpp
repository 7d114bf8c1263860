// Archive forms of the point catalogues and of the height task list. The planar tasks are in
// LegacyPlanTaskForm.cpp.
#include "io/legacy/LegacyNetworkForms.h"

#include <algorithm>
#include <vector>

#include "core/text/NameText.h"
#include "io/legacy/LegacyFormFields.h"
#include "model/records/HeightTask.h"
#include "model/PointCatalog.h"

using namespace legacy_form;

namespace {

// Smallest records, in bytes, for the count checks.
constexpr size_t kMinPoint = 1 + 3 * 8 + 4 + 1;
// Sizes follow the read order field by field and count one byte for each string, as kMinPoint
// does: here a name and the three doubles mx, my and mxy.
constexpr size_t kMinPointErrors = 1 + 3 * 8;
// A task's flag, identifier, name, line count and line counter; with 100 bytes left, ReadCount
// lets a list promise at most 100 / 13 = 7 tasks and refuses 8 before any task is read.
constexpr size_t kMinHeightTask = 2 + 4 + 1 + 2 + 4;
// A line's state word, weight and section count.
constexpr size_t kMinHeightLine = 2 + 8 + 2;
// A section's state word, point name, height difference and length.
constexpr size_t kMinHeightSection = 2 + 1 + 8 + 8;

// The only tail version whose content is known. A stored version 0 is refused, and any later
// version is passed over by its length.
constexpr uint16_t kTailVersion = 1;

// The walk lists the newest point of a bucket first; writing the walk backwards inserts the
// points oldest first, which rebuilds the same walk when they are read back.
std::vector<const CControlPoint*> PointsInInsertionOrder(const CPointCatalog& catalog) {
    const std::vector<CControlPoint*>& walk = catalog.GetPoints();
    return std::vector<const CControlPoint*>(walk.rbegin(), walk.rend());
}

// Appends a finished content buffer byte by byte, after its length has been written.
void CopyBytes(CArchiveWriter& archive, const std::string& bytes) {
    for (char c : bytes) archive.WriteU8(static_cast<uint8_t>(c));
}

}  // namespace

// Each record is name, X, Y, H, flags and code. With 100 bytes left, a count of 3 passes the check
// (100 / 30 = 3) and 4 is refused before anything is read.
void ReadPointCatalogArchive(CArchiveReader& archive, CPointCatalog& catalog) {
    const size_t count = ReadCount(archive, kMinPoint);
    for (size_t i = 0; i < count; ++i) {
        CControlPoint read(archive.ReadString());
        ReadNumber(archive, read.m_dX);
        ReadNumber(archive, read.m_dY);
        ReadNumber(archive, read.m_dH);
        read.m_nFlags = archive.ReadU32();
        read.m_strCode = archive.ReadString();
        // A point without a name cannot be a catalogue key; its record is passed over.
        if (CControlPoint* point = catalog.Lookup(read.m_strName, true)) *point = std::move(read);
    }
}

void WritePointCatalogArchive(CArchiveWriter& archive, const CPointCatalog& catalog) {
    // The points are written oldest first, and ReadPointCatalogArchive adds them in stored order,
    // so reading the bytes back gives the same walk.
    const std::vector<const CControlPoint*> points = PointsInInsertionOrder(catalog);
    WriteCount(archive, points.size());
    for (const CControlPoint* point : points) {
        archive.WriteString(point->m_strName);
        archive.WriteDouble(point->m_dX);
        archive.WriteDouble(point->m_dY);
        archive.WriteDouble(point->m_dH);
        archive.WriteU32(point->m_nFlags);
        archive.WriteString(point->m_strCode);
    }
}

// Every tail record is a version word, the byte length of its content and the content, so a
// reader passes over a record of a later version whole.
void ReadPointCatalogTailArchive(CArchiveReader& archive, CPointCatalog& catalog, int record) {
    // The length is checked against the remaining bytes before any content is read, so a damaged
    // length is refused at once.
    const uint16_t version = archive.ReadU16();
    const uint32_t length = archive.ReadU32();
    if (version == 0 || length > archive.Remaining()) throw CArchiveError();
    const size_t start = archive.Position();
    // Only record 0 of version 1 has content: a count, then per point its name and its three
    // errors.
    if (version == kTailVersion && record == 0) {
        const size_t count = ReadCount(archive, kMinPointErrors);
        for (size_t i = 0; i < count; ++i) {
            const std::string name = archive.ReadString();
            // The errors go through a scratch point, so a non-finite stored value gives the
            // catalogue point the default of a new point, not the value it held.
            CControlPoint errors;
            ReadNumber(archive, errors.m_dMx);
            ReadNumber(archive, errors.m_dMy);
            ReadNumber(archive, errors.m_dMxy);
            // Lookup is called without creation, so errors stored for a name the catalogue lacks
            // are read and dropped.
            if (CControlPoint* point = catalog.Lookup(name)) {
                point->m_dMx = errors.m_dMx;
                point->m_dMy = errors.m_dMy;
                point->m_dMxy = errors.m_dMxy;
            }
        }
        // The content must fill its stated length exactly. For example, a length of 40 with 38
        // bytes read is refused.
        if (archive.Position() - start != length) throw CArchiveError();
        return;
    }
    // A version 1 record other than 0 must be empty, as the writer makes it. A record of any other
    // version is passed over byte by byte.
    if (version == kTailVersion && length != 0) throw CArchiveError();
    for (uint32_t i = 0; i < length; ++i) archive.ReadU8();
}

void WritePointCatalogTailArchive(CArchiveWriter& archive, const CPointCatalog& catalog, int record) {
    // The content is built in a writer of its own first, because its byte length has to be written
    // before it.
    CArchiveWriter content;
    if (record == 0) {
        const std::vector<const CControlPoint*> points = PointsInInsertionOrder(catalog);
        WriteCount(content, points.size());
        for (const CControlPoint* point : points) {
            content.WriteString(point->m_strName);
            content.WriteDouble(point->m_dMx);
            content.WriteDouble(point->m_dMy);
            content.WriteDouble(point->m_dMxy);
        }
    }
    archive.WriteU16(kTailVersion);
    // For a record other than 0, this writes version 1, length 0 and no content.
    archive.WriteU32(static_cast<uint32_t>(content.Bytes().size()));
    CopyBytes(archive, content.Bytes());
}

void ReadHeightTaskListArchive(CArchiveReader& archive, CHeightTaskList& tasks) {
    ReadHeightTaskListArchive(archive, tasks, nullptr);
}

void ReadHeightTaskListArchive(CArchiveReader& archive, CHeightTaskList& tasks,
                               std::vector<std::string>* warnings) {
    const size_t taskCount = ReadCount(archive, kMinHeightTask);
    // The list's counter is stored ahead of the tasks and set before any task is added. A negative
    // counter is refused.
    const int32_t taskCounter = archive.ReadI32();
    if (taskCounter < 0) throw CArchiveError();
    tasks.SetCounter(taskCounter);
    for (size_t t = 0; t < taskCount; ++t) {
        auto task = std::make_unique<CHeightTask>();
        task->m_nTaskFlag = archive.ReadU16();
        task->m_nId = archive.ReadI32();
        task->m_strName = archive.ReadString();
        const size_t lineCount = ReadCount(archive, kMinHeightLine);
        // Each task tracks renumbering on its own, since its lines have their own identifiers and
        // counter.
        bool renumbered = false;
        for (size_t l = 0; l < lineCount; ++l) {
            auto line = std::make_unique<CHeightLine>();
            line->m_nState = archive.ReadU16();
            line->m_dWeight = 1.0;  // a stored line without a usable value, as in the project file
            ReadNumber(archive, line->m_dWeight);
            const size_t sectionCount = ReadCount(archive, kMinHeightSection);
            for (size_t s = 0; s < sectionCount; ++s) {
                CHeightSection section;
                section.m_nState = archive.ReadU16();
                section.m_strPoint = archive.ReadString();
                ReadNumber(archive, section.m_dHeightDiff);
                ReadNumber(archive, section.m_dLength);
                // A section needs its point, as a section row of the project file does.
                if (!IsNullName(section.m_strPoint)) line->m_Sections.push_back(std::move(section));
            }
            // AddReadElement returns null when the task has no line identifier left. The line is
            // then dropped with its sections, and the warning is added only when a list was given.
            if (!AddReadElement(task->m_Lines, std::move(line), renumbered) && warnings)
                warnings->push_back(kTooManyLines);
        }
        const int32_t lineCounter = ReadSmallCounter(archive);
        // Example: the stored counter is 4, but a line's identifier clashed and the collection
        // gave it a new one, so its counter reached 6. The task then keeps 6. Without renumbering,
        // the stored 4 is set as it is.
        task->m_Lines.SetCounter(renumbered ? std::max(lineCounter, task->m_Lines.GetCounter()) : lineCounter);
        bool ignored = false;
        // The list's renumbering is not tracked here, because its counter was already set from the
        // archive.
        AddReadElement<CHeightTask>(tasks, std::move(task), ignored);
    }
    // Three list-wide words follow the last task, in the same order as the writer puts them.
    tasks.m_nClass = archive.ReadU16();
    tasks.m_nSectionMeasure = archive.ReadU16();
    tasks.m_nStatements = archive.ReadU16();
}

// Writes in exactly the order ReadHeightTaskListArchive reads. Each task's line counter comes
// after its lines, and the list's words come after the last task.
void WriteHeightTaskListArchive(CArchiveWriter& archive, const CHeightTaskList& tasks) {
    WriteCount(archive, tasks.GetCount());
    archive.WriteI32(tasks.GetCounter());
    for (const CHeightTask& task : tasks) {
        archive.WriteU16(task.m_nTaskFlag);
        archive.WriteI32(task.m_nId);
        archive.WriteString(task.m_strName);
        WriteCount(archive, task.m_Lines.GetCount());
        for (const CHeightLine& line : task.m_Lines) {
            archive.WriteU16(line.m_nState);
            archive.WriteDouble(line.m_dWeight);
            WriteCount(archive, line.m_Sections.size());
            for (const CHeightSection& section : line.m_Sections) {
                archive.WriteU16(section.m_nState);
                archive.WriteString(section.m_strPoint);
                archive.WriteDouble(section.m_dHeightDiff);
                archive.WriteDouble(section.m_dLength);
            }
        }
        archive.WriteI32(task.m_Lines.GetCounter());
    }
    archive.WriteU16(tasks.m_nClass);
    archive.WriteU16(tasks.m_nSectionMeasure);
    archive.WriteU16(tasks.m_nStatements);
}
