#pragma once
// CGridColumn: one column of a table sheet. It holds the column's options and, by row id,
// the value of every row, and keeps the per-row modified and changed marks. The kinds (text,
// numbers, check, angle, groups) derive from it and say how a value is held, shown as text
// and read from typed text (or refused); CreateGridColumn makes one by kind number.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What a cell holds: nothing (an empty cell), a text, a real, an integer or a check.
using CCellValue = std::variant<std::monostate, std::string, double, int32_t, bool>;

// Kind numbers, as a model passes them to AddColumn and as a column reports its kind.
enum EGridColumnKind {
    kColumnText = 0,
    kColumnInteger = 1,
    kColumnReal = 2,
    kColumnCheck = 3,
    kColumnSelectText = 4,
    kColumnCoded = 5,
    kColumnGroup = 10,
    kColumnAngle = 12,
    kColumnPointCode = 13,
};

// The kinds whose cells hold free text (typed names, descriptions, codes and notes).
inline bool IsTextColumnKind(int kind) {
    return kind == kColumnText || kind == kColumnSelectText || kind == kColumnCoded;
}

// Numbers and angles, which line up at the right of their cells.
inline bool IsNumericColumnKind(int kind) {
    return kind == kColumnInteger || kind == kColumnReal || kind == kColumnAngle;
}

// Settings of the sheet that cell texts depend on.
struct CGridSettings {
    int m_nAngleDecimals = 1;  // decimals of the last component of angle cells, 0..9
    bool m_bSeconds = true;    // angle cells show and take seconds; else decimal minutes
    int m_nCodeLength = 4;     // point codes are shown zero-padded to this many characters
};

// The options of a column. Kinds set their own defaults (assign-to-selection for the check,
// text kind 4 and coded kinds; decimal comma for the numeric kinds).
struct CGridColumnOptions {
    bool m_bUnique = false;            // a cell's text must not repeat in the column
    bool m_bAssignToSelection = false; // a committed value goes into every selected row
    bool m_bReadOnly = false;          // no row of the column can be changed by the user
    bool m_bVisible = true;            // a hidden column takes no room and moves skip it
    bool m_bResizable = true;          // its border can be dragged
    bool m_bSortable = true;           // a click on its header sorts by it
    bool m_bZeroMeansEmpty = false;    // numeric kinds: a value of 0 is stored as an empty cell
    bool m_bDecimalComma = false;      // numeric kinds: "," typed for "." is accepted
    bool m_bInherit = false;           // a new row takes the value of the row above
    bool m_bCheckDefault = false;      // check kind: the value of a new row
    bool m_bTrackChanges = false;      // any store sets the row's changed mark
    bool m_bHideText = false;          // text kind 4: the widget draws no text
    bool m_bBetweenRows = false;       // in the journal layout its cells stand between their row and the one below
    int m_nPicture = 0;                // check kind: image index of the check picture
    double m_dMin = 0.0;               // numeric kinds: the range; min == max means none
    double m_dMax = 0.0;
    int m_nDecimals = -1;              // real kind: decimals of the text; -1 gives "%f"
};

class CCodedColumn;

class CGridColumn {
public:
    CGridColumn(std::string header, int tag, int width, int kind, const CGridSettings* settings);
    virtual ~CGridColumn() = default;
    CGridColumn(const CGridColumn&) = delete;
    CGridColumn& operator=(const CGridColumn&) = delete;

    int GetKind() const { return m_nKind; }
    const std::string& GetHeader() const { return m_strHeader; }
    void SetHeader(std::string header) { m_strHeader = std::move(header); }
    int GetTag() const { return m_nTag; }
    CGridColumnOptions& Options() { return m_Options; }
    const CGridColumnOptions& Options() const { return m_Options; }

    // Width in pixels (0 hides the column); a group's width is the sum of its visible
    // sub-columns. sub -1 is the column itself, 0.. a sub-column of a group.
    virtual int GetWidth() const;
    void SetWidth(int width, int sub = -1);
    // False for hidden columns and columns of width 0: they take no room and are skipped.
    bool IsShown() const { return m_Options.m_bVisible && GetWidth() > 0; }
    // The numeric range; min == max removes it.
    void SetRange(double min, double max);
    // Decimals of a real column's text (-1 for "%f").
    void SetDecimals(int decimals) { m_Options.m_nDecimals = decimals; }

    // Groups: sub-columns (kinds 1..5 and 12; any other kind gives null). Other kinds have
    // none and return null.
    virtual CGridColumn* AddSubColumn(const std::string& header, int tag, int width, int kind);
    virtual int GetSubColumnCount() const { return 0; }
    // The sub-column; a column without sub-columns answers every index with itself, a group
    // answers -1 with itself and an index out of range with null.
    virtual CGridColumn* GetSubColumn(int sub);
    const CGridColumn* GetSubColumn(int sub) const { return const_cast<CGridColumn*>(this)->GetSubColumn(sub); }
    // The coded column this column offers a code list through (itself for kind 5, the code
    // of a point-code column), or null.
    virtual CCodedColumn* GetCodedColumn() { return nullptr; }
    const CCodedColumn* GetCodedColumn() const { return const_cast<CGridColumn*>(this)->GetCodedColumn(); }

    // Per-row storage, indexed by row id. The sheet grows it for new row ids and empties the
    // slot of a deleted row.
    virtual void ResizeRows(size_t rowIdCount);
    virtual void ClearRow(int rowId);

