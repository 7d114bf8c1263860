// "Уравнивание" of a height network: weights, the two passes, mu, the write-back, the questions
// and the networks that cannot be adjusted. Adjusted heights are checked against an independent
// least-squares solution of the observation equations (Eigen, dense QR).
#include <gtest/gtest.h>

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "algebra/NormalSolver.h"
#include "core/text/Format.h"
#include "heights/HeightComputations.h"
#include "heights/HeightNet.h"
#include "heights/HeightSolve.h"
#include "heights/HeightTestModel.h"

using namespace height_test;

namespace {

// The reference solution: one observation equation H_end - H_start = h per usable line,
// weighted by 1 / (m^2 L), solved by QR of the whitened design matrix.
struct CReference {
    // Adjusted heights of the unknown points only, keyed by name. Fixed points never appear in
    // this map.
    std::map<std::string, double> m_Heights;
    double m_dMu = 0.0;
    std::vector<double> m_LineErrors;  // mu * sqrt(a Q a^T) per line, in line order
};

// One usable line as the reference sees it: its start and end names, the height difference in
// metres and the weight 1 / (m^2 L).
struct CObservation {
    std::string m_strStart;
    std::string m_strEnd;
    double m_dH;
    double m_dWeight;
};

// Unknowns are numbered by first appearance, start before end within each line, and fixed names
// are skipped. Row k of the design matrix is scaled by sqrt(p), so plain least squares on it is
// the weighted adjustment. The divisor e - n needs more lines than unknowns, which every caller
// here has.
CReference Reference(const std::map<std::string, double>& fixed, const std::vector<CObservation>& lines) {
    std::map<std::string, int> index;
    for (const CObservation& line : lines)
        for (const std::string& name : {line.m_strStart, line.m_strEnd})
            if (!fixed.count(name) && !index.count(name)) index.emplace(name, static_cast<int>(index.size()));
    const int n = static_cast<int>(index.size());
    const int e = static_cast<int>(lines.size());
    Eigen::MatrixXd a = Eigen::MatrixXd::Zero(e, n);
    Eigen::VectorXd l(e);
    for (int k = 0; k < e; ++k) {
        const CObservation& line = lines[static_cast<size_t>(k)];
        const double w = std::sqrt(line.m_dWeight);
        // Known heights move to the right-hand side, so H_end - H_start = h becomes unknown terms
        // = h - H_end(fixed) + H_start(fixed). A line between two fixed points leaves an all-zero
        // row that still counts in e.
        double free = line.m_dH;
        if (fixed.count(line.m_strEnd)) free -= fixed.at(line.m_strEnd);
        else a(k, index.at(line.m_strEnd)) += w;
        if (fixed.count(line.m_strStart)) free += fixed.at(line.m_strStart);
        else a(k, index.at(line.m_strStart)) -= w;
        l[k] = w * free;
    }
    CReference result;
    // Column-pivoting QR solves the overdetermined whitened system in the least-squares sense
    // without forming normal equations.
    Eigen::VectorXd x = a.colPivHouseholderQr().solve(l);
    for (const auto& [name, k] : index) result.m_Heights[name] = x[k];
    const Eigen::VectorXd v = a * x - l;
    // v is already whitened, so its squared norm is the weighted sum of p v^2. The factor 1000
    // turns metres into millimetres, the unit of the messages.
    result.m_dMu = 1000.0 * std::sqrt(v.squaredNorm() / (e - n));
    // Cofactor matrix of the unknowns: the inverse of the normal matrix A^T A of the whitened
    // system.
    const Eigen::MatrixXd q = (a.transpose() * a).inverse();
    for (int k = 0; k < e; ++k) {
        // Dividing by sqrt(p) undoes the whitening and leaves +1 and -1 at the line's unknown
        // ends, so row Q row^T is the cofactor of the adjusted difference along that line. The max
        // with 0 keeps a tiny negative rounding out of sqrt, and a line between two fixed points
        // gets 0.
        const Eigen::RowVectorXd row = a.row(k) / std::sqrt(lines[static_cast<size_t>(k)].m_dWeight);
        result.m_LineErrors.push_back(result.m_dMu * std::sqrt(std::max(0.0, double(row * q * row.transpose()))));
    }
    return result;
}

// A levelling loop network: two initial benchmarks, four new points, eight lines with
// misclosures of a few millimetres, lengths between 0.8 and 3.1 km and different mean errors.
struct CLoopNetwork {
    // Catalogue and tasks for the code under test. m_Lines mirrors the same lines for Reference.
    CSurveyObject m_Object;
    // The two benchmarks with their heights in metres. They enter the catalogue with kInitial and
    // are the fixed heights of the reference.
    std::map<std::string, double> m_Fixed{{"Rp1", 120.000}, {"Rp2", 123.456}};
    std::vector<CObservation> m_Lines;

