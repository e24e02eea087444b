/*
 * Collects a report's HTML in one string, going through non-ASCII input by whole code points so
 * that a surrogate pair gives a single decimal reference: U+1F600 becomes &#128512;.
 */
#include "reports/HtmlWriter.h"

#include <QList>
#include <algorithm>

namespace {

constexpr char32_t kLastAscii = 0x7F;

bool IsAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= kLastAscii; });
}

}  // namespace

void HtmlWriter::Append(char32_t c) {
    if (c > kLastAscii)
        m_Html += QStringLiteral("&#%1;").arg(static_cast<unsigned>(c));
    else
        m_Html += QChar(static_cast<char16_t>(c));
}

void HtmlWriter::Markup(QStringView markup) {
    // The program's markup is ASCII but for the odd fixed text with a sign in it.
    if (IsAscii(markup)) {
        m_Html += markup;
        return;
    }
    for (char32_t c : markup.toUcs4()) Append(c);
}

// Each input character is replaced once, so the ampersand of a written entity is not escaped
// again. Both kinds of quote are covered because text also goes into attribute values, such as the
// single-quoted font face.
void HtmlWriter::Text(QStringView text) {
    for (char32_t c : text.toUcs4()) {
        switch (c) {
            case U'&':
                m_Html += u"&amp;";
                break;
            case U'<':
                m_Html += u"&lt;";
                break;
            case U'>':
                m_Html += u"&gt;";
                break;
            case U'"':
                m_Html += u"&quot;";
                break;
            case U'\'':
                m_Html += u"&#39;";
                break;
            default:
                Append(c);
        }
    }
}
