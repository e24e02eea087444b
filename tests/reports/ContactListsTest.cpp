// The player details cards and the captains contact list.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "DrawnTexts.h"
#include "displays/Displays.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "league/PlayerStatus.h"
#include "platform/RecordingDc.h"
#include "reports/PrintInfo.h"
#include "reports/lists/CRepItem_AllPlayer.h"
#include "reports/lists/CRepItem_Captains.h"
#include "shown/DisplayMode.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

constexpr int kTop = -1000;
// Default fonts: a plain 10-point line is 230 twips, a bold one 234.
constexpr int kPlainLine = -230;
constexpr int kBoldLine = -234;

class ContactListTest : public HeadlessUiTest {
protected:
    ContactListTest() {
        shown.m_Printing = TRUE;
        LeagueBuilder(shown).Teams(3, 2);
    }
    CPlayer& Player(int i) { return *shown.m_Players[i]; }

    ShownLeague shown;
    RecordingDc dc{true};
};

// ---- Player details cards ----

class PlayerCardsTest : public ContactListTest {
protected:
    PlayerCardsTest() {
        cards.m_Shown = &shown;
        cards.m_X = 720;
        cards.m_Y = kTop;
        cards.m_NameFont.m_Bold = 1;
        cards.m_pPlayerLeft = &Player(0);
        cards.m_pPlayerRight = &Player(1);
    }
    void Draw() {
        dc.Clear();
        cards.Draw(dc, PrintInfo{});
    }

    CRepItem_AllPlayer cards;
};

TEST_F(PlayerCardsTest, LinesCountedForTheHeight) {
    CPlayer& p = Player(0);
    p.m_Address1 = QStringLiteral("1 High St");
    p.m_Postcode = QStringLiteral("AB1 2CD");
    p.m_PhoneHome = QStringLiteral("111");
    p.m_PhoneWork = QStringLiteral("222");
    p.m_PhoneMobile = QStringLiteral("333");
    p.m_User1 = QStringLiteral("Left-handed");
    enum Switch { Address = 1, Phone = 2, Pin = 4, Number = 8, Type = 16, User1 = 32, User2 = 64 };
    const struct {
        int switches;
        int left;
        int right;  // the same fields on the right card
    } cases[] = {
        {0, 1, 1},
        {Address, 3, 3},
        {Pin | Number | Type, 4, 4},
        {User2, 2, 2},  // counted even though the field is empty
        {User1, 2, 3},  // the right card counts the switch besides the field
        {Phone, 3, 3},  // three numbers beside a one-line column
        {Address | Pin | Phone, 4, 4},
    };
    for (const auto& c : cases) {
        cards.m_ShowAddress = (c.switches & Address) != 0;
        cards.m_ShowTelephone = (c.switches & Phone) != 0;
        cards.m_ShowPin = (c.switches & Pin) != 0;
        cards.m_ShowAssociationNo = (c.switches & Number) != 0;
        cards.m_ShowAssociationType = (c.switches & Type) != 0;
        cards.m_ShowUserData1 = (c.switches & User1) != 0;
        cards.m_ShowUserData2 = (c.switches & User2) != 0;
        EXPECT_EQ(cards.CardLines(&p, false), c.left) << c.switches;
        EXPECT_EQ(cards.CardLines(&p, true), c.right) << c.switches;
    }
    EXPECT_EQ(cards.CardLines(nullptr, false), 0);

    // The name line, the detail lines of the taller card and half a detail line; the player who is
    // the right card here has no address.
    cards.m_ShowAddress = TRUE;
    cards.m_ShowTelephone = FALSE;
    cards.m_ShowPin = FALSE;
    cards.m_ShowAssociationNo = FALSE;
    cards.m_ShowAssociationType = FALSE;
    cards.m_ShowUserData1 = FALSE;
    cards.m_ShowUserData2 = FALSE;
    EXPECT_EQ(cards.GetHeight(dc), kBoldLine + 2 * kPlainLine + kPlainLine / 2);
    cards.m_pPlayerLeft = nullptr;
    EXPECT_EQ(cards.GetHeight(dc), kBoldLine + kPlainLine / 2);
}