    CLoopNetwork() {
        for (const auto& [name, h] : m_Fixed) AddPoint(m_Object, name, h, kInitial);
        // New points start at height 0, so any height found afterwards was written by the
        // adjustment.
        for (const char* name : {"N1", "N2", "Н3", "N4"}) AddPoint(m_Object, name, 0.0);
        CHeightTask& task = AddTask(m_Object, "Петли", 1);
        // One line: start a, end b, total difference h in metres, the lengths of its two sections
        // in km and its mean error m.
        struct CDef {
            const char* a;
            const char* b;
            double h;
            double l1;
            double l2;
            double m;
        };
        const CDef defs[] = {
            {"Rp1", "N1", 1.2346, 1.0, 0.6, 1.0}, {"N1", "N2", 0.9874, 0.9, 0.9, 1.0},
            {"N2", "Rp2", 1.2372, 1.1, 0.4, 1.5}, {"N1", "Н3", -0.5012, 1.5, 1.6, 1.0},
            {"Н3", "N4", 2.0021, 0.5, 0.3, 2.0},  {"N4", "Rp2", 1.7336, 1.2, 1.3, 1.0},
            {"Rp1", "Н3", 0.7301, 1.4, 1.1, 1.0}, {"N2", "N4", 1.4967, 0.7, 0.8, 1.2},
        };
        for (const CDef& d : defs) {
            // Two sections with an inner point not in the catalogue; the difference split unevenly.
            const double first = std::round(d.h * 1000.0 * 0.3 * 10.0) / 10.0;
            // first is 30 % of the difference in millimetres, rounded to 0.1 mm, and the second
            // section gets the rest, so the sections always sum to h. For example, 1.2346 m gives
            // 370.4 mm and 864.2 mm. The end entry carries no difference or length of its own.
            AddLine(task, {{d.a, first, d.l1}, {"x", d.h * 1000.0 - first, d.l2}, {d.b, 0.0, 0.0}}, d.m);
            // The reference sees the whole line from a to b over the summed length, e.g. 1 / (1 *
            // 1.6) = 0.625 for the first line.
            m_Lines.push_back({d.a, d.b, d.h, 1.0 / (d.m * d.m * (d.l1 + d.l2))});
        }
    }
};

// AdjustHeights over tasks 1..1 returns 0 on success. The network is then built and solved again
// on its own so that mu and the cofactors can be read directly.
TEST(AdjustHeights, LoopNetworkAgreesWithAnIndependentSolution) {
    CLoopNetwork net;
    const CReference reference = Reference(net.m_Fixed, net.m_Lines);
    CRecordingPrompt prompt;
    CRecordingSink report;
    ASSERT_EQ(AdjustHeights(net.m_Object, 1, 1, prompt, report), 0);
    for (const auto& [name, h] : reference.m_Heights) EXPECT_NEAR(H(net.m_Object, name), h, 1e-10) << name;
    // Initial points must keep their heights exactly, not merely within tolerance.
    for (const auto& [name, h] : net.m_Fixed) EXPECT_EQ(H(net.m_Object, name), h);

    auto network = BuildHeightNet(net.m_Object, 1, 1);
    CHeightSolveFailure failure;
    ASSERT_EQ(SolveHeightNet(*network, failure), EHeightSolveResult::Done);
    EXPECT_NEAR(network->m_dMu, reference.m_dMu, 1e-9);
    // Cofactors are compared index by index with the reference lines, so edges are expected in the
    // order the lines were added.
    const std::vector<double> cofactors = EdgeCofactors(*network);
    for (size_t k = 0; k < cofactors.size(); ++k)
        EXPECT_NEAR(network->m_dMu * std::sqrt(cofactors[k]), reference.m_LineErrors[k], 1e-9) << k;

    ASSERT_EQ(prompt.m_Entries.size(), 1u);
    // %lf prints six decimals, so the message must carry mu exactly as formatted.
    EXPECT_EQ(prompt.m_Entries[0].m_strText, Format("Ошибка единицы веса: %lf", reference.m_dMu));
    EXPECT_EQ(prompt.m_Entries[0].m_strCaption, "Результат уравнивания");
    // A successful adjustment moves the task's state word from 1 to 2.
    EXPECT_EQ(net.m_Object.m_HeightTasks[0].m_nTaskFlag, 2);
}

// A generated network large enough for the sparse solver, against the same reference.
TEST(AdjustHeights, LargeNetworkUsesTheSparseSolverAndAgrees) {
    CSurveyObject object;
    std::map<std::string, double> fixed;
    std::vector<CObservation> lines;
    // The fixed seed makes the network, noise and lengths the same on every run.
    std::mt19937 random(7);
    // Noise of up to 4 mm, in metres, on each true difference gives the network misclosures to
    // adjust.
    std::uniform_real_distribution<double> noise(-0.004, 0.004);
    std::uniform_real_distribution<double> length(0.5, 3.0);
    const int side = 20;  // 400 points, every 97th initial
    auto name = [](int k) { return "П" + std::to_string(k); };
    std::vector<double> truth(side * side);
    for (int k = 0; k < side * side; ++k) {
        // True heights lie on a tilted plane: 5 cm per column and 7 cm per row.
        truth[k] = 100.0 + 0.05 * (k % side) + 0.07 * (k / side);
        // Points 0, 97, 194, 291 and 388 are initial, which leaves five fixed points and 395
        // unknowns.
        const bool initial = k % 97 == 0;
        AddPoint(object, name(k), initial ? truth[k] : 0.0, initial ? kInitial : 0);
        if (initial) fixed[name(k)] = truth[k];
    }
    CHeightTask* task = nullptr;
    auto addLine = [&](int a, int b) {
        // A new task opens once the current one holds 250 lines. The 760 grid lines fill four
        // tasks (250, 250, 250 and 10), all inside the range 1..100 used below.
        if (!task || task->m_Lines.GetCount() == 250) task = &AddTask(object, "", 1);
        const double h = truth[b] - truth[a] + noise(random);
        const double l = length(random);
        // Single-section lines with m = 1, so the reference weight is 1 / l.
        AddLine(*task, {{name(a), h * 1000.0, l}, {name(b), 0.0, 0.0}}, 1.0);
        lines.push_back({name(a), name(b), h, 1.0 / l});
    };
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
            if (c + 1 < side) addLine(r * side + c, r * side + c + 1);
            // Vertical lines run from row r + 1 to row r, so lines of both directions relative to
            // the numbering are present.
            if (r + 1 < side) addLine((r + 1) * side + c, r * side + c);
        }
    auto network = BuildHeightNet(object, 1, 100);
    // The network must exceed kDenseSolverLimit unknowns, or the test would not reach the case it
    // names.
    ASSERT_GT(network->GetUnknownCount(), kDenseSolverLimit);

