// Reads arbitrary bytes as a league file, as opening one does, and shows one display of it: the command a
// person gives from the menus, every dialog on the way answered with everything it offers, then every page
// laid out and drawn on the screen and printed, as the view and the command line print (/pt) do with a
// league a user opens, and its first page once more on the real Qt context over an image. The first byte
// chooses the display, the rest is the file. Anything but an ArchiveError escaping the read, or a
// sanitizer report, is a finding.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DisplayChoices.h"
#include "DisplayDrawn.h"
#include "HostLeague.h"
#include "admin/CDlg_PlayerListDetails.h"
#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/DisplayCases.h"
#include "document/CQuorvelDoc.h"
#include "league/CPlayerDatabase.h"
#include "league/LeagueModes.h"
#include "platform/DialogDriver.h"
#include "platform/HeadlessHost.h"
#include "platform/QtReportDc.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/ReportGeometry.h"
#include "shown/DisplayMode.h"

namespace {

// A display of many pages draws its later pages as its first ones; they only slow the run.
constexpr int kPagesDrawn = 12;
// The measured texts the Qt context keeps before it starts again: far fewer than the program keeps, so that
// a run of the target passes a start again every few dozen inputs, in the middle of a page.
constexpr qsizetype kKeptWidthsBound = 4096;
// The list of every picker of records or rounds.
constexpr int kPickerList = 1000;

void Ok(HeadlessHost& host) {
    host.ExpectDialog([](Dialog& dialog) { DialogDriver(dialog).Click(IDOK); });
}

// A picker with every row chosen (the first only, where it takes one).
void PickEvery(HeadlessHost& host) {
    host.ExpectDialog([](Dialog& dialog) {
        DialogDriver user(dialog);
        if (dialog.HasItem(kPickerList)) {
            const int rows = dialog.Item(kPickerList).GetCount();
            for (int row = 0; row < rows; ++row)
                row == 0 ? user.Select(kPickerList, row) : user.SelectAlso(kPickerList, row);
        }
        user.PressEnter();
    });
}

using Answer = void (*)(HeadlessHost&);

struct Display {
    int command;
    std::array<Answer, 3> answers;
};

void NoOverride(HeadlessHost& host) {
    host.ExpectMessage(QStringLiteral("Override Lane Numbers?"), IDNO);
}

// The player list's options with every column checked: the labelled values (the P.I.N., the membership
// type) among them, which the list leaves out unless asked.
void EveryColumn(HeadlessHost& host) {
    host.ExpectDialog([](Dialog& dialog) {
        DialogDriver user(dialog);
        for (const int id :
             {CDlg_PlayerListDetails::kIdName, CDlg_PlayerListDetails::kIdAddress, CDlg_PlayerListDetails::kIdTelephone,
              CDlg_PlayerListDetails::kIdPin, CDlg_PlayerListDetails::kIdAssociationNo,
              CDlg_PlayerListDetails::kIdAssociationType, CDlg_PlayerListDetails::kIdDateOfBirth,
              CDlg_PlayerListDetails::kIdUserData1, CDlg_PlayerListDetails::kIdUserData2})
            user.Check(id);
        user.Click(IDOK);
    });
}

// What the target answers on the way to the displays of the tests' table (DisplayCases) that ask anything:
// every row of a picker, where the tests pick given rows of their own leagues and a fuzzed league may have any
// number. A display of that table that asks and is missing here, or a command here the table has not, stops
// the run naming it.
constexpr Display kAnswers[] = {
    {ID_VIEW_PLAYER_LIST, {Ok}},
    {ID_VIEW_TREASURER, {Ok}},
    {ID_PLAYER_DISPLAY, {PickEvery}},
    {ID_PLAYER_DISPLAY_BY_TEAM, {PickEvery}},
    {ID_TEAM_SHORT_DETAILS, {PickEvery}},
    {ID_TEAM_FULL_DETAILS, {PickEvery}},
    {ID_FIXTURES_BY_ROUND, {Ok}},
    {ID_FIXTURES_BY_TEAM, {Ok, PickEvery}},
    {ID_RESULTS_BY_ROUND, {Ok}},
    {ID_RESULTS_BY_TEAM, {PickEvery, PickEvery}},
    {ID_FIXTURES_RECAP_SHEETS, {Ok, Ok, NoOverride}},
};

// The target's own choices after the tests' displays.
constexpr Display kExtraDisplays[] = {
    {ID_VIEW_PLAYER_LIST, {EveryColumn}},
    // The matches whose points were adjusted, a line each: with none, a message and the report.
    {ID_POINTS_REPORT, {}},
};

[[noreturn]] void TableFault(const std::string& fault) {
    std::fprintf(stderr, "display_fuzz: %s\n", fault.c_str());
    std::abort();
}

// Every display the menus offer (the tests' table, in its order), with what the target answers on the way,
// then its own; the choice after them is every report layout of the league in turn. The seeds' first bytes
// index this table: a display added before the last of the tests' table moves the choices after it, and the
// seeds are to be written again (quorvel_fuzz_seeds).
const std::vector<Display>& Displays() {
    static const std::vector<Display> displays = [] {
        std::vector<Display> all;
        for (const DisplayCase& display : DisplayCases()) {
            const auto* own = std::find_if(std::begin(kAnswers), std::end(kAnswers),
                                           [&](const Display& answers) { return answers.command == display.command; });
            if (own == std::end(kAnswers) && display.answers)
                TableFault("the display \"" + std::string(display.name) + "\" asks on the way and has no answers here");
            all.push_back({display.command, own != std::end(kAnswers) ? own->answers : std::array<Answer, 3>{}});
        }
        for (const Display& answers : kAnswers)
            if (std::none_of(DisplayCases().begin(), DisplayCases().end(),
                             [&](const DisplayCase& display) { return display.command == answers.command; }))
                TableFault("answers for command " + std::to_string(answers.command) + ", which no display gives");
        all.insert(all.end(), std::begin(kExtraDisplays), std::end(kExtraDisplays));
        // The choices the seeds of particular forms are written behind.
        const std::pair<int, int> choices[] = {{kLeagueDetailsChoice, ID_VIEW_LEAGUE_DETAILS},
                                               {kPlayerListChoice, ID_VIEW_PLAYER_LIST},
                                               {kAccountsChoice, ID_VIEW_ACCOUNTS},
                                               {kTreasurerChoice, ID_VIEW_TREASURER},
                                               {kPlayerSheetChoice, ID_PLAYER_DISPLAY},
                                               {kCaptainsChoice, ID_TEAM_CAPTAINS_LIST},
                                               {kFixturesByRoundChoice, ID_FIXTURES_BY_ROUND},
                                               {kFixturesByTeamChoice, ID_FIXTURES_BY_TEAM},
                                               {kVenueHighScoresChoice, ID_VENUES_DISPLAY_REPORT},
                                               {kRecapSheetsChoice, ID_FIXTURES_RECAP_SHEETS},
                                               {kPlayerListEveryColumnChoice, ID_VIEW_PLAYER_LIST},
                                               {kPointsReportChoice, ID_POINTS_REPORT},
                                               {kResultsByTeamChoice, ID_RESULTS_BY_TEAM},
                                               {kVenueDetailsChoice, ID_VENUES_DISPLAY_DETAILS},
                                               {kVenueStatisticsChoice, ID_VENUES_STATS},
                                               {kVenueAveragesChoice, ID_VENUES_AVERAGES}};
        if (static_cast<int>(all.size()) + 1 != kDisplayChoices)
            TableFault(std::to_string(all.size() + 1) + " choices where the seeds are written for " +
                       std::to_string(kDisplayChoices) + " (DisplayChoices.h)");
        for (const auto& [choice, command] : choices)
            if (all[static_cast<std::size_t>(choice)].command != command)
                TableFault("choice " + std::to_string(choice) + " is no longer the display its seeds were written for");
        return all;
    }();
    return displays;
}

CQuorvelDoc& Doc() {
    static CQuorvelDoc doc;
    return doc;
}

// The real Qt context measures and draws through the fonts, which need a GUI application: one for the run,
// on the offscreen platform unless another is named.
void StartGuiOnce() {
    static int argc = 1;
    static char name[] = "display_fuzz";
    static char* argv[] = {name, nullptr};
    static const bool started = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);  // kept for the whole run
        return true;
    }();
    (void)started;
}

