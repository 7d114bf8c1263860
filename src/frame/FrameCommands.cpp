/*
 * Holds the main window's command texts, its tool bar layouts and the mapping of content commands
 * to table model commands, all as fixed data answered by lookup. FindFrameCommand scans the text
 * table by id. FrameToolBars builds its list once and hands every caller that same list.
 * TableCommandOf is a plain switch. None of them keeps state that changes, so they can be called
 * in any order.
 */
#include "frame/FrameCommands.h"

#include <algorithm>
#include <iterator>

namespace {

// Each entry gives an id, the menu text, the tool tip and the status bar prompt. Lookup is by id,
// so the order of entries is free, but an id listed twice would only ever yield its first entry.
// The recent-file entry has empty menu and tip texts; RecentFileMenuText builds entry texts from
// paths.
constexpr CFrameCommandText kCommands[] = {
    {kCmdCopy, "&Копировать\tCtrl+C", "Копировать", "Копировать текст текущей ячейки"},
    {kCmdJournalLayout, "Журнальный вид", "Журнальный вид", "Переключить журнальный вид"},
    {kCmdFitObject, "Показать весь объект", "Показать весь объект", "Показать весь объект"},
    {kCmdZoomTool, "Масштаб", "Масштаб", "Выбрать масштаб изображения"},
    {kCmdPanTool, "Сдвиг изображения", "Сдвиг изображения", "Сдвиг изображения"},
    {kCmdUndoPage, "Отменить все изменения", "Отменить все изменения", "Отменить все изменения на данной странице"},
    {kCmdShowChanges, "Показать изменения", "Показать изменения", "Показать изменения в документе"},
    {kCmdCalculator, "&Калькулятор", "Калькулятор", "Калькулятор угловых величин"},
    {kCmdCatalogImport, "Импорт", "Импорт", "Импорт из внешнего файла"},
    {kCmdCatalogExport, "Экспорт", "Экспорт", "Экспорт во внешний файл"},
    {kCmdAddOrientation, "Добавить ориентир", "Добавить ориентир", "Добавить ориентир"},
    {kCmdSurveyExport, "Экспорт", "Экспорт", "Экспорт во внешний файл"},
    {kCmdSurveyReport, "Отчет", "Отчет", "Отчет"},
    {kCmdGoUp, "Переход вверх", "Переход вверх", "Переход вверх"},
    {kCmdPerpExport, "Экспорт", "Экспорт", "Экспорт во внешний файл"},
    {kCmdPerpReport, "Отчет", "Отчет", "Отчет"},
    {kCmdPlanCalculate, "Расчет", "Расчет", "Расчет"},
    {kCmdAdjustRecursively, "Реккурентное уравнивание", "Реккурентное уравнивание", "Реккурентное уравнивание"},
    {kCmdSearchErrors, "Поиск ошибок", "Поиск ошибок", "Поиск ошибок"},
    {kCmdPlanImport, "Импорт", "Импорт", "Импорт из внешнего файла"},
    {kCmdPlanExport, "Экспорт", "Экспорт", "Экспорт во внешний файл"},
    {kCmdPlanAdjust, "Уравнивание", "Уравнивание", "Уравнивание"},
    {kCmdCalculate, "Расчет", "Расчет", "Расчет"},
    {kCmdHeightAdjust, "Уравнивание", "Уравнивание", "Уравнивание"},
    {kCmdHeightCalculate, "Расчет", "Расчет", "Расчет"},
    {kCmdRoute, "Трасса", "Трасса", "Трасса"},
    {kCmdStakeOut, "Вынос", "Вынос", "Вынос"},
    {kCmdProjectImport, "Импорт", "Импорт", "Импорт из внешнего файла"},
    {kCmdProjectExport, "Экспорт", "Экспорт", "Экспорт во внешний файл"},
    {kCmdOptions, "&Настройки", "Параметры программы", "Параметры программы"},
    {kCmdMerge, "&Импорт\tCtrl+I", "Импорт", "Импорт"},
    {kCmdCharacteristics, "&Характеристики", "Характеристики", "Характеристики объекта"},
    {kCmdCalculateInsertion, "Расчет вставки", "Расчет вставки", "Расчет вставки"},
    {kCmdSecondsFormat, "Формат угловых значений", "Ввод секунд", "Формат угловых значений"},
    {kCmdAzimuthInput, "Ввод дирекционных углов", "Ввод дирекционных углов", "Ввод дирекционных углов"},
    {kCmdPasteRows, "Вст&авить\tCtrl+V", "Вставить", "Вставить"},
    {kCmdNew, "&Новый\tCtrl+N", "Новый", "Новый документ"},
    {kCmdOpen, "&Открыть...\tCtrl+O", "Открыть", "Открыть документ"},
    {kCmdSave, "&Сохранить\tCtrl+S", "Сохранить", "Сохранить документ"},
    {kCmdSaveAs, "Сохранить &Как...", "Сохранить как", "Сохранить документ под другим именем"},
    {kCmdPrintSetup, "Н&астройки Печати...", "Настройки печати", "Настройки печати"},
    {kCmdPrint, "&Печать...\tCtrl+P", "Печать", "Печать"},
    {kCmdPrintDirect, "Печать", "Печать", "Печать"},
    {kCmdPrintPreview, "П&редварительный Просмотр", "Предварительный просмотр", "Предварительный просмотр"},
    {kCmdExportScheme, "&Экспорт Схемы...", "Экспорт схемы", "Экспорт схемы в файл PDF, SVG или DXF"},
    {kCmdRecentFile, "", "", "Открыть этот документ"},
    {kCmdCopyText, "Копировать", "Копировать", "Копировать"},
    {kCmdCut, "&Вырезать\tCtrl+X", "Вырезать", "Вырезать"},
    {kCmdPaste, "Вставить", "Вставить", "Вставить"},
    {kCmdUndo, "&Отмена\tCtrl+Z", "Отмена", "Отмена"},
    {kCmdAbout, "&О TAV...", "О программе", "О программе"},
    {kCmdExit, "В&ыход", "Выход", "Выход"},
    {kCmdHelpContents, "&Содержание помощи", "Содержание помощи", "Содержание помощи"},
    {kCmdContextHelp, "Помощь", "Помощь", "Помощь"},
    {kCmdHelp, "Помощь", "Помощь", "Помощь"},
    {kCmdNextPane, "Следующая панель\tF6", "Следующая панель", "Перейти к следующей панели окна"},
    {kCmdPreviousPane, "Предыдущая панель\tShift+F6", "Предыдущая панель", "Перейти к предыдущей панели окна"},
    {kCmdToolBar, "Полоса &Инструментов", "Полоса инструментов", "Показать или скрыть полосу инструментов"},
    {kCmdStatusBar, "&Строка Состояния", "Строка состояния", "Показать или скрыть строку состояния"},
};

}  // namespace

