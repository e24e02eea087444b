#include "platform/CTime.h"

#include <QDateTime>

CTime CTime::GetCurrentTime() { return CTime(QDateTime::currentSecsSinceEpoch()); }
