// The scheme exported from the window's export, opened again by Qt's own SVG renderer: a valid
// picture of the paper's size with the title line and the drawing on it.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "document/ProjectDocument.h"
#include "model/settings/Profile.h"
#include "render/SchemeExport.h"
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
