#pragma once
// Helpers of the project file tests: small files written inline in UTF-8 and handed to the
// reader in the file's code page.

#include <memory>
#include <string>
#include <string_view>

#include "core/text/Encoding.h"
#include "io/ProjectFile.h"
#include "model/settings/Profile.h"
#include "model/SurveyObject.h"

inline CProjectReadResult ReadUtf8(std::string_view text, CProfile& profile) {
    return ReadProjectText(Utf8ToCp1251(text), profile);
}

// The object of a file made of a standard header, the name "Тест" and the given lines.
inline std::unique_ptr<CSurveyObject> ReadBody(std::string_view body, CProfile& profile) {
    return ReadUtf8("TVB V5.0\r\nТест\r\n" + std::string(body), profile).m_pObject;
}
inline std::unique_ptr<CSurveyObject> ReadBody(std::string_view body) {
    CMemoryProfile profile;
    return ReadBody(body, profile);
}

// The text of a written project in UTF-8 with LF line ends, for looking at single lines.
inline std::string WrittenUtf8(const CSurveyObject& object) {
    std::string text = Cp1251ToUtf8(WriteProjectText(object));
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}
