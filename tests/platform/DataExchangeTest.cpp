/*
 * Checks how values travel between a dialog's members and its controls, in both directions. Once
 * the dialog is started the controls show the members; a test then changes some controls and calls
 * UpdateData(true), which reads them back in the order DoDataExchange lists them. The first
 * refused value shows a message and stops the exchange, so the order of that list decides which
 * members change. A test that provokes a refusal announces the message to the host before the
 * exchange runs.
 */
#include <gtest/gtest.h>

#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/DialogDriver.h"
#include "support/HeadlessUiTest.h"
#include "support/ScopedLocale.h"

namespace {

// One edit per kind of member, exchanged in template order.
class ExchangeDialog : public Dialog {
public:
    static constexpr int kIdSigned = 101;
    static constexpr int kIdScore = 102;
    static constexpr int kIdByte = 103;
    static constexpr int kIdName = 104;
    static constexpr int kIdRatio = 105;
    static constexpr int kIdUnsigned = 106;
    static constexpr int kIdTicked = 107;
    static constexpr int kIdKind = 108;
    static constexpr unsigned kMaxScore = 300;
    // Serves twice: loading sets it as the edit's text limit, and reading back refuses a longer
    // text.
    static constexpr int kMaxNameLength = 5;

    ExchangeDialog() : Dialog(Template()) { ResetMembers(); }

    // The members have no initialisers, so the constructor relies on this. The refusal test also
    // calls it between cases, and its expected values of TRUE and 6 come from here.
    void ResetMembers() {
        m_Signed = 1;
        m_Score = 2;
        m_Byte = 3;
        m_Name = QStringLiteral("four");
        m_Ratio = 0.5;
        m_Unsigned = 6;
        m_Ticked = TRUE;
        m_Kind = 1;
    }

    int m_Signed;
    unsigned m_Score;
    BYTE m_Byte;
    QString m_Name;
    double m_Ratio;
    unsigned m_Unsigned;
    BOOL m_Ticked;
    int m_Kind;

protected:
    void OnInitDialog() override {
        // An index can select a row only once the row exists, so the rows go in ahead of the base
        // class's initialisation.
        Item(kIdKind).AddString(QStringLiteral("Flat"));
        Item(kIdKind).AddString(QStringLiteral("Percentage"));
        Dialog::OnInitDialog();
    }
    // One list serves both directions; dx knows which way it is going. The check box and the combo
    // come after every edit, so a refused edit leaves their members untouched.
    void DoDataExchange(DataExchange& dx) override {
        dx.Text(kIdSigned, m_Signed);
        dx.Text(kIdScore, m_Score, 0, kMaxScore);
        // No range is passed, yet the member's type brings one: a BYTE accepts 0 to 255 and names
        // those limits in its message.
        dx.Text(kIdByte, m_Byte);
        dx.Text(kIdName, m_Name, kMaxNameLength);
        dx.Text(kIdRatio, m_Ratio, 0.0, 1.0);
        dx.Text(kIdUnsigned, m_Unsigned);
        dx.Check(kIdTicked, m_Ticked);
        dx.Index(kIdKind, m_Kind);
    }

private:
    // Static because it supplies the base constructor's argument, at a point where the object's
    // own members do not exist yet.
    static const DialogTemplate& Template() {
        static const DialogTemplate t = DialogTemplate(900, QStringLiteral("Exchange"), 200, 150)
                                            .Edit(kIdSigned, 7, 7, 50, 12)
                                            .Edit(kIdScore, 7, 21, 50, 12)
                                            .Edit(kIdByte, 7, 35, 50, 12)
                                            .Edit(kIdName, 7, 49, 50, 12)
                                            .Edit(kIdRatio, 7, 63, 50, 12)
                                            .Edit(kIdUnsigned, 7, 77, 50, 12)
                                            .CheckBox(kIdTicked, QStringLiteral("Ticked"), 7, 91, 50, 10)
                                            .Combo(kIdKind, 7, 105, 50, 60)
                                            .DefButton(IDOK, QStringLiteral("OK"), 7, 129, 50, 14);
        return t;
    }
};

class DataExchangeTest : public HeadlessUiTest {
protected:
    // StartModal returns with the dialog still open, so the test body can work its controls.
    void SetUp() override { dlg.StartModal(nullptr); }
    void TearDown() override {
        // The dialog is finished before the base class tears down, while what the fixture set up
        // is still there.
        dlg.FinishModal();
        HeadlessUiTest::TearDown();
    }

