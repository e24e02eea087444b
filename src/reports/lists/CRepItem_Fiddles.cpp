#include "reports/lists/CRepItem_Fiddles.h"

#include <algorithm>

#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "platform/ReportDc.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_Fiddles::CRepItem_Fiddles() : CRepItem(RepItemKind::Officers) {}

namespace {

constexpr int kLinePercent = 115;
// m_PointsAdjust: handicap side A and B, then scratch side A and B.
constexpr int kHandicapAdjust = 0;
constexpr int kScratchAdjust = 2;

}  // namespace

int CRepItem_Fiddles::GetHeight(ReportDc& dc) {
    // The general detail font as the league has it at every measure: the report stays shown while the
    // secretary sets the league's fonts.
    m_Font = CFontData();
    CopyDefaultFont(m_Font, FontSlot::GeneralDetail);
    m_Font.BuildFont(dc);
    return ReportLineStep(kLinePercent, m_Font);
}

QString CRepItem_Fiddles::LineText() const {
    const std::optional<Line> line = Parts();
    return line ? line->Text() : QString();
}

std::optional<CRepItem_Fiddles::Line> CRepItem_Fiddles::Parts() const {
    if (!m_Shown || !m_pFixture) return std::nullopt;
    // The schedule's date editing can delete a round while this report is shown: a match no longer in
    // the league is not looked at.
    const auto& fixtures = m_Shown->m_Fixtures;
    if (std::find(fixtures.begin(), fixtures.end(), m_pFixture) == fixtures.end()) return std::nullopt;
    const CFixture& f = *m_pFixture;
    Line line;
    line.teamA = m_Shown->FindTeam(f.m_TeamA);
    line.teamB = m_Shown->FindTeam(f.m_TeamB);
    line.round = QStringLiteral("%1 %2  ").arg(QStringLiteral("Round")).arg(f.m_Round);
    line.nameA = line.teamA ? line.teamA->m_Name : QString();
    line.nameB = line.teamB ? line.teamB->m_Name : QString();
    QString& text = line.adjustments;
    // Each competition's adjustments in its own points unit.
    const auto part = [&](const QString& label, int first, bool handicap) {
        const int a = f.m_PointsAdjust[first];
        const int b = f.m_PointsAdjust[first + 1];
        if (a == 0 && b == 0) return;
        const QString pointsA = handicap ? FormatHandicapPoints(a) : FormatScratchPoints(a);
        const QString pointsB = handicap ? FormatHandicapPoints(b) : FormatScratchPoints(b);
        text += QStringLiteral("        %1  %2 : %3").arg(label, pointsA, pointsB);
    };
    part(QStringLiteral("Hcp"), kHandicapAdjust, true);
    part(QStringLiteral("Scr"), kScratchAdjust, false);
    return line;
}

void CRepItem_Fiddles::Draw(ReportDc& dc, const PrintInfo&) {
    const std::optional<Line> line = Parts();
    if (!line) return;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
    const QString text = line->Text();
    const int slot = kReportRightEdge - m_X;
    if (const std::optional<FittedText> whole = FitCondensed(dc, text, slot)) {
        DrawFitted(dc, m_X, m_Y, *whole);
        return;
    }
    // The round and the adjustments are the point of the line and stay whole; the two teams share the
    // room left between them, each cut, where it must be, so that it is still told from every other team.
    const QString versus = QStringLiteral(" v ");
    const int room = slot - TextWidth(dc, line->round) - TextWidth(dc, versus) - TextWidth(dc, line->adjustments);
    const auto [first, second] = FitTeamNamesSideBySide(dc, line->teamA, line->nameA, line->teamB, line->nameB, room);
    int x = m_X;
    for (const FittedText& part : {FittedText{line->round, dc.Font().stretch, TextWidth(dc, line->round)}, first,
                                   FittedText{versus, dc.Font().stretch, TextWidth(dc, versus)}, second,
                                   FittedText{line->adjustments, dc.Font().stretch, 0}}) {
        DrawFitted(dc, x, m_Y, part);
        x += part.width;
    }
}