    const CReference reference = Reference(fixed, lines);
    CRecordingPrompt prompt;
    CRecordingSink report;
    // With statements value 1, StatementSelection shows that the head and the table are written
    // but not the line statements.
    object.m_HeightTasks.m_nStatements = 1;
    ASSERT_EQ(AdjustHeights(object, 1, 100, prompt, report), 0);
    // ASSERT stops at the first of the 395 heights that disagrees.
    for (const auto& [n, h] : reference.m_Heights) ASSERT_NEAR(H(object, n), h, 1e-9) << n;

    CHeightSolveFailure failure;
    ASSERT_EQ(SolveHeightNet(*network, failure), EHeightSolveResult::Done);
    EXPECT_NEAR(network->m_dMu, reference.m_dMu, 1e-9);
    const std::vector<double> cofactors = EdgeCofactors(*network);
    for (size_t k = 0; k < cofactors.size(); ++k)
        ASSERT_NEAR(network->m_dMu * std::sqrt(cofactors[k]), reference.m_LineErrors[k], 1e-9) << k;
}

// Each line's weight is 1 / (m^2 L), read from the built network in the order the lines were
// added.
TEST(AdjustHeights, WeightsByLength) {
    // Lengths 1 km and 4 km with m = 1: weights 1 and 0.25.
    CSurveyObject object;
    AddPoint(object, "A", 100.0, kInitial);
    AddPoint(object, "P", 0.0);
    CHeightTask& task = AddTask(object, "", 1);
    AddLine(task, {{"A", 1000, 1.0}, {"P", 0, 0.0}});
    AddLine(task, {{"A", 1010, 4.0}, {"P", 0, 0.0}});
    auto network = BuildHeightNet(object, 1, 1);
    EXPECT_DOUBLE_EQ(network->Edges()[0].Weight(), 1.0);
    EXPECT_DOUBLE_EQ(network->Edges()[1].Weight(), 0.25);

    CRecordingPrompt prompt;
    CRecordingSink report;
    ASSERT_EQ(AdjustHeights(object, 1, 1, prompt, report), 0);
    // P is the weighted mean of the two differences: 100 + 1.2525 / 1.25 = 101.002.
    EXPECT_NEAR(H(object, "P"), 100.0 + (1.000 + 0.25 * 1.010) / 1.25, 1e-12);
    // v = -2 mm and +8 mm: mu = 1000 sqrt((1 * 0.002^2 + 0.25 * 0.008^2) / (2 - 1)).
    EXPECT_EQ(prompt.m_Entries.back().m_strText, "Ошибка единицы веса: 4.472136");
}

// With no unknown at all, the adjustment still succeeds, keeps both heights exactly and still
// reports mu from the residuals.
TEST(AdjustHeights, TwoLinesBetweenTwoInitialPoints) {
    CSurveyObject object;
    AddPoint(object, "A", 100.0, kInitial);
    AddPoint(object, "B", 101.0, kInitial);
    CHeightTask& task = AddTask(object, "", 1);
    AddLine(task, {{"A", 1003, 1.0}, {"B", 0, 0.0}});
    // The line runs from B to A, -996 mm over 2 km with m = 2, giving weight 1 / (2^2 * 2) = 1/8.
    AddLine(task, {{"B", -996, 2.0}, {"A", 0, 0.0}}, 2.0);
    CRecordingPrompt prompt;
    CRecordingSink report;
    ASSERT_EQ(AdjustHeights(object, 1, 1, prompt, report), 0);
    EXPECT_EQ(H(object, "A"), 100.0);
    EXPECT_EQ(H(object, "B"), 101.0);
    // Residuals +3 mm (p = 1) and +4 mm (p = 1 / (4 * 2)).
    const double mu = 1000.0 * std::sqrt((0.003 * 0.003 + 0.004 * 0.004 / 8.0) / 2.0);
    // With no unknowns the redundancy is both lines, hence the division by 2, and mu comes to
    // about 2.345 mm.
    EXPECT_EQ(prompt.m_Entries.back().m_strText, Format("Ошибка единицы веса: %lf", mu));
    // Even a task with nothing to solve gets state 2.
    EXPECT_EQ(task.m_nTaskFlag, 2);
}

