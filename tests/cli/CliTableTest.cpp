// tav-cli table: a node's table as the grid shows it, after actions done as the window does
// them, and the project saved with the changes (asking first about rows the file cannot keep).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "support/TestData.h"

namespace {
const std::string kSmall = TestDataPath("cli/small.tvb");
// Nested column headers are joined with "/", as in "Координаты/X (м)", and the tests address cells
// by these texts.
const char* kHeader =
    "Пункт\tТип пункта\tКоординаты/X (м)\tКоординаты/Y (м)\tОтметка/Отметка задана\tОтметка/H (м)\tКод/Код\t"
    "Код/Примечания\tОриентирный\tФ\tОтрисовка\n";
}  // namespace

TEST_F(CliTest, TableEditsLandInTheRowsShownAfterASort) {
    const std::string out = (m_Dir / "out.tvb").string();
    // Row numbers count rows as shown after the sort, so "1:" is Б2 and "3:" is Пункт 7. "5,5"
    // with a comma is read as 5.5.
    CRun run = Run({"table", kSmall, "--node", "0x75", "--sort", "Пункт", "--edit", "1:Координаты/X (м)=5,5",
                    "--toggle", "3:Отметка/Отметка задана", "-o", out});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_EQ(run.m_strOut, std::string(kHeader) +
                                "Б2\t[x]\t5.500\t20.250\t[x]\t3.000\t0101\t\t[ ]\t[ ]\t[x]\n"
                                "ё1\t[ ]\t1.000\t2.000\t[x]\t0.000\t\t\t[ ]\t[ ]\t[x]\n"
                                "Пункт 7\t[ ]\t7000.123\t-12.500\t[x]\t0.000\t\t\t[ ]\t[ ]\t[x]\n"
                                "A1\t[x]\t0.100\t0.200\t[x]\t0.300\t\t\t[ ]\t[ ]\t[x]\n");
    // The saved file keeps full precision: Пункт 7's X of 7000.123456789 appears as 7000.123 in
    // the table.
    EXPECT_EQ(Run({"points", out}).m_strOut,
              "name,x,y,h,code,flags\n"
              "A1,0.1,0.2,0.3,,3\n"
              "Б2,5.5,20.25,3,0101,3\n"
              "Пункт 7,7000.123456789,-12.5,0,,2\n"
              "ё1,1,2,0,,2\n");
}

// A check cell takes the texts of a tick, those the listing prints included, and refuses others.
TEST_F(CliTest, TableCheckCellsTakeTheTextsOfATick) {
    const std::string out = (m_Dir / "out.tvb").string();
    // The edits on rows 1 and 2 all apply. Only the last one, "может быть", is refused, which
    // gives exit 1 and the message listing the accepted texts.
    CRun run = Run({"table", kSmall, "--node", "0x75", "--edit", "1:Отрисовка=нет", "--edit", "1:Ф=да", "--edit",
                    "1:Ориентирный=[ ]", "--edit", "2:Ф=[x]", "--edit", "2:Тип пункта=может быть", "-o", out});
    EXPECT_EQ(run.m_nExit, 1);
    EXPECT_EQ(run.m_strErr, "TAV: Отметку ставят текстом 1, да, +, on, true, yes, x или [x], снимают текстом 0, нет, -, "
                            "off, false, no или [ ].\n");
    EXPECT_NE(run.m_strOut.find("\nБ2\t[x]\t10.500\t20.250\t[x]\t3.000\t0101\t\t[ ]\t[x]\t[ ]\n"), std::string::npos)
        << run.m_strOut;
    EXPECT_NE(run.m_strOut.find("\nA1\t[x]\t0.100\t0.200\t[x]\t0.300\t\t\t[ ]\t[x]\t[x]\n"), std::string::npos)
        << run.m_strOut;
    // The project is still written to -o despite exit 1, and reading it back lists exactly what
    // the run printed, so the accepted edits were saved.
    EXPECT_EQ(Run({"table", out, "--node", "0x75"}).m_strOut, run.m_strOut);
}