TEST_F(PlayerCardsTest, CardsShowTheSwitchedOnDetailsBesideTheirPhones) {
    CPlayer& p = Player(0);
    p.m_Address2 = QStringLiteral("Mill Lane");
    p.m_PhoneWork = QStringLiteral("0123");
    p.m_PhoneMobile = QStringLiteral("0777");
    p.m_AssociationNumber = QStringLiteral("N-77");
    p.m_ExpiryDay = 5;
    p.m_ExpiryMonth = 3;
    p.m_ExpiryYear = 2025;
    p.m_BirthDay = 5;
    p.m_BirthMonth = 3;
    p.m_BirthYear = 1964;
    p.m_MembershipType = 2;
    p.m_User2 = QStringLiteral("Coach");
    Player(1).m_MembershipType = 7;
    shown.m_MembershipTypes = {QStringLiteral("Adult"), QStringLiteral("Senior")};
    cards.m_ShowAddress = TRUE;
    cards.m_ShowTelephone = TRUE;
    cards.m_ShowPin = TRUE;
    cards.m_ShowAssociationNo = TRUE;
    cards.m_ShowAssociationType = TRUE;
    cards.m_ShowDateOfBirth = TRUE;
    cards.m_ShowUserData1 = TRUE;
    cards.m_ShowUserData2 = TRUE;
    Draw();
    const int line1 = kTop + kBoldLine;
    EXPECT_EQ(TextsAt(dc, kTop),
              (QStringList{"Surname1 ", "Forename1 [05 Mar 1964]", "0123 [W]", "Surname2 ", "Forename2"}));
    EXPECT_EQ(WhereDrawn(dc, "Forename1 [05 Mar 1964]").x(), 720 + RecordedWidth("Surname1 "));
    EXPECT_EQ(WhereDrawn(dc, "0123 [W]").x(), 5400 - RecordedWidth("0123 [W]"));
    EXPECT_EQ(WhereDrawn(dc, "0777 [M]"), QPoint(5400 - RecordedWidth("0777 [M]"), kTop + kPlainLine));
    EXPECT_EQ(TextsAt(dc, line1).mid(0, 1), QStringList{"Mill Lane"});
    EXPECT_EQ(WhereDrawn(dc, "P.I.N."), QPoint(720, line1 + kPlainLine));
    EXPECT_EQ(WhereDrawn(dc, "0"), QPoint(720 + 1440, line1 + kPlainLine));  // a PIN of 0 is shown
    EXPECT_EQ(TextsAt(dc, line1 + 2 * kPlainLine).first(), "Membership No. :- N-77   Expires 05 Mar 2025.");
    EXPECT_EQ(WhereDrawn(dc, "Senior"), QPoint(720 + 1800, line1 + 3 * kPlainLine));
    EXPECT_EQ(WhereDrawn(dc, "Coach").y(), line1 + 4 * kPlainLine);
    // The right card's bowler has no membership number and a type past the list.
    EXPECT_EQ(WhereDrawn(dc, "Invalid value 7"), QPoint(6120 + 1800, line1 + 2 * kPlainLine));
    EXPECT_EQ(WhereDrawn(dc, "Membership No. :- "), QPoint(6120, line1 + kPlainLine));
    // The surname is where the right-click finds the bowler.
    ASSERT_EQ(p.m_Rects.size(), 1);
    EXPECT_EQ(p.m_Rects[0], QRect(QPoint(720, kTop), QPoint(720 + RecordedWidth("Surname1 "), kTop + kBoldLine)));
}

