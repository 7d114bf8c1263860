// tav-cli table: the table of one node as the grid shows it, after actions done as the window
// does them (selecting, typing into cells, toggling, the row commands, sorting).
#include <charconv>
#include <optional>
#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliProject.h"
#include "cli/CliPrompt.h"
#include "grid/controller/GridController.h"
#include "model/SurveyObject.h"
#include "report/ReportText.h"
#include "tables/TableFactory.h"
#include "tables/TableListing.h"

namespace {

std::optional<long long> ParseNumber(std::string_view text, int base = 10) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "0x%08X" as tav-cli tree prints it, or a decimal number.
std::optional<uint32_t> ParseNodeKey(const std::string& text) {
    const bool hex = text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0;
    auto value = ParseNumber(hex ? std::string_view(text).substr(2) : std::string_view(text), hex ? 16 : 10);
    if (!value || *value < 0 || *value > 0xFFFFFFFFll) return std::nullopt;
    return static_cast<uint32_t>(*value);
}

// The status bar's notices (a point added to the catalogue for a typed name): each printed to
// stderr as its text alone, between the message boxes of the actions.
class CStderrNotices : public CNoticeSink {
public:
    explicit CStderrNotices(std::ostream& out) : m_Out(out) {}
    void OnNotice(const std::string& text) override { m_Out << text << '\n'; }

private:
    std::ostream& m_Out;
};

// Runs the actions of the command line on one table; prints usage errors itself.
class CTableScript {
public:
    CTableScript(CCliContext& context, CNodeTable& table) : m_Context(context), m_Table(table) {
        m_Controller.SetSheet(&table);
        m_Controller.SetNodeType(table.GetTableId());
    }