// A coarse image of the page: the Qt context shapes, falls back and clips every text as it does on the
// screen, on paper and in a PDF, whatever the resolution, at a small share of a screen's pixels.
constexpr int kImageDpi = 36;
constexpr int kTwipsPerInch = 1440;
constexpr double kMetresPerInch = 0.0254;

// The first page of the display on the real Qt context, as the screen draws it: the text shaping, font
// fallback and clipping that the recording context never runs.
void DrawFirstPageOnQt(CQuorvelView& view) {
    if (view.m_PageCount < 1) return;
    QImage image(kReportPageWidth * kImageDpi / kTwipsPerInch, kReportPageHeight * kImageDpi / kTwipsPerInch,
                 QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(kImageDpi / kMetresPerInch);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    view.m_CurrentPage = 1;
    QtReportDc dc(image);
    view.OnDraw(dc);
}

// What the view shows, on the screen page by page and then as a print job.
void DrawEveryPage(CQuorvelView& view) {
    DrawFirstPageOnQt(view);
    for (int page = 1; page <= view.m_PageCount && page <= kPagesDrawn; ++page) {
        view.m_CurrentPage = page;
        RecordingDc dc;
        view.OnDraw(dc);
        if (g_PageDrawn) g_PageDrawn(view.GetDocument(), page, view.m_PageCount);
    }
    // As a print job (the Print command, the command line's /pt) runs it.
    const ScopedLeagueModes modes(view.GetDocument());
    RecordingDc layout(true);
    const int pages = std::max(1, view.OnPreparePrinting(layout));
    for (int page = 1; page <= pages && page <= kPagesDrawn; ++page) {
        RecordingDc dc(true);
        view.OnPrint(dc, page);
    }
    view.OnEndPrinting();
}

}  // namespace