// The stake-out elements are computed: an edit is refused saying why, and at a station without
// an orientation point "Направление" is empty, saved and read back so.
TEST_F(CliTest, TableStakeOutElementsSayWhyTheyTakeNoEdit) {
    // Node 0x10196 is the stake-out station. Its elements are computed, so an edit there is
    // refused with the reason.
    CRun oriented = Run({"table", kSmall, "--node", "0x10196", "--edit", "1:Направление=5"});
    EXPECT_EQ(oriented.m_nExit, 1);
    EXPECT_EQ(oriented.m_strErr, "TAV: Выносные элементы вычисляются по координатам пунктов и точек проекта и не вводятся.\n");
    const std::string out = (m_Dir / "out.tvb").string();
    // Clearing "Ориентир" on node 0x83 and saving leaves the stake-out station with no orientation
    // point. The same edit then fails with a different message.
    ASSERT_EQ(Run({"table", kSmall, "--node", "0x83", "--edit", "1:Ориентир=", "-o", out}).m_nExit, 0);
    CRun plain = Run({"table", out, "--node", "0x10196", "--edit", "1:Направление=5"});
    EXPECT_EQ(plain.m_nExit, 1);
    EXPECT_EQ(plain.m_strErr, "TAV: Направление не вычисляется: ориентир станции не задан или его нет в каталоге пунктов.\n");
    // The Д1 row has an empty cell where the direction would stand.
    EXPECT_NE(plain.m_strOut.find("\nД1\t1.000\t1.000\t41°38.0'\t\t1.204\n"), std::string::npos) << plain.m_strOut;
}

TEST_F(CliTest, TableRefusalsAndKeysThatNameNoTable) {
    // The rows in the file's order: Б2, A1, Пункт 7, ё1.
    CRun refused = Run({"table", kSmall, "--node", "117", "--edit", "2:Пункт=Б2"});
    EXPECT_EQ(refused.m_nExit, 1);
    EXPECT_EQ(refused.m_strErr, "TAV: Значение не уникально\n");
    EXPECT_NE(refused.m_strOut.find("\nA1\t"), std::string::npos);  // the row kept its name

    CRun readOnly = Run({"table", kSmall, "--node", "0x75", "--edit", "4:Координаты/X (м)=1"});
    EXPECT_EQ(readOnly.m_nExit, 1);  // "ё1" is no initial point: its X cannot be typed
    // Keys that name no table are usage errors with exit 2, unlike refused edits, which give exit
    // 1.
    for (const char* key : {"0x74", "0x7E01", "x"})
        EXPECT_EQ(Run({"table", kSmall, "--node", key}).m_nExit, 2) << key;
    // The catalogue has four rows, so row 9 is out of range.
    EXPECT_EQ(Run({"table", kSmall, "--node", "0x75", "--edit", "9:Пункт=Z"}).m_nExit, 2);
}