    // The stored value (an empty value for a row id out of range).
    virtual CCellValue GetCell(int rowId) const = 0;
    // The text of a cell as the table shows it ("" for an empty cell and for a group).
    std::string GetText(int rowId) const { return FormatValue(GetCell(rowId)); }
    // The numeric value (0 for an empty cell; a check gives 0 or 1; a text is read as a
    // number field).
    double GetValue(int rowId) const;
    // Stores a value as it is (a value of another alternative is converted); zero-means-empty
    // applies. With markModified the row's modified mark is set.
    void PutCell(int rowId, CCellValue value, bool markModified = false);
    void SetText(int rowId, std::string_view text, bool markModified = false);
    void SetValue(int rowId, double value, bool markModified = false);
    void SetEmpty(int rowId) { PutCell(rowId, std::monostate{}); }
    bool IsEmpty(int rowId) const { return std::holds_alternative<std::monostate>(GetCell(rowId)); }
    bool GetCheck(int rowId) const { return GetValue(rowId) != 0.0; }
    void SetCheck(int rowId, bool value, bool markModified = false) { PutCell(rowId, value, markModified); }

    // Reads a typed text into a value. On refusal returns false and sets message (a number
    // that is not finite, an integer beyond 32 bits, a value outside the range).
    virtual bool ParseInput(std::string_view text, CCellValue& value, std::string& message) const;
    // The range check of a value about to be stored: "" when it may be stored, else the message.
    virtual std::string CheckRange(const CCellValue& value) const;
    // The position-independent duplicate check of the unique option: true when another live
    // row (a row id in rowIds other than rowId) already shows the text of value.
    bool IsDuplicate(int rowId, const CCellValue& value, const std::vector<int>& rowIds) const;
    // The text the column would show for a value.
    virtual std::string FormatValue(const CCellValue& value) const = 0;

    // A cell's value with its marks, to put back when a model refuses a change.
    struct CSnapshot {
        CCellValue m_Value;
        uint8_t m_nMarks = 0;
    };
    CSnapshot TakeSnapshot(int rowId) const;
    void RestoreSnapshot(int rowId, const CSnapshot& snapshot);

    // Read-only: the column-wide option or the row's own mark.
    bool IsReadOnly(int rowId) const;
    void SetRowReadOnly(int rowId, bool readOnly) { SetFlag(rowId, kFlagReadOnly, readOnly); }
    // Change tracking: modified by user edits, changed by any store while tracking is on.
    void MarkModified(int rowId) { SetFlag(rowId, kFlagModified, true); }
    bool IsModified(int rowId) const { return HasFlag(rowId, kFlagModified); }
    bool IsChanged(int rowId) const { return HasFlag(rowId, kFlagChanged); }
    void ClearChangeMarks();

protected:
    // The value converted to the kind's alternative (an empty value stays empty, except
    // where the kind has no empty cells).
    virtual CCellValue Convert(CCellValue value) const = 0;
    // The value a new row starts with: empty (the check kind: its default).
    virtual CCellValue NewCellValue() const { return {}; }
    // Keeps a value already converted (the row id is in range).
    virtual void StoreCell(int rowId, CCellValue value) = 0;
    const CGridSettings& Settings() const { return *m_pSettings; }
    // How many row ids the storage holds (a sub-column added later is grown to it).
    size_t GetRowIdCount() const { return m_Flags.size(); }

private:
    enum : uint8_t { kFlagModified = 1, kFlagChanged = 2, kFlagReadOnly = 4 };
    bool HasFlag(int rowId, uint8_t flag) const;
    void SetFlag(int rowId, uint8_t flag, bool on);

    std::string m_strHeader;
    int m_nTag;
    int m_nWidth;
    int m_nKind;
    const CGridSettings* m_pSettings;
    CGridColumnOptions m_Options;
    std::vector<uint8_t> m_Flags;  // by row id
};

// The store of the kinds that hold values: T by row id, nullopt for an empty cell.
template <class T>
class TStoredColumn : public CGridColumn {
public:
    using CGridColumn::CGridColumn;

    void ResizeRows(size_t rowIdCount) override {
        CGridColumn::ResizeRows(rowIdCount);
        m_Values.resize(rowIdCount, Held(NewCellValue()));
    }
    CCellValue GetCell(int rowId) const override {
        if (rowId < 0 || static_cast<size_t>(rowId) >= m_Values.size()) return {};
        const std::optional<T>& value = m_Values[static_cast<size_t>(rowId)];
        return value ? CCellValue(*value) : CCellValue();
    }

protected:
    void StoreCell(int rowId, CCellValue value) override { m_Values[static_cast<size_t>(rowId)] = Held(std::move(value)); }

private:
    static std::optional<T> Held(CCellValue value) {
        T* held = std::get_if<T>(&value);
        return held ? std::optional<T>(std::move(*held)) : std::nullopt;
    }
    std::vector<std::optional<T>> m_Values;
};

// A new column of a kind: 0 (and any kind below 0 or from 14 up) text, 1 integer, 2 real,
// 3 check, 4 text with assign-to-selection, 5 coded text, 10 group, 12 angle, 13 point code.
// Kinds 6, 7, 8, 9 and 11 do not exist: null.
std::unique_ptr<CGridColumn> CreateGridColumn(const std::string& header, int tag, int width, int kind,
                                              const CGridSettings* settings);