TEST_F(PlayerCardsTest, DatesThatAreNoDatesAreLeftOut) {
    cards.m_ShowDateOfBirth = TRUE;
    cards.m_ShowAssociationNo = TRUE;
    CPlayer& p = Player(0);
    p.m_AssociationNumber = QStringLiteral("N-1");
    const struct {
        int day, month, year;
        const char* text;
    } cases[] = {
        {5, 3, 1964, " [05 Mar 1964]"},
        {31, 12, 1999, " [31 Dec 1999]"},
        {99, 3, 1964, ""},
        {0, 3, 1964, ""},
        {5, 0, 1964, ""},
        {5, 13, 1964, ""},
        {5, 3, 0, ""},
    };
    for (const auto& c : cases) {
        p.m_BirthDay = static_cast<BYTE>(c.day);
        p.m_BirthMonth = static_cast<BYTE>(c.month);
        p.m_BirthYear = static_cast<WORD>(c.year);
        p.m_ExpiryDay = p.m_BirthDay;
        p.m_ExpiryMonth = p.m_BirthMonth;
        p.m_ExpiryYear = p.m_BirthYear;
        Draw();
        const QString date = QString::fromLatin1(c.text);
        EXPECT_EQ(TextsAt(dc, kTop)[1], QStringLiteral("Forename1") + date) << c.day << " " << c.month;
        const QString expiry = date.isEmpty() ? QString() : QStringLiteral("   Expires %1.").arg(date.mid(2, 11));
        EXPECT_EQ(TextsAt(dc, kTop + kBoldLine).first(), QStringLiteral("Membership No. :- N-1") + expiry);
    }
}

// The zoomed screen is the page, larger: both cards draw there what they draw on paper, the type column of
// each 1800 twips into its card, and the screen's context scales it all.
TEST_F(PlayerCardsTest, TheZoomedScreenDrawsTheCardsAsPaperDoes) {
    cards.m_ShowAssociationType = TRUE;
    shown.m_Printing = TRUE;
    Draw();
    const QStringList paper = dc.Log();
    shown.m_Printing = FALSE;
    shown.m_Zoom = TRUE;
    shown.m_ZoomPercent = 150;
    Draw();
    EXPECT_EQ(dc.Log(), paper);
    const QList<QPoint> nones = [&] {
        QList<QPoint> at;
        for (const DrawnText& d : DrawnTexts(dc))
            if (d.text == "None") at << d.at;
        return at;
    }();
    ASSERT_EQ(nones.size(), 2);
    EXPECT_EQ(nones[0].x(), 720 + 1800);
    EXPECT_EQ(nones[1].x(), 6120 + 1800);
}

TEST_F(PlayerCardsTest, FivePlayersMakeThreeLinesOfCards) {
    for (int i = 0; i < 5; ++i) shown.m_Players.GetAt(i)->m_RankPosition = i + 1;
    Player(5).m_Status |= PlayerStatus::Resigned;
    EXPECT_EQ(LayoutPlayerList(shown, dc), 1);
    ASSERT_EQ(shown.DisplayItems(DisplayMode::PlayerDetails).GetCount(), 4);  // a heading and three lines
    const auto* last = static_cast<const CRepItem_AllPlayer*>(shown.DisplayItems(DisplayMode::PlayerDetails)[3]);
    EXPECT_EQ(last->m_pPlayerLeft, shown.m_Players.GetAt(4));
    EXPECT_EQ(last->m_pPlayerRight, nullptr);
}

// A detail font taller than the surname's: the forename and the first number beside the name are in it, so
// the name's line is as tall as a line of it, and the address starts below them.
TEST_F(PlayerCardsTest, TheNameLineIsAsTallAsTheForenameBesideIt) {
    CPlayer& p = Player(0);
    p.m_Address1 = QStringLiteral("1 High St");
    cards.m_ShowAddress = TRUE;
    cards.m_pPlayerRight = nullptr;
    cards.m_DetailFont.m_Height = -480;  // 24 points, over a 10-point bold surname
    constexpr int kLargeLine = -552;
    EXPECT_EQ(cards.GetHeight(dc), kLargeLine + kLargeLine + kLargeLine / 2);
    Draw();
    EXPECT_EQ(WhereDrawn(dc, "Forename1"), QPoint(720 + RecordedWidth("Surname1 "), kTop));
    EXPECT_EQ(WhereDrawn(dc, "1 High St"), QPoint(720, kTop + kLargeLine));
}

