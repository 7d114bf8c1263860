#pragma once
// The structure of a PDF file as the tests of printing and export look at it.

#include <string>

// The page objects of the file ("/Type /Page", not the page tree's "/Type /Pages").
inline int PdfPageCount(const std::string& pdf) {
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}
