// The scheme exported from the window's export, opened again by Qt's own SVG renderer: a valid
// picture of the paper's size with the title line and the drawing on it; and names holding
// control characters, which every format writes with blanks for them.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>

#include "document/ProjectDocument.h"
#include "io/SafeFile.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "render/SchemeExport.h"
#include "support/DxfReadBack.h"
#include "support/PdfPages.h"
#include "support/RecordingPrompt.h"
#include "PageInk.h"

TEST(SchemeExportTest, TheExportedSvgRendersAsThePrintedPage) {
    CMemoryProfile profile;
    CRecordingPrompt prompt;
    CProjectDocument document(profile, prompt);
    ASSERT_TRUE(document.OnOpenDocument(TAV_EXAMPLES_DIR "/demo.tvb"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("demo.svg"));
    std::string error;
    ASSERT_TRUE(ExportSchemeFile(document.GetObject(), path.toStdString(), DefaultExportPaper(), &error)) << error;

    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    // A4 upright in page pixels (1/96 inch): the demo is taller than wide.
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 794, 1123));
    QImage page(renderer.viewBox().size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    renderer.render(&painter);
    painter.end();
    // 10 mm margins are 38 pixels; the title line is under the top margin.
    EXPECT_EQ(InkIn(page, QRect(0, 0, 794, 36)), 0) << "the margin";
    EXPECT_GT(InkIn(page, QRect(38, 38, 300, 16)), 20) << "the object's name";
    EXPECT_GT(InkIn(page, QRect(556, 38, 200, 16)), 20) << "the scale";
    EXPECT_GT(InkIn(page, QRect(38, 80, 718, 1000)), 500) << "the scheme";
}

// XML cannot carry most control characters even escaped: a name holding them would make the
// whole SVG unreadable. Every format shows each of them as a blank.
TEST(SchemeExportTest, ControlCharactersOfNamesAreBlanksInEveryFormat) {
    CSurveyObject object("Объект\x01\x1b[1m");
    for (const auto& [name, x] : {std::pair{"A\x01" "B\tC\x7f", 0.0}, {"D\x1b" "E", 100.0}}) {
        CControlPoint* point = object.m_Points.Lookup(name, true);
        point->m_dX = x;
        point->m_nFlags = point_flags::kInitial;
    }
    QTemporaryDir folder;
    const auto exported = [&](const char* file) {
        const std::string path = folder.filePath(QString::fromUtf8(file)).toStdString();
        std::string error;
        EXPECT_TRUE(ExportSchemeFile(object, path, DefaultExportPaper(), &error)) << error;
        return ReadWholeFile(path).value_or("");
    };

    QXmlStreamReader svg(QByteArray::fromStdString(exported("names.svg")));
    std::vector<std::string> texts;
    while (!svg.atEnd())
        if (svg.readNext() == QXmlStreamReader::StartElement &&
            (svg.name() == QStringLiteral("text") || svg.name() == QStringLiteral("title")))
            texts.push_back(svg.readElementText().trimmed().toStdString());
    ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    for (const char* text : {"Объект  [1m", "A B C", "D E"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;

    const std::optional<CDxfReadBack> drawing = ReadDxfBack(exported("names.dxf"));
    ASSERT_TRUE(drawing.has_value());
    for (const char* text : {"\"A B C \"", "\"D E\""})
        EXPECT_EQ(std::count_if(drawing->m_Entities.begin(), drawing->m_Entities.end(),
                                [&](const std::string& entity) { return entity.ends_with(text); }),
                  1)
            << text;

    const std::string pdf = exported("names.pdf");
    EXPECT_EQ(pdf.rfind("%PDF-1.", 0), 0U);
    EXPECT_EQ(PdfPageCount(pdf), 1);
}
