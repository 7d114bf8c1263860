/*
 * Formats the about box's memory and disk lines in whole megabytes: shifting the bytes right by 20
 * rounds down, so 1 610 612 736 bytes shows as 1536 MB.
 */
#include "frame/AboutTexts.h"

#include "core/text/Format.h"

std::string MemoryText(uint64_t totalBytes) {
    return Format("ОЗУ: %lu MB", static_cast<unsigned long>(totalBytes >> 20));
}

std::string DiskText(std::optional<uint64_t> freeBytes, const std::string& mountPoint) {
    if (!freeBytes) return "Unavailable";
    return Format("Диск: %lu MB свободно на %s", static_cast<unsigned long>(*freeBytes >> 20), mountPoint.c_str());
}
