// The generated lines of an individual awards list.
#include "league/CAwardData.h"
#include "league/CAwards.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "platform/ReportDc.h"
#include "reports/BowlerNames.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_AwardsDetail.h"
#include "reports/stats/CRepItem_AwardsHeading.h"
#include "reports/stats/ColumnCell.h"
#include "shown/ShownLeague.h"

namespace {

constexpr int kLinePercent = 125;

int AwardsLineHeight(ReportDc& dc, CFontData& font) {
    EnsureFontMeasured(dc, font);
    return ReportLineStep(kLinePercent, font);
}

}  // namespace

int CRepItem_AwardsHeading::GetHeight(ReportDc& dc) {
    return AwardsLineHeight(dc, m_Font);
}

int CRepItem_AwardsDetail::GetHeight(ReportDc& dc) {
    return AwardsLineHeight(dc, m_Font);
}

namespace {

constexpr int kNameX = 1152;
constexpr int kAwardX = 4032;
constexpr int kDateRight = 7920;
constexpr int kScoreRight = 9072;
constexpr int kAverageRight = 10080;
const QString kTableStart = QStringLiteral("<CENTER><TABLE COLS=5 WIDTH=80% >\n");
const QString kTableEnd = QStringLiteral("</TABLE></CENTER>\n\n");

// Selects a line's font and sets its colour.
void SelectLineFont(ReportDc& dc, const CFontData& font) {
    SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
}

// What a detail line shows of its award. Draw and HTML blank a missing score and average differently.
struct AwardLine {
    QString winner;
    QString award;
    QString date;           // empty when the match has gone
    QString score;          // empty for a manual award of no game
    QString average;        // evaluated awards only
    QString averageInHtml;  // whenever the award has one
};

AwardLine DescribeAward(const ShownLeague* shown, const CAwardData& award) {
    AwardLine line;
    if (const CPlayer* winner = shown ? shown->FindPlayer(award.m_PlayerNumber) : nullptr)
        line.winner = winner->m_FullName;
    const CAwards* category = CRepItem_Awards::FindCategory(shown, award.m_AwardId);
    line.award = category ? category->m_Description : QStringLiteral("Award Removed!");
    if (const CFixture* match = shown ? shown->FindFixture(award.m_Round, award.m_MatchNumber) : nullptr) {
        const CTime& played =
            match->IsPlayerInSideA(award.m_PlayerNumber, FALSE) ? match->m_DatePlayedA : match->m_DatePlayedB;
        line.date = played.Format(QStringLiteral("%a %b %d %Y"));
    }
    if (award.m_RuleType != AwardRule::Manual) {
        line.score = award.m_Game != 0 ? QStringLiteral("%1 (%2)").arg(award.m_Score).arg(award.m_Game)
                                       : QString::number(award.m_Score);
        line.average = QString::number(award.m_Average);
    } else if (award.m_Game != 0) {
        // A manual award names the game it was given for, not a score.
        line.score = QString::number(award.m_Game);
    }
    if (award.m_Average != 0) line.averageInHtml = QString::number(award.m_Average);
    return line;
}

// An empty HTML cell still holds a blank.
QString OrBlank(const QString& text) {
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

}  // namespace

void CRepItem_AwardsHeading::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    SelectLineFont(dc, m_Font);
    if (m_IsTitle) {
        DrawTitleCentred(dc, kReportCentreLine, m_Y, m_Text, kReportRightEdge - kReportLeftEdge);
        return;
    }
    DrawTextClipped(dc, kNameX, m_Y, QStringLiteral("Name"));
    DrawTextClipped(dc, kAwardX, m_Y, QStringLiteral("Award"));
    DrawTextRightAligned(dc, kDateRight, m_Y, QStringLiteral("Date"));
    DrawTextRightAligned(dc, kScoreRight, m_Y, QStringLiteral("Score"));
    DrawTextRightAligned(dc, kAverageRight, m_Y, QStringLiteral("Avg"));
}

void CRepItem_AwardsHeading::WriteHTML(HtmlWriter& html) {
    if (m_IsTitle) {
        html.Markup(u"<P>");
        WriteHtmlDivCentre(html, m_Font, m_Text);
        html.Markup(u"</P>");
        return;
    }
    html.Markup(kTableStart);
    html.Markup(u"<TR>\n");
    WriteHtmlCellLeft(html, m_Font, QStringLiteral("Name"));
    WriteHtmlCellLeft(html, m_Font, QStringLiteral("Award"));
    WriteHtmlCellRight(html, m_Font, QStringLiteral("Date"));
    WriteHtmlCellRight(html, m_Font, QStringLiteral("Score"));
    WriteHtmlCellRight(html, m_Font, QStringLiteral("Avg."));
    html.Markup(u"</TR>\n");
    html.Markup(kTableEnd);
}

void CRepItem_AwardsDetail::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_pAward) return;
    KeepFontAndColour keep(dc);
    SelectLineFont(dc, m_Font);
    const AwardLine line = DescribeAward(m_Shown, *m_pAward);
    const int blank = dc.GetTextExtent(QStringLiteral(" ")).width();
    DrawBowlerName(dc, kNameX, m_Y, m_Shown ? m_Shown->FindPlayer(m_pAward->m_PlayerNumber) : nullptr, line.winner,
                   kAwardX - kNameX - blank);
    DrawNameBeforeFigure(dc, kAwardX, m_Y, line.award, kDateRight, line.date);
    DrawTextRightAligned(dc, kScoreRight, m_Y, line.score);
    DrawTextRightAligned(dc, kAverageRight, m_Y, line.average);
}

void CRepItem_AwardsDetail::WriteHTML(HtmlWriter& html) {
    if (!m_pAward) return;
    const AwardLine line = DescribeAward(m_Shown, *m_pAward);
    html.Markup(kTableStart);
    html.Markup(u"<TR> ");
    WriteHtmlCellLeft(html, m_Font, line.winner);
    WriteHtmlCellLeft(html, m_Font, line.award);
    WriteHtmlCellRight(html, m_Font, line.date);
    WriteHtmlCellRight(html, m_Font, OrBlank(line.score));
    WriteHtmlCellRight(html, m_Font, OrBlank(line.averageInHtml));
    html.Markup(u"</TR>\n");
    html.Markup(kTableEnd);
}
