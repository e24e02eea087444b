#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ReportTestSupport.h"
#include "reports/CRepItem_SubHeading.h"
#include "reports/LayoutItemClasses.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "reports/stats/CRepItem_HiWeek.h"
#include "shown/ShownLeague.h"

// A layout copy must take every stored setting of an item, but for the few a copy leaves behind on
// purpose. Rather than naming fields (which lets a new member slip past), every stored byte of each
// layout class is changed in turn: whatever the changed bytes read into, a copy must store it again.
namespace {

using LayoutItemCopyTest = FileVersionTest;

// What a copy leaves behind by design, reset in the original before its stored form is compared.
using LeftBehind = std::function<void(CRepItem&)>;

const std::map<std::string, LeftBehind>& LeftBehindByClass() {
    static const std::map<std::string, LeftBehind> table = {
        // The spare values are stored but never read; a copy stores them as zero.
        {CRepItem_CustomStandings::kClassName,
         [](CRepItem& item) {
             auto& standings = static_cast<CRepItem_CustomStandings&>(item);
             standings.m_Spare1 = 0;
             standings.m_Spare2 = 0;
         }},
        {CRepItem_SubHeading::kClassName,
         [](CRepItem& item) {
             auto& sub = static_cast<CRepItem_SubHeading&>(item);
             sub.m_SpareByte1 = 0;
             sub.m_SpareByte2 = 0;
         }},
        // The two unused option flags stay behind.
        {CRepItem_ResultSummary::kClassName,
         [](CRepItem& item) {
             auto& summary = static_cast<CRepItem_ResultSummary&>(item);
             summary.m_Option5 = FALSE;
             summary.m_Option6 = FALSE;
         }},
        // The round of the high-scores table is the league's when it is drawn, never the copied one.
        {CRepItem_HiWeek::kClassName, [](CRepItem& item) { static_cast<CRepItem_HiWeek&>(item).m_Round = 0; }},
    };
    return table;
}

// Gives the custom tables columns, so that the columns' own settings are changed and copied too.
void AddColumns(CRepItem& item) {
    if (auto* standings = dynamic_cast<CRepItem_CustomStandings*>(&item)) {
        standings->m_DefaultsPending = TRUE;
        standings->SetDefaultColumns();
        while (standings->m_Columns.GetCount() > 2) standings->m_Columns.RemoveAt(2);
    }
    if (auto* stats = dynamic_cast<CRepItem_CustomPlayerStats*>(&item)) {
        stats->m_Columns.Emplace<CRepItem_PlayerItem>();
        stats->m_Columns.Emplace<CRepItem_PlayerItem>();
    }
}

QByteArray Stored(CRepItem& item) {
    return StoreRecord(item);
}

// Reads bytes into a new item of the class; null unless they read whole.
std::unique_ptr<CRepItem> ReadWhole(const LayoutItemClass& c, const QByteArray& bytes) {
    auto item = c.make();
    try {
        Archive ar(bytes);
        ar.SetVersion(82);
        item->Serialize(ar);
        if (!ar.AtEnd()) return nullptr;
    } catch (const ArchiveError&) {
        return nullptr;
    }
    return item;
}

// Every layout class, and the recap sheet's style, which the league stores and every sheet copies.
std::vector<LayoutItemClass> CopiedClasses() {
    std::vector<LayoutItemClass> classes = LayoutItemClasses();
    classes.push_back(
        {CRepItem_ScoreSheet::kClassName, Maker<CRepItem_ScoreSheet>(), [](CRepItem& copy, const CRepItem& original) {
             static_cast<CRepItem_ScoreSheet&>(copy).CopyFrom(static_cast<const CRepItem_ScoreSheet&>(original));
         }});
    return classes;
}

TEST_F(LayoutItemCopyTest, ACopyStoresEveryStoredSettingOfTheOriginal) {
    ShownLeague shown;
    for (const LayoutItemClass& c : CopiedClasses()) {
        SCOPED_TRACE(c.name);
        auto base = c.make();
        AddColumns(*base);
        const QByteArray baseBytes = Stored(*base);
        const auto leftBehind = LeftBehindByClass().find(c.name);

        int altered = 0;
        // The first byte is the kind, which a class refuses to change.
        for (qsizetype i = 1; i < baseBytes.size(); ++i) {
            for (char value : {'\x01', '\x5A', '\xFE'}) {
                if (baseBytes[i] == value) continue;
                QByteArray bytes = baseBytes;
                bytes[i] = value;
                auto original = ReadWhole(c, bytes);
                if (!original) continue;
                ++altered;
                original->m_Shown = &shown;

                auto copy = c.make();
                copy->m_Shown = &shown;
                c.copy(*copy, *original);

                if (leftBehind != LeftBehindByClass().end()) leftBehind->second(*original);
                ASSERT_EQ(Stored(*copy).toHex().toStdString(), Stored(*original).toHex().toStdString())
                    << "byte " << i << " set to " << int(static_cast<unsigned char>(value))
                    << " did not survive the copy";
            }
        }
        // Items that store their kind alone have nothing else to change.
        if (baseBytes.size() > 1) {
            EXPECT_GT(altered, 0);
        }
    }
}

}  // namespace
