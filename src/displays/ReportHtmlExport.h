#pragma once

#include <QByteArray>
#include <QString>

class ShownLeague;

// The HTML page of the display that is shown: the current report layout, the results or the fixture
// lists. A fixed head, a header table with the league's name, the report's title and the program's
// name, then every item of the display writing itself. The page is ASCII with CR LF line ends (every
// other character a numeric reference); league texts are escaped, the program's markup passes as it is.

// Whether the display shown can be exported (current report, results, fixtures).
bool CanExportReportHtml(const ShownLeague& shown);
// The report's title: the results title for the results, else the current layout's name.
QString HtmlReportTitle(const ShownLeague& shown);
// The file name offered for a title: the title with ".htm", or "Report.htm" when the title is empty or
// holds a character that has no place in a file name.
QString DefaultHtmlFileName(const QString& title);

// The page's bytes.
QByteArray BuildReportHtml(ShownLeague& shown);
// Writes the page to path through a temporary file, so a failed export leaves an old file as it was.
// False, with the reason in error, when the display cannot be exported or the file cannot be written.
bool WriteReportHtml(ShownLeague& shown, const QString& path, QString* error);

// The export as the user runs it: refuses the other displays, asks for the file, writes it and says
// when it cannot.
void ExportReportHtml(ShownLeague& shown);
