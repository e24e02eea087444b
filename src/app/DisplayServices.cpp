#include "app/DisplayServices.h"

#include "league/CQuorvelDoc.h"

// TEMPORARY until the display pairs and the evaluation land on main.
std::optional<int> DisplayServices::LayOut(CQuorvelDoc&, ReportDc&) {
    return std::nullopt;
}

void DisplayServices::DrawPage(CQuorvelDoc&, ReportDc&, const PrintInfo&) {}

void DisplayServices::Evaluate(CQuorvelDoc&) {}
