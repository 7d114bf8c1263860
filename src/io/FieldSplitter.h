#pragma once
// The field syntax of the project file's record lines: a comment runs from the first
// apostrophe to the end of the line; a backquote stands for an apostrophe; fields are separated
// by runs of spaces; double quotes group a stretch with spaces into one field and are removed.
// Empty fields are never produced, so an empty value is written as "#".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CSplitLine {
public:
    struct CField {
        size_t m_nOffset = 0;
        size_t m_nLength = 0;
        bool m_bQuoted = false;  // some of its characters stood inside double quotes
    };

    size_t GetCount() const { return m_Fields.size(); }
    // The text of field i; empty for a field beyond the end. Valid until the next split.
    std::string_view Text(size_t i) const {
        if (i >= m_Fields.size()) return {};
        return std::string_view(m_strBuffer).substr(m_Fields[i].m_nOffset, m_Fields[i].m_nLength);
    }
    bool IsQuoted(size_t i) const { return i < m_Fields.size() && m_Fields[i].m_bQuoted; }
    // Field i exists and is not the bare "#" that means "no value". A quoted "#" is a value:
    // that is how a text consisting of "#" alone is written.
    bool HasValue(size_t i) const {
        if (i >= m_Fields.size()) return false;
        return m_Fields[i].m_bQuoted || Text(i) != "#";
    }

private:
    friend void SplitFields(std::string_view line, CSplitLine& out);
    std::string m_strBuffer;  // the fields' texts back to back
    std::vector<CField> m_Fields;
};

// Splits one line (without its line end) into fields; out is reused between lines.
void SplitFields(std::string_view line, CSplitLine& out);