// A1 of the small project is named by the station of task 1, the polar station, the base line
// and the stake-out station.
TEST_F(CliTest, TableAsksBeforeAPointThatRecordsNameIsDeletedOrRenamed) {
    // After the sort, row 4 is A1. Answering "no" keeps the row and still exits 0.
    CRun kept = Run({"table", kSmall, "--node", "0x75", "--sort", "Пункт", "--select", "4", "--delete", "--answer", "no"});
    EXPECT_EQ(kept.m_nExit, 0);
    EXPECT_EQ(kept.m_strErr,
              "Удалить: Пункт «A1» используется: станции 1, полярные станции 1, базисы 1, выносные станции 1. "
              "Удалить?\n");
    EXPECT_NE(kept.m_strOut.find("\nA1\t"), std::string::npos);

    const std::string everywhere = (m_Dir / "everywhere.tvb").string();
    const std::string alone = (m_Dir / "alone.tvb").string();
    // The same rename is answered both ways, each saved to its own file. The catalogue gets A9
    // either way.
    for (const auto& [answer, out] : {std::pair{"yes", everywhere}, {"no", alone}}) {
        CRun renamed = Run({"table", kSmall, "--node", "0x75", "--sort", "Пункт", "--edit", "4:Пункт=A9", "--answer",
                            answer, "-o", out});
        EXPECT_EQ(renamed.m_nExit, 0) << answer;
        EXPECT_EQ(renamed.m_strErr, "TAV: Пункт «A1» используется в 4 записях. Переименовать его и в них?\n");
        EXPECT_NE(Run({"points", out}).m_strOut.find("\nA9,"), std::string::npos) << answer;
    }
    // "Да": the tree's labels follow the new name; "Нет": the records keep the old one.
    const std::string tree = Run({"tree", everywhere}).m_strOut;
    // These are the labels of task 1's station, its polar station, base line and stake-out
    // station, all renamed to A9.
    for (const char* label : {"0x0001018F  A9\n", "0x00010193  Станция A9\n", "0x00010194  A9 - Б2\n",
                              "0x00010196  Станция A9\n"})
        EXPECT_NE(tree.find(label), std::string::npos) << label;
    EXPECT_NE(Run({"tree", alone}).m_strOut.find("0x00010194  A1 - Б2\n"), std::string::npos);
}

TEST_F(CliTest, TableOffersThePointMeantForALookAlikeNameAndTellsOfANewPoint) {
    // The station A1 of task 1 sights Б2; "А1" is typed with a Cyrillic А.
    const std::vector<std::string> edit = {"table", kSmall, "--node", "0x0001018F", "--edit", "1:Пункт наблюдения=А1"};
    std::vector<std::string> declined = edit;
    declined.insert(declined.end(), {"--answer", "no"});
    CRun yes = Run(edit);
    EXPECT_EQ(yes.m_strErr, "TAV: Пункта «А1» нет в каталоге. Взять «A1»?\n");
    EXPECT_EQ(yes.m_strOut.substr(yes.m_strOut.find('\n') + 1, 3), "A1\t");
    CRun no = Run(declined);
    // Declining keeps the Cyrillic name and adds it to the catalogue as a new point.
    EXPECT_EQ(no.m_strErr, "TAV: Пункта «А1» нет в каталоге. Взять «A1»?\nНовый пункт «А1» добавлен в каталог\n");
    EXPECT_EQ(no.m_strOut.substr(no.m_strOut.find('\n') + 1, 4), "А1\t");
}

TEST_F(CliTest, TableRefusesTypedValuesThatMeanNothingAndKeepsTheCell) {
    const char* kStation = "0x0001018F";
    const char* kPlanTasks = "0x76";
    const struct {
        const char* m_szNode;
        const char* m_szEdit;
        const char* m_szMessage;
    } cases[] = {
        {kStation, "1:Расстояние/L (м)=abc", "Значение должно быть числом"},
        {kStation, "1:Расстояние/L (м)=50O0", "Значение должно быть числом"},
        {kStation, "1:Расстояние/L (м)=-5", "Значение должно быть в пределах от 0.000000 до 1000000.000000"},
        {kStation, "1:Направление/Угол=400", "Градусы должны быть меньше 360"},
        {kStation, "1:Направление/Угол=10 75 80", "Минуты должны быть меньше 60"},
        {kStation, "1:Направление/Угол=34O 24 42.5", "Значение должно быть числом"},
        {kStation, "1:Угол наклона=-2147483648", "Градусы должны быть меньше 360"},
        {kPlanTasks, "1:Описание задачи=Сеть ✓",
         "Текст «Сеть ✓» нельзя сохранить: в кодировке Windows-1251 нет символа «✓»."},
        {kPlanTasks, "1:Описание задачи=Сеть \"Юг\"",
         "Текст не может содержать двойную кавычку, обратный апостроф или перевод строки."},
    };
    for (const auto& c : cases) {
        // The listing without the edit is taken first, so each refused edit can be shown to leave
        // every cell as it was.
        const std::string unchanged = Run({"table", kSmall, "--node", c.m_szNode}).m_strOut;
        CRun run = Run({"table", kSmall, "--node", c.m_szNode, "--edit", c.m_szEdit});
        EXPECT_EQ(run.m_nExit, 1) << c.m_szEdit;
        EXPECT_EQ(run.m_strErr, std::string("TAV: ") + c.m_szMessage + "\n") << c.m_szEdit;
        EXPECT_EQ(run.m_strOut, unchanged) << c.m_szEdit;
    }
}

