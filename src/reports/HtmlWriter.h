#pragma once

#include <QString>
#include <QStringView>

// The HTML a report writes. The program's own markup and the league's texts go in through different
// doors, so a team called "Pins & Needles" cannot open a tag: markup passes as it is, text is escaped
// (&, <, >, quotes). Through either door every character beyond ASCII becomes a numeric reference, so
// the page's bytes are ASCII and read the same whatever character set a web host declares for it.
class HtmlWriter {
public:
    // The program's own tags and fixed texts.
    void Markup(QStringView markup);
    // A text from the league: names, titles, notes.
    void Text(QStringView text);

    const QString& Html() const { return m_Html; }
    void Clear() { m_Html.clear(); }

private:
    // One character as itself, or beyond ASCII as a numeric reference.
    void Append(char32_t c);

    QString m_Html;
};
