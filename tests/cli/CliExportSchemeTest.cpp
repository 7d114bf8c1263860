// tav-cli export-scheme: the scheme of the demo project as a DXF drawing, a PDF page and an SVG
// picture, each read back by a reader of its own and held against the scheme the window draws;
// and the names it refuses and the files it cannot write, which never leave half a file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "CliRunner.h"
#include "document/ProjectDocument.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "scheme/export/SchemeDxf.h"
#include "scheme/scene/SchemeBuilder.h"
#include "support/DxfReadBack.h"
#include "support/PdfPages.h"
#include "support/RecordingPrompt.h"

namespace fs = std::filesystem;

namespace {

// TAV_EXAMPLES_DIR is a string literal, joined to the file name at compile time.
const std::string kDemo = TAV_EXAMPLES_DIR "/demo.tvb";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A project opened as the window and tav-cli open it (the surveys computed).
std::unique_ptr<CProjectDocument> Open(const std::string& path, CProfile& profile, CPrompt& prompt) {
    // A failed open is recorded as a test failure, yet the document is still returned so later
    // checks run on it.
    auto document = std::make_unique<CProjectDocument>(profile, prompt);
    EXPECT_TRUE(document->OnOpenDocument(path));
    return document;
}

// How many entities of each type the scheme's items give on a layer: "LINE PLANAR_NETWORKS" → n.
std::map<std::string, int> ExpectedCounts(const CSchemeScene& scene) {
    // Keys are the entity type and the layer joined by a space, matching ActualCounts. Control
    // points, other control points and design points count twice, one POINT and one TEXT, while a
    // small circle gives only a POINT.
    std::map<std::string, int> counts;
    for (const CSchemeItem& item : scene.GetItems()) {
        const std::string layer = SchemeDxfLayer(item.m_eKind);
        switch (item.m_eShape) {
        case ESchemeShape::Segment: ++counts["LINE " + layer]; break;
        case ESchemeShape::AngleArc: ++counts["ARC " + layer]; break;
        case ESchemeShape::SmallCircle: ++counts["POINT " + layer]; break;
        case ESchemeShape::Label: ++counts["TEXT " + layer]; break;
        case ESchemeShape::ControlInitial:
        case ESchemeShape::ControlOther:
        case ESchemeShape::DesignPoint:
            ++counts["POINT " + layer];
            ++counts["TEXT " + layer];
            break;
        }
    }
    return counts;
}

std::map<std::string, int> ActualCounts(const CDxfReadBack& drawing) {
    std::map<std::string, int> counts;
    for (size_t i = 0; i < drawing.m_Entities.size(); ++i) {
        const std::string& entity = drawing.m_Entities[i];
        // The entity type is the read-back entity text up to its first space, paired with the
        // layer at the same index.
        ++counts[entity.substr(0, entity.find(' ')) + " " + drawing.m_EntityLayers[i]];
    }
    return counts;
}

class CliExportSchemeTest : public CliTest {
protected:
    std::string Path(const std::string& name) const { return (m_Dir / name).string(); }

