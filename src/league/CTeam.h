#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QVector>

#include "platform/Archive.h"
#include "platform/Types.h"

class CQuorvelDoc;

// One team of the league.
class CTeam : public Serializable {
public:
    static constexpr const char* kClassName = "CTeam";

    CTeam() = default;
    CTeam(const QString& name, WORD number) : m_Name(name), m_Number(number) {}

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive&) override {}

    CQuorvelDoc* m_Doc = nullptr;
    QString m_Name;
    WORD m_Number = 0;
    BOOL m_Bye = FALSE;  // "BYE team - no fixtures at all."
    // Player numbers of the members, in roster order.
    QVector<WORD> m_Members;
    // Where the team was last drawn on the screen, for hit-testing.
    QList<QRect> m_Rects;
};
