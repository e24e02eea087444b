#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include "league/PlayerStatus.h"
#include "platform/Archive.h"
#include "platform/Types.h"

class CQuorvelDoc;

// One bowler of the league, or one robot.
class CPlayer : public Serializable {
public:
    static constexpr const char* kClassName = "CPlayer";

    // The archive's constructor: every figure 0, every string empty.
    CPlayer() = default;
    // A new bowler of the league.
    CPlayer(const QString& fullName, WORD number)
        : m_Number(number), m_FullName(fullName), m_Status(PlayerStatus::Male), m_Average(kNewPlayerAverage) {}

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive&) override {}

    CQuorvelDoc* m_Doc = nullptr;
    WORD m_Number = 0;
    DWORD m_UniqueId = 0;  // key of the player database record
    WORD m_TeamNumber = 0;
    QString m_FullName;
    QString m_Surname;
    QString m_Forename;
    WORD m_Status = 0;
    WORD m_Average = 0;
    // Where the player was last drawn on the screen, for hit-testing.
    QList<QRect> m_Rects;

private:
    static constexpr WORD kNewPlayerAverage = 5;
};
