// The recap sheet's heading laid out: the title rows of the match, and each team's heading row with its
// name and the captions of its columns.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "league/CFixture.h"
#include "league/CTeam.h"
#include "platform/CTime.h"
#include "platform/ReportDc.h"
#include "reports/lists/recapsheet/RecapSheetParts.h"
#include "reports/lists/recapsheet/RecapSheetText.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

using namespace RecapSheet;

namespace {

// A column's caption kept inside its cell, ending at `right`: condensed where it is too wide, and where
// even that is not enough, its short form ("G1" for "Gm 1", "Scr" for "Scr "), so that no caption runs
// through a rule.
PlacedText CellCaption(ReportDc& dc, int right, const QString& caption, const QString& shortCaption, int room) {
    FittedText fitted = CRepItem::FitText(dc, caption, room);
    if (fitted.text != caption && !shortCaption.isEmpty()) fitted = CRepItem::FitText(dc, shortCaption, room);
    return {right - fitted.width, fitted};
}

}  // namespace

// The title: the match's date and time at the left, the league's name centred and the round (and lanes) at
// the right, a word space at least apart. On one row where the league's name keeps whole between the two,
// condensed at the most; else the league's name takes a row of its own above them, fitted to the sheet's
// width; else the round a row of its own below the date too. The date and the round are kept whole: as they
// stand, else condensed; where even that is wider than the sheet (a large typewriter face), the time goes
// on a row of its own below the date, and only a text wider than the sheet by itself is cut to it.
void CRepItem_ScoreSheet::LayingOut::Title(const QString& right) {
    const Measures& m = M();
    UseHeader();
    const CTime& due = m_Sheet.PrintedMatch().m_DateDue;
    const QString date = due.Format(QStringLiteral("%d %b %y  %I:%M %p"));
    const QString& name = m_Shown.m_LeagueName;
    const int gap = std::max(m.pH, m_Dc.GetTextExtent(QStringLiteral(" ")).width());
    const int centre = kRightHalfLeft;
    const int left = kSheetLeft + m.pH;
    const int end = (kSheetLeft + kSheetWidth) - m.pH;
    const PlacedText wholeDate = Whole(m_Dc, left, date);
    const PlacedText wholeRound = RightAligned(m_Dc, end, right);
    const int dateEnd = wholeDate.x + wholeDate.fitted.width + gap;
    const int roundStart = wholeRound.x - gap;
    const bool apart = dateEnd <= wholeRound.x;
    const int between = 2 * std::min(centre - dateEnd, roundStart - centre);
    const int nameRows = name.isEmpty() ? 0 : 1;
    const int wide = end - left;
    // The rows the date, its time and the round take, where they stand, and the room of the league's name.
    struct TitleForm {
        int dateRow;
        int roundRow;
        int nameRoom;
        PlacedText date;
        PlacedText round;
        int timeRow = 0;
        PlacedText time;
    };
    auto oneRow = [&]() -> std::optional<TitleForm> {
        if (!apart) return std::nullopt;
        const bool nameHolds =
            name.isEmpty() || m_Dc.GetTextExtent(name).width() <= between || NarrowestWidth(m_Dc, name) <= between;
        if (!nameHolds) return std::nullopt;
        return TitleForm{0, 0, between, wholeDate, wholeRound};
    };
    auto nameAbove = [&]() -> std::optional<TitleForm> {
        if (!apart) return std::nullopt;
        return TitleForm{nameRows, nameRows, wide, wholeDate, wholeRound};
    };
    auto roundBelowToo = [&]() -> std::optional<TitleForm> {
        if (wholeDate.fitted.width > wide || wholeRound.fitted.width > wide) return std::nullopt;
        return TitleForm{nameRows, nameRows + 1, wide, wholeDate, wholeRound};
    };
    // Each on a row of its own, fitted to the sheet's width: condensed where it is wider, cut only where it is
    // wider than the sheet even so.
    auto fittedFrom = [&](const QString& text) { return Fitted(left, CRepItem::FitText(m_Dc, text, wide)); };
    auto fittedTo = [&](const QString& text) {
        const FittedText fitted = CRepItem::FitText(m_Dc, text, wide);
        return Fitted(end - fitted.width, fitted);
    };
    auto condensedToo = [&]() -> std::optional<TitleForm> {
        if (NarrowestWidth(m_Dc, date) > wide || NarrowestWidth(m_Dc, right) > wide) return std::nullopt;
        return TitleForm{nameRows, nameRows + 1, wide, fittedFrom(date), fittedTo(right)};
    };
    auto timeBelowTheDate = [&] {
        return TitleForm{nameRows,
                         nameRows + 2,
                         wide,
                         fittedFrom(due.Format(QStringLiteral("%d %b %y"))),
                         fittedTo(right),
                         nameRows + 1,
                         fittedFrom(due.Format(QStringLiteral("%I:%M %p")))};
    };
    const TitleForm form = FirstFormThatHolds(oneRow, nameAbove, roundBelowToo, condensedToo, timeBelowTheDate);
    m_Layout.date = form.date;
    m_Layout.round = form.round;
    m_Layout.time = form.time;
    m_Layout.leagueRow = 0;
    m_Layout.dateRow = form.dateRow;
    m_Layout.timeRow = form.timeRow;
    m_Layout.roundRow = form.roundRow;
    m_Layout.titleRows = m_Layout.roundRow + 1;
    const bool wider = wholeDate.fitted.width > wide || wholeRound.fitted.width > wide;
    m_Layout.titleWay = form.timeRow != 0 ? 2 : wider && form.dateRow != form.roundRow ? 1 : 0;
    const FittedText league = CRepItem::FitText(m_Dc, name, form.nameRoom);
    m_Layout.league = Fitted(centre - league.width / 2, league);
}

