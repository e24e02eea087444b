#include "reports/lists/CRepItem_FixTeam.h"

#include <QRect>
#include <algorithm>

#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/TeamNames.h"
#include "reports/lists/MatchLanes.h"
#include "shown/ShownLeague.h"

namespace {

constexpr int kRowPercent = 115;
constexpr int kPositionRoundCentre = 6480;
constexpr int kFirstLaneEnd = 6390;
constexpr int kSecondLaneStart = 6570;
constexpr int kVersusEnd = 6516;
constexpr int kSideAEnd = 6120;
constexpr int kSideBStart = 6840;
// Room kept free between a name and the next thing on its line.
constexpr int kSlotGap = 144;

// The taller of the two fonts' lines.
int LineHeight(const CFontData& a, const CFontData& b) {
    return std::min(ReportLineStep(kRowPercent, a), ReportLineStep(kRowPercent, b));
}

}  // namespace

void CRepItem_FixTeam::ApplyDefaultFonts() {
    CopyDefaultFont(m_HeaderFont, FontSlot::FixturesByTeamHddr);
    CopyDefaultFont(m_DetailFont, FontSlot::FixturesByTeamDets);
}

const CFontData& CRepItem_FixTeam::FontOfTeam(int number) const {
    return m_TeamNumber == kNoParticularTeam || m_TeamNumber == number ? m_DetailFont : m_HeaderFont;
}

int CRepItem_FixTeam::GetHeight(ReportDc& dc) {
    EnsureFontMeasured(dc, m_DetailFont);
    EnsureFontMeasured(dc, m_HeaderFont);
    return LineHeight(m_DetailFont, m_HeaderFont);
}

void CRepItem_FixTeam::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown || !m_pFixture) return;
    ShownLeague& shown = *m_Shown;
    const CFixture& fixture = *m_pFixture;
    KeepFontAndColour keep(dc);
    auto use = [&dc](const CFontData& font) { SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage); };
    use(m_DetailFont);
    const QString date =
        fixture.m_DateDue.Format(QStringLiteral("%a ")) +
        fixture.m_DateDue.Format(m_OmitTime ? QStringLiteral("%d %b %y") : QStringLiteral("%d %b %y at %I:%M %p"));
    const QString when = QStringLiteral("%1 %2 ").arg(QStringLiteral("Rnd")).arg(fixture.m_Round, 2) + date;
    DrawTextClipped(dc, kReportLeftEdge, m_Y, when);
    BuildLanesForVenueOf(shown, fixture);
    // The first team's name ends before the lanes and starts after the date; the second starts after the
    // lanes and shares what is left of the line with the venue, which keeps at least half of it.
    const int firstRoom = kSideAEnd - (kReportLeftEdge + dc.GetTextExtent(when).width() + kSlotGap);
    const auto venue = VenueNameOf(shown, fixture);
    const int secondLine = kReportRightEdge - kSideBStart;
    FittedText shownVenue;
    if (venue) {
        const CFontData& teamFont = FontOfTeam(fixture.m_TeamB);
        use(teamFont);
        const int nameB = fixture.m_PositionRound ? 0 : dc.GetTextExtent(TeamName(shown, fixture.m_TeamB)).width();
        use(m_DetailFont);
        shownVenue = FitText(dc, *venue, std::max(secondLine / 2, secondLine - nameB - kSlotGap));
    }
    const int secondRoom = venue ? secondLine - shownVenue.width - kSlotGap : secondLine;
    if (fixture.m_PositionRound) {
        use(m_HeaderFont);
        DrawTextCentred(dc, kPositionRoundCentre, m_Y,
                        QStringLiteral("%1 - %2").arg(
                            QStringLiteral("Position Round"),
                            fixture.m_PositionRoundScratch ? QStringLiteral("Scratch") : QStringLiteral("Handicap")));
    } else {
        if (m_OmitLanes) {
            DrawTextRightAligned(dc, kVersusEnd, m_Y, QStringLiteral("v"));
        } else {
            // The second lane is always the first plus one, whatever the table's next entry holds.
            const auto lane = FirstLaneOfMatch(shown, fixture, m_ByeMatchesBefore);
            DrawTextRightAligned(dc, kFirstLaneEnd, m_Y, LaneText(lane));
            DrawTextClipped(dc, kSecondLaneStart, m_Y, LaneText(lane ? std::optional<int>(*lane + 1) : std::nullopt));
        }
        const int height = LineHeight(m_DetailFont, m_HeaderFont);
        use(FontOfTeam(fixture.m_TeamA));
        const QString nameA = TeamName(shown, fixture.m_TeamA);
        const FittedText shownA = FitTeamName(dc, shown.FindTeam(fixture.m_TeamA), nameA, firstRoom);
        DrawFitted(dc, kSideAEnd - shownA.width, m_Y, shownA);
        if (CTeam* team = shown.FindTeam(fixture.m_TeamA))
            team->m_Rects.append(QRect(QPoint(kSideAEnd - shownA.width, m_Y), QPoint(kSideAEnd, m_Y + height)));
        use(FontOfTeam(fixture.m_TeamB));
        const FittedText shownB =
            FitTeamName(dc, shown.FindTeam(fixture.m_TeamB), TeamName(shown, fixture.m_TeamB), secondRoom);
        DrawFitted(dc, kSideBStart, m_Y, shownB);
        if (CTeam* team = shown.FindTeam(fixture.m_TeamB))
            team->m_Rects.append(QRect(QPoint(kSideBStart, m_Y), QPoint(kSideBStart + shownB.width, m_Y + height)));
    }
    if (venue) {
        use(m_DetailFont);
        DrawFitted(dc, kReportRightEdge - shownVenue.width, m_Y, shownVenue);
    }
}
