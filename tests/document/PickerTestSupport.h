#pragma once

#include <QStringList>
#include <functional>

#include "document/CQuorvelDoc.h"
#include "platform/DialogDriver.h"
#include "platform/HeadlessHost.h"

// The texts of a list's rows, top to bottom.
inline QStringList ListRows(Dialog& dlg, int id) {
    QStringList rows;
    DlgItem item = dlg.Item(id);
    for (int r = 0; r < item.GetCount(); ++r) rows << item.GetRowText(r);
    return rows;
}

// Runs a picker on the league with `act` as the user and returns its result.
template <typename T>
int RunPicker(HeadlessHost& host, CQuorvelDoc& doc, T& dlg, const std::function<void(T&, DialogDriver&)>& act) {
    // Each picker holds the narrowest part of the league it reads.
    if constexpr (requires { dlg.m_League; })
        dlg.m_League = &doc;
    else if constexpr (requires { dlg.m_Shown; })
        dlg.m_Shown = &doc;
    else
        dlg.m_Doc = &doc;
    host.ExpectDialog<T>([&](T& shown) {
        DialogDriver user(shown);
        act(shown, user);
    });
    return dlg.DoModal();
}
