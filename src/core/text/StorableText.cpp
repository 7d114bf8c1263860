/*
 * Explains why free text cannot be stored as it is. Delimiter characters are checked before the
 * code page, so a text failing both reports only the delimiter refusal.
 */
#include "core/text/StorableText.h"

#include "core/text/Encoding.h"
#include "core/text/Format.h"
#include "core/text/NameText.h"

namespace {

std::string CodePageRefusal(std::string_view text) {
    const std::string missing = FirstNonCp1251Character(text);
    // An empty character from FirstNonCp1251Character gives no refusal.
    return missing.empty() ? std::string() : Format(kNotCp1251, text, missing);
}

}  // namespace

std::string StorableTextRefusal(std::string_view text) {
    if (!IsWritableName(text)) return kUnstorableText;
    return CodePageRefusal(text);
}

std::string StorableLineRefusal(std::string_view text) {
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return kUnstorableLine;
    return CodePageRefusal(text);
}
