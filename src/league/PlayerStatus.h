#pragma once

#include "platform/Types.h"

// The status and category bits of a player (CPlayer::m_Status). The low three bits give the
// category: 2 female, 3 junior female, 4 male, 5 junior male.
namespace PlayerStatus {
constexpr WORD Junior = 0x0001;
constexpr WORD Female = 0x0002;
constexpr WORD Male = 0x0004;
constexpr WORD Resigned = 0x0008;
constexpr WORD Robot = 0x0010;  // old files only
constexpr WORD ImprovedBaseLocked = 0x0020;
constexpr WORD IgnoreEnteringAverage = 0x0040;
constexpr WORD NotFloatingSub = 0x0080;  // kept in memory only
constexpr WORD Reserve = 0x0100;
constexpr WORD CategoryMask = 0x0007;
}  // namespace PlayerStatus
