/*
 * Splits a record line into fields stored back to back in one reused buffer, each field kept as
 * offset, length and whether any of its characters stood inside double quotes. Ordinary runs are
 * copied in bulk, separators one character at a time, and the quote state carries across spaces.
 */
#include "io/FieldSplitter.h"

#include <cstring>

void SplitFields(std::string_view line, CSplitLine& out) {
    out.m_strBuffer.clear();
    out.m_Fields.clear();
    // The comment cut comes before quote handling, so an apostrophe inside quotes still ends the
    // line.
    if (size_t comment = line.find('\''); comment != std::string_view::npos) line = line.substr(0, comment);
    out.m_strBuffer.reserve(line.size());

    bool inQuotes = false;
    bool inField = false;
    CSplitLine::CField field;
    auto closeField = [&] {
        field.m_nLength = out.m_strBuffer.size() - field.m_nOffset;
        // A field made of nothing but quotes, such as "", ends with zero length and is dropped.
        if (field.m_nLength > 0) out.m_Fields.push_back(field);
        inField = false;
    };

    const char* const data = line.data();
    const size_t size = line.size();
    size_t pos = 0;
    while (pos < size) {
        // Copy the run of ordinary characters in one piece.
        size_t run = pos;
        while (run < size && data[run] != ' ' && data[run] != '"' && data[run] != '`') ++run;
        if (run > pos) {
            if (!inField) {
                field = CSplitLine::CField{out.m_strBuffer.size(), 0, false};
                inField = true;
            }
            if (inQuotes) field.m_bQuoted = true;
            out.m_strBuffer.append(data + pos, run - pos);
            pos = run;
            if (pos >= size) break;
        }
        const char c = data[pos++];
        if (c == ' ' && !inQuotes) {
            if (inField) closeField();
            continue;
        }
        if (!inField) {
            field = CSplitLine::CField{out.m_strBuffer.size(), 0, false};
            inField = true;
        }
        if (c == '"') {
            inQuotes = !inQuotes;
        } else {
            field.m_bQuoted = field.m_bQuoted || inQuotes;
            out.m_strBuffer.push_back(c == '`' ? '\'' : c);
        }
    }
    if (inField) closeField();
}