    // Exports the project as DXF and holds the drawing read back against the scheme the window
    // draws: as many entities of each type on each layer as the scheme has items, none of the
    // kinds named missing, every given catalogue point at (Y, X) with its name. Returns how many
    // given points were found.
    int ExpectDxfOfScheme(const std::string& project, std::initializer_list<const char*> kinds) {
        // Standard output and standard error must both be empty: a successful export prints
        // nothing.
        const CRun run = Run({"export-scheme", project, Path("scheme.dxf")});
        EXPECT_EQ(run.m_nExit, 0) << run.m_strErr;
        EXPECT_EQ(run.m_strOut, "");
        EXPECT_EQ(run.m_strErr, "");
        const std::optional<CDxfReadBack> drawing = ReadDxfBack(ReadText(Path("scheme.dxf")));
        if (!drawing) {
            // With no drawing there is nothing to compare, so no points are counted.
            ADD_FAILURE() << "dxflib cannot read the drawing";
            return 0;
        }
        const auto document = Open(project, m_Profile, m_Prompt);
        const CSurveyObject& object = document->GetObject();
        // The expected counts come from the same scene builder the window draws from, so an item
        // added to the scheme must appear in the DXF too.
        const std::map<std::string, int> expected = ExpectedCounts(BuildSchemeScene(object));
        EXPECT_EQ(ActualCounts(*drawing), expected);
        // Each kind the caller names must occur at least once, so two empty maps cannot pass the
        // comparison above.
        for (const char* kind : kinds) EXPECT_GT(expected.count(kind) ? expected.at(kind) : 0, 0) << kind;
        int points = 0;
        for (const CControlPoint* point : object.m_Points.GetPoints()) {
            // Points without plan coordinates, or flagged hidden, are skipped.
            if (!point->HasPlanCoordinates() || (point->m_nFlags & point_flags::kHidden) != 0) continue;
            // The point is looked up with Y before X, both formatted with DxfNumber.
            const std::string entity = "POINT CONTROL_POINTS " + DxfNumber(point->m_dY) + "," + DxfNumber(point->m_dX);
            const auto found = std::find(drawing->m_Entities.begin(), drawing->m_Entities.end(), entity);
            // The name is expected in the entity right after the point, so a point found last in
            // the list fails as missing.
            if (found == drawing->m_Entities.end() || found + 1 == drawing->m_Entities.end()) {
                ADD_FAILURE() << entity << " is missing";
                continue;
            }
            EXPECT_TRUE(Contains(*(found + 1), " \"" + point->m_strName + "\"")) << *(found + 1);
            ++points;
        }
        return points;
    }

    CMemoryProfile m_Profile;
    CRecordingPrompt m_Prompt;
};

}  // namespace

TEST_F(CliExportSchemeTest, TheDemoAsDxfHoldsEveryItemOfItsSchemeOnItsLayer) {
    // As stored, the demo shows its given points with the distance between them and its project
    // data; its other points have no coordinates until they are computed.
    const int given = ExpectDxfOfScheme(kDemo, {"LINE PLANAR_NETWORKS", "POINT CONTROL_POINTS", "TEXT CONTROL_POINTS",
                                                "LINE ROUTES", "LINE STAKE_OUT", "LINE PARCELS", "POINT DESIGN_POINTS",
                                                "TEXT DESIGN_POINTS"});
    // The demo as stored has three shown points with plan coordinates.
    EXPECT_EQ(given, 3);
}

TEST_F(CliExportSchemeTest, TheComputedDemoAsDxfHoldsItsSurveysAndAngles) {
    const std::string computed = Path("computed.tvb");
    // Adjusted with approximations into a copy, so the surveys and angles get coordinates and
    // appear in the scheme.
    ASSERT_EQ(Run({"adjust", kDemo, "--approx", "-o", computed}).m_nExit, 0);
    ExpectDxfOfScheme(computed, {"ARC PLANAR_NETWORKS", "POINT POLAR_SURVEY", "TEXT POLAR_SURVEY", "LINE POLAR_SURVEY",
                                 "LINE OFFSET_SURVEY", "TEXT OFFSET_SURVEY", "LINE OFFSET_STAKE_OUT"});
}

TEST_F(CliExportSchemeTest, TheDemoAsPdfIsOneWholePage) {
    const CRun run = Run({"export-scheme", kDemo, Path("demo.pdf")});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_EQ(run.m_strErr, "");
    const std::string pdf = ReadText(Path("demo.pdf"));
    EXPECT_EQ(pdf.rfind("%PDF-1.", 0), 0U);
    // The %%EOF marker must lie within the file's last eight bytes.
    EXPECT_TRUE(Contains(pdf.substr(pdf.size() - 8), "%%EOF"));
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(Contains(pdf, "/Title")) << "the object's name as the document's title";
}

