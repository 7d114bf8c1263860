#pragma once
// The project file (.tvb): tagged text records in Windows-1251, CR LF written, CR LF or LF
// read. ReadProjectFile builds a new object or refuses the file; WriteProjectFile writes every
// record so that reading it back gives the same object, and replaces the target only when the
// whole file has been written.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CProfile;
class CSurveyObject;

inline constexpr const char* kFileCorrupted = "Файл %s поврежден!";
inline constexpr const char* kProjectExtension = "tvb";
inline constexpr const char* kReadAsUtf8 =
    "Файл записан в кодировке UTF-8 и прочитан в ней. Проект сохраняется в кодировке Windows-1251.";

inline constexpr const char* kUnattachedLines =
    "Строки файла с номерами %s не относятся ни к одной записи и не прочитаны.";
inline constexpr const char* kDroppedLines = "строки %s";
inline constexpr const char* kNumbersOutOfRange =
    "Числа вне допустимых пределов в строках файла с номерами %s не прочитаны.";
inline constexpr const char* kDroppedNumbers = "числа в строках %s";

struct CProjectReadResult {
    std::unique_ptr<CSurveyObject> m_pObject;  // null when the file was refused
    int m_nVersionMajor = 0;
    int m_nVersionMinor = 0;
    // What the user is told: records that could not be taken (a 256th station of a task, ...),
    // in plain words, and how the file was read when that is worth knowing.
    std::vector<std::string> m_Warnings;
    // The records left out, each in a few words ("станция P9"): writing over the file would
    // lose them.
    std::vector<std::string> m_Dropped;
};

// Reads a project file. Reading the object records may store defaults in the profile ("DU
// Enabled", the standard errors). Returns no object for a file that cannot be opened, has no
// valid header or name line, or is not text (NUL bytes).
CProjectReadResult ReadProjectFile(const std::string& path, CProfile& profile);
// The same over the file's bytes.
CProjectReadResult ReadProjectText(std::string_view bytes, CProfile& profile);

// The file's bytes (Windows-1251, CR LF). A text the code page cannot hold comes out as "?";
// unwritable, when given, then says which (kNotCp1251), and is emptied otherwise.
std::string WriteProjectText(const CSurveyObject& object, std::string* unwritable = nullptr);
// Writes through a temporary file in the target's folder renamed over the target. False, with
// a reason in error, when the file could not be written or a text the code page cannot hold
// would have been written as "?"; the previous file is then untouched.
bool WriteProjectFile(const CSurveyObject& object, const std::string& path, std::string* error);
