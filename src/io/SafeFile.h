#pragma once
// Whole-file reading, and writing that never leaves a half-written target: the bytes go to a
// temporary file in the target's folder, are flushed to disk, and the temporary file is renamed
// over the target.

#include <optional>
#include <string>

// The file's bytes, or nullopt when it is not a regular file or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// False, with a reason in error, when the file could not be written.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error);