// With the numbers below the name, the first stands on the line after it, beside the first address line,
// which moves below the last number where it would run into one.
TEST_F(PlayerCardsTest, NumbersBelowTheNameStandBesideTheAddress) {
    CPlayer& p = Player(0);
    p.m_PhoneHome = QStringLiteral("111");
    p.m_PhoneMobile = QStringLiteral("333");
    cards.m_ShowAddress = TRUE;
    cards.m_ShowTelephone = TRUE;
    cards.m_pPlayerRight = nullptr;
    cards.m_Way = {2, true};
    const int line1 = kTop + kBoldLine;
    const struct {
        const char* address;
        int addressTop;
        int height;
    } cases[] = {
        {"1 High St", line1, kBoldLine + 2 * kPlainLine + kPlainLine / 2},
        // 4,100 twips: into "111 [H]" at the card's end, 5,400.
        {"Flat 12, Kingsbury Road Mansions, Harbourside", line1 + 2 * kPlainLine,
         kBoldLine + 3 * kPlainLine + kPlainLine / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        p.m_Address1 = QString::fromLatin1(c.address);
        EXPECT_EQ(cards.GetHeight(dc), c.height);
        Draw();
        EXPECT_EQ(TextsAt(dc, kTop), (QStringList{"Surname1 ", "Forename1"}));
        EXPECT_EQ(WhereDrawn(dc, "111 [H]"), QPoint(5400 - RecordedWidth("111 [H]"), line1));
        EXPECT_EQ(WhereDrawn(dc, "333 [M]"), QPoint(5400 - RecordedWidth("333 [M]"), line1 + kPlainLine));
        EXPECT_EQ(WhereDrawn(dc, p.m_Address1), QPoint(720, c.addressTop));
    }
}

// A font of `points`, as the font chooser stores it.
void SetPoints(CFontData& font, int points) {
    font.m_Height = static_cast<std::int16_t>(-points * 20);
    font.m_PointSize = static_cast<BYTE>(points);
    font.m_TextHeight = 0;
}

// The list takes one way for all its cards, the first of these in which every bowler's name prints whole
// (condensed at the most) and every number whole within its card: two cards a line with the numbers beside
// the name, two with the numbers below it, one a line beside, one below. Where none holds it takes the
// last, and the name gives way by its letters there. Its cards keep the order of their names either way.
TEST_F(PlayerCardsTest, TheListGivesWayUntilEveryNameIsWhole) {
    CPlayer& margaret = Player(0);
    margaret.m_Forename = QStringLiteral("Margaret");
    margaret.m_PhoneHome = QStringLiteral("0123 4567");
    // Wider than half the page in a 24-point font.
    Player(1).m_PhoneHome = QStringLiteral("+44 (0)20 7946 0000");
    shown.m_PlayerListColumns = {TRUE, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE};
    shown.m_pFontSlots[FontSlot::PlayerListDets] = std::make_unique<CFontData>();
    shown.m_pFontSlots[FontSlot::PlayerListNames] = std::make_unique<CFontData>();
    const QString kLong = QStringLiteral("Featherstonehaugh-Cholmondeley");
    const QString kLonger = kLong + QStringLiteral("-Fitzwilliam-Hughes");
    const struct {
        int namePoints;
        int detailPoints;
        const QString& surname;
        int across;
        bool phonesBelow;
        const char* forename;  // as printed
    } cases[] = {
        {10, 10, kLong, 2, false, "Margaret"},  // condensed beside the number
        {14, 10, kLong, 2, true, "Margaret"},   // the whole half line
        {20, 10, kLong, 1, false, "Margaret"},  // the whole line less the number
        {10, 24, kLong, 1, false, "Margaret"},  // the long number takes more than half the page
        {24, 24, kLong, 1, true, "Margaret"},   // the whole line
        {24, 24, kLonger, 1, true, "M."},       // nothing holds: the forename gives way
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.namePoints << " pt names, " << c.detailPoints << " pt details, "
                                        << c.surname.toStdString());
        margaret.m_Surname = c.surname;
        margaret.MakeFullName();
        SetPoints(*shown.m_pFontSlots[FontSlot::PlayerListNames], c.namePoints);
        SetPoints(*shown.m_pFontSlots[FontSlot::PlayerListDets], c.detailPoints);
        const int pages = LayoutPlayerList(shown, dc);
        const ObjectList<CRepItem>& items = shown.DisplayItems(DisplayMode::PlayerDetails);
        ASSERT_EQ(items.GetCount(), 1 + 6 / c.across);  // the heading and the lines of cards
        QStringList order;
        for (int i = 1; i < items.GetCount(); ++i) {
            const auto* line = static_cast<const CRepItem_AllPlayer*>(items[i]);
            EXPECT_EQ(line->m_Way.across, c.across);
            EXPECT_EQ(line->m_Way.phonesBelow, c.phonesBelow);
            for (const CPlayer* player : {line->m_pPlayerLeft, line->m_pPlayerRight})
                if (player) order << player->m_Surname;
            if (c.across == 1) {
                EXPECT_EQ(line->m_pPlayerRight, nullptr);
            }
        }
        QStringList sorted = order;
        sorted.sort();
        EXPECT_EQ(order, sorted);
        EXPECT_EQ(order.size(), 6);

        dc.Clear();
        for (int page = 1; page <= pages; ++page) DrawPlayerPage(shown, dc, PrintInfo{page, pages});
        const std::vector<DrawnText> drawn = DrawnTexts(dc);
        const DrawnText* surname = FindDrawn(drawn, c.surname + QStringLiteral(" "));
        const DrawnText* number = FindDrawn(drawn, QStringLiteral("0123 4567 [H]"));
        ASSERT_NE(surname, nullptr);
        ASSERT_NE(number, nullptr);
        EXPECT_NE(FindDrawn(drawn, QString::fromLatin1(c.forename)), nullptr);
        // Beside the name or on the line below it, and ending where its card does.
        EXPECT_EQ(number->at.y() < surname->at.y(), c.phonesBelow);
        EXPECT_EQ(number->at.x() + RecordedWidth(number->text, c.detailPoints * 20), c.across == 1 ? 10800 : 5400);
    }
}

