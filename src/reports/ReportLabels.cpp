/*
 * Looks up the short labels of report settings in fixed tables through one shared template, so the
 * order of a table's entries decides which setting value gets which text, and also turns a
 * COLORREF into an HTML colour number.
 */
#include "reports/ReportLabels.h"

#include <array>

namespace {

template <std::size_t N>
QString Label(const std::array<const char*, N>& table, int index) {
    // N is the table's own length, so the bound follows when an entry is added; index 4 of the
    // four category labels gives an empty string.
    if (index < 0 || index >= static_cast<int>(N)) return QString();
    return QString::fromLatin1(table[static_cast<std::size_t>(index)]);
}

constexpr std::array<const char*, 4> kCategoryFilterLabels = {"M", "F", "J", "All"};
constexpr std::array<const char*, 5> kStandingsTypeNames = {"Scratch", "Handicap", "Combined", "Pyramid Scratch",
                                                            "Pyramid Handicap"};
constexpr std::array<const char*, 11> kPlayerStatNames = {
    "Game", "Series", "Average", "Improved", "Games > Av", "Wins", "Pct Wins", "Game 1", "Game 2", "Game 3", "Game 4"};
constexpr std::array<const char*, 4> kTeamStatNames = {"Game", "Series", "Average", "PinFall"};
constexpr std::array<const char*, 3> kScoreBasisLabels = {"Scr", "Hcp", "> Avg"};

}  // namespace

QString GetCategoryFilterLabel(int index) {
    return Label(kCategoryFilterLabels, index);
}

QString GetStandingsTypeName(int index) {
    return Label(kStandingsTypeNames, index);
}

QString GetPlayerStatName(int index) {
    return Label(kPlayerStatNames, index);
}

QString GetTeamStatName(int index) {
    return Label(kTeamStatNames, index);
}

QString GetScoreBasisLabel(int index) {
    return Label(kScoreBasisLabels, index);
}

int ColourToHtml(COLORREF colour) {
    // RGB(255, 128, 0) is held as 0x000080FF; red moves up to the top byte, green stays in the
    // middle and blue goes lowest, which gives 0xFF8000.
    return static_cast<int>((GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour));
}
