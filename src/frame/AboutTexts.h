#pragma once
// The two lines the about box writes over its picture: the machine's memory and the free space
// where the program works.

#include <cstdint>
#include <optional>
#include <string>

// "ОЗУ: %lu MB" with the total memory in megabytes (bytes shifted right by 20).
std::string MemoryText(uint64_t totalBytes);
// "Диск: %lu MB свободно на %s" with the free megabytes and the mount point of the file system
// holding the current folder; "Unavailable" when the free space could not be read.
std::string DiskText(std::optional<uint64_t> freeBytes, const std::string& mountPoint);
