#include <gtest/gtest.h>

#include <QFont>
#include <QString>
#include <cmath>
#include <limits>
#include <vector>

#include "reports/text/FieldDirection.h"
#include "support/RenderedPage.h"

// The fields of a line, each isolated, read in their places whatever they hold: laid out by Qt's own bidi
// as the report context lays out a line, a name followed by a number in brackets keeps the number after it
// and the number reads as typed, for names of every kind that could move their neighbours.
namespace {

// The leftmost and rightmost glyph of characters [from, to) of the line as read (its isolates left out).
std::pair<double, double> Span(const std::vector<double>& x, qsizetype from, qsizetype to) {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (qsizetype i = from; i < to; ++i) {
        const double at = x[static_cast<std::size_t>(i)];
        if (std::isnan(at)) continue;
        low = std::min(low, at);
        high = std::max(high, at);
    }
    return {low, high};
}

TEST(FieldDirectionTest, ANameThatCouldMoveItsNeighboursKeepsTheNumberAfterItReadingAsTyped) {
    const QString number = QStringLiteral("+44 20 7946 0958");
    struct Case {
        const char16_t* name;
        bool needsIsolating;
    };
    const Case cases[] = {
        {u"Ronald D'Arcy", false},
        {u"Ronald D'Arcy Jr.\u202E", true},        // an override never closed
        {u"Ronald \u202BD'Arcy", true},            // an embedding never closed
        {u"Ronald D'Arcy\u2069", true},            // an isolate closed that it never opened
        {u"\u2067Ronald D'Arcy", true},            // an isolate opened and never closed
        {u"\u05DB\u05D4\u05DF 2", true},           // Hebrew with a figure at its end
        {u"\u0663\u0660\u0660", true},             // Arabic figures only
        {u"\u0641\u0627\u0637\u0645\u0629", true}  // Arabic
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(NeedsIsolating(name), c.needsIsolating);
        const bool isolate = NeedsIsolating(name);
        const QString line = FieldOfLine(name, isolate) + QStringLiteral("  (") + (isolate ? AsTyped(number) : number) +
                             QLatin1Char(')');
        QString read = line;
        read.removeIf([](QChar ch) { return ch.unicode() >= 0x2066 && ch.unicode() <= 0x2069; });
        const std::vector<double> x = GlyphPositions(line, QFont());
        ASSERT_EQ(x.size(), static_cast<std::size_t>(read.size()));
        const qsizetype at = read.indexOf(number);
        ASSERT_GE(at, 0);
        // Everything before the number stands left of it, the closing bracket right of it.
        EXPECT_LT(Span(x, 0, at).second, Span(x, at, at + number.size()).first);
        EXPECT_LT(Span(x, at, at + number.size()).second, Span(x, at + number.size(), read.size()).first);
        // The number reads left to right as typed.
        double last = -std::numeric_limits<double>::infinity();
        for (qsizetype i = at; i < at + number.size(); ++i) {
            const double here = x[static_cast<std::size_t>(i)];
            if (std::isnan(here) || read[i] == u' ') continue;
            EXPECT_GT(here, last) << "at " << i;
            last = here;
        }
    }
}

// A cut that takes the end of an isolate closes it, so the mark after the cut stays out of it.
TEST(FieldDirectionTest, ACutClosesTheIsolatesItLeavesOpen) {
    const QString isolated = Isolated(QStringLiteral("\u05DB\u05D4\u05DF \u05D7\u05D9\u05E4\u05D4"));
    EXPECT_EQ(WithIsolatesClosed(isolated.left(3) + QStringLiteral("\u2026")),
              isolated.left(3) + QStringLiteral("\u2026\u2069"));
    EXPECT_EQ(WithIsolatesClosed(isolated), isolated);
    EXPECT_EQ(WithIsolatesClosed(QStringLiteral("Plain")), QStringLiteral("Plain"));
}

// A field keeps its direction controls inside it whatever it ends with. Isolated, an isolate it leaves open
// is closed and one it closes without having opened it left out, and the field's own isolate ends whatever
// it opened inside it. Not isolated (a text cut short, a field in a line of its own), whatever it leaves
// open is closed at its end, innermost first: an override or an embedding with a PDF, an isolate with its
// closer, and an isolate's end takes the embeddings opened inside it with it.
TEST(FieldDirectionTest, AFieldClosesTheControlsItLeavesOpen) {
    struct Case {
        const char16_t* field;
        const char16_t* isolated;
        const char16_t* closed;
    };
    const Case cases[] = {
        {u"D'Arcy Jr.\u202E", u"\u2068D'Arcy Jr.\u202E\u2069", u"D'Arcy Jr.\u202E\u202C"},
        {u"\u202BD'Arcy.", u"\u2068\u202BD'Arcy.\u2069", u"\u202BD'Arcy.\u202C"},
        {u"\u2067\u202DAb", u"\u2068\u2067\u202DAb\u2069\u2069", u"\u2067\u202DAb\u202C\u2069"},
        {u"\u202D\u2067Ab", u"\u2068\u202D\u2067Ab\u2069\u2069", u"\u202D\u2067Ab\u2069\u202C"},
        {u"\u2067\u202DAb\u2069 Cd", u"\u2068\u2067\u202DAb\u2069 Cd\u2069", u"\u2067\u202DAb\u2069 Cd"},
        {u"Ab\u202C\u2069", u"\u2068Ab\u202C\u2069", u"Ab\u202C\u2069"},
        {u"\u202D\u2067Ab\u202C", u"\u2068\u202D\u2067Ab\u202C\u2069\u2069", u"\u202D\u2067Ab\u202C\u2069\u202C"},
        {u"\u2068", u"\u2068\u2068\u2069\u2069", u"\u2068\u2069"},
        {u"Plain", u"\u2068Plain\u2069", u"Plain"},
    };
    for (const Case& c : cases) {
        const QString field = QString::fromUtf16(c.field);
        SCOPED_TRACE(field.toStdString());
        EXPECT_EQ(FieldOfLine(field, true), QString::fromUtf16(c.isolated));
        EXPECT_EQ(FieldOfLine(field, false), QString::fromUtf16(c.closed));
    }
}

// A name that could move its neighbours is isolated in its text wherever it stands, alone in it too, unless
// the text isolates it already; a plain name never is.
TEST(FieldDirectionTest, ANameIsIsolatedAloneAndBesideOthers) {
    const QString david = QStringLiteral("\u05D3\u05D5\u05D3 Jr.");
    EXPECT_TRUE(IsolatesField(david, 0, david.size()));
    EXPECT_TRUE(IsolatesField("12 " + david + " (c)", 3, david.size()));
    EXPECT_FALSE(IsolatesField("12 " + Isolated(david), 4, david.size()));
    EXPECT_FALSE(IsolatesField(QStringLiteral("12 D'Arcy"), 3, 6));
    EXPECT_FALSE(IsolatesField(david, 0, david.size() + 1));
}

}  // namespace
