#include "reports/HtmlWriter.h"

#include <QList>

namespace {

constexpr char32_t kLastLatin1 = 0xFF;

}  // namespace

void HtmlWriter::Markup(QStringView markup) {
    m_Html += markup;
}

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
                if (c > kLastLatin1)
                    m_Html += QStringLiteral("&#%1;").arg(static_cast<unsigned>(c));
                else
                    m_Html += QChar(static_cast<char16_t>(c));
        }
    }
}
