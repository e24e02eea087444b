#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cmath>
#include <memory>

#include "document/CQuorvelDoc.h"
#include "evaluation/Evaluate.h"
#include "league/CAwards.h"
#include "league/CPlayer.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/ReportGeometry.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_AvgBusters.h"
#include "reports/stats/CRepItem_Awards.h"
#include "sample/SampleLeague.h"
#include "support/RenderedPage.h"

namespace {

// Dark pixels between two heights of the page, given in twips below its top.
int Ink(const QImage& image, int topTwips, int bottomTwips) {
    int count = 0;
    for (int y = RenderPixels(topTwips); y < RenderPixels(bottomTwips) && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160) ++count;
    return count;
}

void AddCategory(CQuorvelDoc& doc, WORD id, const char* description, WORD low, WORD high, BYTE series) {
    auto* category = doc.m_AwardDefinitions.Emplace<CAwards>();
    category->m_Id = id;
    category->m_Description = QString::fromLatin1(description);
    category->m_RuleType = AwardRule::AbsoluteRange;
    category->m_Low = low;
    category->m_High = high;
    category->m_Series = series;
}

// The sample league with award categories, evaluated awards and the average busters scored per ten
// pins, and a layout of the round analysis, the average busters, the Hi Awards table and the awards
// list (first award per bowler and category), drawn to a picture (kept in the build folder when asked for or failing).
TEST(PrizesPageRender, AnalysisBustersAndAwardsRenderToAnImage) {
    CQuorvelDoc doc;
    doc.OnNewDocument();
    BuildSampleLeague(doc, SampleShape());
    AddCategory(doc, 1, "Game 220 - 300", 220, 300, 0);
    AddCategory(doc, 2, "Series 600 - 900", 600, 900, 1);
    AddCategory(doc, 3, "Game 200 - 219", 200, 219, 0);
    doc.m_AvgBusterUnits = 10;
    Evaluate(doc);
    ASSERT_FALSE(doc.m_AwardResults.IsEmpty());

    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Prizes");
    auto* analysis = form->m_Items.Emplace<CRepItem_Analysis1>();
    analysis->m_CurrentRoundOnly = 0;
    analysis->m_AllRoundsToCurrent = 1;
    analysis->m_LeagueBasis = 1;
    analysis->m_SpaceAfter = 10;
    analysis->m_HeaderFont.m_Bold = 1;
    const struct {
        BYTE measure, sex, basis, game;
        WORD low, high;
    } rows[] = {
        {2, 3, 0, 0, 0, 0}, {2, 3, 1, 1, 0, 0}, {0, 0, 0, 0, 200, 300}, {1, 3, 0, 1, 600, 900}, {0, 3, 0, 4, 0, 150}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        analysis->m_RowEnabled[i] = 1;
        analysis->m_RowMeasure[i] = rows[i].measure;
        analysis->m_RowSex[i] = rows[i].sex;
        analysis->m_RowBasis[i] = rows[i].basis;
        analysis->m_RowGame[i] = rows[i].game;
        analysis->m_RowLow[i] = rows[i].low;
        analysis->m_RowHigh[i] = rows[i].high;
    }
    auto* busters = form->m_Items.Emplace<CRepItem_AvgBusters>();
    busters->m_NumberToList = 6;
    busters->m_HeaderFont.m_Bold = 1;
    auto* table = form->m_Items.Emplace<CRepItem_Awards>();
    table->m_IndividualStyle = FALSE;
    table->m_ColumnAwardId = {1, 2, 3, 0};
    table->m_ColumnSex = {3, 3, 3, 3};
    table->m_ColumnUnused = {FALSE, FALSE, FALSE, TRUE};
    table->m_NumberToList = 4;
    table->m_HeaderFont.m_Bold = 1;
    auto* list = form->m_Items.Emplace<CRepItem_Awards>();
    list->m_SexFilter = 3;
    list->m_FirstAwardOnly = TRUE;
    list->m_HeaderFont.m_Bold = 1;
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
    doc.m_Printing = TRUE;

    QImage image = BlankReportPage();
    EXPECT_GE(DrawFirstReportPage(doc, image), 1);
    const KeptPage kept(image, QStringLiteral("prizes-page1.png"));

    // Each item drew where the layout put it, all on the first page; the table's leaders have their
    // rectangles for the right-click.
    for (const CRepItem* item : {static_cast<const CRepItem*>(analysis), static_cast<const CRepItem*>(busters),
                                 static_cast<const CRepItem*>(table)}) {
        EXPECT_EQ(item->m_Page, 1);
        EXPECT_GT(Ink(image, -item->m_Y, -item->m_Y + 250), 0) << item->GetName().toStdString();
    }
    ASSERT_FALSE(table->m_TableCells[0].empty());
    EXPECT_FALSE(doc.FindPlayer(table->m_TableCells[0][0].player)->m_Rects.isEmpty());
}

}  // namespace
