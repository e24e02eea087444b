#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/EveryPageFixture.h"
#include "app/FontPlaces.h"
#include "league/FontSlot.h"
#include "reports/CRepItem_SubHeading.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"

// Tables that run over pages at large fonts, in a league of fifty teams: each breaks where its rows, drawn
// in their own fonts, would pass the bottom limit, and carries them on to the next page; no ink stands
// below the limit on any page, and no row is lost between the pages.
namespace {

using namespace every_page;

// Teams named after the pubs that sponsor them, five teams a pub, alike but for a word in their middle:
// "Crown & Anchor Strikers Tenpin Club", "Crown & Anchor Stars Tenpin Club".
void GivePubTeamNames(ShownLeague& shown) {
    const char* const pubs[] = {"Crown & Anchor", "Royal Oak",    "Rose & Crown",   "King's Head",     "White Hart",
                                "Black Horse",    "Fox & Hounds", "Coach & Horses", "Plough & Harrow", "Red Lion"};
    const char* const teams[] = {"Strikers", "Stars", "Kingpins", "Kings", "Spares"};
    int t = 0;
    for (CTeam* team : shown.m_Teams) {
        team->m_Name =
            QStringLiteral("%1 %2 Tenpin Club").arg(QLatin1String(pubs[t / 5 % 10]), QLatin1String(teams[t % 5]));
        ++t;
    }
}

class EveryPageBreaksTest : public EveryPageFitsTest {
protected:
    // Fifty teams of three, twenty of their 49 rounds bowled, with a layout of each kind of table: written
    // to its file and read back, as a secretary's league is opened.
    void OpenFiftyTeams() {
        const QString path = folder.filePath(QStringLiteral("FiftyTeams.tpb"));
        {
            CQuorvelDoc writer;
            writer.OnNewDocument();
            BuildSampleLeague(writer, SampleLeagueShape{50, 3, 3, 49, 20, 20240903u});
            GivePubTeamNames(writer);
            AddEveryItemLayouts(writer);
            ASSERT_TRUE(writer.OnSaveDocument(path)) << writer.GetLastError().toStdString();
        }
        ASSERT_TRUE(doc.OnOpenDocument(path)) << doc.GetLastError().toStdString();
        Evaluate(doc);
        ASSERT_TRUE(doc.IsLeagueReady());
        view.OnInitialUpdate();
    }

    CRepForm* Layout(const char* name) {
        for (CRepForm* form : doc.m_ReportForms)
            if (form->m_Name == QLatin1String(name)) return form;
        ADD_FAILURE() << "no layout " << name;
        return nullptr;
    }

