#pragma once

#include <memory>
#include <vector>

#include "league/CAwardData.h"

class League;

// Puts a batch of issued awards, in the order they were found, into the award list (or the work list)
// exactly where CQuorvelDoc::InsertAwardData (or InsertAwardDataWork) called on each in turn would,
// at the cost of one sort instead of a walk of the list for every award.
void MergeAwardResults(League& league, std::vector<std::unique_ptr<CAwardData>> added);
void MergeAwardResultsWork(League& league, std::vector<std::unique_ptr<CAwardData>> added);