// A line to a point the catalogue lacks is left out; the message and the report (after the
// run head) name the point. A network that cannot be adjusted without it names it too.
TEST(AdjustHeights, LinesToMissingPointsAreNamed) {
    // The exact notice that both the message and the report must carry for the left-out point.
    const std::string notice = "Измерения на пункты, которых нет в каталоге, не учтены: П9 (1)";
    CSurveyObject object;
    AddPoint(object, "A", 100.0, kInitial);
    AddPoint(object, "B", 101.0, kInitial);
    CHeightTask& task = AddTask(object, "Ходы", 1);
    AddLine(task, {{"A", 1003, 1.0}, {"B", 0, 0.0}});
    AddLine(task, {{"B", 500, 1.0}, {"П9", 0, 0.0}});
    AddLine(task, {{"B", -996, 2.0}, {"A", 0, 0.0}}, 2.0);
    CRecordingPrompt prompt;
    CRecordingSink report;
    ASSERT_EQ(AdjustHeights(object, 1, 1, prompt, report), 0);
    const std::string message = prompt.m_Entries.back().m_strText;
    // The message's first line is the result; the notice is everything after the first newline.
    EXPECT_EQ(message.substr(message.find('\n') + 1), notice);
    const std::vector<std::string>& lines = report.m_Lines.GetLines();
    const auto at = std::find(lines.begin(), lines.end(), notice);
    ASSERT_NE(at, lines.end());
    // Two lines above the notice is the task's head with its number and title. The line right
    // after the notice begins with mu.
    EXPECT_EQ(at[-2], "Задача 1: Ходы");
    EXPECT_EQ(at[1].rfind("Ошибка единицы веса", 0), 0u);

    // Here the line left out is what would have tied C and D to an initial point.
    CSurveyObject cut;
    AddPoint(cut, "A", 100.0, kInitial);
    AddPoint(cut, "C", 0.0);
    AddPoint(cut, "D", 0.0);
    CHeightTask& cutTask = AddTask(cut, "", 1);
    AddLine(cutTask, {{"C", 100, 1.0}, {"D", 0, 0.0}});
    AddLine(cutTask, {{"A", 100, 1.0}, {"П9", 0, 0.0}});
    CIconPrompt refused;
    // With C and D undetermined, the run returns -1 and shows one message whose second part still
    // names the left-out point.
    EXPECT_EQ(AdjustHeights(cut, 1, 1, refused, report), -1);
    ASSERT_EQ(refused.m_Entries.size(), 1u);
    const std::string reason = refused.m_Entries[0].m_strText;
    EXPECT_EQ(reason.rfind("Высотная сеть не может быть уравнена", 0), 0u) << reason;
    EXPECT_EQ(reason.substr(reason.find('\n') + 1), notice);
}

// After the adjustment, new points and inner points gain kHeightGiven while keeping their other
// bits, and the initial point's flags stay exactly kInitial.
TEST(AdjustHeights, InnerPointsAndEndPointsAfterTheAdjustment) {
    CSurveyObject object;
    AddPoint(object, "A", 100.0, kInitial);
    AddPoint(object, "B", 102.0, kInitial);
    AddPoint(object, "P", 0.0);
    AddPoint(object, "I", 0.0);
    AddPoint(object, "J", 0.0, 0x100);
    CHeightTask& task = AddTask(object, "", 1);
    AddLine(task, {{"A", 600, 1.0}, {"I", 400, 1.0}, {"P", 0, 0.0}});
    AddLine(task, {{"P", 500, 1.0}, {"J", 510, 1.0}, {"B", 0, 0.0}});
    CRecordingPrompt prompt;
    CRecordingSink report;
    ASSERT_EQ(AdjustHeights(object, 1, 1, prompt, report), 0);
    // Equal weights: P = (101.000 + 100.990) / 2, each line's -5 mm spread at -2.5 mm per km.
    EXPECT_NEAR(H(object, "P"), 100.995, 1e-12);
    // I = 100 + 0.600 - 0.0025 (one km at -2.5 mm/km) = 100.5975, and J = 100.995 + 0.500 - 0.0025
    // = 101.4925.
    EXPECT_NEAR(H(object, "I"), 100.5975, 1e-12);
    EXPECT_NEAR(H(object, "J"), 101.4925, 1e-12);
    EXPECT_EQ(Flags(object, "P"), kHeightGiven);
    EXPECT_EQ(Flags(object, "I"), kHeightGiven);
    // J's own bit 0x100 survives beside kHeightGiven.
    EXPECT_EQ(Flags(object, "J"), 0x100u | kHeightGiven);
    EXPECT_EQ(Flags(object, "A"), kInitial);
}