// The captions a heading prints after the team's name: the handicap's where the bowlers have their own
// handicaps, "Avg" where the names are filled in.
QString CRepItem_ScoreSheet::LayingOut::HandicapCaption(const HeadingPlaces& at) const {
    return M().handicap && !M().teamHandicap ? at.handicapCaption : QString();
}

QString CRepItem_ScoreSheet::LayingOut::AverageCaption() const {
    return m_Sheet.m_FillInNames ? QStringLiteral("Avg") : QString();
}

// The room of a heading's lead and team name, up to the captions after it; they stand a word space at
// least clear of it, at any font. In the header font.
int CRepItem_ScoreSheet::LayingOut::HeadingSlot(const HeadingPlaces& at) {
    const Measures& m = M();
    const int gap = std::max(m.pH, m_Dc.GetTextExtent(QStringLiteral(" ")).width());
    return std::max(1, RoomBefore(m_Dc, at.left + m.pH, at.nameEnd - m.pH, gap,
                                  {{at.handicapEnd - m.pH, at.nameClearsHandicap ? HandicapCaption(at) : QString()},
                                   {at.averageEnd - m.pH, AverageCaption()}}));
}

// A side's heading in either layout, at the places its layout gives: `lead` and the team's name (with the
// team's average on a prefilled sheet) from the name cell's left, made to fit before the captions after
// it; then the handicap caption where the bowlers have their own handicaps, and "Avg" where the names are
// filled in. In the header font.
void CRepItem_ScoreSheet::LayingOut::Heading(int side, const QString& lead, const HeadingPlaces& at) {
    const Measures& m = M();
    const CFixture& match = m_Sheet.PrintedMatch();
    Layout::Side& placed = m_Layout.sides[static_cast<std::size_t>(side)];
    placed.left = at.left;
    const CTeam* team = m_Shown.FindTeam(side == CFixture::kSideA ? match.m_TeamA : match.m_TeamB);
    const QString name = lead + (team ? team->m_Name : QString());
    const QString teamAverage = m.prefilled ? QStringLiteral(" [%1 %2]")
                                                  .arg(QStringLiteral("Avg"))
                                                  .arg(side == 0 ? match.m_TeamAverageA[0] : match.m_TeamAverageB[0])
                                            : QString();
    const int x = at.left + m.pH;
    const int slot = HeadingSlot(at);
    // The team's average, a figure, is left out whole before the name falls below the form that tells the
    // team from the league's others.
    auto fitName = [&](const QString& text, int room) {
        auto withItsAverage = [&]() -> std::optional<CRepItem::FittedText> {
            if (team && !teamAverage.isEmpty() && !TeamNameHolds(m_Dc, *team, text + teamAverage, room))
                return std::nullopt;
            return FitTeamName(m_Dc, team, text + teamAverage, room);
        };
        auto alone = [&] { return FitTeamName(m_Dc, team, text, room); };
        return FirstFormThatHolds(withItsAverage, alone);
    };
    // The name on the heading row where it stands there whole; else, rather than cut it, on a row of its
    // own above it, after the lead where the two keep the form that tells the team there; else the name
    // alone on that row, the lead on a row of its own above it: the lane is kept whole, not cut beside the name.
    auto onTheHeadingRow = [&]() -> std::optional<Layout::Side::HeadingRows> {
        if (team && at.ownRowRoom > slot && !NameHoldsWhole(m_Dc, name + teamAverage, slot)) return std::nullopt;
        return Layout::Side::HeadingRows{Fitted(x, fitName(name, slot)), {}, {}};
    };
    auto onARowOfItsOwn = [&]() -> std::optional<Layout::Side::HeadingRows> {
        if (team && !lead.isEmpty() && !TeamNameHolds(m_Dc, *team, name, at.ownRowRoom)) return std::nullopt;
        return Layout::Side::HeadingRows{{}, Fitted(x, fitName(name, at.ownRowRoom)), {}};
    };
    auto leadApart = [&] {
        const QString teamName = team ? team->m_Name : QString();
        return Layout::Side::HeadingRows{{},
                                         Fitted(x, fitName(teamName, at.ownRowRoom)),
                                         Fitted(x, CRepItem::FitText(m_Dc, lead.trimmed(), at.ownRowRoom))};
    };
    const Layout::Side::HeadingRows rows = FirstFormThatHolds(onTheHeadingRow, onARowOfItsOwn, leadApart);
    placed.name = rows.name;
    placed.ownRow = rows.ownRow;
    placed.leadRow = rows.leadRow;
    // On the heading row the lane and the name share its slot; on a row of their own they hold it there.
    placed.toldApart = !team || !rows.ownRow.fitted.text.isEmpty() || TeamNameHolds(m_Dc, *team, name, slot);
    placed.captions = HeadingCaptions(at);
}

