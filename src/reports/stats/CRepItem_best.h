#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "league/CFontData.h"
#include "platform/CTime.h"
#include "reports/CRepItem.h"
#include "reports/KeptLayout.h"
#include "reports/Prepared.h"
#include "reports/WorkedOut.h"
#include "reports/stats/CBest.h"

class CPlayer;
class CTeam;
class League;

// The N best games or series of individuals or teams over a range of rounds. Report preparation
// works the item's own list out and follows the item with generated copies of itself, one per printed
// row, numbered by m_RowIndex; each row keeps the entries it shows.
class CRepItem_best : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_best";
    static constexpr WORD kDefaultNumberToList = 50;
    static constexpr BYTE kSexAll = 3;

    // One entry as a row shows it: kept at preparation, so a row drawn on a later page, printed alone
    // or exported shows the list of its own item as it was worked out.
    struct Entry {
        bool listed = false;
        int position = 0;  // from 1
        WORD number = 0;   // the player's or the team's
        bool team = false;
        QString name;
        int score = 0;
        CTime date;
    };

    CRepItem_best();

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Best Game/Series"); }
    // Opens the item's edit dialog (defined beside the dialog, in the designer).
    void Edit() override;
    // The item: its title line; a generated row: one line of entries.
    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    void WriteHTML(HtmlWriter& html) override;
    void ApplyDefaultFonts() override;

    // Document, kind, page, spare byte, generated flag, every setting, the row index, the row's kept
    // entries and both fonts: report preparation makes the rows with it.
    void CopyFrom(const CRepItem_best& other);

    // Settles the round range ("Current Round Only" takes the current round, and keeps it) and works
    // the item's list out.
    void Prepare();
    // Prepare(), then the item's entries listed in generated rows after it, two entries a row in two
    // columns; each row keeps the entries it shows.
    void Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor) override;
    // The rows preparation follows the item with: N, or (N + 1) / 2 in two columns.
    int RowCount() const { return TwoAcross() ? (m_NumberToList + 1) / 2 : m_NumberToList; }
    // Gives a generated row of this item, by its row index, the entries it shows.
    void FillRow(CRepItem_best& row) const;
    // Rebuild the item's list of individuals or of teams over the round range.
    void ComputeBestPlayers();
    void ComputeBestTeams();
    // Take a score into the list in its place and return the N-th score.
    int InsertBestPlayer(int score, CPlayer* player, const CTime& date);
    int InsertBestTeam(int score, CTeam* team, const CTime& date);
    // "Best 50 Scratch Series by any Bowler  from Round 1 to Round 12." and the like.
    QString TitleText() const;
    // The title as it prints in the header font selected on the context: on one line where it fits the
    // margins at the narrowest stretch; else what the list holds and its rounds on lines of their own, each
    // broken between its words where it still does not fit. A title is never cut.
    std::vector<QString> TitleLines(ReportDc& dc) const;
    // The rounds the list and the title take: the current round alone with "Current Round Only", else the
    // stored range. The stored range stays as the user entered it.
    WORD FirstRound() const;
    WORD LastRound() const;
    const std::vector<CBest>& List() const { return *m_List; }

    WORD m_RowIndex = 0;  // of a generated row, from 0; not stored
    BYTE m_TwoColumns = 0;
    BYTE m_ScoreKind = 0;  // BestScoreKind: 0 scratch, 1 handicap, 2 over average
    BOOL m_Teams = FALSE;
    BOOL m_CurrentRoundOnly = FALSE;
    BYTE m_Sex = kSexAll;  // SexFilter of individuals
    BYTE m_Game = 0;       // 0 series, else each game separately; 0 to 3 in the file
    WORD m_FromRound = 1;
    WORD m_ToRound = 1;
    WORD m_NumberToList = kDefaultNumberToList;  // 0 to 16383 in the file
    CFontData m_HeaderFont;
    CFontData m_DetailFont;
    // Of a generated row: the entry of the left (or only) column and of the right column.
    Entry m_Left;
    Entry m_Right;

    // How the rows print, chosen as the list is prepared for the context it is laid out on: as set; one
    // across where two leave a name too little room for the form that tells its bowler or team apart; each
    // name on a line of its own above its score and date where one across does too; the date on a line
    // of its own below the score where the score beside the date would start left of the margin; and the
    // position on a line of its own above the name, the name with the whole line from the left margin, where
    // even a line from its column leaves a name too little room. Not stored.
    enum class RowWay : BYTE { AsSet, OneAcross, NameALine, DateALine, PositionAbove };
    Prepared<RowWay> m_Way{RowWay::AsSet};
    bool TwoAcross() const { return m_TwoColumns && m_Way == RowWay::AsSet; }
    // The lines a row takes in the way the list prints.
    int RowLines() const;

private:
    // The list rebuilt as N fresh entries (score 0, nobody).
    void ResetList();
    // Takes a score into the list in its place; returns the N-th score.
    int Insert(int score, CPlayer* player, CTeam* team, const CTime& date);
    Entry EntryAt(int index) const;
    // One list's entry at the stored column ends, its date ending no further right than dateLimit.
    void DrawEntry(ReportDc& dc, const Entry& entry, const int (&stored)[4], const QString& missing, int y, int line,
                   int dateLimit) const;
    // The way the rows take at the detail font on the context the list is laid out for.
    RowWay ChooseWay(ReportDc& layingOutFor, const League& league) const;
    // Whether every entry of the list keeps the form that tells it apart with the rows printed so, and its
    // score stands inside the margin, in the context's selected font.
    bool NamesHold(ReportDc& dc, const League& league, RowWay way) const;
    void WriteEntryHtml(HtmlWriter& html, const Entry& entry, const QString& missing) const;

    // What the list holds ("Best 50 Scratch Series by any Bowler") and its rounds ("from Round 1 to Round 12.").
    std::pair<QString, QString> TitleParts() const;

    WorkedOut<std::vector<CBest>> m_List;           // the item's own list, best first
    KeptLayout<std::vector<QString>> m_TitleLines;  // the layout item's, worked out when measured
};
