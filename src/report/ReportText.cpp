/*
 * Cuts each text piece into report lines by the header's rules and keeps them in order for the
 * report window and the CLI; Clear also forgets that the report was shown.
 */
#include "report/ReportText.h"

std::vector<std::string> SplitReportText(const std::string& text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text) {
        if (c == '\t') cleaned += "    ";
        else if (c != '\r') cleaned += c;
    }
    while (!cleaned.empty() && cleaned.back() == '\n') cleaned.pop_back();

    std::vector<std::string> pieces;
    std::string piece;
    bool quoted = false;
    // A quote that closes a stretch has already ended the piece: the line feed right after it
    // only separates, it does not add an empty line.
    bool closedByQuote = false;
    // Example: the text a, line feed, quote, b, line feed, c, quote, line feed, d gives three
    // pieces: a, then b-line feed-c, then d.
    for (char c : cleaned) {
        if (c == '"') {
            // An opening quote with nothing before it pushes nothing, but a closing one always
            // pushes, so two quotes in a row give one empty line.
            if (!piece.empty() || quoted) pieces.push_back(piece);
            piece.clear();
            closedByQuote = quoted;
            quoted = !quoted;
            continue;
        }
        if (c == '\n' && !quoted) {
            if (!(closedByQuote && piece.empty())) pieces.push_back(piece);
            piece.clear();
            closedByQuote = false;
            continue;
        }
        piece += c;
        closedByQuote = false;
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

void CReportText::Clear() {
    m_Lines.clear();
    m_bShown = false;
}

void CReportText::AddText(const std::string& text) {
    for (std::string& line : SplitReportText(text)) m_Lines.push_back(std::move(line));
}

std::string CReportText::JoinedLines() const {
    std::string joined;
    for (const std::string& line : m_Lines) joined += line + '\n';
    return joined;
}
