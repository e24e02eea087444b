/*
 * Builds a title item of its kind, without text or team.
 */
#include "reports/CRepItem_Title.h"

#include "reports/RepItemKind.h"

CRepItem_Title::CRepItem_Title() : CRepItem(RepItemKind::Title) {}
