#pragma once

class CQuorvelDoc;

// Told of every page the display target draws on the screen: the league shown, the page and the display's
// page count. Empty under the fuzzer; a replay that wants to know what the seeds draw sets it.
using PageDrawnHook = void (*)(CQuorvelDoc& doc, int page, int pages);
extern PageDrawnHook g_PageDrawn;