    ExchangeDialog dlg;
};

TEST_F(DataExchangeTest, LoadingShowsEveryMemberAndSetsTheTextLimit) {
    EXPECT_EQ(dlg.ItemText(ExchangeDialog::kIdSigned), "1");
    EXPECT_EQ(dlg.ItemText(ExchangeDialog::kIdScore), "2");
    EXPECT_EQ(dlg.ItemText(ExchangeDialog::kIdByte), "3");
    EXPECT_EQ(dlg.ItemText(ExchangeDialog::kIdName), "four");
    EXPECT_EQ(dlg.ItemText(ExchangeDialog::kIdRatio), "0.5");
    EXPECT_EQ(dlg.GetCheck(ExchangeDialog::kIdTicked), 1);
    EXPECT_EQ(dlg.Item(ExchangeDialog::kIdKind).GetCurSel(), 1);
    EXPECT_EQ(dlg.ItemText(ExchangeDialog::kIdKind), "Percentage");
    // The limit comes from the last argument of the Text call for the name, applied while loading.
    EXPECT_EQ(dlg.Item(ExchangeDialog::kIdName).GetLimitText(), ExchangeDialog::kMaxNameLength);
}

TEST_F(DataExchangeTest, AcceptedTextsAreReadFromTheirStart) {
    // Leading blanks are skipped and reading stops at the first character that cannot continue the
    // number, so this gives -42. In the same way "2.5e-1%" gives 0.25 and "12x" gives 12.
    dlg.SetItemText(ExchangeDialog::kIdSigned, QStringLiteral("  -42 pins"));
    dlg.SetItemText(ExchangeDialog::kIdScore, QStringLiteral("+299"));
    dlg.SetItemText(ExchangeDialog::kIdByte, QStringLiteral("255"));
    dlg.SetItemText(ExchangeDialog::kIdName, QStringLiteral("Fred"));
    dlg.SetItemText(ExchangeDialog::kIdRatio, QStringLiteral("2.5e-1%"));
    dlg.SetItemText(ExchangeDialog::kIdUnsigned, QStringLiteral("12x"));
    dlg.SetCheck(ExchangeDialog::kIdTicked, 0);
    dlg.Item(ExchangeDialog::kIdKind).SetCurSel(0);

    EXPECT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.m_Signed, -42);
    EXPECT_EQ(dlg.m_Score, 299u);
    EXPECT_EQ(dlg.m_Byte, 255);
    EXPECT_EQ(dlg.m_Name, "Fred");
    EXPECT_DOUBLE_EQ(dlg.m_Ratio, 0.25);
    EXPECT_EQ(dlg.m_Unsigned, 12u);
    EXPECT_EQ(dlg.m_Ticked, FALSE);
    EXPECT_EQ(dlg.m_Kind, 0);
}

struct RefusalCase {
    int id;
    const char* text;
    const char* message;
};

