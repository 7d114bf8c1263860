// Feeds arbitrary bytes to the project file reader. Whatever it accepts must write, read back,
// and after that one round stay the same through any further round.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "io/ProjectFile.h"
#include "model/settings/Profile.h"
#include "model/SurveyObject.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "FuzzProjectReader: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CMemoryProfile profile;
    CProjectReadResult first = ReadProjectText(bytes, profile);
    if (!first.m_pObject) return 0;

    const std::string written = WriteProjectText(*first.m_pObject);
    CProjectReadResult second = ReadProjectText(written, profile);
    if (!second.m_pObject) Fail("a written project was refused");

    const std::string writtenAgain = WriteProjectText(*second.m_pObject);
    CProjectReadResult third = ReadProjectText(writtenAgain, profile);
    if (!third.m_pObject) Fail("a project written twice was refused");
    if (WriteProjectText(*third.m_pObject) != writtenAgain) Fail("the written form is not stable");
    return 0;
}