// Below the name, a number (with its tag) wider than the card even condensed breaks between its groups over
// lines, each ending where the card does: never cut, never past the margin. The numbers after it move down, and
// the card's height counts its lines. The recording context's characters are half their height wide.
TEST_F(PlayerCardsTest, ANumberWiderThanItsCardBreaksOverLinesBelowTheName) {
    Player(0).m_PhoneHome = QStringLiteral("+44 (0)20 7946 0000");
    Player(0).m_PhoneMobile = QStringLiteral("0123 4567");
    cards.m_ShowTelephone = TRUE;
    cards.m_pPlayerRight = nullptr;
    cards.m_Way = {1, true};
    SetPoints(cards.m_NameFont, 72);
    SetPoints(cards.m_DetailFont, 72);
    const int height = cards.GetHeight(dc);
    Draw();
    // 23 characters of 720 twips, 540 at the narrowest: 18 a line hold "+44 (0)20 7946" and no more.
    const struct {
        const char* text;
        int line;
    } lines[] = {{"+44 (0)20 7946", 0}, {"0000 [H]", 1}, {"0123 4567 [M]", 2}};
    const QPoint first = WhereDrawn(dc, "+44 (0)20 7946");
    const int step = WhereDrawn(dc, "0000 [H]").y() - first.y();
    EXPECT_LT(step, 0);
    for (const auto& line : lines) {
        SCOPED_TRACE(line.text);
        const QString text = QString::fromLatin1(line.text);
        EXPECT_EQ(WhereDrawn(dc, text), QPoint(10800 - RecordedWidth(text, 1440), first.y() + line.line * step));
    }
    // The name's line, the three lines of numbers and half a line below.
    EXPECT_EQ(height, (first.y() - kTop) + 3 * step + step / 2);
}