    // False on a usage error (the run stops); WasRefused tells of refusals.
    bool Run(const std::string& action, const std::string& value) {
        if (action == "--select") return Select(value);
        if (action == "--edit") return Edit(value);
        if (action == "--toggle") return Toggle(value);
        if (action == "--add") return Command(gridcmd::kAddRow);
        if (action == "--delete") return Command(gridcmd::kDeleteRows);
        if (action == "--unsort") return Command(gridcmd::kUnsort);
        if (action == "--insert") return OnRow(value, gridcmd::kInsertRow);
        if (action == "--up") return OnRow(value, gridcmd::kMoveUp);
        if (action == "--down") return OnRow(value, gridcmd::kMoveDown);
        if (action == "--sort") return Sort(value);
        return true;  // not an action (--node, -o, ...)
    }
    bool WasRefused() const { return m_bRefused; }

private:
    bool Usage(const std::string& message) {
        m_Context.m_Err << "tav-cli: " << message << '\n';
        return false;
    }
    // A display position from a row number counted from 1.
    std::optional<int> Row(std::string_view text) {
        auto number = ParseNumber(text);
        if (!number || *number < 1 || *number > m_Table.GetRowCount()) return std::nullopt;
        return static_cast<int>(*number - 1);
    }
    std::optional<CGridCell> Column(const std::string& caption) const {
        for (CGridCell cell : ShownColumns(m_Table))
            if (ShownCaption(m_Table, cell) == caption) return cell;
        return std::nullopt;
    }
    // "ROW:COLUMN" → the cell.
    std::optional<CGridCell> Cell(const std::string& text) {
        const size_t colon = text.find(':');
        if (colon == std::string::npos) return std::nullopt;
        auto row = Row(std::string_view(text).substr(0, colon));
        auto cell = Column(text.substr(colon + 1));
        if (!row || !cell) return std::nullopt;
        cell->m_nRow = *row;
        return cell;
    }
    bool Select(const std::string& range) {
        const size_t dash = range.find('-');
        auto first = Row(std::string_view(range).substr(0, dash));
        auto last = dash == std::string::npos ? first : Row(std::string_view(range).substr(dash + 1));
        if (!first || !last || *last < *first) return Usage("--select takes A or A-B with row numbers A <= B");
        if (!MoveTo({*first, 0, -1})) return true;
        m_Table.SelectRange(*first, *last);
        return true;
    }
    // Moves to a cell as a click does: the open edit is committed first.
    bool MoveTo(CGridCell cell) {
        if (!m_Controller.CommitEdit()) {
            m_bRefused = true;
            return false;
        }
        if (cell.m_nSub < 0 && m_Table.GetColumn(cell.m_nColumn)->GetSubColumnCount() > 0) cell.m_nSub = 0;
        m_Controller.SetCurrentCell(cell);
        return true;
    }
    bool Edit(const std::string& text) {
        const size_t equals = text.find('=');
        auto cell = equals == std::string::npos ? std::nullopt : Cell(text.substr(0, equals));
        if (!cell) return Usage("--edit takes ROW:COLUMN=TEXT with a row number and a column caption");
        if (!m_Table.IsCellEditable(*cell)) {
            // The table's own word on why, as its message box; otherwise the plain fact.
            const std::string reason = m_Table.ReadOnlyReason(cell->m_nRow, cell->m_nColumn, cell->m_nSub);
            if (reason.empty())
                m_Context.m_Err << "tav-cli: the cell " << text.substr(0, equals) << " cannot be edited\n";
            else
                m_Table.ShowError(reason);
            m_bRefused = true;
            return true;
        }
        if (MoveTo(*cell) && !m_Table.CommitText(*cell, text.substr(equals + 1))) m_bRefused = true;
        m_Controller.SetModified(true);
        return true;
    }
    bool Toggle(const std::string& text) {
        auto cell = Cell(text);
        if (!cell) return Usage("--toggle takes ROW:COLUMN with a row number and a column caption");
        if (MoveTo(*cell) && !m_Table.ToggleCheck(*cell)) m_bRefused = true;
        return true;
    }
    bool OnRow(const std::string& text, int command) {
        auto row = Row(text);
        if (!row) return Usage("a row number from 1 to the number of rows is required");
        if (MoveTo({*row, 0, -1})) Command(command);
        return true;
    }
    bool Command(int command) {
        if (!m_Controller.RunCommand(command)) m_bRefused = true;
        return true;
    }
    bool Sort(const std::string& caption) {
        auto cell = Column(caption);
        if (!cell) return Usage("--sort takes the caption of a shown column");
        if (!m_Controller.ClickHeader(cell->m_nColumn, cell->m_nSub)) m_bRefused = true;
        return true;
    }

    CCliContext& m_Context;
    CNodeTable& m_Table;
    CGridController m_Controller;
    bool m_bRefused = false;
};

}  // namespace

int RunTableCommand(CCliContext& context) {
    const std::string& path = context.m_Args.m_Positionals[0];
    auto key = ParseNodeKey(context.m_Args.Get("--node").value_or(""));
    if (!key) {
        context.m_Err << "tav-cli: --node KEY (as tav-cli tree prints it) is required\n";
        return kExitUsage;
    }
    auto object = LoadCliProject(context, path);
    if (!object) return kExitUsage;
    CReportText report;
    CTableContext tableContext{*object, context.m_Profile, context.m_Prompt, report};
    CStderrNotices notices(context.m_Err);
    tableContext.m_pNotices = &notices;
    std::unique_ptr<CNodeTable> table = CreateNodeTable(tableContext, *key);
    if (!table) {
        context.m_Err << "tav-cli: the node " << context.m_Args.Get("--node").value_or("") << " shows no table\n";
        return kExitUsage;
    }
    CTableScript script(context, *table);
    for (const auto& [action, value] : context.m_Args.m_Sequence)
        if (!script.Run(action, value)) return kExitUsage;
    context.m_Out << ListTable(*table);
    // Rows the table holds that are no records yet, as the window would name them on saving.
    const std::vector<CNamelessRow> shown = table->GetNamelessRows();
    table.reset();  // saves the column widths
    const int saved = SaveCliProject(context, *object, path, shown);
    if (saved != kExitDone) return saved;
    return script.WasRefused() ? kExitNothing : kExitDone;
}
