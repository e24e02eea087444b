/*
 * Ranks the league's average busters and prints the leaders two to a line, or as an HTML table
 * with one row per place. Prepare has to run first: it ranks the league, caps the number of places
 * and copies each holder's name, points and number into a season list and a round list. Measuring,
 * drawing and the HTML then work from those copies and the shared count m_ShownCount. The round
 * flag selects the list only in Draw.
 */
#include "reports/stats/CRepItem_AvgBusters.h"

#include <algorithm>

#include "evaluation/Awards.h"
#include "league/CPlayer.h"
#include "platform/ReportDc.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/stats/ColumnCell.h"
#include "shown/ShownLeague.h"

CRepItem_AvgBusters::CRepItem_AvgBusters() : CRepItem(RepItemKind::AvgBusters) {}

namespace {

// One stored byte carries both settings: a count of 3 with the round flag set is written as 0x83.
constexpr BYTE kNumberToListMask = 0x7F;
constexpr BYTE kCurrentRoundOnlyBit = 0x80;

constexpr int kLinePercent = 115;
// Both entries of a line are 3600 wide, 1440 to 5040 and 6480 to 10080, so the right one is the
// left one moved by 5040.
constexpr int kLeftNameX = 1440;
constexpr int kLeftPointsRight = 5040;
constexpr int kRightNameX = 6480;
constexpr int kRightPointsRight = 10080;

// Who holds places 1 to count of one ranking, the first such bowler in the player list for each.
std::vector<CRepItem_AvgBusters::Leader> Leaders(const ShownLeague& shown, int count, WORD CPlayer::*position,
                                                 int CPlayer::*points) {
    // Sized to count beforehand, so a place nobody holds keeps a default entry with `held` false,
    // and later places stay at index place - 1.
    std::vector<CRepItem_AvgBusters::Leader> leaders(static_cast<std::size_t>(count));
    for (int place = 1; place <= count; ++place) {
        const auto holder = std::find_if(shown.m_Players.begin(), shown.m_Players.end(),
                                         [&](const CPlayer* p) { return p->*position == place; });
        if (holder == shown.m_Players.end()) continue;
        leaders[static_cast<std::size_t>(place - 1)] = {true, (*holder)->m_FullName, (*holder)->*points,
                                                        (*holder)->m_Number};
    }
    return leaders;
}

}  // namespace

void CRepItem_AvgBusters::Serialize(Archive& ar) {
    m_DetailFont.Serialize(ar);
    m_HeaderFont.Serialize(ar);
    if (ar.IsStoring()) {
        // A count of 130 becomes 2 here. Unmasked, its top bit would be read back as the round
        // flag.
        m_NumberToList &= kNumberToListMask;
        ar << static_cast<BYTE>(m_NumberToList | (m_CurrentRoundOnly ? kCurrentRoundOnlyBit : 0));
    } else {
        BYTE packed = 0;
        ar >> packed;
        m_NumberToList = packed & kNumberToListMask;
        m_CurrentRoundOnly = (packed & kCurrentRoundOnlyBit) ? TRUE : FALSE;
    }
}

void CRepItem_AvgBusters::CopyFrom(const CRepItem_AvgBusters& other) {
    CopySettings(*this, other);
}

// The league comes from m_Shown, not from the parameter, so m_Shown must be set by then.
void CRepItem_AvgBusters::Prepare(ShownLeague&, ObjectList<CRepItem>&, ReportDc*) {
    Prepare();
}