// Lines hanging from one benchmark determine their heights but have no redundant line: the
// heights, the task state and the statements are written, and the unit weight error, which has
// no value, is told in words (never as a number, never as a non-finite one).
TEST(AdjustHeights, HangingLinesAreAdjustedWithoutAUnitWeightError) {
    const std::string inWords = "Ошибка единицы веса: не определяется (нет избыточных измерений)";
    CSurveyObject object;
    AddPoint(object, "A", 100.0, kInitial);
    AddPoint(object, "P", 0.0);
    AddPoint(object, "B", 0.0);
    AddPoint(object, "C", 0.0);
    CHeightTask& task = AddTask(object, "", 1);
    // B = 100 + (1250 - 250) mm = 101.0, and the inner point P is 100 + 1.25. The second line
    // hangs C off B at 101.5, so there are two lines for two unknowns and no redundancy.
    AddLine(task, {{"A", 1250, 1.0}, {"P", -250, 1.0}, {"B", 0, 0.0}});
    AddLine(task, {{"B", 500, 2.0}, {"C", 0, 0.0}});
    // CIconPrompt also records the icon of each message, by the same index as the entries.
    CIconPrompt prompt;
    CRecordingSink report;
    ASSERT_EQ(AdjustHeights(object, 1, 1, prompt, report), 0);
    EXPECT_EQ(task.m_nTaskFlag, 2);
    EXPECT_NEAR(H(object, "B"), 101.0, 1e-12);
    EXPECT_NEAR(H(object, "P"), 101.25, 1e-12);
    EXPECT_NEAR(H(object, "C"), 101.5, 1e-12);
    EXPECT_EQ(Flags(object, "P"), kHeightGiven);
    ASSERT_EQ(prompt.m_Entries.size(), 1u);
    EXPECT_EQ(prompt.m_Entries[0].m_strText, inWords);
    EXPECT_EQ(prompt.m_Entries[0].m_strCaption, "Результат уравнивания");
    // A result without mu is still shown as information, not as a warning.
    EXPECT_EQ(prompt.m_Icons[0], EPromptIcon::Information);

    const std::vector<std::string>& lines = report.m_Lines.GetLines();
    // In the report the same words end with a full stop.
    EXPECT_NE(std::find(lines.begin(), lines.end(), inWords + "."), lines.end());
    std::vector<std::string> rows;
    std::vector<std::string> titles;
    for (const std::string& line : lines) {
        // No line of any statement may contain a printed NaN or infinity.
        EXPECT_EQ(line.find("nan"), std::string::npos) << line;
        EXPECT_EQ(line.find("inf"), std::string::npos) << line;
        if (line.rfind("|  1|", 0) == 0 || line.rfind("|  2|", 0) == 0) rows.push_back(line);
        if (line.find("ход: ") != std::string::npos) titles.push_back(line);
    }
    // The line errors and the adjusted mean errors are mu times something: their cells stay blank.
    ASSERT_EQ(rows.size(), 2u);
    // The last cell, eight spaces wide, stays empty instead of holding a value scaled by mu.
    for (const std::string& row : rows) EXPECT_TRUE(row.ends_with("|        |")) << row;
    ASSERT_EQ(titles.size(), 2u);
    // Each line's title ends with the adjusted mean error label followed by nine spaces where the
    // value would stand.
    for (const std::string& title : titles) EXPECT_TRUE(title.ends_with("М урав. =         ")) << title;
}

// SolveHeightNet returns Done even when mu has no value; UnitWeightError is then an empty
// optional.
TEST(SolveHeightNet, WithoutARedundantLineTheUnitWeightErrorHasNoValue) {
    CSurveyObject object;
    AddPoint(object, "A", 100.0, kInitial);
    AddPoint(object, "P", 0.0);
    CHeightTask& task = AddTask(object, "", 1);
    AddLine(task, {{"A", 1000, 1.0}, {"P", 0, 0.0}});
    auto network = BuildHeightNet(object, 1, 1);
    CHeightSolveFailure failure;
    ASSERT_EQ(SolveHeightNet(*network, failure), EHeightSolveResult::Done) << failure.m_strReason;
    EXPECT_FALSE(network->UnitWeightError().has_value());
    EXPECT_NEAR(network->FindNode("P")->m_dH, 101.0, 1e-12);
    // A second line gives mu a value.
    AddLine(task, {{"P", -1002, 1.0}, {"A", 0, 0.0}});
    network = BuildHeightNet(object, 1, 1);
    ASSERT_EQ(SolveHeightNet(*network, failure), EHeightSolveResult::Done) << failure.m_strReason;
    ASSERT_TRUE(network->UnitWeightError().has_value());
    EXPECT_NEAR(*network->UnitWeightError(), 1000.0 * std::sqrt(2 * 0.001 * 0.001 / 1.0), 1e-9);
}

// One run of the questions: the state word of each task in order, the queued answers, the 1-based
// task numbers expected to be asked, and the expected return.
struct CQuestionCase {
    const char* m_pName;
    std::vector<uint16_t> m_States;
    std::vector<EPromptAnswer> m_Answers;
    std::vector<int> m_AskedTasks;
    int m_nResult;
};

// State 1 means approximate heights are computed and needs no question, while states 0 and 2 both
// ask. A No ends the run before any later task is asked, as the fourth case shows with its second
// task never asked.
const CQuestionCase kQuestionCases[] = {
    {"approximate heights computed: no question", {1, 1}, {}, {}, 0},
    {"never computed: asked, Yes goes on", {0, 1}, {EPromptAnswer::Yes}, {1}, 0},
    {"adjusted before (state 2): asked again", {2, 2}, {EPromptAnswer::Yes, EPromptAnswer::Yes}, {1, 2}, 0},
    {"No stops at once", {0, 0}, {EPromptAnswer::No}, {1}, -1},
    {"No at the second task", {1, 2, 0}, {EPromptAnswer::Yes, EPromptAnswer::No}, {2, 3}, -1},
};

