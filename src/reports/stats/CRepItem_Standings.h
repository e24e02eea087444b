#pragma once

#include <QString>

#include "reports/CRepItem.h"

class CTeam;

// The older standings item of layouts from earlier versions: the points table of one competition, the
// combined won/lost table or the pyramid table. It has no fonts of its own.
class CRepItem_Standings : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_Standings";
    static constexpr BYTE kPointsTable = 0;
    static constexpr BYTE kPyramid = 1;
    static constexpr BYTE kWonLost = 2;

    CRepItem_Standings() : CRepItem(RepItemKind::Standings) {}

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Standings"); }
    // Room for every team, the title and captions, and the division gaps.
    int GetHeight(ReportDc& dc) override;
    void WriteHTML(HtmlWriter& html) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    // Its successor is the custom standings; there is nothing here to edit.
    void Edit() override;

    // Kind, page, spare byte and both settings.
    void CopyFrom(const CRepItem_Standings& other);

    // The competition the item shows: its basis while the league runs that competition, else the one
    // the league runs (handicap only where the league has no scratch competition). The stored basis
    // stays as it was chosen, so a league that takes the other competition up again shows it again.
    BYTE ShownBasis() const;

    BYTE m_StandingsKind = 0;  // StandingsKind: 0 points table, 1 pyramid, 2 won/lost; others show nothing
    BYTE m_Basis = 0;          // 0 scratch, 1 handicap competition
};
