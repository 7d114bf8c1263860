#pragma once
// CCodeTable: one table of point codes ("SC", "ST" or "SP") read from the point-code file
// "codes.tvk" (Windows-1251). Each item is a code, the file name of its picture (which the GUI
// loads), and an optional extra text.

#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kCodeFileName = "codes.tvk";
inline constexpr const char* kEmptyPictureName = "empty.bmp";

struct CCodeItem {
    std::string m_strCode;
    std::string m_strPictureFile;  // code + ".bmp"
    std::string m_strExtraText;    // field 3 of the code line, empty when absent
    std::string m_strPicturePath;  // the picture found for the code (CCodeTables); empty: none
};

// The bytes of folder + "codes.tvk"; nullopt when the file cannot be opened.
std::optional<std::string> ReadCodeFile(const std::string& folder);

class CCodeTable {
public:
    // Reads the table's lines from folder + "codes.tvk". False when the file cannot be opened
    // (the table stays empty). Malformed lines are skipped.
    bool Load(const std::string& folder, const std::string& tableName);
    // Reads from the file's text (Windows-1251 bytes).
    void LoadFromText(const std::string& cp1251Text, const std::string& tableName);

    const std::vector<CCodeItem>& GetItems() const { return m_Items; }
    std::vector<CCodeItem>& GetItems() { return m_Items; }
    // The item of a code as the file writes it; null when the table has none.
    const CCodeItem* FindItem(const std::string& code) const;
    // The codes in file order (what a drop-down list offers).
    std::vector<std::string> GetCodes() const;
    // The item's extra text; empty when none was stored or the index is out of range.
    std::string GetExtraText(size_t index) const;

private:
    std::vector<CCodeItem> m_Items;
};