TEST(AdjustHeights, Questions) {
    for (const CQuestionCase& c : kQuestionCases) {
        SCOPED_TRACE(c.m_pName);
        CSurveyObject object;
        AddPoint(object, "A", 100.0, kInitial);
        // P starts at 5.0, so a refused run shows as P left unchanged.
        AddPoint(object, "P", 5.0);
        for (uint16_t state : c.m_States) {
            CHeightTask& task = AddTask(object, "", state);
            AddLine(task, {{"A", 1000, 1.0}, {"P", 0, 0.0}});
        }
        CIconPrompt prompt;
        // The answers are handed out in order to the questions asked.
        prompt.m_Answers.assign(c.m_Answers.begin(), c.m_Answers.end());
        CRecordingSink report;
        // A line in the report before the run makes a clear of the report visible.
        report.AddText("previous report");
        EXPECT_EQ(AdjustHeights(object, 1, static_cast<int32_t>(c.m_States.size()), prompt, report), c.m_nResult);
        std::vector<int> asked;
        for (size_t k = 0; k < prompt.m_Entries.size(); ++k) {
            const auto& entry = prompt.m_Entries[k];
            if (!entry.m_bQuestion) continue;
            EXPECT_EQ(entry.m_strCaption, "Предупреждение");
            EXPECT_EQ(entry.m_eButtons, EPromptButtons::YesNo);
            EXPECT_EQ(prompt.m_Icons[k], EPromptIcon::Warning);
            int number = 0;
            // The question text is mapped back to the task it names. A text naming no task leaves
            // 0, which then fails the comparison.
            for (size_t task = 1; task <= c.m_States.size(); ++task)
                if (entry.m_strText == Format("Приближенные отметки для задачи %d не вычислены!\nПродолжить расчет?",
                                              static_cast<int>(task)))
                    number = static_cast<int>(task);
            asked.push_back(number);
        }
        EXPECT_EQ(asked, c.m_AskedTasks);
        // A refused run changes nothing: no height, no report clear, no state word.
        if (c.m_nResult < 0) {
            EXPECT_EQ(H(object, "P"), 5.0);
            EXPECT_EQ(report.m_nClears, 0);
            for (size_t k = 0; k < c.m_States.size(); ++k) EXPECT_EQ(object.m_HeightTasks[k].m_nTaskFlag, c.m_States[k]);
        } else {
            // Every task's line says 1000 mm from A, so P = 101.0 however many tasks there are.
            EXPECT_NEAR(H(object, "P"), 101.0, 1e-12);
        }
    }
}

// A value of m_nStatements and which parts should appear in the report: the head with mu, the
// table of lines and the line statements.
struct CStatementsCase {
    uint16_t m_nStatements;
    bool m_bHead;
    bool m_bTable;
    bool m_bLines;
};

TEST(AdjustHeights, StatementSelection) {
    const CStatementsCase cases[] = {
        {0, false, false, false}, {1, true, true, false}, {2, true, false, true}, {3, true, true, true}};
    for (const CStatementsCase& c : cases) {
        SCOPED_TRACE(c.m_nStatements);
        CSurveyObject object("Объект 1");
        AddPoint(object, "A", 100.0, kInitial);
        AddPoint(object, "B", 102.0, kInitial);
        AddPoint(object, "P", 0.0);
        AddPoint(object, "I", 0.0);
        CHeightTask& task = AddTask(object, "Сеть", 1);
        AddLine(task, {{"A", 600, 1.0}, {"I", 400, 1.0}, {"P", 0, 0.0}});
        AddLine(task, {{"P", 1010, 2.0}, {"B", 0, 0.0}});
        object.m_HeightTasks.m_nStatements = c.m_nStatements;
        CRecordingPrompt prompt;
        CRecordingSink report;
        report.AddText("previous report");
        ASSERT_EQ(AdjustHeights(object, 1, 1, prompt, report), 0);
        // The report is cleared exactly once whatever the selection, even when nothing is written
        // afterwards.
        EXPECT_EQ(report.m_nClears, 1);
        const std::vector<std::string>& lines = report.m_Lines.GetLines();
        auto has = [&](const std::string& text) {
            for (const std::string& line : lines)
                if (line.rfind(text, 0) == 0) return true;
            return false;
        };
        EXPECT_EQ(has("Объект: Объект 1"), c.m_bHead);
        EXPECT_EQ(has("Ошибка единицы веса: "), c.m_bHead);
        EXPECT_EQ(has("| N |    Название хода"), c.m_bTable);
        EXPECT_EQ(has("Ведомость уравнивания ходов"), c.m_bLines);
        // The report is shown and refreshed only when some part was selected.
        EXPECT_EQ(report.m_nShows, c.m_nStatements != 0 ? 1 : 0);
        EXPECT_EQ(report.m_nRefreshes, c.m_nStatements != 0 ? 1 : 0);
        if (c.m_nStatements == 0) {
            EXPECT_TRUE(lines.empty());
        }
        // The message box and the inner heights come whatever is written.
        ASSERT_EQ(prompt.m_Entries.size(), 1u);
        EXPECT_EQ(prompt.m_Entries[0].m_strText.rfind("Ошибка единицы веса: ", 0), 0u);
        // This is the same geometry as InnerPointsAndEndPointsAfterTheAdjustment, so P = 100.995
        // and I = 100.5975.
        EXPECT_NEAR(H(object, "I"), 100.5975, 1e-12);
    }
}

// The networks that cannot be adjusted: a plain message, nothing written, -1.
struct CRefusalCase {
    const char* m_pName;
    // Adds points and lines to the object and its single task. A already exists as an initial
    // point at 100 m.
    std::function<void(CSurveyObject&, CHeightTask&)> m_Setup;
    // The expected message, possibly with %s for the undetermined points.
    std::string m_strMessage;
};