TEST_F(CliTest, TableShowsAnAngleThatRoundsToSixtyCarried) {
    // 59.96" is 0.9993', so 59.9993' rounds to 60.0' and is carried to 11°00.0'.
    CRun run = Run({"table", kSmall, "--node", "0x0001018F", "--edit", "1:Направление/Угол=10 59 59.96"});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_NE(run.m_strOut.find("\nБ2\t11°00.0'\t"), std::string::npos) << run.m_strOut;
}

namespace {
// The traverse tests use the demo project from the examples folder instead of the small one.
const std::string kDemo = TAV_EXAMPLES_DIR "/demo.tvb";
const char* kDemoTraverse = "0x00010190";

// The first column of a listing, below its header.
std::vector<std::string> FirstColumn(const std::string& listing) {
    std::vector<std::string> texts;
    // Skips the header line. Each later line contributes its text up to the first tab.
    size_t start = listing.find('\n') + 1;
    while (start < listing.size()) {
        const size_t end = listing.find('\n', start);
        const std::string line = listing.substr(start, end - start);
        texts.push_back(line.substr(0, line.find('\t')));
        start = end + 1;
    }
    return texts;
}
}  // namespace

TEST_F(CliTest, TableMovesATraversePointInTheTraverseTheFileKeeps) {
    const std::string out = (m_Dir / "moved.tvb").string();
    const std::vector<std::string> moved{"A2", "П2", "T4", "П3", "A1"};
    // "--up 4" moves the fourth row, T4, above П3.
    CRun run = Run({"table", kDemo, "--node", kDemoTraverse, "--up", "4", "-o", out});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_EQ(FirstColumn(run.m_strOut), moved);
    // Read back, sorted and unsorted again: the traverse's own order.
    CRun back = Run({"table", out, "--node", kDemoTraverse, "--sort", "Пункт хода", "--unsort"});
    ASSERT_EQ(back.m_nExit, 0) << back.m_strErr;
    EXPECT_EQ(FirstColumn(back.m_strOut), moved);
}

TEST_F(CliTest, TableChecksAngleVerticesAlongTheTraverseAfterASort) {
    // Sorted: П2 П3 A1 A2 T4. T4 stands last, but along the traverse П3 is its neighbour.
    CRun run = Run({"table", kDemo, "--node", kDemoTraverse, "--sort", "Пункт хода", "--edit", "5:Пункт хода=П3"});
    EXPECT_EQ(run.m_nExit, 1);
    EXPECT_EQ(run.m_strErr, "TAV: Значения вершин угла должны быть уникальны!\n");
    // The refused edit leaves the sorted order unchanged.
    EXPECT_EQ(FirstColumn(run.m_strOut), (std::vector<std::string>{"П2", "П3", "A1", "A2", "T4"}));
}

TEST_F(CliTest, TableListsTheCatalogueInFileOrderAndSortsNumbersByValue) {
    CRun listed = Run({"table", kSmall, "--node", "0x75"});
    ASSERT_EQ(listed.m_nExit, 0) << listed.m_strErr;
    EXPECT_EQ(FirstColumn(listed.m_strOut), (std::vector<std::string>{"Б2", "A1", "Пункт 7", "ё1"}));
    // X values become 43.351 for Б2 and 5.834 for A1. By value, 1 < 5.834 < 43.351 < 7000.123.
    // Compared as text, "43.351" would sort before "5.834".
    CRun sorted = Run({"table", kSmall, "--node", "0x75", "--edit", "1:Координаты/X (м)=43.351", "--edit",
                       "2:Координаты/X (м)=5.834", "--sort", "Координаты/X (м)"});
    ASSERT_EQ(sorted.m_nExit, 0) << sorted.m_strErr;
    EXPECT_EQ(FirstColumn(sorted.m_strOut), (std::vector<std::string>{"ё1", "A1", "Б2", "Пункт 7"}));
}

