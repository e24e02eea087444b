#include "reports/lists/CRepItem_Venue_Hi_Stats.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <variant>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/VenueHighList.h"
#include "platform/ReportDc.h"
#include "reports/BowlerNames.h"
#include "reports/FieldDirection.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/TeamNames.h"
#include "reports/TextFitting.h"
#include "shown/ShownLeague.h"

namespace {

constexpr int kCentre = 5760;
constexpr int kNameDrop = 144;
constexpr int kLeftScoreRight = 1440;
constexpr int kLeftTextX = 1584;
constexpr int kRightScoreRight = 6480;
constexpr int kRightTextX = 6624;
constexpr int kColumnsLeft = 3600;
constexpr int kColumnsWidth = 7200;
constexpr int kColumnGap = 72;
constexpr int kPlainLinePercent = 115;

struct Section {
    const char16_t* leftTitle;
    const char16_t* rightTitle;
    int leftList;
    int rightList;
    const char16_t* dateFormat;
};

constexpr Section kSections[] = {
    {u"Hi Team Game Scatch", u"Hi Team Series Scatch", VenueHighList::TeamScratchGame, VenueHighList::TeamScratchSeries,
     u"(%d %b %y)"},
    {u"Hi Game Scatch", u"Hi Series Scatch", VenueHighList::PlayerScratchGame, VenueHighList::PlayerScratchSeries,
     u"(%d %b %y)"},
    {u"Hi Team Game Handicap", u"Hi Team Series Handicap", VenueHighList::TeamHandicapGame,
     VenueHighList::TeamHandicapSeries, u"%d %b %y"},
    {u"Hi Game Handicap", u"Hi Series Handicap", VenueHighList::PlayerHandicapGame, VenueHighList::PlayerHandicapSeries,
     u"(%d %b %y)"},
};
constexpr int kScratchSections = 2;
constexpr int kAllSections = static_cast<int>(std::size(kSections));

void SelectPlain(ReportDc& dc, const CFontData& font) {
    SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
}

QString SubjectName(const CVenue::HighSubject& who) {
    if (const auto* team = std::get_if<CTeam*>(&who)) return *team ? (*team)->m_Name : QString();
    if (const auto* player = std::get_if<CPlayer*>(&who)) return *player ? (*player)->m_FullName : QString();
    return QString();
}

}  // namespace

int CRepItem_Venue_Hi_Stats::RowsFor(BYTE venueStatsCount) {
    // Nothing in the program sets the count, so 0 is what every league holds: it lists full tables.
    return venueStatsCount == 0 ? kMaxRows : std::min<int>(venueStatsCount, kMaxRows);
}

int CRepItem_Venue_Hi_Stats::AverageTenths(const CPlayer& player, BYTE venueId) {
    const int games = player.m_VenueGamesS[venueId];
    return games != 0 ? player.m_VenuePinsS[venueId] * 10 / games : 0;
}

void CRepItem_Venue_Hi_Stats::RefreshFromDocument() {
    if (!m_Shown) return;
    m_HeadingFont = m_Shown->m_VenueHeaderFont;
    m_DetailFont = m_Shown->m_VenueDetailFont;
    if (!m_LineMode) m_Rows = RowsFor(m_Shown->m_VenueStatsCount);
}

int CRepItem_Venue_Hi_Stats::HeadingStep() const {
    return ReportLineStep(kPlainLinePercent, m_HeadingFont);
}

int CRepItem_Venue_Hi_Stats::DetailStep() const {
    return ReportLineStep(kPlainLinePercent, m_DetailFont);
}

int CRepItem_Venue_Hi_Stats::GetHeight(ReportDc& dc) {
    RefreshFromDocument();
    if (m_LineMode) {
        CFontData& font = m_pPlayer ? m_DetailFont : m_HeadingFont;
        int height = ReportLineStep(kPlainLinePercent, font);
        if (height == 0) {
            KeepFontAndColour keep(dc);
            font.BuildFont(dc);
            height = font.m_TextHeight;
        }
        return height;
    }
    // The block measures what it draws: the name, then each section's titles, rows and a blank line.
    const int top = -kNameDrop + HeadingStep();
    if (!m_pVenue || m_pVenue->m_MatchesPlayed == 0) return top + HeadingStep();
    const int sections = m_Shown && m_Shown->m_HandicapLeague ? kAllSections : kScratchSections;
    return top + sections * (2 * HeadingStep() + std::clamp(m_Rows, 0, kMaxRows) * DetailStep());
}

void CRepItem_Venue_Hi_Stats::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    KeepFontAndColour keep(dc);
    if (m_LineMode)
        DrawLine(dc);
    else
        DrawBlock(dc);
}