const CRefusalCase kRefusalCases[] = {
    {"a task without lines",
     [](CSurveyObject&, CHeightTask&) {},
     "Высотная сеть не может быть уравнена: нет избыточных измерений."},
    {"a part of the network tied to no initial point",
     [](CSurveyObject& o, CHeightTask& t) {
         AddPoint(o, "P", 5.0);
         AddPoint(o, "Ц1", 6.0);
         AddPoint(o, "Ц2", 7.0);
         // The two A–P lines keep this part solvable, but the Ц1–Ц2 pair, with two lines between
         // them, has no tie to A.
         AddLine(t, {{"A", 1000, 1.0}, {"P", 0, 0.0}});
         AddLine(t, {{"A", 1001, 1.0}, {"P", 0, 0.0}});
         AddLine(t, {{"Ц1", 1000, 1.0}, {"Ц2", 0, 0.0}});
         AddLine(t, {{"Ц2", -1001, 1.0}, {"Ц1", 0, 0.0}});
     },
     "Высотная сеть не может быть уравнена: не определяются пункты: %s."},
    {"a point whose only line comes back to it (a node without any equation)",
     [](CSurveyObject& o, CHeightTask& t) {
         AddPoint(o, "P", 5.0);
         AddPoint(o, "Q", 6.0);
         AddLine(t, {{"A", 1000, 1.0}, {"P", 0, 0.0}});
         AddLine(t, {{"A", 1001, 1.0}, {"P", 0, 0.0}});
         // The line starts and ends at Q through the inner point Z, so Q gets no equation.
         AddLine(t, {{"Q", 1000, 1.0}, {"Z", -1000, 1.0}, {"Q", 0, 0.0}});
     },
     "Высотная сеть не может быть уравнена: не определяются пункты: %s."},
    {"weights so far apart that the normal matrix is singular in working precision",
     [](CSurveyObject& o, CHeightTask& t) {
         AddPoint(o, "P", 5.0);
         AddPoint(o, "Q", 6.0);
         AddLine(t, {{"A", 1000, 1.0}, {"P", 0, 0.0}});
         // m = 1e-7 gives each of these two lines a weight of 1e14, against 1 for A–P.
         AddLine(t, {{"P", 10, 1.0}, {"Q", 0, 0.0}}, 1e-7);
         AddLine(t, {{"Q", -10, 1.0}, {"P", 0, 0.0}}, 1e-7);
     },
     "Высотная сеть не может быть уравнена: не определяются пункты: %s."},
    {"a line of zero length",
     [](CSurveyObject& o, CHeightTask& t) {
         AddPoint(o, "P", 5.0);
         AddLine(t, {{"A", 1000, 1.0}, {"P", 0, 0.0}});
         // Both lines run from A to P, and the message names the faulty line by its start and end.
         AddLine(t, {{"A", 1001, 0.0}, {"P", 0, 0.0}});
     },
     "Высотная сеть не может быть уравнена: у хода A - P нулевая или отрицательная длина либо нулевая "
     "ошибка измерения."},
    {"a line with zero mean error",
     [](CSurveyObject& o, CHeightTask& t) {
         AddPoint(o, "P", 5.0);
         // The zero mean error is on the P–A line, which the message names P - A in the line's own
         // direction.
         AddLine(t, {{"P", 1000, 1.0}, {"A", 0, 0.0}}, 0.0);
         AddLine(t, {{"A", 1001, 1.0}, {"P", 0, 0.0}});
     },
     "Высотная сеть не может быть уравнена: у хода P - A нулевая или отрицательная длина либо нулевая "
     "ошибка измерения."},
    {"a line of negative length",
     [](CSurveyObject& o, CHeightTask& t) {
         AddPoint(o, "P", 5.0);
         AddLine(t, {{"A", 1000, 1.0}, {"P", 0, 0.0}});
         AddLine(t, {{"A", 1001, -2.0}, {"P", 0, 0.0}});
     },
     "Высотная сеть не может быть уравнена: у хода A - P нулевая или отрицательная длина либо нулевая "
     "ошибка измерения."},
    {"heights that overflow",
     [](CSurveyObject& o, CHeightTask& t) {
         AddPoint(o, "P", 5.0);
         // Differences of ±1e308 mm, near the largest double.
         AddLine(t, {{"A", 1e308, 1.0}, {"P", 0, 0.0}});
         AddLine(t, {{"A", -1e308, 1.0}, {"P", 0, 0.0}});
     },
     "Высотная сеть не может быть уравнена: вычисленные отметки не являются конечными числами."},
};

TEST(AdjustHeights, NetworksThatCannotBeAdjusted) {
    for (const CRefusalCase& c : kRefusalCases) {
        SCOPED_TRACE(c.m_pName);
        CSurveyObject object;
        AddPoint(object, "A", 100.0, kInitial);
        CHeightTask& task = AddTask(object, "", 1);
        c.m_Setup(object, task);
        std::vector<std::pair<std::string, CControlPoint>> before;
        // Every catalogue point is copied by name so the check after the run can show nothing was
        // written.
        for (const CControlPoint* point : object.m_Points.GetPoints()) before.emplace_back(point->m_strName, *point);

        CIconPrompt prompt;
        CRecordingSink report;
        report.AddText("previous report");
        EXPECT_EQ(AdjustHeights(object, 1, 1, prompt, report), -1);

        // Undetermined points are named in map order.
        std::string names;
        // The if shows that BuildHeightNet may return no network. Only the nodes the cases cut off
        // are collected, and names stays empty for cases with none of them.
        if (auto network = BuildHeightNet(object, 1, 1))
            for (const CHeightNode* node : network->Nodes()) {
                const bool cut = node->m_strName == "Ц1" || node->m_strName == "Ц2" || node->m_strName == "Q";
                if (cut) names += (names.empty() ? "" : ", ") + node->m_strName;
            }
        ASSERT_EQ(prompt.m_Entries.size(), 1u);
        EXPECT_EQ(prompt.m_Entries[0].m_strText, Format(c.m_strMessage, names));
        EXPECT_EQ(prompt.m_Entries[0].m_strCaption, "Результат уравнивания");
        EXPECT_EQ(prompt.m_Icons[0], EPromptIcon::Warning);
        // The state word stays 1, because a refused adjustment does not mark the task.
        EXPECT_EQ(task.m_nTaskFlag, 1);
        EXPECT_EQ(report.m_nClears, 0);
        // The earlier report is left as it was, one line.
        EXPECT_EQ(report.m_Lines.GetLines(), std::vector<std::string>{"previous report"});
        for (const auto& [name, point] : before) EXPECT_EQ(*object.m_Points.Find(name), point) << name;
    }
}