TEST_F(CliExportSchemeTest, TheDemoAsSvgHasItsTitleLineAndItsNames) {
    const CRun run = Run({"export-scheme", kDemo, Path("demo.svg")});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_EQ(run.m_strErr, "");
    const auto document = Open(kDemo, m_Profile, m_Prompt);
    const std::string name = document->GetObject().m_strName;

    QXmlStreamReader svg(QByteArray::fromStdString(ReadText(Path("demo.svg"))));
    std::vector<std::string> texts;
    std::string title;
    int shapes = 0;
    // The first start element must be the root svg, with its width given in millimetres.
    bool root = true;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) continue;
        const QString element = svg.name().toString();
        if (root) {
            EXPECT_EQ(element, QStringLiteral("svg"));
            EXPECT_TRUE(svg.attributes().value(QStringLiteral("width")).endsWith(QStringLiteral("mm")));
            root = false;
        }
        // readElementText reads on to the end tag, so the element's text is not visited again by
        // the loop.
        if (element == QStringLiteral("title")) title = svg.readElementText().toStdString();
        else if (element == QStringLiteral("text")) texts.push_back(svg.readElementText().trimmed().toStdString());
        else if (element == QStringLiteral("path") || element == QStringLiteral("polyline") ||
                 element == QStringLiteral("polygon") || element == QStringLiteral("ellipse"))
            ++shapes;
    }
    ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(title, name);
    ASSERT_GE(texts.size(), 2U);
    // The first two texts must be the object's name and then the scale line.
    EXPECT_EQ(texts[0], name);
    EXPECT_EQ(texts[1].rfind("Масштаб 1:", 0), 0U) << texts[1];
    for (const char* point : {"A1", "A2", "Труба котельной", "Д1", "Д4"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), point), texts.end()) << point;
    // More than 20 drawn shapes: a lower bound, not an exact count.
    EXPECT_GT(shapes, 20);
}

TEST_F(CliExportSchemeTest, OtherNamesAreRefusedAndNothingIsWritten) {
    // Only endings .pdf, .svg and .dxf are taken; any other ends with 2 before a file is written.
    const CRun run = Run({"export-scheme", kDemo, Path("demo.png")});
    EXPECT_EQ(run.m_nExit, 2);
    EXPECT_TRUE(Contains(run.m_strErr, "must end in .pdf, .svg or .dxf")) << run.m_strErr;
    EXPECT_FALSE(fs::exists(Path("demo.png")));
    // A missing project also ends with 2 and writes no output.
    EXPECT_EQ(Run({"export-scheme", Path("missing.tvb"), Path("out.dxf")}).m_nExit, 2);
    EXPECT_FALSE(fs::exists(Path("out.dxf")));
}

TEST_F(CliExportSchemeTest, AFileThatCannotBeWrittenStaysAsItWasAndNoTemporaryFileIsLeft) {
    for (const char* name : {"old.dxf", "old.pdf", "old.svg"}) {
        const std::string path = Path(name);
        WriteText(path, "previous");
        // Read-only, so replacing it fails; for each of the three formats the export must end with
        // 3 and keep the previous content.
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
        const CRun run = Run({"export-scheme", kDemo, path});
        EXPECT_EQ(run.m_nExit, 3) << name;
        EXPECT_TRUE(Contains(run.m_strErr, "TAV: Схема не экспортирована: ")) << run.m_strErr;
        EXPECT_EQ(ReadText(path), "previous");
    }
    // A folder that does not exist also ends with 3.
    const CRun missing = Run({"export-scheme", kDemo, Path("no/such/folder.dxf")});
    EXPECT_EQ(missing.m_nExit, 3);
    EXPECT_TRUE(Contains(missing.m_strErr, "TAV: Схема не экспортирована: ")) << missing.m_strErr;
    // No file with .tmp- in its name may remain in the folder after the failed writes.
    for (const auto& entry : fs::directory_iterator(m_Dir))
        EXPECT_FALSE(Contains(entry.path().filename().string(), ".tmp-")) << entry.path();
}
