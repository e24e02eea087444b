// Feeds arbitrary bytes to the report layout file reader. Anything but an ArchiveError escaping the read,
// a sanitizer report, or a layout whose exported form does not settle is a finding. A layout that reads is
// exported, and the export read back and exported again must give the same bytes (the first export may
// still differ from the input: old one-byte strings are written as the current strings). It is then
// imported into a small league as the Import command does, laid out and every page drawn.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "HostLeague.h"
#include "displays/Displays.h"
#include "document/CQuorvelDoc.h"
#include "platform/Archive.h"
#include "platform/RecordingDc.h"
#include "reports/CRepForm.h"
#include "reports/PrintInfo.h"
#include "reports/ReportLayoutFile.h"

namespace {

// A layout of a few hundred items may run to many pages; the ones after these draw as these do and only
// slow the run.
constexpr int kPagesDrawn = 20;

CQuorvelDoc& HostDoc() {
    static CQuorvelDoc doc;
    return doc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzRun();
    std::unique_ptr<CRepForm> layout;
    try {
        layout = LoadReportLayout(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const ArchiveError&) {
        return 0;
    }

    try {
        const QByteArray exported = StoreReportLayout(*layout);
        const QByteArray again = StoreReportLayout(*LoadReportLayout(exported));
        if (again != exported) {
            std::fprintf(stderr, "The layout exported again differs: %lld bytes, then %lld\n",
                         static_cast<long long>(exported.size()), static_cast<long long>(again.size()));
            std::abort();
        }
    } catch (const ArchiveError& error) {
        std::fprintf(stderr, "The layout's own export does not read: %s\n", error.what());
        std::abort();
    }

    CQuorvelDoc& doc = HostDoc();
    ReadHostLeague(doc);
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(layout));
    doc.MarkModified();
    RecordingDc dc(true);
    const int pages = LayoutReport(doc, dc);
    for (int page = 1; page <= pages && page <= kPagesDrawn; ++page) DrawReportPage(doc, dc, PrintInfo{page, pages});
    return 0;
}
