#pragma once

#include <QString>
#include <cstdint>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

class CFixture;
class CTeam;

// The matches up to the current round that still lack a result. The item the user places is the
// heading; report preparation inserts generated rows of the same class after it, one per match.
class CRepItem_LateGames : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_LateGames";

    CRepItem_LateGames();

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Outstanding Matches"); }
    // Opens the item's edit dialog (defined beside the dialog, in the designer).
    void Edit() override;
    int GetHeight(ReportDc& dc) override;
    void WriteHTML(HtmlWriter& html) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    void ApplyDefaultFonts() override;

    // Kind, page, spare byte, title, always-print flag, alignment, outstanding count and both fonts.
    void CopyFrom(const CRepItem_LateGames& other);
    // Counts the matches up to the current round that a side has not bowled and lists, in generated rows
    // after the item, those not against a bye team.
    void Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor) override;

    QString m_Title = QStringLiteral("Outstanding Matches");
    BYTE m_AlwaysPrintHeading = 0;        // show the heading even when nothing is outstanding
    std::int32_t m_OutstandingCount = 0;  // counted by the last preparation; not stored
    CFixture* m_pFixture = nullptr;       // the match of a generated row; not owned, not stored
    BYTE m_Align = 0;                     // of the heading: 0 left, 1 centre, 2 right
    CFontData m_HeaderFont;               // bold
    CFontData m_DetailFont;

private:
    // The heading shows when something is outstanding, or always when the user asked for it.
    bool HeadingShown() const { return m_OutstandingCount > 0 || m_AlwaysPrintHeading; }
    // The name of side A's (or B's) team of the row's match, or a warning when the number matches none.
    QString SideTeamName(bool sideA) const;
    // That team; none where the number matches none.
    const CTeam* SideTeam(bool sideA) const;
};