// The captions a heading prints after the team's name, at the places its layout gives, in the captions' font:
// the handicap caption where the bowlers have their own handicaps, and "Avg" where the names are filled in.
std::vector<PlacedText> CRepItem_ScoreSheet::LayingOut::HeadingCaptions(const HeadingPlaces& at) {
    const QString handicap = HandicapCaption(at);
    const QString average = AverageCaption();
    std::vector<PlacedText> captions;
    UseCaption();
    const int pad = CaptionPad();
    // The caption keeps inside its own cell, condensed where it must.
    if (!handicap.isEmpty() && at.nameEnd < at.handicapEnd)
        captions.push_back(CellCaption(m_Dc, at.handicapEnd - pad, handicap, handicap.trimmed(),
                                       at.handicapEnd - at.nameEnd - 2 * pad));
    else if (!handicap.isEmpty())
        captions.push_back(RightAligned(m_Dc, at.handicapEnd - pad, handicap));
    if (!average.isEmpty() && handicap.isEmpty() && at.handicapCellApart && at.averageEnd == at.handicapEnd &&
        at.nameEnd < at.handicapEnd)
        captions.push_back(
            CellCaption(m_Dc, at.averageEnd - pad, average, QString(), at.handicapEnd - at.nameEnd - 2 * pad));
    else if (!average.isEmpty())
        captions.push_back(RightAligned(m_Dc, at.averageEnd - pad, average));
    return captions;
}

HeadingPlaces CRepItem_ScoreSheet::LayingOut::SideBySidePlaces(int side) const {
    const Measures& m = M();
    HeadingPlaces at;
    at.left = side == 0 ? kSheetLeft : kRightHalfLeft;
    at.nameEnd = at.left + m_Layout.nameW;
    at.handicapEnd = at.nameEnd + m_Layout.hcpW;
    at.handicapCaption = QStringLiteral("Hcp");
    at.averageEnd = m.teamHandicap ? at.handicapEnd : at.nameEnd;
    at.handicapCellApart = m.handicap && !m.teamHandicap;
    at.ownRowRoom = m_Layout.headingRows ? kHalfWidth - 2 * m.pH : 0;
    return at;
}

// Whether a side's heading names its team as the sheet would have it: whole, on the heading row or on a
// row of its own where it may take one; where it may not, in the form that tells the team from the
// league's others. In the header font.
bool CRepItem_ScoreSheet::LayingOut::HeadingHolds(int side, const HeadingPlaces& at) {
    const CFixture& match = m_Sheet.PrintedMatch();
    const CTeam* team = m_Shown.FindTeam(side == CFixture::kSideA ? match.m_TeamA : match.m_TeamB);
    if (!team) return true;
    const int slot = HeadingSlot(at);
    if (at.ownRowRoom > 0) return NameHoldsWhole(m_Dc, team->m_Name, std::max(slot, at.ownRowRoom));
    return TeamNameHolds(m_Dc, *team, team->m_Name, slot);
}

// A game or series cell's caption side by side may use the cell's left padding, never its rule.
int CRepItem_ScoreSheet::LayingOut::SideBySideCaptionRoom() const {
    return kGameWidth - M().pH - M().pH / 2;
}

