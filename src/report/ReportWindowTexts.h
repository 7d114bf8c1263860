#pragma once
// The texts of the report window: its caption, its commands, and what it tells when a report
// cannot be printed.

inline constexpr const char* kReportCaption = "Отчет";
inline constexpr const char* kReportClose = "Закрыть";
inline constexpr const char* kReportSave = "Сохранить отчет…";
inline constexpr const char* kReportCopy = "Копировать";
inline constexpr const char* kReportPrint = "Печать…";
// The caption of the file dialog that asks where to save.
inline constexpr const char* kReportSaveCaption = "Сохранить отчет";
inline constexpr const char* kReportNotPrinted = "Отчет не напечатан: не удалось начать печать на выбранном принтере.";