void CRepItem_Venue_Hi_Stats::DrawBlock(ReportDc& dc) {
    if (!m_pVenue) return;
    const CVenue& venue = *m_pVenue;
    SelectPlain(dc, m_HeadingFont);
    DrawTextCentred(dc, kCentre, m_Y - kNameDrop, venue.m_Texts[0]);
    int y = m_Y - kNameDrop + HeadingStep();
    if (venue.m_MatchesPlayed == 0) {
        DrawTextCentred(dc, kCentre, y, QStringLiteral("No Matches Played."));
        return;
    }
    const int sections = m_Shown->m_HandicapLeague ? kAllSections : kScratchSections;
    const int rows = std::clamp(m_Rows, 0, kMaxRows);
    for (int s = 0; s < sections; ++s) {
        const Section& section = kSections[s];
        SelectPlain(dc, m_HeadingFont);
        DrawTextClipped(dc, kLeftTextX, y, QString::fromUtf16(section.leftTitle));
        DrawTextClipped(dc, kRightTextX, y, QString::fromUtf16(section.rightTitle));
        y += HeadingStep();
        SelectPlain(dc, m_DetailFont);
        const QString format = QString::fromUtf16(section.dateFormat);
        for (int k = 0; k < rows; ++k) {
            // The left list's names and dates run up to an em short of the right list's scores, the right's
            // to the margin.
            const CVenue::HighSubject& rightWho = venue.m_HighWho[section.rightList][k];
            const int leftEnd =
                std::holds_alternative<std::monostate>(rightWho)
                    ? kRightTextX
                    : kRightScoreRight -
                          dc.GetTextExtent(QString::number(venue.m_HighScore[section.rightList][k])).width() -
                          std::max(kColumnGap, EmWidth(dc));
            for (const auto& [list, scoreRight, textX, textEnd] :
                 {std::tuple{section.leftList, kLeftScoreRight, kLeftTextX, leftEnd},
                  std::tuple{section.rightList, kRightScoreRight, kRightTextX, kReportRightEdge}}) {
                const CVenue::HighSubject& who = venue.m_HighWho[list][k];
                if (std::holds_alternative<std::monostate>(who)) continue;
                DrawTextRightAligned(dc, scoreRight, y, QString::number(venue.m_HighScore[list][k]));
                const CFixture* match = venue.m_HighFixture[list][k];
                const QString date = match ? match->m_DatePlayed.Format(format) : QString();
                // The date is whole or left out whole; a bowler's name gives way first, by the bowler rule.
                // Beside a right-to-left name the date is isolated, so that it reads as written, after it.
                const QString shownDate = HasRightToLeft(SubjectName(who)) ? AsTyped(date) : date;
                const QString mark = date.isEmpty() ? QString() : QStringLiteral("  ") + shownDate;
                const CPlayer* const* bowler = std::get_if<CPlayer*>(&who);
                const int slot = textEnd - textX;
                const CTeam* const* team = std::get_if<CTeam*>(&who);
                FittedText fitted = bowler ? FitBowlerName(dc, *bowler, SubjectName(who) + mark, slot)
                                    : team ? FitTeamName(dc, *team, SubjectName(who) + mark, slot)
                                           : FitTextWithMark(dc, SubjectName(who), mark, slot);
                if (bowler && !mark.isEmpty() && !fitted.text.endsWith(mark))
                    fitted = FitBowlerName(dc, *bowler, SubjectName(who), slot);
                if (team && !mark.isEmpty() && !fitted.text.endsWith(mark))
                    fitted = FitTeamName(dc, *team, SubjectName(who), slot);
                DrawFitted(dc, textX, y, fitted);
            }
            y += DetailStep();
        }
        y += HeadingStep();
    }
}

void CRepItem_Venue_Hi_Stats::DrawLine(ReportDc& dc) {
    const int venues = m_Shown->m_Venues.GetCount();
    if (venues == 0) return;  // no venues, no columns
    const int width = kColumnsWidth / venues;
    if (!m_pPlayer) {
        SelectPlain(dc, m_HeadingFont);
        for (int i = 0; i < venues; ++i) {
            DrawTextRightAligned(dc, kColumnsLeft + (i + 1) * width, m_Y, m_Shown->m_Venues[i]->m_Texts[0],
                                 width - kColumnGap);
        }
        return;
    }
    SelectPlain(dc, m_DetailFont);
    // The name runs up to the widest average of the first venue's column.
    const int nameEnd = kColumnsLeft + width - dc.GetTextExtent(QStringLiteral("000.0")).width() - kColumnGap;
    DrawBowlerName(dc, m_X, m_Y, m_pPlayer, m_pPlayer->m_FullName, nameEnd - m_X);
    for (int i = 0; i < venues; ++i) {
        m_pVenue = m_Shown->m_Venues[i];
        const int average = AverageTenths(*m_pPlayer, m_pVenue->m_Id);
        if (average == 0) continue;
        DrawTextRightAligned(dc, kColumnsLeft + (i + 1) * width, m_Y,
                             QString::asprintf("%3d.%d", average / 10, average % 10));
    }
}
