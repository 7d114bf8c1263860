// Feeds arbitrary bytes to the legacy archive reader and to the reader of its side file.
// Whatever they accept must write, read back, and after that one round stay the same through
// any further round.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "io/legacy/ArchiveStream.h"
#include "io/legacy/LegacyArchive.h"
#include "model/settings/Profile.h"
#include "model/SurveyObject.h"

namespace {

// Printing the reason and aborting makes the fuzzer keep the input as a crash rather than as a
// refused case.
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "FuzzLegacyArchive: %s\n", what);
    std::abort();
}

// A refused input passes only if it carries an error text. An accepted one is written, read,
// written, read and written again, and only the last two writes are compared, so the first written
// form may still differ from them.
void CheckArchive(std::string_view bytes) {
    CMemoryProfile profile;
    CLegacyReadResult first = ReadLegacyArchiveBytes(bytes, profile);
    if (!first.m_pObject) {
        if (first.m_strError.empty()) Fail("a refused archive gave no reason");
        return;
    }
    const std::string written = WriteLegacyArchive(*first.m_pObject);
    CLegacyReadResult second = ReadLegacyArchiveBytes(written, profile);
    if (!second.m_pObject) Fail("a written archive was refused");

    const std::string writtenAgain = WriteLegacyArchive(*second.m_pObject);
    CLegacyReadResult third = ReadLegacyArchiveBytes(writtenAgain, profile);
    if (!third.m_pObject) Fail("an archive written twice was refused");
    if (WriteLegacyArchive(*third.m_pObject) != writtenAgain) Fail("the written form is not stable");
}

// CArchiveError from the first read is an ordinary refusal. Unlike the archive check, the side
// file must be stable from its first write on.
void CheckSideFile(std::string_view bytes) {
    std::vector<CSwitchedOffMeasurement> first;
    try {
        ReadSwitchedOffArchive(bytes, first);
    } catch (const CArchiveError&) {
        return;
    }
    const std::string written = WriteSwitchedOffArchive(first);
    std::vector<CSwitchedOffMeasurement> second;
    try {
        ReadSwitchedOffArchive(written, second);
    } catch (const CArchiveError&) {
        Fail("a written side file was refused");
    }
    if (WriteSwitchedOffArchive(second) != written) Fail("the written side file is not stable");
}

}  // namespace

// Each input is tried both as an archive and as a side file; any broken expectation aborts, so
// reaching the return means the input passed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckArchive(bytes);
    CheckSideFile(bytes);
    return 0;
}
