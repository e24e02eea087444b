#pragma once

#include <QString>
#include <QStringView>

// The HTML a report writes. The program's own markup and the league's texts go in through different
// doors, so a team called "Pins & Needles" cannot open a tag: markup passes as it is, text is escaped
// (&, <, >, quotes) and every character beyond ISO-8859-1 becomes a numeric reference, which keeps the
// whole page in one-byte characters.
class HtmlWriter {
public:
    // The program's own tags and fixed texts.
    void Markup(QStringView markup);
    // A text from the league: names, titles, notes.
    void Text(QStringView text);

    const QString& Html() const { return m_Html; }
    void Clear() { m_Html.clear(); }

private:
    QString m_Html;
};