PageDrawnHook g_PageDrawn = nullptr;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    PrepareFuzzRun();
    StartGuiOnce();
    QtReportDc::SetKeptWidthsBound(kKeptWidthsBound);
    CQuorvelDoc& doc = Doc();
    // The player database is an empty one that is never written, so inputs neither grow it nor touch the
    // disk; the league is opened from a file, as the program opens one.
    doc.m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
    doc.m_pPlayerDatabase->m_ReadOnly = TRUE;
    const QString path = FuzzFolder() + QStringLiteral("/league.tpb");
    {
        QFile file(path);
        const auto bytes = static_cast<qint64>(size - 1);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data) + 1, bytes) != bytes)
            std::abort();
    }
    if (!doc.OnOpenDocument(path)) return 0;

    // Whatever a display asks that is not scripted is answered as a person closing the box would.
    HeadlessHost host;
    const ScopedUiHost install(host);
    CommandRouter router;
    CQuorvelView view(doc, router);
    router.SetTarget(CommandRouter::Stop::View, &view);
    view.OnInitialUpdate();

    const std::size_t choice = data[0] % kDisplayChoices;
    if (choice < Displays().size()) {
        for (Answer answer : Displays()[choice].answers)
            if (answer) answer(host);
        router.Dispatch(Displays()[choice].command);
        DrawEveryPage(view);
    } else {
        for (CRepForm* form : doc.m_ReportForms) {
            doc.m_pCurrentReport = form;
            view.ShowDisplay(DisplayMode::CurrentReport);
            DrawEveryPage(view);
        }
    }
    return 0;
}
