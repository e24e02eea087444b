#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/BowlerNameFaults.h"
#include "league/CAwards.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/ProgramVersion.h"
#include "reports/CRepForm.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_Standings.h"
#include "shown/ShownLeague.h"
#include "support/RenderedPage.h"

// A team's name the page shortens keeps its first word whole ("THE…" of "THE STAGGERS", never "TH…"), and
// no text is a bare "…" that names nobody.
inline QStringList TeamHeadingFaults(const ShownLeague& shown, const std::vector<PaintedText>& placed) {
    const QChar cut(u'\u2026');
    QStringList faults;
    for (const PaintedText& painted : placed) {
        const QString& text = painted.text;
        if (text.trimmed() == cut) {
            faults << QStringLiteral("a bare \"\u2026\" at x %1").arg(painted.ink.left());
            continue;
        }
        if (!text.endsWith(cut)) continue;
        const QString kept = text.chopped(1);
        for (const CTeam* team : shown.m_Teams) {
            const QString first = team->m_Name.section(u' ', 0, 0);
            if (!kept.isEmpty() && team->m_Name.startsWith(kept) && kept.size() < first.size()) {
                faults << QStringLiteral("\"%1\": team %2 cut inside its first word").arg(text, team->m_Name);
                break;
            }
        }
    }
    return faults;
}

// Where the text prints a bowler's name, from its start to its end: a team is printed elsewhere, so a
// bowler's surname cut to the letters that tell him apart (" T. Nguyễn-Trần Phương T… (c)") is read as no
// team whose name starts with them.
inline std::vector<std::pair<qsizetype, qsizetype>> PrintedBowlers(const ShownLeague& shown, const QString& text) {
    std::vector<std::pair<qsizetype, qsizetype>> printed;
    for (const CPlayer* bowler : shown.m_Players)
        if (printed_names::HasBothNames(*bowler))
            if (const auto as = printed_names::PrintedAs(text, *bowler)) printed.emplace_back(as->start, as->end);
    return printed;
}

// The titles the tables draw above themselves, whole, as the items make them for the league: the standings' of
// every kind and basis at every round and split ("Pyramid Scratch Standings - Round 12 / 30"), the results
// summary's of every round in either competition, in each of its forms ("Hcp Results Summary for Round 12. 03 Mar
// 26."), and an awards list's of every award ("All Awards  (All)   Round 1 thru Round 12", or under its category's
// name). None holds a team's name. Sorted, so that the titles a text starts follow the first one not less than it.
inline QStringList TableTitles(const ShownLeague& shown) {
    QStringList titles;
    const int rounds = std::max<int>(shown.m_NumRounds, shown.m_CurrentRound);
    CRepItem_Standings::Stage stage;
    stage.rounds = shown.m_NumRounds;
    stage.splits = shown.m_NumSplits;
    for (stage.round = 0; stage.round <= rounds; ++stage.round)
        for (stage.split = 0; stage.split <= std::max(shown.m_NumSplits, shown.m_CurrentSplitIndex) + 1; ++stage.split)
            for (const bool splitsActive : {false, true})
                for (const bool splitFinal : {false, true})
                    for (const bool seasonComplete : {false, true}) {
                        stage.splitsActive = splitsActive;
                        stage.splitFinal = splitFinal;
                        stage.seasonComplete = seasonComplete;
                        for (const BYTE kind : {CRepItem_Standings::kPointsTable, CRepItem_Standings::kPyramid,
                                                CRepItem_Standings::kWonLost})
                            for (const bool handicap : {false, true})
                                titles << CRepItem_Standings::Title(kind, handicap, stage);
                    }
    for (int round = 0; round <= rounds; ++round)
        for (const bool handicap : {false, true})
            for (const bool matchHigh : {false, true})
                for (const QString& form :
                     CRepItem_ResultSummary::RoundTitleForms(shown, static_cast<BYTE>(round), handicap, matchHigh))
                    titles << form;
    // An awards list of all awards or of each of the league's, of every choice of bowlers, over the current round,
    // the season to it or the rounds one of the league's lists chooses; and each of those lists as it is.
    std::vector<std::pair<WORD, WORD>> chosenRounds;
    auto addAwards = [&](const ObjectList<CRepItem>& items) {
        for (const CRepItem* item : items)
            if (const auto* awards = dynamic_cast<const CRepItem_Awards*>(item))
                if (awards->m_IndividualStyle) {
                    titles << awards->Title(shown);
                    chosenRounds.emplace_back(awards->m_FromRound, awards->m_ToRound);
                }
    };
    for (const auto& [mode, items] : shown.AllDisplayItems()) addAwards(items);
    for (const CRepForm* form : shown.m_ReportForms) addAwards(form->m_Items);
    CRepItem_Awards list;
    std::vector<std::optional<WORD>> awards{std::nullopt};
    for (const CAwards* category : shown.m_AwardDefinitions) awards.emplace_back(category->m_Id);
    for (const std::optional<WORD>& award : awards) {
        list.m_AllAwards = award ? FALSE : TRUE;
        list.m_AwardId = award.value_or(0);
        for (BYTE bowlers = 0; bowlers < 4; ++bowlers) {
            list.m_SexFilter = bowlers;
            list.m_CurrentRoundOnly = TRUE;
            titles << list.Title(shown);
            list.m_CurrentRoundOnly = FALSE;
            list.m_AllRounds = TRUE;
            titles << list.Title(shown);
            list.m_AllRounds = FALSE;
            for (const auto& [from, to] : chosenRounds) {
                list.m_FromRound = from;
                list.m_ToRound = to;
                titles << list.Title(shown);
            }
        }
    }
    titles.sort();
    titles.removeDuplicates();
    return titles;
}

