#pragma once

#include "league/PlayerStatus.h"
#include "platform/Types.h"

// The lists of the high game and high series prizes: the second index of CPlayer::m_AwardPositions,
// the index of CPlayer::m_PlainPositions and of CTeam::m_AwardPositions and m_TeamHighs.
namespace AwardList {
constexpr int GameScratch = 0;
constexpr int GameHcap = 1;
constexpr int SeriesScratch = 2;
constexpr int SeriesHcap = 3;
constexpr int Count = 4;

constexpr bool IsHcap(int list) {
    return list == GameHcap || list == SeriesHcap;
}
constexpr bool IsSeries(int list) {
    return list == SeriesScratch || list == SeriesHcap;
}
}  // namespace AwardList

// The player groups of the prize positions: the first index of CPlayer::m_AwardPositions. Report items
// name a group by its PlayerStatus mask.
namespace AwardGroup {
constexpr int Male = 0;
constexpr int Female = 1;
constexpr int Junior = 2;
constexpr int AllThree = 3;
constexpr int Everyone = 4;
constexpr int Count = 5;

constexpr int kEveryoneMask = 255;
constexpr int kAllThreeMask = PlayerStatus::Junior | PlayerStatus::Female | PlayerStatus::Male;

// The group of a mask that report items pass, or -1 for a mask that names none.
constexpr int OfMask(int mask) {
    switch (mask) {
        case PlayerStatus::Male:
            return Male;
        case PlayerStatus::Female:
            return Female;
        case PlayerStatus::Junior:
            return Junior;
        case kAllThreeMask:
            return AllThree;
        case kEveryoneMask:
            return Everyone;
        default:
            return -1;
    }
}
}  // namespace AwardGroup
