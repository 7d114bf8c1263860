/*
 * Stores a sheet's column widths in the profile as one "|"-separated text and reads them back. The
 * widths are collected and handed out through ForEachValueColumn, so saving and restoring match
 * entries to columns by their index in that walk.
 */
#include "grid/ColumnWidths.h"

#include <charconv>

#include "core/text/Format.h"
#include "grid/GridSheet.h"
#include "model/settings/Profile.h"

namespace {

// The largest stored width the parser accepts; bigger entries count as unusable.
constexpr int kMaxWidth = 100000;
constexpr int kRestoredWidth = 16;

// A missing profile value gives an empty list, which RestoreColumnWidths reports as false.
std::vector<std::optional<int>> StoredWidths(const CProfile& profile, int tableId) {
    const std::optional<std::string> text = profile.ReadString(ColumnWidthsName(tableId));
    return text ? ParseColumnWidths(*text) : std::vector<std::optional<int>>();
}

}  // namespace

std::string ColumnWidthsName(int tableId) {
    return Format("Page %d", tableId);
}

std::string FormatColumnWidths(const std::vector<int>& widths) {
    std::string text;
    for (size_t i = 0; i < widths.size(); ++i) {
        if (i > 0) text += '|';
        // {80, 0, -5} is written as "80|16|16".
        text += std::to_string(widths[i] < 1 ? kRestoredWidth : widths[i]);
    }
    return text;
}

std::vector<std::optional<int>> ParseColumnWidths(std::string_view text) {
    std::vector<std::optional<int>> widths;
    if (text.empty()) return widths;
    // Every bar starts a new entry, so "80||18" gives 80, nullopt, 18, and a trailing bar adds a
    // trailing nullopt; empty text gives no entries at all.
    for (size_t start = 0;;) {
        const size_t bar = text.find('|', start);
        const std::string_view entry = text.substr(start, bar == std::string_view::npos ? text.npos : bar - start);
        int value = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
        // from_chars takes a leading minus, so "-0" would parse; the sign test refuses it. Text
        // after the digits ("12px") fails the end test, and overflow fails the error test.
        const bool plain = !entry.empty() && error == std::errc() && end == entry.data() + entry.size() &&
                           entry.front() != '-' && value <= kMaxWidth;
        widths.push_back(plain ? std::optional<int>(value) : std::nullopt);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return widths;
}

std::vector<int> GetColumnWidths(const CGridSheet& sheet) {
    std::vector<int> widths;
    sheet.ForEachValueColumn([&](int, int, const CGridColumn* column) { widths.push_back(column->GetWidth()); });
    return widths;
}

void SaveColumnWidths(const CGridSheet& sheet, CProfile& profile, int tableId) {
    profile.WriteString(ColumnWidthsName(tableId), FormatColumnWidths(GetColumnWidths(sheet)));
}

bool RestoreColumnWidths(CGridSheet& sheet, const CProfile& profile, int tableId) {
    const std::vector<std::optional<int>> stored = StoredWidths(profile, tableId);
    size_t index = 0;
    sheet.ForEachValueColumn([&](int, int, CGridColumn* column) {
        // The index moves on for every column, used entry or not, so later columns still meet
        // their own entries; extra stored entries are ignored.
        if (index < stored.size() && stored[index]) column->SetWidth(*stored[index]);
        ++index;
    });
    // True whenever something was stored, even if no entry was usable.
    return !stored.empty();
}

int SavedColumnWidth(const CProfile& profile, int tableId, int index, int fallback) {
    const std::vector<std::optional<int>> stored = StoredWidths(profile, tableId);
    // The profile value is read and parsed anew on each call.
    if (index < 0 || static_cast<size_t>(index) >= stored.size() || !stored[static_cast<size_t>(index)]) {
        return fallback;
    }
    return *stored[static_cast<size_t>(index)];
}