// The state word through a working session: 0 -> 1 by "Расчет", 1 -> 2 by "Уравнивание"; an
// adjusted task asks again on the next adjustment, and a later "Расчет" sets it back to 1.
TEST(AdjustHeights, StateWordThroughASession) {
    CSurveyObject object;
    AddPoint(object, "A", 100.0, kInitial);
    AddPoint(object, "P", 0.0);
    // The task is added without a name or state; its state word is checked only after
    // ComputeApproxHeights.
    CHeightTask& task = AddTask(object);
    AddLine(task, {{"A", 1000, 1.0}, {"P", 0, 0.0}});
    AddLine(task, {{"A", 1002, 1.0}, {"P", 0, 0.0}});
    CRecordingPrompt prompt;
    CRecordingSink report;
    // Computing approximate heights sets state 1, so the first adjustment asks nothing.
    ASSERT_EQ(ComputeApproxHeights(object, 1, 1, prompt), 0);
    EXPECT_EQ(task.m_nTaskFlag, 1);
    ASSERT_EQ(AdjustHeights(object, 1, 1, prompt, report), 0);
    EXPECT_EQ(task.m_nTaskFlag, 2);
    // P is the mean of 101.000 and 101.002.
    EXPECT_NEAR(H(object, "P"), 101.001, 1e-12);
    ASSERT_EQ(AdjustHeights(object, 1, 1, prompt, report), 0);
    int questions = 0;
    for (const auto& entry : prompt.m_Entries) questions += entry.m_bQuestion ? 1 : 0;
    // Only the second adjustment, on a task in state 2, asked a question, and the run still went
    // on and returned 0.
    EXPECT_EQ(questions, 1);
    ASSERT_EQ(ComputeApproxHeights(object, 1, 1, prompt), 0);
    EXPECT_EQ(task.m_nTaskFlag, 1);
    // The approximate computation puts P back at 101.0, A plus the first line's 1000 mm, not the
    // adjusted 101.001.
    EXPECT_NEAR(H(object, "P"), 101.0, 1e-12);
}

TEST(AdjustHeights, NoTaskInTheRange) {
    CSurveyObject object;
    CRecordingPrompt prompt;
    CRecordingSink report;
    // An empty range returns -1 with no message and no report clear.
    EXPECT_EQ(AdjustHeights(object, 1, 1, prompt, report), -1);
    EXPECT_TRUE(prompt.m_Entries.empty());
    EXPECT_EQ(report.m_nClears, 0);
}

// Both solvers through the interface give the same heights for one network.
TEST(SolveHeightNet, DenseAndSparseAgree) {
    CLoopNetwork net;
    auto network = BuildHeightNet(net.m_Object, 1, 1);
    CHeightSolveFailure failure;
    ASSERT_EQ(SolveHeightNet(*network, failure), EHeightSolveResult::Done);
    // The same normal equations solved by the sparse solver directly.
    const int n = network->GetUnknownCount();
    std::vector<Eigen::Triplet<double>> triplets;
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(n);
    for (const CHeightEdge& edge : network->Edges()) {
        const int i = edge.m_pStart->m_nUnknown;
        const int j = edge.m_pEnd->m_nUnknown;
        const double p = edge.Weight();
        // Unknown ends count as 0 and fixed ends bring their height, so v is the line's misclosure
        // with all unknowns at zero. It does not depend on the heights SolveHeightNet already
        // wrote.
        const double hi = i >= 0 ? 0.0 : edge.m_pStart->m_dH;
        const double hj = j >= 0 ? 0.0 : edge.m_pEnd->m_dH;
        const double v = hj - hi - edge.m_dH;
        // Minimising p (x_j - x_i + v)^2 adds p to N_ii and N_jj, -p to N_ij and N_ji, +p v to
        // rhs_i and -p v to rhs_j.
        if (i >= 0) {
            triplets.emplace_back(i, i, p);
            rhs[i] += p * v;
        }
        if (j >= 0) {
            triplets.emplace_back(j, j, p);
            rhs[j] -= p * v;
        }
        if (i >= 0 && j >= 0) {
            triplets.emplace_back(i, j, -p);
            triplets.emplace_back(j, i, -p);
        }
    }
    CSparseMatrix normal(n, n);
    // setFromTriplets sums repeated entries of one position, so each diagonal collects every line
    // at its node.
    normal.setFromTriplets(triplets.begin(), triplets.end());
    auto sparse = MakeNormalSolver(ESolverKind::Sparse);
    ASSERT_TRUE(sparse->Factorize(normal));
    const Eigen::VectorXd x = sparse->Solve(rhs);
    // After SolveHeightNet each unknown node holds its solved height in m_dH, indexed in x by its
    // m_nUnknown.
    for (const CHeightNode* node : network->Unknowns()) EXPECT_NEAR(node->m_dH, x[node->m_nUnknown], 1e-10);
}

}  // namespace