void CRepItem_ScoreSheet::LayingOut::SideBySideHeadings() {
    const Measures& m = M();
    for (int side = 0; side < CFixture::kSides; ++side) {
        const HeadingPlaces at = SideBySidePlaces(side);
        Heading(side, QString(), at);
        const int room = SideBySideCaptionRoom();
        auto& captions = m_Layout.sides[static_cast<std::size_t>(side)].captions;
        for (int i = 0; i < m.games; ++i)
            captions.push_back(CellCaption(m_Dc, m_Layout.ColumnLeft(at.left, i + 1) - m.pH,
                                           QStringLiteral("Gm %1").arg(i + 1), QStringLiteral("G%1").arg(i + 1), room));
        captions.push_back(CellCaption(m_Dc, m_Layout.ColumnLeft(at.left, m.games + 1) - m.pH, QStringLiteral("Ser"),
                                       QString(), room));
    }
}

HeadingPlaces CRepItem_ScoreSheet::LayingOut::StackedPlaces() const {
    const Measures& m = M();
    const int nameRight = kSheetLeft + m_Layout.nameW;
    const int hcpRight = nameRight + m_Layout.hcpW;
    HeadingPlaces at;
    at.left = kSheetLeft;
    at.nameEnd = m.handicap ? nameRight : hcpRight;
    at.handicapEnd = hcpRight;
    at.handicapCaption = QStringLiteral(" Hcp");
    // The lanes and the name have always run up to the name cell's own edge here.
    at.nameClearsHandicap = false;
    at.averageEnd = !m.handicap || m.teamHandicap ? hcpRight : nameRight;
    at.handicapCellApart = m.handicap;
    at.ownRowRoom = m_Layout.headingRows ? kSheetWidth - 2 * m.pH : 0;
    return at;
}

void CRepItem_ScoreSheet::LayingOut::StackedHeading(int side) {
    UseHeader();
    const HeadingPlaces at = StackedPlaces();
    Heading(side, QStringLiteral("Lane %1  ").arg(side == 0 ? m_Sheet.FirstLaneText() : m_Sheet.SecondLaneText()), at);
    m_Layout.sides[static_cast<std::size_t>(side)].captions = StackedCaptions(at);
}

// Stacked, a heading's captions: those after the name, the games' numbers, then Scr, Hcp and Total.
std::vector<PlacedText> CRepItem_ScoreSheet::LayingOut::StackedCaptions(const HeadingPlaces& at) {
    const int g = M().games;
    const int w = StackedColumnUnit(g);
    std::vector<PlacedText> captions = HeadingCaptions(at);
    auto columnRight = [&](int i) { return m_Layout.ColumnLeft(kSheetLeft, i + 1); };
    const int pad = CaptionPad();
    // A game's number stands a third of the grid's unit in from its cell's right, or further right where a
    // large font would take it across the cell's left rule, and condensed where its cell is narrower still.
    for (int i = 0; i < g; ++i) {
        const QString number = QString::number(i + 1);
        const int cellLeft = m_Layout.ColumnLeft(kSheetLeft, i);
        const int right = std::min(columnRight(i) - pad, std::max(columnRight(i) - w / 3 - pad,
                                                                  cellLeft + pad + m_Dc.GetTextExtent(number).width()));
        captions.push_back(CellCaption(m_Dc, right, number, QString(), m_Layout.ColumnWidth(i) - 2 * pad));
    }
    for (const auto& [i, caption] :
         {std::pair{2 * g, QStringLiteral("Scr ")}, std::pair{2 * g + 1, QStringLiteral("Hcp ")},
          std::pair{2 * g + 2, QStringLiteral("Total")}})
        captions.push_back(
            CellCaption(m_Dc, columnRight(i) - pad, caption, caption.trimmed(), m_Layout.ColumnWidth(i) - 2 * pad));
    return captions;
}

// Stacked, the size the headings' captions are drawn at: the header font's where each keeps whole in its cell,
// condensed at the most, or its short form; else, where the columns a large font squeezed would cut one to "…"
// (a "Total" that read "T…"), as large as keeps every one so, never smaller than the usual 10 points. The two
// teams' headings have the same captions.
void CRepItem_ScoreSheet::LayingOut::StackedCaptionSize() {
    const int asSet = std::abs(m_Layout.headerHeight);
    auto heightAt = [&](int size) { return size == asSet ? m_Layout.headerHeight : -size; };
    const HeadingPlaces places = StackedPlaces();
    auto holdsAt = [&](int size) {
        m_Layout.captionHeight = heightAt(size);
        const std::vector<PlacedText> captions = StackedCaptions(places);
        return std::none_of(captions.begin(), captions.end(), [](const PlacedText& caption) {
            return caption.fitted.text.isEmpty() || caption.fitted.text.endsWith(QChar(0x2026));
        });
    };
    m_Layout.captionHeight = heightAt(AtWidestStretch(asSet, std::min(asSet, kUsualCaptionSize), holdsAt));
}
