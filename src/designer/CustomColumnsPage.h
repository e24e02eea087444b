#pragma once

#include <QString>
#include <vector>

#include "platform/ObjectList.h"
#include "platform/PropertyPage.h"
#include "platform/Types.h"

// The columns of a custom table as the columns page edits them: the four settings of each column and
// the list's changes. An adapter over the table's own column list (ColumnListAccess).
class CustomColumnAccess {
public:
    struct Fields {
        QString* heading;
        BYTE* align;
        BYTE* stat;
        WORD* width;
    };
    virtual ~CustomColumnAccess() = default;
    virtual int Count() const = 0;
    virtual Fields At(int index) = 0;
    // A blank column (statistic 0, no heading, aligned right) of the width, placed at index.
    virtual void InsertBlank(int index, WORD width) = 0;
    virtual void Remove(int index) = 0;
    virtual void Move(int from, int to) = 0;
};

template <typename Column>
class ColumnListAccess : public CustomColumnAccess {
public:
    explicit ColumnListAccess(ObjectList<Column>& columns) : m_Columns(columns) {}
    int Count() const override { return m_Columns.GetCount(); }
    Fields At(int index) override {
        Column* c = m_Columns.GetAt(index);
        return {&c->m_Heading, &c->m_Align, &c->m_StatId, &c->m_Width};
    }
    void InsertBlank(int index, WORD width) override {
        auto column = std::make_unique<Column>();
        column->m_Width = width;
        m_Columns.InsertAt(index, std::move(column));
    }
    void Remove(int index) override { m_Columns.RemoveAt(index); }
    void Move(int from, int to) override { m_Columns.Move(from, to); }

private:
    ObjectList<Column>& m_Columns;
};

// "Report Content": the columns page of both custom tables. They differ only in the width unit: the
// standings keep seven-hundredths of the printable width and show percent (a whole number from 1 to
// 100, times 7), the player statistics keep and show percent of the block with no limit but the stored
// word's. The page works on the table directly; every change is there at once.
class CustomColumnsPage : public PropertyPage {
public:
    static constexpr int kTemplateId = 142;
    static constexpr int kIdColumnList = 1001;
    static constexpr int kIdHeading = 1002;
    static constexpr int kIdWidth = 1016;
    static constexpr int kIdStat = 1029;
    static constexpr int kIdAlign = 1030;
    static constexpr int kIdProgress = 1080;
    static constexpr int kIdUsed = 1081;
    static constexpr int kIdCentre = 1096;
    static constexpr int kIdDelete = 1103;
    static constexpr int kIdRight = 1102;
    static constexpr int kIdAdd = 1105;
    static constexpr int kIdLeft = 1106;

    // How a table measures its widths.
    struct WidthUnit {
        int scale;     // stored width per percent shown
        int full;      // the stored width of the whole table
        int minShown;  // range of the width edit
        int maxShown;
        WORD newColumn;  // stored width of an added column
    };
    static constexpr WidthUnit kStandingsUnit{7, 700, 1, 100, 50};
    static constexpr WidthUnit kPlayerStatsUnit{1, 100, 0, 65535, 15};

    CustomColumnsPage(int templateId, WidthUnit unit, std::vector<QString> statNames);

    // The table's columns; set before the sheet is created.
    CustomColumnAccess* m_pColumns = nullptr;
    int m_Current = 0;

    // The share of the whole width the columns use, in percent (uncapped).
    int UsedShare() const;

protected:
    void OnInitDialog() override;
    void OnSetActive() override;
    bool OnKillActive() override;

private:
    static DialogTemplate ColumnsTemplate(int templateId);

    void Refresh();
    void ShowUsedShare();
    void OnRowChosen();
    void OnStatChosen();
    void OnAlignChosen();
    void OnHeadingChanged();
    // Stores the typed width in the current column; false (the former width kept) when refused.
    bool StoreWidth();
    void OnAdd();
    void OnDelete();
    void OnMove(int step);
    void OnCentre();

    WidthUnit m_Unit;
    std::vector<QString> m_StatNames;
};
