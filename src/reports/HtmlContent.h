#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "reports/HtmlWriter.h"

// A piece of HTML made of the program's own markup and the league's texts, each kept for what it is
// until it is written, so that a cell such as "President&nbsp;&nbsp;" followed by a name can pass the
// markup as it is and still escape the name. A plain string converts to league text: escaping is the
// default, markup has to be asked for.
class HtmlContent {
public:
    HtmlContent() = default;
    // League text (implicit on purpose: anything not declared markup is escaped).
    HtmlContent(const QString& text) { AddText(text); }  // NOLINT(google-explicit-constructor)

    static HtmlContent Markup(const QString& markup) {
        HtmlContent content;
        content.m_Pieces.emplace_back(true, markup);
        return content;
    }
    static HtmlContent Text(const QString& text) { return HtmlContent(text); }

    HtmlContent& operator+=(const HtmlContent& other) {
        m_Pieces.insert(m_Pieces.end(), other.m_Pieces.begin(), other.m_Pieces.end());
        return *this;
    }
    friend HtmlContent operator+(HtmlContent a, const HtmlContent& b) { return a += b; }

    void WriteTo(HtmlWriter& html) const {
        for (const auto& [isMarkup, piece] : m_Pieces) {
            if (isMarkup)
                html.Markup(piece);
            else
                html.Text(piece);
        }
    }

private:
    void AddText(const QString& text) { m_Pieces.emplace_back(false, text); }

    std::vector<std::pair<bool, QString>> m_Pieces;  // (is markup, piece)
};
