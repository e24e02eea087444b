#pragma once

#include <QString>
#include <vector>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

// The leaders of the league's average-buster competition, two to a line, for the season or for the
// current round. It keeps the standard fonts until the user changes them: there are no default slots.
class CRepItem_AvgBusters : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_AvgBusters";
    static constexpr BYTE kDefaultNumberToList = 3;

    CRepItem_AvgBusters();

    const char* GetClassName() const override { return kClassName; }
    // The record has no kind byte. The count byte holds seven bits: writing limits the item's count to
    // them as well.
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Average Busters"); }
    // Opens the item's edit dialog (defined beside the dialog, in the designer).
    void Edit() override;
    // The title and a line for each pair of leaders shown.
    int GetHeight(ReportDc& dc) override;
    // The season's leaders, whatever the round flag: the page's readers see the standing competition.
    void WriteHTML(HtmlWriter& html) override;
    // The season's or, with the round flag, the current round's leaders, two to a line.
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // Kind, page, spare byte, the count, the round flag, the shown count with its places and both fonts.
    void CopyFrom(const CRepItem_AvgBusters& other);
    // Ranks the league's average busters and keeps what the item shows: how many, and who holds each
    // shown place of the season and of the round with his points. Report preparation calls it, so later
    // rankings of other items cannot change what the screen, the printer and the HTML show.
    void Prepare();
    // The same, in report preparation.
    void Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor) override;
    // "Top Average Busters", "Top Average Buster" for one, with " for Round 4" when asked.
    QString TitleText(bool withRound) const;

    // One shown place of a ranking; `held` is false when no bowler holds it.
    struct Leader {
        bool held = false;
        QString name;
        int points = 0;
        WORD player = 0;  // CPlayer::m_Number
    };

    BYTE m_NumberToList = kDefaultNumberToList;
    BYTE m_ShownCount = kDefaultNumberToList;  // set by every measuring; not stored
    BOOL m_CurrentRoundOnly = FALSE;           // a new item lists the season's leaders
    CFontData m_HeaderFont;
    CFontData m_DetailFont;
    // Places 1 to m_ShownCount as the last preparation found them; not stored.
    std::vector<Leader> m_SeasonLeaders;
    std::vector<Leader> m_RoundLeaders;
};
