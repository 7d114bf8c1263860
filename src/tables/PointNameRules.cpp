/*
 * Checks a typed point name against the rules in a fixed order and returns the message of the
 * first rule it breaks, so a name that breaks several rules reports only the earliest one.
 */
#include "tables/PointNameRules.h"

#include "core/text/Encoding.h"
#include "core/text/Format.h"
#include "core/text/NameText.h"

namespace {
constexpr const char* kEmptyName = "Имя пункта не может быть пустым.";
constexpr const char* kNullName = "Имя пункта не может быть \"#\".";
constexpr const char* kUnwritableName =
    "Имя пункта не может содержать двойную кавычку, обратный апостроф или перевод строки.";
constexpr const char* kControlCharacterName =
    "Имя пункта не может содержать табуляцию или другие управляющие символы.";
}  // namespace

std::string PointNameRefusal(std::string_view name, bool allowEmpty) {
    if (name.empty()) return allowEmpty ? std::string() : kEmptyName;
    if (name == "#") return kNullName;
    if (!IsWritableName(name)) return kUnwritableName;
    if (HasControlCharacter(name)) return kControlCharacterName;
    // The message names both the whole name and the first character in it that lies outside
    // Windows-1251.
    if (const std::string missing = FirstNonCp1251Character(name); !missing.empty())
        return Format(kNotCp1251, name, missing);
    return {};
}
