#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/DisplayServices.h"
#include "document/CQuorvelDoc.h"
#include "platform/ReportDc.h"
#include "reports/PrintInfo.h"

// Stands in for the display lay-outs, draw-page operations and the evaluation: each display mode has
// the number of pages the test gives it (a mode without one has no display), and every call is kept.
class FakeDisplayServices : public DisplayServices {
public:
    struct LayOutCall {
        DisplayMode mode{};
        BOOL docPrinting = FALSE;  // the document's printing flag while laying out
        bool dcPrinting = false;
    };
    struct DrawCall {
        DisplayMode mode{};
        int page = 0;
        int maxPage = 0;
        bool dcPrinting = false;
    };

    std::optional<int> LayOut(CQuorvelDoc& doc, ReportDc& dc) override {
        layOuts.push_back({doc.m_DisplayMode, doc.m_Printing, dc.IsPrinting()});
        const auto it = pages.find(doc.m_DisplayMode);
        if (it == pages.end()) return std::nullopt;
        return it->second;
    }
    void DrawPage(CQuorvelDoc& doc, ReportDc& dc, const PrintInfo& info) override {
        draws.push_back({doc.m_DisplayMode, info.m_CurPage, info.m_MaxPage, dc.IsPrinting()});
        if (onDraw) onDraw(doc, dc, info);
    }
    void Evaluate(CQuorvelDoc&) override { ++evaluations; }
    // Counted as an evaluation; the round becomes current, as the real one makes it.
    void EvaluateAsOfRound(CQuorvelDoc& doc, int round) override {
        doc.m_CurrentRound = static_cast<BYTE>(std::clamp(round, 1, 255));
        asOfRounds.push_back(round);
        ++evaluations;
    }

    std::map<DisplayMode, int> pages;
    // What a page draws, for tests that look at the drawing or the rectangles recorded by it.
    std::function<void(CQuorvelDoc&, ReportDc&, const PrintInfo&)> onDraw;
    std::vector<LayOutCall> layOuts;
    std::vector<DrawCall> draws;
    int evaluations = 0;
    std::vector<int> asOfRounds;  // the rounds asked for by EvaluateAsOfRound, in order
};
