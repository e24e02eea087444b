#pragma once

#include <QString>
#include <optional>

#include "reports/CRepItem.h"
#include "reports/WorkedOut.h"

class CTeam;

// The page heading a layout pass puts at the top of every page. Always generated, so never stored in
// a layout, though its class keeps a stored record (the kind byte).
//
// It draws in the document's page-heading font: the report title centred, the league's name at the
// left and the program's name at the right, and below them the page number and the league's
// association and sanction number.
class CRepItem_Heading : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_Heading";

    CRepItem_Heading();

    const char* GetClassName() const override { return kClassName; }
    QString GetName() const override { return QStringLiteral("League Heading"); }
    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // The title line the heading and the fixture lists' title item share: the title centred on
    // `centre`, the league's name from `left`, the program's name ending at `right`.
    static void DrawTitleLine(ReportDc& dc, const ShownLeague& shown, int y, const QString& title, int left, int centre,
                              int right);

    // A title line as it fits, for an item that decides by it how its title prints: the league's name
    // and the title (none where it is empty) as fitted, where each starts, and the program's name.
    struct TitleLine {
        FittedText league;
        FittedText title;
        FittedText program;
        int left = 0;
        int titleLeft = 0;
        int right = 0;
        // Whether a title that names a team keeps the form that tells the team from the league's others.
        bool titleHolds = true;
    };
    // With a team, the title names it and is fitted by the team rule.
    static TitleLine FitTitleLine(ReportDc& dc, const ShownLeague& shown, const QString& title, int left, int centre,
                                  int right, const CTeam* team = nullptr);
    static void DrawTitleLine(ReportDc& dc, int y, const TitleLine& line);
    // The room a page leaves below its heading, and below the title the display prints under every page's heading
    // where it has one (negative, as heights run): a table taller than that cannot stand on any page whole.
    static int PageRoomBelow(ReportDc& dc, ShownLeague& shown);

    QString m_Text;  // the report title, set by the layouts; the drawing takes the document's
    // The team the report title names, whose name keeps the form that tells it from the league's other teams;
    // 0 for a title that names none.
    WORD m_TeamNumber = 0;

    // Whether, as last drawn, the team's name stood on a line of its own below the words of the title before
    // it. For what tells the heading's forms apart from outside, never for drawing; not stored.
    bool DrewNameALine() const { return *m_DrawnNameALine; }

private:
    // The heading as it prints: the title beside the league's name, or on a line of its own below it; or
    // the words before the team's name there and the name on a line of its own below them.
    struct HeadingLayout;
    HeadingLayout LayOut(ReportDc& dc) const;

    WorkedOut<bool> m_DrawnNameALine;
};
