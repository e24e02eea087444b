#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "reports/CRepItem.h"
#include "reports/Prepared.h"
#include "reports/RowBreak.h"
#include "reports/WorkedOut.h"

class CTeam;

// The older standings item of layouts from earlier versions: the points table of one competition, the
// combined won/lost table or the pyramid table. It has no fonts of its own.
class CRepItem_Standings : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_Standings";
    static constexpr BYTE kPointsTable = 0;
    static constexpr BYTE kPyramid = 1;
    static constexpr BYTE kWonLost = 2;

    CRepItem_Standings();

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Standings"); }
    // Room for every team, the title and captions, and the division gaps.
    int GetHeight(ReportDc& dc) override;
    void WriteHTML(HtmlWriter& html) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    // Its successor is the custom standings; there is nothing here to edit.
    void Edit() override;
    // Chooses how the table gives its names room at the font it is laid out in: where the general font is
    // too large for the names to keep their told-apart form beside the figures as the table was set out,
    // the figures condense, and then each name takes a line of its own.
    void Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor) override;
    // A row of a table continued over pages that opens a page draws the table's captions above its line.
    bool CarryCaptions(bool opensPage) override;
    // A row taller than the room a page leaves below the captions (its figures on many lines at a large size)
    // breaks between its lines at a page's foot: the part carried on draws its lines under the captions again.
    std::unique_ptr<CRepItem> BreakOff(ReportDc& dc, int room) override;
    // Rows a page holds under the captions move to the next page whole; only rows taller than that break.
    bool BreaksOnlyTallerThanAPage() const override { return !m_RowsBreak; }
    // Whether the table, prepared and drawn whole, keeps the height it was set out with (its rows at the step
    // it was set out with fit it); else it stands as tall as its rows are drawn.
    bool KeepsSetOutHeight() const;

    // Where the season stands, as the title above a table tells it: the round, whether the season is over, and
    // where it is split, the split and whether the round ends it.
    struct Stage {
        int round = 0;
        int rounds = 0;
        bool splitsActive = false;
        int split = 0;
        int splits = 0;
        bool splitFinal = false;
        bool seasonComplete = false;
        // Where the league stands now.
        static Stage Of(const ShownLeague& shown);
    };
    // The title a table of the kind draws above itself, of the basis given, at the stage.
    static QString Title(BYTE kind, bool handicap, const Stage& stage);

    // Kind, page, spare byte and both settings.
    void CopyFrom(const CRepItem_Standings& other);

    // The competition the item shows: its basis while the league runs that competition, else the one
    // the league runs (handicap only where the league has no scratch competition). The stored basis
    // stays as it was chosen, so a league that takes the other competition up again shows it again.
    BYTE ShownBasis() const;
    // The lines a team's entry takes, as the table gives its names room.
    int LinesATeam() const;
    // The height of a generated row drawing its lines [first, end), the captions above them where it carries
    // them.
    int PartHeight(int first, int end) const;

    BYTE m_StandingsKind = 0;  // StandingsKind: 0 points table, 1 pyramid, 2 won/lost; others show nothing
    BYTE m_Basis = 0;          // 0 scratch, 1 handicap competition
    // How the table gives its names room at the font it is laid out in; not stored. The figures' stretch
    // (0: as the table was set out, moved only as far as their widths need) and whether each name stands on
    // a line of its own above its figures.
    Prepared<BYTE> m_FigureStretch{0};
    Prepared<BOOL> m_SecondLine{FALSE};
    // The lines the figures below such a name take: 1; 2 where not even the narrowest keep on one, the second
    // half on a line of its own below the first; more where not even halves keep inside it. Not stored.
    Prepared<BYTE> m_FigureLines{1};
    // Whether a name on a line of its own starts at the left margin, where from its column it could not keep
    // the form that tells it from the other teams. Not stored.
    Prepared<BOOL> m_NameAtMargin{FALSE};
    // A table taller than a page is continued on the next: its rows follow the item as generated copies of
    // it, each drawing one position, and the item itself draws only its title and captions. Not stored.
    Prepared<BOOL> m_RowsApart{FALSE};
    // How many of the table's lines its rows take, division gaps among them, as prepared for its drawing;
    // none where it was not prepared. Not stored.
    Prepared<std::optional<int>> m_RowLines;
    int m_RowPosition = 0;          // a generated row: its position
    WORD m_RowTeam = 0;             // a generated row: its team's number
    BOOL m_RowNewDivision = FALSE;  // a generated row: an empty row above it, where a division starts
    // The widest text of each column the table shows, measured at preparation, shared by its rows.
    std::shared_ptr<const std::vector<QString>> m_Widest;
    // A generated row that opens a page, with the captions above it; set by the lay-out, not stored.
    WorkedOut<bool> m_RowCarriesCaptions;
    // The size (twips) the captions of a table continued over pages are drawn at where the table's own font
    // would leave a page no room below them for a row (RoomBelowCaptions); 0 where they keep the table's.
    // Not stored.
    Prepared<int> m_CaptionSize{0};
    // Whether a row with the captions above it is taller than the room a page leaves below its heading, so
    // that rows break between their lines. Not stored.
    Prepared<BOOL> m_RowsBreak{FALSE};
    // The lines (the name's first) a generated row draws where a page breaks it; set by the lay-out, not
    // stored.
    WorkedOut<RowRange> m_RowLinesDrawn;
};