// Where no way of the list holds a name whole, the card cuts the surname as every other list cuts a bowler's
// name: two bowlers whose surnames part only past where the line ends, their forenames alike at the start,
// keep the letters of the forename that tell them apart ("Marg.", "Marj.") rather than print alike.
TEST_F(PlayerCardsTest, NamesCutAlikeKeepTheForenameLettersThatTellThemApart) {
    const QString start = QStringLiteral("Featherstonehaugh-Cholmondeley-Fitzwilliam-Hughes-Vanderbilt-Wolsten");
    const struct {
        const char* forename;
        const char* surnameEnd;
    } bowlers[] = {{"Margaret", "holme"}, {"Marjorie", "croft"}};
    for (int i = 0; i < 2; ++i) {
        Player(i).m_Forename = QString::fromLatin1(bowlers[i].forename);
        Player(i).m_Surname = start + QString::fromLatin1(bowlers[i].surnameEnd);
        Player(i).MakeFullName();
    }
    shown.m_PlayerListColumns = {TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE};
    for (const FontSlot::Slot slot : {FontSlot::PlayerListNames, FontSlot::PlayerListDets}) {
        shown.m_pFontSlots[slot] = std::make_unique<CFontData>();
        SetPoints(*shown.m_pFontSlots[slot], 24);
    }
    const int pages = LayoutPlayerList(shown, dc);
    dc.Clear();
    DrawPlayerPage(shown, dc, PrintInfo{1, pages});
    // Each card's name: its surname part and the forename drawn after it.
    const std::vector<DrawnText> drawn = DrawnTexts(dc);
    QStringList names;
    for (std::size_t k = 0; k + 1 < drawn.size(); ++k)
        if (drawn[k].text.startsWith(start.left(12))) names << drawn[k].text + drawn[k + 1].text;
    ASSERT_EQ(names.size(), 2) << names.join(u'|').toStdString();
    QStringList forenames;
    for (const QString& name : names) {
        EXPECT_TRUE(name.contains(QChar(0x2026))) << name.toStdString();
        forenames << name.section(u' ', -1);
    }
    forenames.sort();
    EXPECT_EQ(forenames, (QStringList{QStringLiteral("Marg."), QStringLiteral("Marj.")}))
        << names.join(u'|').toStdString();
}

// ---- Captains ----

class CaptainsTest : public ContactListTest {
protected:
    CaptainsTest() {
        item.m_Shown = &shown;
        item.m_Y = kTop;
        item.m_HeaderFont.m_Bold = 1;
        for (int i = 0; i < 3; ++i) item.m_pTeam[static_cast<std::size_t>(i)] = shown.m_Teams[i];
        CPlayer& captain = Player(0);
        shown.m_Teams[0]->m_Captain = captain.m_Number;
        captain.m_PhoneHome = QStringLiteral("111");
        captain.m_PhoneMobile = QStringLiteral("333");
        captain.m_Address1 = QStringLiteral("1 High St");
        captain.m_Address4 = QStringLiteral("Leeds");
        captain.m_Postcode = QStringLiteral("LS1 1AA");
    }

    CRepItem_Captains item;
};

TEST_F(CaptainsTest, ColumnsListTheCaptainsDetailsThatHaveText) {
    EXPECT_EQ(item.ColumnLines(0), (QStringList{"Team 1", "Forename1 Surname1", "Home : 111", "Mobile : 333",
                                                "1 High St", "Leeds  LS1 1AA"}));
    EXPECT_EQ(item.ColumnLines(1), (QStringList{"Team 2", "No Captain Designated"}));

    struct Case {
        const char* what;
        std::function<void()> change;
        QStringList lines;
    };
    CPlayer& captain = Player(0);
    const Case cases[] = {
        {"postcode alone",
         [&] { captain.m_Address4.clear(); },
         {"Team 1", "Forename1 Surname1", "Home : 111", "Mobile : 333", "1 High St", "LS1 1AA"}},
        {"nothing but the name",
         [&] {
             captain.m_PhoneHome.clear();
             captain.m_PhoneMobile.clear();
             captain.m_Address1.clear();
             captain.m_Postcode.clear();
         },
         {"Team 1", "Forename1 Surname1"}},
        {"folded", [&] { shown.m_Teams[0]->m_Folded = TRUE; }, {"Team 1   (Folded)"}},
        {"a captain nobody is",
         [&] {
             shown.m_Teams[0]->m_Folded = FALSE;
             shown.m_Teams[0]->m_Captain = 99;
         },
         {"Team 1"}},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(item.ColumnLines(0), c.lines) << c.what;
    }
    item.m_pTeam[2] = nullptr;
    EXPECT_TRUE(item.ColumnLines(2).isEmpty());
}

