/*
 * Prepares a league document with fonts, competitions and a current layout for the designer tests,
 * and builds the bold font answers they queue.
 */
#pragma once

#include <QByteArray>
#include <memory>

#include "displays/Displays.h"
#include "document/CQuorvelDoc.h"
#include "league/CFontData.h"
#include "platform/UiHost.h"
#include "reports/CRepForm.h"
#include "reports/ReportLayoutFile.h"

// A league with every default font slot, its competitions as asked, and one current layout.
inline void PrepareDesignerLeague(CQuorvelDoc& doc, bool handicap, bool scratch) {
    for (auto& slot : doc.m_pFontSlots) slot = std::make_unique<CFontData>();
    doc.m_HandicapLeague = handicap ? TRUE : FALSE;
    doc.m_ScratchLeague = scratch ? TRUE : FALSE;
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(CreateDefaultReport(doc));
    // Comes last, since the steps above may count as changes.
    doc.SetModifiedFlag(FALSE);
}

inline FontChoice BoldChoice(int points) {
    FontChoice choice;
    choice.face = QStringLiteral("Times New Roman");
    // Tenths of a point: 16 points become 160.
    choice.pointSizeTenths = points * 10;
    choice.weight = 700;
    return choice;
}