void CRepItem_AvgBusters::Prepare() {
    m_SeasonLeaders.clear();
    m_RoundLeaders.clear();
    if (!m_Shown) {
        m_ShownCount = 0;
        return;
    }
    // The ranking must precede both Leaders calls, which look the holders up by the positions kept
    // in the players.
    const int placed = RankAverageBuster(*m_Shown);
    // With 2 bowlers placed and 3 asked for, 2 are shown. The same count sizes the round's list,
    // which may therefore have places without a holder.
    m_ShownCount = static_cast<BYTE>(std::clamp<int>(placed, 0, m_NumberToList));
    m_SeasonLeaders = Leaders(*m_Shown, m_ShownCount, &CPlayer::m_AvgBusterPosition, &CPlayer::m_AverageBusterPoints);
    m_RoundLeaders =
        Leaders(*m_Shown, m_ShownCount, &CPlayer::m_RoundAvgBusterPosition, &CPlayer::m_RoundAverageBusterPoints);
}

QString CRepItem_AvgBusters::TitleText(bool withRound) const {
    QString title = QStringLiteral("%1 %2 %3")
                        .arg(QStringLiteral("Top"), QStringLiteral("Average"),
                             m_ShownCount > 1 ? QStringLiteral("Busters") : QStringLiteral("Buster"));
    if (withRound && m_Shown)
        title += QStringLiteral(" %1 %2").arg(QStringLiteral("for Round")).arg(m_Shown->m_CurrentRound);
    return title;
}

int CRepItem_AvgBusters::GetHeight(ReportDc& dc) {
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    // Rounds up, so 3 leaders take 2 lines and none take no line.
    const int lines = (m_ShownCount + 1) / 2;
    return ReportLineStep(kLinePercent, m_HeaderFont) + lines * ReportLineStep(kLinePercent, m_DetailFont);
}

void CRepItem_AvgBusters::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    int y = m_Y;
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
    const QString title = TitleText(m_CurrentRoundOnly != FALSE);
    DrawTitleCentred(dc, kReportCentreLine, y, title, kReportRightEdge - kReportLeftEdge);
    if (m_ShownCount == 0) return;
    y += ReportLineStep(kLinePercent, m_HeaderFont);

    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    const int step = ReportLineStep(kLinePercent, m_DetailFont);
    const std::vector<Leader>& leaders = m_CurrentRoundOnly ? m_RoundLeaders : m_SeasonLeaders;
    auto drawEntry = [&](int place, int nameX, int pointsRight) {
        const auto i = static_cast<std::size_t>(place - 1);
        // An item never prepared has the default count of 3 but empty lists; the bounds test makes
        // it draw "None" for each place.
        if (i >= leaders.size() || !leaders[i].held) {
            DrawTextClipped(dc, nameX, y, QStringLiteral("None"));
            return;
        }
        DrawNameBeforeFigure(dc, nameX, y, leaders[i].name, pointsRight, QString::number(leaders[i].points),
                             m_Shown ? m_Shown->FindPlayer(leaders[i].player) : nullptr);
    };
    // With 3 shown, the first line holds places 1 and 2 and the second holds place 3 alone on the
    // left.
    for (int line = 0; 2 * line < m_ShownCount; ++line) {
        drawEntry(2 * line + 1, kLeftNameX, kLeftPointsRight);
        if (2 * line + 2 <= m_ShownCount) drawEntry(2 * line + 2, kRightNameX, kRightPointsRight);
        y += step;
    }
}

void CRepItem_AvgBusters::WriteHTML(HtmlWriter& html) {
    WriteHtmlDivCentre(html, m_HeaderFont, TitleText(false));
    if (m_ShownCount == 0) return;
    html.Markup(u"<CENTER><TABLE WIDTH=\"50%\">\n");
    for (int place = 1; place <= m_ShownCount; ++place) {
        const auto i = static_cast<std::size_t>(place - 1);
        const bool held = i < m_SeasonLeaders.size() && m_SeasonLeaders[i].held;
        html.Markup(u"<TR>");
        WriteHtmlCellRight(html, m_HeaderFont, held ? QString::number(m_SeasonLeaders[i].points) : QStringLiteral("?"));
        WriteHtmlCellLeft(html, m_HeaderFont, held ? m_SeasonLeaders[i].name : QStringLiteral("None"));
        html.Markup(u"</TR>");
    }
    html.Markup(u"</TABLE></CENTER>\n");
}