// A league that puts surnames first has its captains listed so too, the name still given way by the
// bowler rule: a name too long for its column keeps its forename part, shortened, at its end.
TEST_F(CaptainsTest, CaptainsAreNamedInTheLeaguesOrder) {
    shown.m_SurnameFirst = TRUE;
    CPlayer& captain = Player(0);
    captain.MakeFullName();
    EXPECT_EQ(item.ColumnLines(0)[1], QStringLiteral("Surname1 Forename1"));
    captain.m_Forename = QStringLiteral("Bartholomew");
    captain.m_Surname = QStringLiteral("Fitzwilliam-Montgomery-Smythe-Wolstenholme");
    captain.MakeFullName();
    item.Draw(dc, PrintInfo{});
    const QStringList line = TextsAt(dc, kTop + kBoldLine);
    ASSERT_FALSE(line.isEmpty());
    EXPECT_TRUE(line[0].startsWith(QStringLiteral("Fitzwilliam-"))) << line[0].toStdString();
    EXPECT_TRUE(line[0].endsWith(QStringLiteral(" B."))) << line[0].toStdString();
}

TEST_F(CaptainsTest, HeightLeavesASpareLineBelowTheLongestColumn) {
    // The first column's captain has his name and four lines of details.
    EXPECT_EQ(item.GetHeight(dc), kBoldLine + (5 + 1) * kPlainLine);
    Player(0).m_PhoneHome.clear();
    EXPECT_EQ(item.GetHeight(dc), kBoldLine + (4 + 1) * kPlainLine);
    // No captain found anywhere: one detail line, and the spare one.
    shown.m_Teams[0]->m_Captain = 0;
    EXPECT_EQ(item.GetHeight(dc), kBoldLine + 2 * kPlainLine);
    shown.m_Teams[0]->m_Folded = TRUE;
    EXPECT_EQ(item.GetHeight(dc), kBoldLine + 2 * kPlainLine);
    item.m_pTeam = {};
    EXPECT_EQ(item.GetHeight(dc), kBoldLine + kPlainLine);
}

TEST_F(CaptainsTest, LinesGoAcrossTheColumnsAndRecordWhereTheNamesAre) {
    shown.m_Teams[2]->m_Folded = TRUE;
    item.m_HeaderFont.m_Colour = RGB(0, 0, 255);
    item.Draw(dc, PrintInfo{});
    EXPECT_EQ(TextsAt(dc, kTop), (QStringList{"Team 1", "Team 2", "Team 3   (Folded)"}));
    EXPECT_EQ(WhereDrawn(dc, "Team 2").x(), 4320);
    EXPECT_EQ(WhereDrawn(dc, "Team 3   (Folded)").x(), 7920);
    EXPECT_EQ(TextsAt(dc, kTop + kBoldLine), (QStringList{"Forename1 Surname1", "No Captain Designated"}));
    EXPECT_EQ(TextsAt(dc, kTop + kBoldLine + kPlainLine), QStringList{"Home : 111"});
    EXPECT_EQ(TextsAt(dc, kTop + kBoldLine + 4 * kPlainLine), QStringList{"Leeds  LS1 1AA"});
    for (const RecordedCall& call : dc.Calls()) {
        if (call.operation == DcOperation::TextOut && call.text == "Team 1") {
            EXPECT_EQ(call.state.textColour, RGB(0, 0, 255));
        }
    }
    EXPECT_EQ(dc.TextColour(), RGB(0, 0, 0));  // put back
    EXPECT_EQ(shown.m_Teams[1]->m_Rects,
              QList<QRect>{QRect(QPoint(4320, kTop), QPoint(4320 + 2880, kTop + kBoldLine))});
    const int line1 = kTop + kBoldLine;
    EXPECT_EQ(Player(0).m_Rects, QList<QRect>{QRect(QPoint(720, line1), QPoint(720 + 2880, line1 + kPlainLine))});
}

