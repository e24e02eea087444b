#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <type_traits>

#include "document/CQuorvelDoc.h"
#include "platform/DialogDriver.h"
#include "platform/PropertyPage.h"
#include "platform/PropertySheet.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

// The ways a person leaves a dialog whose button reads "Close": OK, that button, Escape and the close box.
struct WayOut {
    const char* name;
    std::function<void(DialogDriver&)> leave;
};
inline const WayOut kWaysOutOfACloseDialog[] = {
    {"OK", [](DialogDriver& user) { user.Click(IDOK); }},
    {"Close", [](DialogDriver& user) { user.Click(IDCANCEL); }},
    {"Escape", [](DialogDriver& user) { user.PressEscape(); }},
    {"the close box", [](DialogDriver& user) { user.Close(); }},
};

// A league of four teams of four bowlers, three games a match, and a way to run one set-up sheet on
// it as the user would.
class SetupSheetTest : public HeadlessUiTest {
protected:
    SetupSheetTest() {
        LeagueBuilder(doc).Teams(4, 4).Round(1, {{1, 2}, {3, 4}});
        doc.m_GamesPerMatch = 3;
        doc.m_NumRounds = 1;
        doc.SetModifiedFlag(FALSE);
    }

    // Runs a dialog of type T on the league; `act` works it and must close it. Returns the result.
    template <typename T>
    int Run(const std::function<void(T&, DialogDriver&)>& act) {
        // The handicap sheet is made with the document's flows and takes what is shown; the others the
        // league.
        T dlg = [&] {
            if constexpr (std::is_constructible_v<T, DocumentFlows&>)
                return T(doc);
            else
                return T();
        }();
        if constexpr (requires { dlg.m_Shown; })
            dlg.m_Shown = &doc;
        else
            dlg.m_League = &doc;
        host.ExpectDialog<T>([&](T& shown) {
            DialogDriver user(shown);
            act(shown, user);
        });
        return dlg.DoModal();
    }

    // The rows of a list or combo box.
    static QStringList Rows(Dialog& dlg, int id) {
        QStringList rows;
        DlgItem item = dlg.Item(id);
        for (int r = 0; r < item.GetCount(); ++r) rows << item.GetRowText(r);
        return rows;
    }

    // The league saved to a file and read back into `into`.
    void SaveAndReload(CQuorvelDoc& into) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("league.tpb"));
        ASSERT_TRUE(doc.OnSaveDocument(path)) << doc.GetLastError().toStdString();
        ASSERT_TRUE(into.OnOpenDocument(path)) << into.GetLastError().toStdString();
    }

    CQuorvelDoc doc;
};
