#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "app/EveryPageFixture.h"
#include "league/FontSlot.h"
#include "reports/CRepItem_Notes.h"
#include "reports/lists/CRepItem_Floaters.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "reports/stats/CRepItem_Standings.h"
#include "reports/stats/CRepItem_best.h"

// The tables of a layout at every size the font chooser offers them: the custom and legacy tables, the
// floating substitutes, the Hi Awards, the best lists, the officers and a secretary's note.
namespace {

using namespace every_page;

using EveryPageTablesTest = EveryPageFitsTest;

// The custom tables of the every-item league's layouts of tables (the player tables one, two and three
// across, as lists and team by team; the custom standings of every basis, the pyramids among them, beside
// the legacy tables at the league's own fonts) at every size the font chooser offers a table, under long
// names, teams that share long beginnings and names in other scripts: each page as posted (figures whole
// and a blank apart, headings whole, nothing off the paper), no text read as two bowlers or two teams or
// below a bowler's told-apart form, no team heading cut inside its first word or to a bare "…".
TEST_F(EveryPageTablesTest, CustomTablesKeepThePostedRuleAtEveryFont) {
    OpenEveryItemLeague(true);
    GiveNamesInOtherScripts(doc);
    GiveTeamsLongBeginnings(doc);
    Evaluate(doc);
    const TextRule rule = PostedRuleTellingNamesApart();
    QStringList faults;
    int tables = 0;
    for (const int points : kTableFontSizes) {
        SCOPED_TRACE(points);
        for (CRepForm* form : doc.m_ReportForms) {
            if (form->m_Name != QLatin1String("Standings") && form->m_Name != QLatin1String("Player statistics"))
                continue;
            bool custom = false;
            for (CRepItem* item : form->m_Items) {
                auto* players = dynamic_cast<CRepItem_CustomPlayerStats*>(item);
                auto* standings = dynamic_cast<CRepItem_CustomStandings*>(item);
                CFontData* header = players ? &players->m_HeaderFont : standings ? &standings->m_HeaderFont : nullptr;
                CFontData* detail = players ? &players->m_DetailFont : standings ? &standings->m_DetailFont : nullptr;
                if (!header || item->m_Generated) continue;
                custom = true;
                ++tables;
                if (points == 0) continue;
                SetPoints(*header, points);
                SetPoints(*detail, points);
            }
            if (!custom) continue;
            doc.m_pCurrentReport = form;
            view.ShowDisplay(DisplayMode::CurrentReport);
            faults << CheckEveryPage(QStringLiteral("layout %1 at %2 pt").arg(form->m_Name).arg(points), rule,
                                     QStringLiteral("custom-tables"));
        }
    }
    // Both layouts, each table at every size: the player tables and the custom standings.
    EXPECT_EQ(tables, (12 + 5) * static_cast<int>(std::size(kTableFontSizes)));
    EXPECT_TRUE(NoFaults(faults));
}

// The older standings (points, combined and pyramid, both competitions) and player statistics (ranked and
// team by team, three and two across) of layouts saved by earlier versions draw in the league's general
// fonts. At every size the font chooser offers them, under long names, teams that share long beginnings and
// names in other scripts, each page keeps the posted rule: nothing over anything or off the paper, figures
// whole and a blank apart, captions whole, no text read as two bowlers or two teams, nor below a bowler's
// told-apart form, no team heading cut inside its first word.
TEST_F(EveryPageTablesTest, LegacyTablesKeepThePostedRuleAtEveryFont) {
    OpenEveryItemLeague(true);
    GiveNamesInOtherScripts(doc);
    GiveTeamsLongBeginnings(doc);
    Evaluate(doc);
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Legacy tables");
    for (const BYTE kind :
         {CRepItem_Standings::kPointsTable, CRepItem_Standings::kWonLost, CRepItem_Standings::kPyramid})
        for (const BYTE basis : {0, 1}) {
            auto* standings = form->m_Items.Emplace<CRepItem_Standings>();
            standings->m_Shown = &doc;
            standings->m_StandingsKind = kind;
            standings->m_Basis = basis;
        }
    for (const BOOL byTeam : {FALSE, TRUE})
        for (const BOOL two : {FALSE, TRUE}) {
            auto* players = form->m_Items.Emplace<CRepItem_PlayerStats>();
            players->m_Shown = &doc;
            players->m_ByTeam = byTeam;
            players->m_TwoColumns = two;
            players->m_Basis = 1;
            players->m_SexFilter = 3;
        }
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
    checkToldApart = true;
    checkTeamsAlike = true;
    checkTeamNames = true;
    TextRule rule = kPostedRule;
    rule.headings = QStringList{
        QStringLiteral("Team"),   QStringLiteral("Pos"),    QStringLiteral("Points"),  QStringLiteral("Won"),
        QStringLiteral("Lost"),   QStringLiteral("Pct"),    QStringLiteral("Pins(S)"), QStringLiteral("Pins(H)"),
        QStringLiteral("Avg(S)"), QStringLiteral("Avg(H)"), QStringLiteral("Gms"),     QStringLiteral("Games"),
        QStringLiteral("Hgs"),    QStringLiteral("Hss"),    QStringLiteral("Hgh"),     QStringLiteral("Hsh"),
        QStringLiteral("Name"),   QStringLiteral("Hcp"),    QStringLiteral("Avg"),     QStringLiteral("Pins")};
    // The general fonts as the league has them, then at each size.
    const std::array<FontSlot::Slot, 2> slots = {FontSlot::GeneralDetail, FontSlot::GeneralHeader};
    for (const FontSlot::Slot slot : slots)
        if (!doc.m_pFontSlots[slot]) doc.m_pFontSlots[slot] = std::make_unique<CFontData>();
    QStringList faults;
    for (const int points : kTableFontSizes) {
        SCOPED_TRACE(points);
        if (points != 0)
            for (const FontSlot::Slot slot : slots) SetPoints(*doc.m_pFontSlots[slot], points);
        view.ShowDisplay(DisplayMode::CurrentReport);
        faults << CheckEveryPage(QStringLiteral("legacy tables at %1 pt").arg(points), rule,
                                 QStringLiteral("legacy-tables"));
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The floating substitutes one and two a line, with those numbers, at every size the font chooser offers:
// every number whole and inside the margins (below the name, or a line each, where it cannot stand beside
// it), no caption touching its neighbour, no name read as another bowler or below its told-apart form.
TEST_F(EveryPageTablesTest, FloatingSubstitutesKeepTheirNumbersWholeAtEveryFont) {
    OpenEveryItemLeague(false);
    GiveInternationalContacts(doc);
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Floaters");
    for (const int points : kTableFontSizes)
        for (const BYTE twoPerLine : {BYTE{0}, BYTE{1}}) {
            auto* floaters = form->m_Items.Emplace<CRepItem_Floaters>();
            floaters->m_Shown = &doc;
            floaters->ApplyDefaultFonts();
            floaters->m_TwoPerLine = twoPerLine;
            if (points == 0) continue;
            for (CFontData* font : {&floaters->m_HeaderFont, &floaters->m_DetailFont}) SetPoints(*font, points);
        }
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(form));
    view.ShowDisplay(DisplayMode::CurrentReport);
    checkToldApart = true;
    EXPECT_TRUE(
        NoFaults(CheckEveryPage(QStringLiteral("floating substitutes"), kPostedRule, QStringLiteral("floaters"))));
}

// The Hi Awards table four across at every size the font chooser offers, under long names and names in
// other scripts: each page as posted (figures whole and a blank apart, nothing off the paper) and no
// bowler printed below the form that tells him apart, the table printing fewer across where four leave
// its names too little room.
TEST_F(EveryPageTablesTest, TheHiAwardsTableKeepsThePostedRuleAtEveryFont) {
    OpenEveryItemLeague(true);
    GiveNamesInOtherScripts(doc);
    Evaluate(doc);
    checkToldApart = true;
    CRepForm* awards = nullptr;
    CRepItem_Awards* table = nullptr;
    for (CRepForm* form : doc.m_ReportForms)
        for (CRepItem* item : form->m_Items)
            if (auto* kind = dynamic_cast<CRepItem_Awards*>(item); kind && !kind->m_IndividualStyle) {
                awards = form;
                table = kind;
            }
    ASSERT_NE(table, nullptr);
    QStringList faults;
    for (const int points : kTableFontSizes) {
        SCOPED_TRACE(points);
        if (points != 0) {
            SetPoints(table->m_HeaderFont, points);
            SetPoints(table->m_DetailFont, points);
        }
        doc.m_pCurrentReport = awards;
        view.ShowDisplay(DisplayMode::CurrentReport);
        faults << CheckEveryPage(QStringLiteral("awards at %1 pt").arg(points), kPostedRule, QStringLiteral("awards"));
        // Bowlers in every column to tell apart.
        int cells = 0;
        for (const std::vector<CRepItem_Awards::TableCell>& column : table->m_TableCells)
            cells += static_cast<int>(column.size());
        EXPECT_GT(cells, 4);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The custom player tables, one, two and three across, as lists and team by team, at every size the font
// chooser offers a table: the captions of a table's heading line are condensed alike, so that none
// ("Avg", "Diff") prints larger than the ones beside it.
TEST_F(EveryPageTablesTest, CustomPlayerTablesCondenseTheirCaptionsAlike) {
    OpenEveryItemLeague(true);
    CRepForm* players = nullptr;
    for (CRepForm* form : doc.m_ReportForms)
        if (form->m_Name == QLatin1String("Player statistics")) players = form;
    ASSERT_NE(players, nullptr);
    // The legacy tables beside them keep their own captions.
    players->m_Items.RemoveIf(
        [](const CRepItem* item) { return !dynamic_cast<const CRepItem_CustomPlayerStats*>(item); });
    ASSERT_EQ(players->m_Items.GetCount(), 12);
    const QStringList captions = ColumnHeadings(doc);
    QStringList faults;
    int condensed = 0;
    for (const int points : kTableFontSizes) {
        for (CRepItem* item : players->m_Items) {
            // A lay-out adds items of its own (further pages) among the tables.
            auto* table = dynamic_cast<CRepItem_CustomPlayerStats*>(item);
            if (points == 0 || !table || table->m_Generated) continue;
            SetPoints(table->m_HeaderFont, points);
            SetPoints(table->m_DetailFont, points);
        }
        doc.m_pCurrentReport = players;
        view.ShowDisplay(DisplayMode::CurrentReport);
        for (int page = 1; page <= view.m_PageCount; ++page) {
            std::vector<PaintedText> texts = PageTexts(page);
            std::erase_if(texts, [&](const PaintedText& text) { return !captions.contains(text.text.trimmed()); });
            for (const PaintedText& caption : texts) {
                condensed += caption.stretch < kFontStretchNormal ? 1 : 0;
                // The captions on its line, left to right, each with its stretch.
                QStringList line;
                bool alike = true;
                for (const PaintedText& beside : texts) {
                    if (caption.ink.top() > beside.ink.bottom() || beside.ink.top() > caption.ink.bottom()) continue;
                    alike = alike && beside.stretch == caption.stretch;
                    line << QStringLiteral("%1 %2 %").arg(beside.text.trimmed()).arg(beside.stretch);
                }
                if (!alike)
                    faults << QStringLiteral("%1 pt, page %2: %3")
                                  .arg(points)
                                  .arg(page)
                                  .arg(line.join(QStringLiteral(", ")));
            }
        }
    }
    faults.removeDuplicates();
    // Some captions need condensing at all: the check has something to compare.
    EXPECT_GT(condensed, 0);
    EXPECT_TRUE(NoFaults(faults));
}

// The best lists of every layout, one column and two, at 14 and 16 points: each date a word space clear
// of its score, whatever the month's name.
TEST_F(EveryPageTablesTest, BestListsKeepTheirDatesClearOfTheScoresAtLargeFonts) {
    OpenEveryItemLeague(false);
    QStringList faults;
    for (const int points : {14, 16})
        for (const BOOL twoColumns : {FALSE, TRUE}) {
            int lists = 0;
            for (CRepForm* form : doc.m_ReportForms)
                for (CRepItem* item : form->m_Items)
                    if (auto* best = dynamic_cast<CRepItem_best*>(item)) {
                        ++lists;
                        best->m_TwoColumns = twoColumns;
                        for (CFontData* font : {&best->m_HeaderFont, &best->m_DetailFont}) {
                            font->m_Height = static_cast<std::int16_t>(-20 * points);
                            font->m_PointSize = static_cast<BYTE>(points);
                            font->m_TextHeight = 0;
                        }
                    }
            ASSERT_GT(lists, 0);
            for (CRepForm* form : doc.m_ReportForms) {
                doc.m_pCurrentReport = form;
                view.ShowDisplay(DisplayMode::CurrentReport);
                faults << CheckEveryPage(QStringLiteral("best %1 pt%2 %3")
                                             .arg(points)
                                             .arg(twoColumns ? QStringLiteral(" two across") : QString(), form->m_Name),
                                         kPostedRule, QString());
            }
        }
    EXPECT_TRUE(NoFaults(faults));
}

// The officers of a league with long names and international numbers, and a secretary's note of long
// lines, in a layout whose heading and note fonts are set large: no officer's name cut below its initial and
// surname while the numbers print whole (the number moves below the name, or each officer takes a line),
// every number whole, and no line of the note past the margin.
TEST_F(EveryPageTablesTest, OfficersAndNotesKeepToThePageAtLargeFonts) {
    OpenEveryItemLeague(false);
    GiveHardNames(doc);
    Evaluate(doc);
    CRepForm* layout = nullptr;
    for (CRepForm* form : doc.m_ReportForms)
        if (form->m_Name == QLatin1String("Every other item")) layout = form;
    ASSERT_NE(layout, nullptr);
    CRepItem_Notes* notes = nullptr;
    for (CRepItem* item : layout->m_Items)
        if (auto* kind = dynamic_cast<CRepItem_Notes*>(item)) notes = kind;
    ASSERT_NE(notes, nullptr);
    notes->m_Text = QStringLiteral(
        "Fees for the second half of the season are due at the first match after the break, please, and the "
        "secretary will be at the lanes from half past six.\r\nScores must reach the secretary by the Thursday "
        "after the match; a sheet that comes later is entered as a late game.");
    // An officer's name whole, or its initial and the rest of it whole.
    const std::pair<QString, QString> officers[] = {{doc.m_PresidentName, doc.m_PresidentPhone},
                                                    {doc.m_SecretaryName, doc.m_SecretaryPhone},
                                                    {doc.m_VicePresidentName, doc.m_VicePresidentPhone},
                                                    {doc.m_TreasurerName, doc.m_TreasurerPhone}};
    QStringList faults;
    for (const int points : {12, 16, 18, 20, 24}) {
        SCOPED_TRACE(points);
        SetPoints(layout->m_HeadingFont, points);
        SetPoints(notes->m_TextFont, points);
        doc.m_pCurrentReport = layout;
        view.ShowDisplay(DisplayMode::CurrentReport);
        const QString name = QStringLiteral("officers and notes %1 pt").arg(points);
        faults << CheckEveryPage(name, kPostedRule, QStringLiteral("large"));
        QStringList texts;
        for (int page = 1; page <= view.m_PageCount; ++page)
            for (const PaintedText& text : PageTexts(page)) texts << text.text;
        for (const auto& [officer, phone] : officers) {
            const QString surname = officer.mid(officer.indexOf(u' ') + 1);
            if (texts.filter(surname).isEmpty())
                faults << QStringLiteral("%1: %2 printed below its initial and surname").arg(name, officer);
            if (texts.filter(phone).isEmpty()) faults << QStringLiteral("%1: %2 not whole").arg(name, phone);
        }
    }
    EXPECT_TRUE(NoFaults(faults));
}

}  // namespace