    // Every text of every page of the layout shown, in page order.
    QStringList EveryText() {
        QStringList texts;
        for (int page = 1; page <= view.m_PageCount; ++page)
            for (const PaintedText& text : PageTexts(page)) texts << text.text;
        return texts;
    }
};

struct SummaryFonts {
    const char* header;
    int headerPoints;
    const char* detail;
    int detailPoints;
};

// A font as the chooser sets it: the face, its size and bold.
void SetFont(CFontData& font, const char* face, int points, bool bold) {
    font.m_FaceName = QString::fromLatin1(face);
    SetPoints(font, points);
    font.m_Bold = bold ? 1 : 0;
}

// The results summary of the layout of every other item (handicap), its details in a condensed face of 14
// points under headers of several faces and sizes, and in a plain face of 16 under 16 bold: its matches run
// over a page and on to the next, every page's ink above the bottom limit. The same table in a layout of its
// own, below and above an item: every match of the round printed, the averages below the last, and the item
// after the table only after them.
TEST_F(EveryPageBreaksTest, AFiftyTeamResultsSummaryCarriesItsMatchesOverThePage) {
    OpenFiftyTeams();
    CRepForm* everyOther = Layout("Every other item");
    ASSERT_NE(everyOther, nullptr);
    CRepItem_ResultSummary* summary = nullptr;
    for (CRepItem* item : everyOther->m_Items)
        if (auto* found = dynamic_cast<CRepItem_ResultSummary*>(item)) summary = found;
    ASSERT_NE(summary, nullptr);
    auto own = std::make_unique<CRepForm>();
    own->m_Name = QStringLiteral("Summary alone");
    own->m_Items.Emplace<CRepItem_SubHeading>()->m_Text = QStringLiteral("Before the summary");
    auto* alone = own->m_Items.Emplace<CRepItem_ResultSummary>();
    own->m_Items.Emplace<CRepItem_SubHeading>()->m_Text = QStringLiteral("After the summary");
    CRepForm* ownForm = doc.m_ReportForms.AddTail(std::move(own));
    const SummaryFonts cases[] = {{"Liberation Sans", 12, "DejaVu Sans Condensed", 14},
                                  {"Nimbus Sans Narrow", 14, "DejaVu Sans Condensed", 14},
                                  {"Nimbus Sans Narrow", 16, "DejaVu Sans Condensed", 14},
                                  {"Liberation Sans", 16, "Liberation Sans", 16}};
    static const QRegularExpression total(QStringLiteral("^\\d{4}\\*?$"));
    QStringList faults;
    for (const SummaryFonts& fonts : cases) {
        const QString name = QStringLiteral("summary %1 %2 over %3 %4")
                                 .arg(QLatin1String(fonts.detail))
                                 .arg(fonts.detailPoints)
                                 .arg(QLatin1String(fonts.header))
                                 .arg(fonts.headerPoints);
        SCOPED_TRACE(name.toStdString());
        SetFont(summary->m_HeaderFont, fonts.header, fonts.headerPoints, true);
        for (CFontData* font : {&summary->m_DetailFont, &summary->m_WinFont, &summary->m_LoseFont})
            SetFont(*font, fonts.detail, fonts.detailPoints, false);
        doc.m_pCurrentReport = everyOther;
        view.ShowDisplay(DisplayMode::CurrentReport);
        faults << CheckEveryPage(name, TextRule{}, QStringLiteral("fifty-teams"));
        faults << TitlesLeftAlone(*everyOther);

        alone->CopyFrom(*summary);
        doc.m_pCurrentReport = ownForm;
        view.ShowDisplay(DisplayMode::CurrentReport);
        faults << CheckEveryPage(name + QStringLiteral(" alone"), TextRule{}, QStringLiteral("fifty-teams"));
        if (view.m_PageCount < 2) faults << name + QStringLiteral(": the summary alone fits one page");
        // Both sides' totals of every match, four figures with handicap; the averages drawn before the item
        // after the table.
        const QStringList texts = EveryText();
        qsizetype averages = -1;
        for (qsizetype k = 0; k < texts.size() && averages < 0; ++k)
            if (texts[k].startsWith(QLatin1String("League Average Game"))) averages = k;
        const qsizetype after = texts.indexOf(QStringLiteral("After the summary"));
        if (averages < 0 || after < averages)
            faults
                << name +
                       QStringLiteral(": the averages at %1, the item after the table at %2").arg(averages).arg(after);
        int totals = 0;
        for (const QString& text : texts)
            if (total.match(text).hasMatch()) ++totals;
        if (totals != 2 * doc.m_MatchesPerRound[doc.m_CurrentRound])
            faults << name + QStringLiteral(": %1 totals printed of the round's %2 matches")
                                 .arg(totals)
                                 .arg(doc.m_MatchesPerRound[doc.m_CurrentRound]);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The standings layout (the custom standings of every basis, the legacy tables beside them) with the general
// fonts and every font a layout takes at 12 pt bold: each page's last row above the bottom limit.
TEST_F(EveryPageBreaksTest, AFiftyTeamStandingsLayoutEndsEachPageAboveTheLimitAtTwelvePointBold) {
    OpenFiftyTeams();
    for (int slot = 0; slot < FontSlot::kCount; ++slot) {
        CFontData& font = *doc.m_pFontSlots[static_cast<std::size_t>(slot)];
        SetPoints(font, 12);
        font.m_Bold = 1;
    }
    for (CRepForm* form : doc.m_ReportForms) {
        SetPoints(form->m_HeadingFont, 12);
        form->m_HeadingFont.m_Bold = 1;
    }
    ApplyDefaultFontsToLayouts(doc);
    CRepForm* form = Layout("Standings");
    ASSERT_NE(form, nullptr);
    doc.m_pCurrentReport = form;
    view.ShowDisplay(DisplayMode::CurrentReport);
    QStringList faults =
        CheckEveryPage(QStringLiteral("standings 12 pt bold"), TextRule{}, QStringLiteral("fifty-teams"));
    faults << TitlesLeftAlone(*form);
    EXPECT_TRUE(NoFaults(faults));
}

}  // namespace
