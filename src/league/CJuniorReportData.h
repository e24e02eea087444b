#pragma once

#include "platform/Types.h"

// Runtime state of the junior displays, owned by the junior report settings; never stored.
class CJuniorReportData {
public:
    // The junior order and the category rankings are worked out; 0 makes the next layout work them out again.
    BOOL m_Prepared = FALSE;
    // The junior layout rebuilds its items only while this is set, and clears it when it runs.
    BOOL m_Rebuild = FALSE;
};
