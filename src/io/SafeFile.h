#pragma once
// Whole-file reading, and writing that never leaves a half-written target: the bytes go to a
// temporary file in the target's folder, are flushed to disk, and the temporary file is renamed
// over the target.

#include <optional>
#include <string>

// True when both paths name one existing file (links and other spellings of a path included).
bool IsSameFile(const std::string& a, const std::string& b);

// The file's bytes, or nullopt when it is not a regular file or cannot be read. A pipe or a
// device is refused before anything waits on it.
std::optional<std::string> ReadWholeFile(const std::string& path);
// False, with a reason in error, when the file could not be written. A file without write
// permission is not replaced (even where the folder would allow it), and not for root either:
// its owner protected it. A symbolic link is written through, also one whose file does not exist
// yet; links that lead round in a loop are refused.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error);