// Each refused text shows its message, takes the focus to its edit, and leaves the members of the
// controls after it (and, unless a range refused it, its own) as they were.
TEST_F(DataExchangeTest, FirstRefusedValueStopsTheExchangeWithItsMessage) {
    // The wording depends on the member and the kind of failure. For the score, an empty text asks
    // for a positive integer while -5 and 301 name the range; the byte names its range even for
    // "abc". 2147483648 and 4294967296 are each one above the largest int and unsigned.
    const RefusalCase cases[] = {
        {ExchangeDialog::kIdSigned, "", "Enter an integer."},
        {ExchangeDialog::kIdSigned, "x12", "Enter an integer."},
        {ExchangeDialog::kIdSigned, "-", "Enter an integer."},
        {ExchangeDialog::kIdSigned, "2147483648", "Enter an integer."},
        {ExchangeDialog::kIdScore, "", "Enter a positive integer."},
        {ExchangeDialog::kIdScore, "-5", "Enter an integer between 0 and 300."},
        {ExchangeDialog::kIdScore, "301", "Enter an integer between 0 and 300."},
        {ExchangeDialog::kIdByte, "256", "Enter an integer between 0 and 255."},
        {ExchangeDialog::kIdByte, "-1", "Enter an integer between 0 and 255."},
        {ExchangeDialog::kIdByte, "abc", "Enter an integer between 0 and 255."},
        {ExchangeDialog::kIdName, "Freddy", "Enter no more than 5 characters."},
        {ExchangeDialog::kIdRatio, ".", "Enter a number."},
        {ExchangeDialog::kIdRatio, "1.5", "Enter a number between 0 and 1."},
        {ExchangeDialog::kIdUnsigned, "-3", "Enter a positive integer."},
        {ExchangeDialog::kIdUnsigned, "4294967296", "Enter a positive integer."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.id << " text \"" << c.text << "\"");
        dlg.ResetMembers();
        // Puts valid text back into every edit. Without it the text refused in the previous case
        // would still be there and could stop the exchange first.
        dlg.UpdateData(false);
        dlg.SetCheck(ExchangeDialog::kIdTicked, 0);  // after every edit: must stay untaken
        // Text set from code is not cut to the edit's limit, so the six letters of "Freddy" arrive
        // whole and the length check is what refuses them.
        dlg.SetItemText(c.id, QString::fromUtf8(c.text));
        // Focus starts on another control, so finding it on the edit afterwards proves that the
        // refusal moved it.
        dlg.SetFocus(IDOK);
        host.ExpectMessage(QString::fromUtf8(c.message));

        EXPECT_FALSE(dlg.UpdateData(true));
        EXPECT_EQ(dlg.FocusedId(), c.id);
        EXPECT_EQ(dlg.m_Ticked, TRUE);
        // This bites in the last two rows, where the refused text belongs to this very member: a
        // text that does not parse must not change it.
        EXPECT_EQ(dlg.m_Unsigned, 6u);
        // A message still waiting here would be matched against the next case, so the test stops
        // at once.
        ASSERT_TRUE(host.RemainingScript().isEmpty());
    }
    EXPECT_EQ(host.Messages().size(), std::size(cases));
    EXPECT_EQ(host.Messages().front().flags, MB_OK | MB_ICONEXCLAMATION);
}

// A decimal number is read as money is: a point in every locale, and the locale's own mark where it has
// another; the exponent still follows either.
TEST_F(DataExchangeTest, DecimalsTakeAPointOrTheLocalesOwnMark) {
    const ScopedLocale german{QLocale(QLocale::German)};
    // The row " ,5" has a leading blank and no digit before the mark, and still reads as 0.5.
    const std::pair<const char*, double> cases[] = {{"0,25", 0.25}, {"0.75", 0.75}, {" ,5", 0.5}, {"2,5e-1", 0.25}};
    for (const auto& [typed, read] : cases) {
        dlg.SetItemText(ExchangeDialog::kIdRatio, QString::fromLatin1(typed));
        ASSERT_TRUE(dlg.UpdateData(true)) << typed;
        EXPECT_DOUBLE_EQ(dlg.m_Ratio, read) << typed;
    }
}

