#include "league/CVenue.h"

#include "league/RecordVersion.h"

namespace {
constexpr int kVersionLaneSettings = 22;
}  // namespace

void CVenue::Serialize(Archive& ar) {
    ar.Io(m_Id);
    for (QString& text : m_Texts) ar.Io(text);
    if (FieldPresent(ar, kVersionLaneSettings)) {
        for (BYTE& option : m_Options) ar.Io(option);
    } else {
        m_Options = {kDefaultStartLane, 0, 0, 0};
    }
    if (ar.IsStoring()) return;

    // A split needs both its start lane and the lanes before it.
    m_SplitLanes = m_Options[kSplitStart] != 0 && m_Options[kLanesBeforeSplit] != 0 ? TRUE : FALSE;
    if (!m_SplitLanes) {
        m_Options[kSplitStart] = 0;
        m_Options[kLanesBeforeSplit] = 0;
    }
}
