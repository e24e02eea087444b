#pragma once

#include <QString>

#include "league/CPlayerDatabaseRecord.h"
#include "platform/ObjectList.h"
#include "platform/Types.h"

// The bowlers kept across leagues, in file order.
class CPlayerDatabase {
public:
    CPlayerDatabaseRecord* m_pCurrent = nullptr;  // the record last found or added
    ObjectList<CPlayerDatabaseRecord> m_Records;
    BOOL m_Modified = FALSE;  // the file is written only when set
    int m_SearchIndex = 0;
    int m_SearchLength = 0;
    int m_SearchEnd = 0;
    QString m_SearchText;
};