// Scans from the start and returns the first entry whose id matches, as a pointer into the static
// table that stays valid for the whole run. An unknown id gives null, and so does 0, the separator
// mark of the tool bars, since no entry has it.
const CFrameCommandText* FindFrameCommand(int id) {
    const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [id](const CFrameCommandText& command) { return command.m_nId == id; });
    return found == std::end(kCommands) ? nullptr : &*found;
}

// The function-local static is built on the first call only, and later calls return a reference to
// that same list. Each bar's number is its name in a saved layout, so renumbering a bar would
// leave a saved layout pointing at no bar. A 0 among the buttons is a separator, not a command.
// The first bar gathers the general commands, bars 441 to 449 each hold one part's commands, and
// 500 holds the two angle-format buttons.
const std::vector<CFrameToolBar>& FrameToolBars() {
    static const std::vector<CFrameToolBar> bars = {
        {128, {kCmdNew, kCmdOpen, kCmdSave, 0, kCmdCut, kCmdCopyText, kCmdPaste, 0, kCmdPrint, 0, kCmdFitObject,
               kCmdZoomTool, kCmdPanTool, kCmdGoUp, 0, kCmdUndoPage, kCmdShowChanges, kCmdJournalLayout, 0,
               kCmdCalculator, kCmdAbout, kCmdContextHelp}},
        {441, {kCmdCatalogImport, kCmdCatalogExport}},
        {443, {kCmdPlanImport, kCmdPlanExport, 0, kCmdPlanCalculate, kCmdCalculateInsertion, kCmdPlanAdjust,
               kCmdAdjustRecursively, kCmdSearchErrors}},
        {445, {kCmdHeightCalculate, kCmdHeightAdjust}},
        {447, {kCmdSurveyExport, kCmdPerpExport, kCmdSurveyReport, kCmdPerpReport, 0, kCmdAddOrientation}},
        {449, {kCmdRoute, kCmdStakeOut, 0, kCmdProjectImport, kCmdProjectExport}},
        {500, {kCmdSecondsFormat, kCmdAzimuthInput}},
    };
    return bars;
}

// Folds the per-part buttons into one model command each: the import buttons of the catalogue, the
// plan tasks and the project all give Import. For example, kCmdHeightCalculate gives Calculate.
// Ids of the window's own commands, such as kCmdSave or kCmdCopy, fall to the default and give
// nullopt.
std::optional<ETableCommand> TableCommandOf(int id) {
    switch (id) {
    case kCmdCatalogImport:
    case kCmdPlanImport:
    case kCmdProjectImport:
        return ETableCommand::Import;
    case kCmdCatalogExport:
    case kCmdSurveyExport:
    case kCmdPerpExport:
    case kCmdPlanExport:
    case kCmdProjectExport:
        return ETableCommand::Export;
    // Only the polar and perpendicular survey buttons give Report.
    case kCmdSurveyReport:
    case kCmdPerpReport:
        return ETableCommand::Report;
    // kCmdCalculate is mapped here too, though no tool bar lists it.
    case kCmdPlanCalculate:
    case kCmdCalculate:
    case kCmdHeightCalculate:
        return ETableCommand::Calculate;
    case kCmdPlanAdjust:
    case kCmdHeightAdjust:
        return ETableCommand::Adjust;
    case kCmdSearchErrors:
        return ETableCommand::SearchErrors;
    case kCmdAdjustRecursively:
        return ETableCommand::AdjustRecursively;
    case kCmdCalculateInsertion:
        return ETableCommand::CalculateInsertion;
    case kCmdRoute:
        return ETableCommand::Route;
    case kCmdStakeOut:
        return ETableCommand::StakeOut;
    case kCmdAddOrientation:
        return ETableCommand::AddOrientation;
    default:
        return std::nullopt;
    }
}