TEST_F(DataExchangeTest, TheFirstRefusedControlIsNamed) {
    // Drives the exchange directly, without UpdateData; true means from the controls to the
    // variables.
    DataExchange dx(dlg, true);
    int value = 0;
    dx.Text(ExchangeDialog::kIdSigned, value);
    // Zero stands for nothing refused so far.
    EXPECT_EQ(dx.RefusedId(), 0);
    BYTE byte = 0;
    dlg.SetItemText(ExchangeDialog::kIdByte, QStringLiteral("300"));
    host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
    dx.Text(ExchangeDialog::kIdByte, byte);
    EXPECT_EQ(dx.RefusedId(), ExchangeDialog::kIdByte);
    dlg.SetItemText(ExchangeDialog::kIdSigned, QStringLiteral("x"));
    // The text "x" would be refused too, but after the first refusal this call does nothing: no
    // second message is announced, and the id stays that of the byte.
    dx.Text(ExchangeDialog::kIdSigned, value);
    EXPECT_EQ(dx.RefusedId(), ExchangeDialog::kIdByte) << "the exchange stopped there";
}

TEST_F(DataExchangeTest, ValueOutOfRangeIsTakenBeforeItsMessage) {
    dlg.SetItemText(ExchangeDialog::kIdScore, QStringLiteral("350"));
    host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 300."));
    EXPECT_FALSE(dlg.UpdateData(true));
    // 350 parses as a number, so it is stored before the range check fails. After a false result a
    // member may therefore hold a value outside its range.
    EXPECT_EQ(dlg.m_Score, 350u);
    EXPECT_EQ(dlg.m_Byte, 3);  // the exchange stopped at the score
}

TEST_F(DataExchangeTest, MinusSignIsRefusedWithoutTakingTheValue) {
    dlg.SetItemText(ExchangeDialog::kIdScore, QStringLiteral("-5"));
    host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 300."));
    EXPECT_FALSE(dlg.UpdateData(true));
    // Unlike 350, which is stored and then refused with the same message, a minus sign stops the
    // read before anything is stored, so the initial 2 remains.
    EXPECT_EQ(dlg.m_Score, 2u);
}

TEST_F(DataExchangeTest, ComboTextSelectsItsRowIgnoringCase) {
    class ComboDialog : public Dialog {
    public:
        ComboDialog()
            : Dialog(DialogTemplate(901, QStringLiteral("Combo"), 100, 50)
                         .Combo(1, 0, 0, 50, 50)
                         .Combo(2, 0, 20, 50, 50, Style::kEditable)) {}
        QString m_Fixed = QStringLiteral("BETA");
        QString m_Free = QStringLiteral("gamma");

    protected:
        void OnInitDialog() override {
            for (int id : {1, 2}) {
                Item(id).AddString(QStringLiteral("alpha"));
                Item(id).AddString(QStringLiteral("beta"));
            }
            Dialog::OnInitDialog();
        }
        void DoDataExchange(DataExchange& dx) override {
            dx.ComboText(1, m_Fixed);
            dx.ComboText(2, m_Free);
        }
    } combo;
    combo.StartModal(nullptr);
    // "BETA" matches the row "beta" regardless of case. Reading back then takes the row's own
    // spelling, so m_Fixed changes to "beta".
    EXPECT_EQ(combo.Item(1).GetCurSel(), 1);
    EXPECT_EQ(combo.ItemText(1), "beta");
    // No row matches "gamma", so nothing is selected, yet the editable field keeps the text and
    // hands it back unchanged.
    EXPECT_EQ(combo.Item(2).GetCurSel(), -1);
    EXPECT_EQ(combo.ItemText(2), "gamma");
    EXPECT_TRUE(combo.UpdateData(true));
    EXPECT_EQ(combo.m_Fixed, "beta");
    EXPECT_EQ(combo.m_Free, "gamma");
    // The fixture finishes its own dialog alone, so this one has to be finished here.
    combo.FinishModal();
}

}  // namespace