TEST_F(CliTest, TableOfAPlanarTaskShowsItsStationsAndAddsStationsThere) {
    const std::string task = "0x0001018E";  // task 1 as tav-cli tree prints it
    const std::string out = (m_Dir / "out.tvb").string();
    // "--add" appends a third row. The edit then names its station.
    CRun run = Run({"table", kSmall, "--node", task, "--add", "--edit", "2:Станция=Пункт 7", "-o", out});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    // A planar task lists stations, not observations.
    EXPECT_EQ(run.m_strOut.substr(0, run.m_strOut.find('\n')), "Станция\tСКО (сек.)\tОтключение");
    EXPECT_NE(run.m_strOut.find("\nA1\t"), std::string::npos);
    EXPECT_NE(run.m_strOut.find("\nПункт 7\t"), std::string::npos);
    // The station's own table still holds its one observation.
    EXPECT_EQ(Run({"table", out, "--node", "0x0001018F"}).m_strOut,
              Run({"table", kSmall, "--node", "0x0001018F"}).m_strOut);
}

TEST_F(CliTest, SavingATableRowWithoutAPointNameAsksFirst) {
    const std::filesystem::path out = m_Dir / "out.tvb";
    // The added row is row 5, after the four catalogue rows. It gets an X but no name.
    const std::vector<std::string> args = {"table", kSmall, "--node", "0x75", "--add", "--edit", "5:Координаты/X (м)=1",
                                           "-o", out.string()};
    std::vector<std::string> declined = args;
    declined.insert(declined.end(), {"--answer", "no"});
    CRun no = Run(declined);
    EXPECT_EQ(no.m_nExit, 1);
    EXPECT_EQ(no.m_strErr,
              "TAV: Строки без имени пункта не будут сохранены: каталог, строка 5. Сохранить проект?\n");
    // Declining the save writes no file and exits 1.
    EXPECT_FALSE(std::filesystem::exists(out));

    CRun yes = Run(args);
    EXPECT_EQ(yes.m_nExit, 0) << yes.m_strErr;
    ASSERT_TRUE(std::filesystem::exists(out));
    // Agreeing saves the project, but the unnamed row is dropped, so the catalogue equals the
    // source's.
    EXPECT_EQ(Run({"points", out.string()}).m_strOut, Run({"points", kSmall}).m_strOut);

    // A row added and left empty asks nothing and adds nothing.
    CRun empty = Run({"table", kSmall, "--node", "0x0000007C", "--add", "-o", out.string(), "--answer", "no"});
    EXPECT_EQ(empty.m_nExit, 0) << empty.m_strErr;
    EXPECT_EQ(empty.m_strErr, "");
    EXPECT_EQ(Run({"table", out.string(), "--node", "0x0000007C"}).m_strOut,
              Run({"table", kSmall, "--node", "0x0000007C"}).m_strOut);
}

TEST_F(CliTest, AStationBeyondThe255OfATaskIsRefused) {
    // One task with exactly 255 stations, the most a task may hold.
    std::string text = "TVB V5.0\r\nFull\r\n<GG T 0\r\n";
    for (int i = 1; i <= 255; ++i) text += "<GS S" + std::to_string(i) + "\r\n";
    const std::filesystem::path project = m_Dir / "full.tvb";
    WriteText(project, text);
    CRun run = Run({"table", project.string(), "--node", "0x00010077", "--add"});
    EXPECT_EQ(run.m_nExit, 1);
    EXPECT_EQ(run.m_strErr, "TAV: В задаче не может быть больше 255 станций. Станция не добавлена.\n");
    // One header line plus the 255 existing stations: nothing was added.
    EXPECT_EQ(std::count(run.m_strOut.begin(), run.m_strOut.end(), '\n'), 1 + 255);
}