// A league's tables' titles, worked out the first time a text is looked up among them and kept for the pages after
// it: of the thousands of texts a page prints, few are cut where one could start.
class TableTitlesOf {
public:
    explicit TableTitlesOf(const ShownLeague& shown) : m_Shown(shown) {}

    // Whether the text starts one of the titles, or is one whole.
    bool Started(const QString& text) {
        if (!m_Titles) m_Titles = TableTitles(m_Shown);
        const auto from = std::lower_bound(m_Titles->begin(), m_Titles->end(), text);
        return from != m_Titles->end() && from->startsWith(text);
    }

private:
    const ShownLeague& m_Shown;
    std::optional<QStringList> m_Titles;
};

// What a page prints in its own words and may cut at its end: the titles its heading lines print (the report's,
// a fixture list's, the league's name), uncut, and the captions of its tables; and the titles its tables draw, where
// the pages of a display share them (else each page works them out).
struct PageWording {
    QStringList titles;
    QStringList captions;
    TableTitlesOf* tables = nullptr;
};

// Whether the text stands on a title line: the line a page heading or a layout's title prints the league's name,
// the title and the program's name on, its ink beside the program's name.
inline bool OnTitleLine(const PaintedText& painted, const std::vector<PaintedText>& placed) {
    const QString program = QLatin1String(kQuorvelTitle);
    if (painted.text == program) return false;
    return std::any_of(placed.begin(), placed.end(), [&](const PaintedText& other) {
        return other.text == program &&
               std::max(painted.ink.top(), other.ink.top()) <= std::min(painted.ink.bottom(), other.ink.bottom());
    });
}

// What a text cut once at its end prints of the page's own words, where it prints them: on a title line, the
// title its letters before the "…" start ("Weekly Re…" of "Weekly Report", "P…" of "Player statistics"); else
// the start of a table's title, whole in its first word, which starts no team's name ("Scratch Standings - R…":
// no team is read from its "R"); else a caption they start where they keep less than the first word of every
// team they start, as the team rule keeps a team's first word whole and so cut no team's name to them ("P…"
// of "Pts"). Elsewhere a cut that starts a title ("F…" on a fixture list "Fixtures by Round" heads) may be a
// team's name cut against its rule: it stays read as the teams.
inline std::optional<QString> OwnWordsCut(const ShownLeague& shown, const PaintedText& painted,
                                          const std::vector<PaintedText>& placed, const PageWording& wording,
                                          TableTitlesOf* tableTitles = nullptr) {
    const QChar cut(u'\u2026');
    const QString drawn = painted.text.trimmed();
    if (!drawn.endsWith(cut) || drawn.count(cut) != 1) return std::nullopt;
    const QString kept = drawn.chopped(1);
    if (kept.trimmed().isEmpty()) return std::nullopt;
    auto started = [&](const QStringList& words) -> std::optional<QString> {
        for (const QString& word : words)
            if (word.size() > kept.size() && word.startsWith(kept)) return word;
        return std::nullopt;
    };
    if (OnTitleLine(painted, placed)) return started(wording.titles);
    const qsizetype space = kept.indexOf(u' ');
    if (space > 0) {
        const QString firstWord = kept.left(space);
        const bool startsTeam = std::any_of(shown.m_Teams.begin(), shown.m_Teams.end(), [&](const CTeam* team) {
            return team->m_Name.section(u' ', 0, 0) == firstWord;
        });
        if (!startsTeam && tableTitles && tableTitles->Started(kept)) return kept;
    }
    for (const CTeam* team : shown.m_Teams)
        if (team->m_Name.startsWith(kept) && kept.size() >= team->m_Name.section(u' ', 0, 0).size())
            return std::nullopt;
    return started(wording.captions);
}

