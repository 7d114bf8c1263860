// Feeds arbitrary bytes to the planar task file reader, and the same bytes to the readers of
// the planar and height task lists and of the point catalogue. Whatever a reader accepts must
// write and read back to the same bytes; anything else must be refused with CArchiveError and
// nothing worse.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "io/legacy/LegacyNetworkForms.h"
#include "model/records/HeightTask.h"
#include "model/records/PlanTask.h"
#include "model/PointCatalog.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "FuzzPlanTaskFile: %s\n", what);
    std::abort();
}

// Reads a form into a fresh T; on success writes it, reads that back and writes it again.
template <class T, class Read, class Write>
void CheckForm(std::string_view bytes, Read read, Write write, const char* name) {
    std::string written;
    try {
        T first;
        CArchiveReader archive(bytes);
        read(archive, first);
        CArchiveWriter out;
        write(out, first);
        written = out.Bytes();
    } catch (const CArchiveError&) {
        return;
    }
    try {
        T second;
        CArchiveReader archive(written);
        read(archive, second);
        if (!archive.AtEnd()) Fail(name);
        CArchiveWriter out;
        write(out, second);
        if (out.Bytes() != written) Fail(name);
    } catch (const CArchiveError&) {
        Fail(name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        std::vector<std::string> warnings;
        std::unique_ptr<CPlanTask> task = ReadPlanTaskFileBytes(bytes, &warnings);
        CPointCatalog catalog;
        OfferPlanTaskPointNames(*task, catalog);
        const std::string written = WritePlanTaskFileBytes(*task);
        try {
            if (WritePlanTaskFileBytes(*ReadPlanTaskFileBytes(written)) != written)
                Fail("the written task file is not stable");
        } catch (const CArchiveError&) {
            Fail("a written task file was refused");
        }
    } catch (const CArchiveError&) {
    }

    CheckForm<CPlanTaskList>(
        bytes, [](CArchiveReader& a, CPlanTaskList& l) { ReadPlanTaskListArchive(a, l); },
        [](CArchiveWriter& a, const CPlanTaskList& l) { WritePlanTaskListArchive(a, l); }, "planar list");
    CheckForm<CHeightTaskList>(
        bytes, [](CArchiveReader& a, CHeightTaskList& l) { ReadHeightTaskListArchive(a, l); },
        [](CArchiveWriter& a, const CHeightTaskList& l) { WriteHeightTaskListArchive(a, l); }, "height list");
    CheckForm<CPointCatalog>(
        bytes,
        [](CArchiveReader& a, CPointCatalog& c) {
            ReadPointCatalogArchive(a, c);
            ReadPointCatalogTailArchive(a, c, 0);
            ReadPointCatalogTailArchive(a, c, 1);
        },
        [](CArchiveWriter& a, const CPointCatalog& c) {
            WritePointCatalogArchive(a, c);
            WritePointCatalogTailArchive(a, c, 0);
            WritePointCatalogTailArchive(a, c, 1);
        },
        "catalogue");
    return 0;
}