// A captain's number that no column holds even on a line of its own below its label, condensed, breaks between
// its groups over lines, never cut: read in order, its lines give the number whole.
TEST_F(CaptainsTest, ANumberNoColumnHoldsBreaksOverLinesBelowItsLabel) {
    const QString number = QStringLiteral("+44 (0)20 7946 0958 ext. 2210");
    Player(0).m_PhoneMobile = number;
    SetPoints(item.m_DetailFont, 48);
    item.GetHeight(dc);
    item.Draw(dc, PrintInfo{});
    const std::vector<DrawnText> drawn = DrawnTexts(dc);
    QStringList lines;
    bool below = false;
    for (const DrawnText& text : drawn) {
        EXPECT_GE(text.at.x(), 720) << text.text.toStdString();
        if (text.text.startsWith(QStringLiteral("1 High"))) below = false;
        if (below) lines << text.text;
        if (text.text == QStringLiteral("Mobile :")) below = true;
    }
    EXPECT_GT(lines.size(), 1);
    QStringList all;
    for (const DrawnText& text : drawn) all << text.text;
    EXPECT_EQ(lines.join(QLatin1Char(' ')), number) << all.join(u'|').toStdString();
}

// A labelled value (the P.I.N., the membership type) stands at its set place after its label, or a blank past
// the label where the detail font makes the label wider; a value that cannot then stand whole within its
// card sends the list to one card a line.
TEST_F(PlayerCardsTest, ALabelledValueStandsPastItsLabelAndWithinItsCard) {
    CPlayer& p = Player(0);
    p.m_Pin = 4411;
    p.m_MembershipType = 1;
    shown.m_MembershipTypes = {QStringLiteral("Senior")};
    cards.m_ShowPin = TRUE;
    cards.m_ShowAssociationType = TRUE;
    cards.m_pPlayerRight = nullptr;
    Draw();
    EXPECT_EQ(WhereDrawn(dc, "4411").x(), 720 + 1440);
    EXPECT_EQ(WhereDrawn(dc, "Senior").x(), 720 + 1800);
    cards.m_DetailFont.m_Height = -480;  // 24 points: each label is wider than its set place
    Draw();
    EXPECT_EQ(WhereDrawn(dc, "4411").x(), 720 + RecordedWidth("P.I.N. ", 480));
    EXPECT_EQ(WhereDrawn(dc, "Senior").x(), 720 + RecordedWidth("Membership Type ", 480));

    shown.m_PlayerListColumns = {TRUE, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE};
    shown.m_pFontSlots[FontSlot::PlayerListDets] = std::make_unique<CFontData>();
    shown.m_pFontSlots[FontSlot::PlayerListNames] = std::make_unique<CFontData>();
    // A half line is 4680 twips: the type's name from 1800 holds 28 characters of a 10-point font.
    for (const auto& [type, across] :
         {std::pair{"Senior Sanctioned Member", 2}, {"Senior Sanctioned Member of League", 1}}) {
        SCOPED_TRACE(type);
        shown.m_MembershipTypes = {QString::fromLatin1(type)};
        LayoutPlayerList(shown, dc);
        const ObjectList<CRepItem>& items = shown.DisplayItems(DisplayMode::PlayerDetails);
        ASSERT_GT(items.GetCount(), 1);
        EXPECT_EQ(static_cast<const CRepItem_AllPlayer*>(items[1])->m_Way.across, across);
    }
}

}  // namespace
