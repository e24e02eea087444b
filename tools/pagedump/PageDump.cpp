// Writes every text painted on every page the every-page tests draw, with its page, its ink and its stretch:
//     quorvel_page_dump <file>
// `make page-dump-compare BASE=<commit>` runs it at the commit and at the work tree and compares the two: a
// move or a restructure that changes no behaviour leaves them byte for byte alike. It draws the tests' every-item
// league with long names, in both name orders and once more with names in other scripts and teams of long
// beginnings: every display the menus offer and every layout, at the league's default fonts, then each font
// a secretary sets by hand at five sizes, on its own, over the displays and layouts it moves. The texts are
// measured as the printer measures them (the Qt context over an image), so an ink rectangle is the real
// metrics of the Liberation faces `make test` installs; the same build on the same machine writes the same
// bytes. It is built on the every-page tests' fixture, so that it draws what they check, and it fails (and
// writes nothing) where a display asks what the tests' script does not answer.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <map>
#include <vector>

#include "app/FontPlaces.h"
#include "platform/Clock.h"

namespace {

using namespace every_page;

// The sizes each font is set to in turn: from the smallest the font chooser offers a table to the largest.
constexpr int kDumpSizes[] = {8, 12, 16, 20, 24};

// The file named on the command line, the test framework's own flags left out; empty where there is not
// exactly one.
QString DumpPath() {
    QStringList named;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        if (!argument.startsWith(u'-')) named << argument;
    return named.size() == 1 ? named.front() : QString();
}

// A text as one line of the file: a backslash, a control character and a mark that isolates a field's
// direction written as an escape, so that a line is a text and the marks show.
QString Escaped(const QString& text) {
    QString line;
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (c == u'\\')
            line += QStringLiteral("\\\\");
        else if (code < 0x20 || (code >= 0x200E && code <= 0x200F) || (code >= 0x2066 && code <= 0x2069))
            line += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return line;
}

class PageDump : public EveryFontFixture {
protected:
    // Every page of the display shown, under a heading naming the league, the fonts, the display and the page.
    void DumpPages(const QString& league, const QString& fonts, const QString& name) {
        for (int page = 1; page <= view.m_PageCount; ++page) {
            ++pages;
            Line(QStringLiteral("# %1 | %2 | %3 | page %4 of %5")
                     .arg(league, fonts, name)
                     .arg(page)
                     .arg(view.m_PageCount));
            for (const PaintedText& text : PageTexts(page)) {
                ++texts;
                Line(QStringLiteral("%1 %2 %3 %4 %5% %6")
                         .arg(text.ink.left())
                         .arg(text.ink.top())
                         .arg(text.ink.right())
                         .arg(text.ink.bottom())
                         .arg(text.stretch)
                         .arg(Escaped(text.drawn.isEmpty() ? text.text : text.drawn)));
            }
        }
    }

    // The league as it is now: every display and layout at its default fonts, then each font set on its own
    // at each size, over the displays and layouts that font moves.
    void DumpLeague(const QString& league) {
        ShowEveryDisplay({}, [&](const QString& name, const CRepForm*) {
            DumpPages(league, QStringLiteral("default fonts"), name);
        });
        const std::vector<FontPlace> places = FontPlaces(doc);
        ApplyDefaultFontsToLayouts(doc);
        // Shown once before, so that what a display leaves for the next is as it is at every size.
        Placings();
        const std::map<QString, std::size_t> atDefaults = Placings();
        for (const FontPlace& place : places) {
            for (const int points : kDumpSizes) {
                CFontData& font = place.font(doc);
                const CFontData kept = font;
                SetPoints(font, points);
                ApplyDefaultFontsToLayouts(doc);
                const QString fonts = QStringLiteral("%1 at %2 pt").arg(place.name).arg(points);
                ShowEveryDisplay({}, [&](const QString& name, const CRepForm*) {
                    if (Placing() != atDefaults.at(name)) DumpPages(league, fonts, name);
                });
                font = kept;
                ApplyDefaultFontsToLayouts(doc);
            }
        }
    }

    void Line(const QString& line) {
        dump += line.toUtf8();
        dump += '\n';
    }

    QByteArray dump;
    int pages = 0;
    int texts = 0;
};

TEST_F(PageDump, EveryPaintedText) {
    const QString path = DumpPath();
    ASSERT_FALSE(path.isEmpty()) << "usage: quorvel_page_dump <file>";
    // A page that shows today's date shows the same one on every run.
    constexpr std::int64_t kSaturday1June2024Noon = 1717243200;
    ScopedFixedClock clock(kSaturday1June2024Noon);

    for (const bool surnameFirst : {false, true}) {
        OpenEveryItemLeague(true, surnameFirst);
        if (HasFatalFailure()) return;
        DumpLeague(surnameFirst ? QStringLiteral("every item, surname first") : QStringLiteral("every item"));
    }
    OpenEveryItemLeague(true);
    if (HasFatalFailure()) return;
    GiveNamesInOtherScripts(doc);
    GiveTeamsLongBeginnings(doc);
    Evaluate(doc);
    DumpLeague(QStringLiteral("every item, other scripts and long beginnings"));
    if (HasFailure()) return;

    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(file.errorString());
    ASSERT_EQ(file.write(dump), dump.size()) << qPrintable(file.errorString());
    ASSERT_TRUE(file.commit()) << qPrintable(file.errorString());
    std::printf("%s: %d pages, %d texts\n", qPrintable(path), pages, texts);
}

}  // namespace
