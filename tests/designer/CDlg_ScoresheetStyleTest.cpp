/*
 * Works the scoresheet style dialog as a user would and checks that its controls write straight
 * into the edited style. Edit queues the dialog script, and a font answer when one is given,
 * before it calls the style's own Edit, which is where the script runs. The tests then read the
 * style and the document's modified flag, which the constructor has cleared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "designer/CDlg_ScoresheetStyle.h"
#include "document/CQuorvelDoc.h"
#include "platform/DialogDriver.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "support/HeadlessUiTest.h"

namespace {

using D = CDlg_ScoresheetStyle;

class ScoresheetStyleDialog : public HeadlessUiTest {
protected:
    ScoresheetStyleDialog() {
        // Set before the style is built from the document; the first test expects the player lines
        // edit to open on this 4.
        doc.m_PlayersPerTeam = 4;
        style = std::make_unique<CRepItem_ScoreSheet>(&doc);
        // Cleared last, so that a set flag in a test comes from the edit and not from this setup.
        doc.SetModifiedFlag(FALSE);
    }
    // Runs the style's Edit with `act` working the dialog as the user.
    void Edit(const std::function<void(D&, DialogDriver&)>& act, std::optional<FontChoice> font = std::nullopt) {
        // The handler holds act by reference, so it must run before this function returns;
        // style->Edit() below sees to that.
        host.ExpectDialog<D>([&](D& shown) {
            DialogDriver user(shown);
            act(shown, user);
        });
        if (font) host.ExpectFont(font);
        style->Edit();
    }

    // Declared ahead of style, which is built with its address, so that the document is destroyed
    // after it.
    CQuorvelDoc doc;
    std::unique_ptr<CRepItem_ScoreSheet> style;
};

TEST_F(ScoresheetStyleDialog, OpensOnTheStyleAndWritesEveryChangeAtOnce) {
    Edit([&](D& d, DialogDriver& user) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Scoresheet Style"));
        DlgItem combo = d.Item(D::kIdSheetsPerPage);
        ASSERT_EQ(combo.GetCount(), 5);
        EXPECT_EQ(combo.GetRowText(0), QStringLiteral("Economy"));
        EXPECT_EQ(combo.GetRowText(1), QStringLiteral("1 Per Page"));
        EXPECT_EQ(combo.GetRowText(2), QStringLiteral("*2 Per Page"));
        EXPECT_EQ(combo.GetCurSel(), 2);
        EXPECT_EQ(d.ItemText(D::kIdPlayerLines), QStringLiteral("4"));
        EXPECT_EQ(d.GetCheck(D::kIdSideBySide), 1);
        // The row index is the stored value: row 3 gives 3, and row 0, Economy, gives 0.
        user.Select(D::kIdSheetsPerPage, 3);
        EXPECT_EQ(style->m_SheetsPerPage, 3);
        user.Type(D::kIdPlayerLines, QStringLiteral("7"));
        EXPECT_EQ(style->m_PlayerLines, 7);  // while typing, before the dialog closes
        user.Click(D::kIdFillInNames);
        EXPECT_TRUE(style->m_FillInNames);
        user.Click(D::kIdSideBySide);
        EXPECT_EQ(style->m_SideBySide, 0);
        user.Close();  // Esc: no undo
    });
    EXPECT_EQ(style->m_SheetsPerPage, 3);
    EXPECT_EQ(style->m_SideBySide, 0);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ScoresheetStyleDialog, EconomyIsTheFirstEntryAndAnUnchangedStyleMarksNothing) {
    Edit([](D&, DialogDriver& user) { user.PressEnter(); });
    // Still clear after a plain Enter, so the flag checked at the end must come from the second
    // edit.
    EXPECT_FALSE(doc.IsModified());
    Edit([](D&, DialogDriver& user) {
        user.Select(D::kIdSheetsPerPage, 0);
        user.PressEnter();
    });
    EXPECT_EQ(style->m_SheetsPerPage, 0);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ScoresheetStyleDialog, NameFontChangesItsOwnLineOnly) {
    FontChoice bold;
    bold.weight = 700;
    Edit(
        [&](D& d, DialogDriver& user) {
            const QString header = d.ItemText(D::kIdHeaderFontText);
            const QString name = d.ItemText(D::kIdNameFontText);
            user.Click(D::kIdNameFont);
            EXPECT_EQ(d.ItemText(D::kIdHeaderFontText), header);
            EXPECT_NE(d.ItemText(D::kIdNameFontText), name);
            user.Click(IDOK);
        },
        bold);
    EXPECT_EQ(style->m_NameFont.m_Bold, 1);
}

}  // namespace
