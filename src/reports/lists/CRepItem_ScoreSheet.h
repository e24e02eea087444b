#pragma once

#include "platform/Types.h"
#include "reports/CRepItem.h"

class CQuorvelDoc;

// A recap (score) sheet. The document keeps one as the style every sheet of the recap display copies.
class CRepItem_ScoreSheet : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_ScoreSheet";
    static constexpr BYTE kDefaultSheetsPerPage = 2;

    CRepItem_ScoreSheet() : CRepItem(RepItemKind::ScoreSheet) {}
    explicit CRepItem_ScoreSheet(CQuorvelDoc* doc);

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive&) override {}

    BYTE m_SheetsPerPage = kDefaultSheetsPerPage;  // SheetsPerPage: 0 economy, 1 to 4
    BYTE m_PlayerLines = 0;
};
