#pragma once
// The legacy project archive: the binary form of a whole survey object that files of any
// extension other than .tvb hold, and its side file (.nvm) with the measurements the blunder
// search keeps switched off. Reading builds a fresh object and hands it over only when the
// whole archive was read; a malformed archive yields no object and a reason. Writing produces
// every record the reader knows, so that reading the bytes back gives the same object (see
// docs/legacy-archive.md for what the form cannot hold).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CProfile;
class CSurveyObject;
class CSwitchedOffMeasurement;

inline constexpr const char* kSideFileExtension = ".nvm";
inline constexpr const char* kSideFileDamaged = "Файл %s поврежден! Отключенные измерения не прочитаны.";
inline constexpr const char* kArchiveCannotOpen = "Файл не удается открыть.";

struct CLegacyReadResult {
    std::unique_ptr<CSurveyObject> m_pObject;  // null when the archive was refused
    std::string m_strError;                    // why it was refused
    // Records that could not be taken, and a damaged side file.
    std::vector<std::string> m_Warnings;
};

// True unless the text after the last point of the path is "tvb" in any letter case: such a
// file is a project file, every other one (no extension at all included) a legacy archive.
bool IsLegacyArchivePath(std::string_view path);

// The side file of an archive: the path with its extension replaced by .nvm (appended when the
// file name has none).
std::string LegacySideFilePath(const std::string& path);

// The version of the polar readings of an archive, chosen by the header's first integer
// (m_nLegacy2): 1 or 2 when it says so, 3 for any other value.
int LegacyReadingVersion(int32_t legacy2);

// Reads the object's records into object, which should be fresh; throws CArchiveError on a
// malformed archive (the object is then partly filled and must be dropped). An empty archive
// reads nothing. The reading codes are padded to "Code Length" of the profile. Records that
// cannot be taken (a 256th station of a task, ...) are left out and said in warnings.
void ReadLegacyArchive(std::string_view bytes, CSurveyObject& object, CProfile& profile,
                       std::vector<std::string>* warnings = nullptr);
// The same into a new object with an empty name; never throws.
CLegacyReadResult ReadLegacyArchiveBytes(std::string_view bytes, CProfile& profile);
// The archive at path and, when it exists, its side file. The object's file name is the path.
CLegacyReadResult ReadLegacyArchiveFile(const std::string& path, CProfile& profile);

// The side file's form: a 16-bit count, then per measurement its task (int32), kind (uint16),
// index (int32), the three names and the state word (uint16). Throws CArchiveError.
void ReadSwitchedOffArchive(std::string_view bytes, std::vector<CSwitchedOffMeasurement>& measurements);
std::string WriteSwitchedOffArchive(const std::vector<CSwitchedOffMeasurement>& measurements);

// The archive's bytes. Throws std::length_error when a list is longer than its 16-bit count
// can say.
std::string WriteLegacyArchive(const CSurveyObject& object);
// Writes the archive and its side file (always, an empty list included, so that no older side
// file is read back with it), each through a temporary file renamed over the target. False,
// with a reason in error, when either could not be written.
bool WriteLegacyArchiveFile(const CSurveyObject& object, const std::string& path, std::string* error);