// Every team a text cut with "…" could be read as, by the start of a word before the "…" that starts the
// team's name and the most of what follows the "…" that ends it (nothing, where nothing does): the letters
// kept of the name, its start and end, and the teams they fit. A text that could be two teams of other
// names prints them alike ("Thursday Night Strike F…" of four teams that differ in their last word). A
// team is read only where the text prints no bowler, and in the page's own words cut at their end only where
// they name a team ("Results for Bla…" of "Results for Black Horse Stars").
inline QStringList TeamsAlikeFaults(const ShownLeague& shown, const std::vector<PaintedText>& placed,
                                    const PageWording& wording = {}) {
    const QChar cut(u'\u2026');
    TableTitlesOf pageTables(shown);
    TableTitlesOf& tableTitles = wording.tables ? *wording.tables : pageTables;
    QStringList faults;
    for (const PaintedText& painted : placed) {
        const QString& text = painted.text;
        const qsizetype dots = text.indexOf(cut);
        if (dots <= 0) continue;
        const QString before = text.left(dots);
        const QString after = text.mid(dots + 1);
        const std::optional<QString> title = OwnWordsCut(shown, painted, placed, wording, &tableTitles);
        auto namesTeam = [&](qsizetype at) {
            const QStringView rest = QStringView(*title).mid(at);
            for (const CTeam* team : shown.m_Teams)
                if (rest.startsWith(team->m_Name)) return true;
            return false;
        };
        // Worked out for the few texts a start of a team's name is found in: a page holds thousands.
        std::optional<std::vector<std::pair<qsizetype, qsizetype>>> bowlers;
        auto inBowler = [&](qsizetype at) {
            if (!bowlers) bowlers = PrintedBowlers(shown, text);
            return std::any_of(bowlers->begin(), bowlers->end(),
                               [&](const auto& bowler) { return bowler.first <= at && at < bowler.second; });
        };
        // For each start of a word before the "…", the teams whose names it starts, by the end they keep.
        bool read = false;
        for (qsizetype from = 0; from < before.size(); ++from) {
            // A hyphen or an apostrophe joins the parts of one name ("Quillington-R…"): no team starts there. An
            // apostrophe after no letter opens a quote ("'Black Horse Stars…'"), which a name may start after.
            if (from > 0 && (before[from - 1].isLetterOrNumber() || before[from - 1] == u'-' ||
                             (before[from - 1] == u'\'' && from > 1 && before[from - 2].isLetterOrNumber())))
                continue;
            const QString start = before.mid(from);
            if (start.trimmed().isEmpty()) continue;
            if (title && !namesTeam(from)) continue;
            // A name is read from its first word: one that starts the text's earlier words is what it prints.
            if (read) break;
            std::vector<std::pair<const CTeam*, qsizetype>> readAs;
            // A name cut twice keeps a word from its middle between two "…" ("Crown…Stars Ten…"): it reads
            // as the teams that hold those letters past the start kept.
            const qsizetype second = after.indexOf(cut);
            const QString middle = second > 0 ? after.left(second) : QString();
            for (const CTeam* team : shown.m_Teams) {
                const QString& name = team->m_Name;
                if (!name.startsWith(start) || name.size() <= start.size()) continue;
                qsizetype end = 0;
                if (!middle.isEmpty()) {
                    if (name.indexOf(middle, start.size()) >= 0) end = middle.size();
                } else {
                    end = std::min(after.size(), name.size() - start.size() - 1);
                    while (end > 0 && !name.endsWith(QStringView(after).left(end))) --end;
                }
                readAs.emplace_back(team, end);
            }
            if (!readAs.empty() && inBowler(from)) continue;
            read = !readAs.empty();
            // The text reads as the teams that keep the most of what follows its "…".
            qsizetype most = 0;
            for (const auto& [team, end] : readAs) most = std::max(most, end);
            const CTeam* first = nullptr;
            for (const auto& [team, end] : readAs) {
                if (end != most) continue;
                if (first && first->m_Name != team->m_Name) {
                    faults << QStringLiteral("\"%1\" reads as %2 and as %3").arg(text, first->m_Name, team->m_Name);
                    break;
                }
                if (!first) first = team;
            }
        }
    }
    return faults;
}
