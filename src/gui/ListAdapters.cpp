/*
 * Turns the state a dialog keeps for its list boxes and list views into Qt widgets, and reports
 * what the user does in them back to the dialog's driver. Create builds the widget from the
 * control's style bits, Sync copies the changed parts of the state into it, and Connect sends
 * selections and double clicks the other way. Widget rows and state rows share their indexes, so
 * Sync fills the rows before it marks any as selected. The adapters hold no data of their own:
 * what belongs to one control lives in its widget or in the widget's delegate.
 */
#include "gui/ListAdapters.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "platform/ControlState.h"
#include "platform/DialogDriver.h"
#include "platform/DialogObserver.h"

namespace {

// Tab stops of a list box without stops of its own, in dialog units.
constexpr int kDefaultTabStop = 32;
constexpr int kDefaultTabStopCount = 16;
// Pixels a column of a multi-column list keeps beside its widest row, for the row's margins.
constexpr int kColumnPadding = 8;

// The rows, of `count`, for which `holds` is true, in order.
template <typename Predicate>
std::vector<int> RowsWhere(int count, Predicate holds) {
    std::vector<int> rows;
    for (int row = 0; row < count; ++row) {
        if (holds(row)) rows.push_back(row);
    }
    return rows;
}

// ---- ListBox: rows of text, tabbed to stops, perhaps flowing into columns.

// Draws list rows holding tabs with the list's tab stops.
class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Positions are in pixels from the left edge of the row's text, the measure QTextOption takes.
    void SetStops(QList<qreal> stops) { m_Stops = std::move(stops); }

    // Draws a row in two passes: the style paints background, selection and focus for an item
    // without text, then the text is drawn on top with a QTextOption, which can carry the tab
    // stops.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        // Copied before the item's text is cleared; otherwise the second pass would have nothing
        // to draw.
        const QString text = item.text;
        item.text.clear();
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
        QTextOption textOption(Qt::AlignLeft | Qt::AlignVCenter);
        textOption.setTabArray(m_Stops);
        textOption.setWrapMode(QTextOption::NoWrap);
        // The view paints its rows with one painter, so the pen set for a selected row must not
        // stay on for the next.
        painter->save();
        painter->setPen(
            item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(textRect, text, textOption);
        painter->restore();
    }

private:
    QList<qreal> m_Stops;
};

// The width of a row whose tabs move on to the stops given.
int TabbedWidth(const QFontMetrics& metrics, const QString& text, const QList<qreal>& stops) {
    // Adds up the parts between tabs, each tab moving x to the first stop strictly beyond it; this
    // needs the stops in ascending order. With stops 64 and 128, a first part 70 wide and a second
    // 20 wide give 128 + 20 = 148. A part ending exactly at 64 also moves on to 128. Past the last
    // stop a tab counts as one space.
    qreal x = 0;
    const QStringList parts = text.split(u'\t');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            const auto stop = std::find_if(stops.begin(), stops.end(), [x](qreal s) { return s > x; });
            x = stop != stops.end() ? *stop : x + metrics.horizontalAdvance(u' ');
        }
        x += metrics.horizontalAdvance(parts[i]);
    }
    return static_cast<int>(std::ceil(x));
}

// Where a list is scrolled to, to be put back after its rows were filled again.
class ScrollPosition {
public:
    // Reads the scroll bars at construction, so it has to be made before the rows are cleared.
    explicit ScrollPosition(QAbstractScrollArea* area)
        : m_Area(area),
          m_Horizontal(area->horizontalScrollBar()->value()),
          m_Vertical(area->verticalScrollBar()->value()) {}

    // A scroll bar clamps the value to its current range, so the new rows must be laid out before
    // this is called; after that, a list that became shorter ends up at its new end.
    void Restore() const {
        m_Area->horizontalScrollBar()->setValue(m_Horizontal);
        m_Area->verticalScrollBar()->setValue(m_Vertical);
    }

private:
    QAbstractScrollArea* m_Area;
    int m_Horizontal;
    int m_Vertical;
};

std::vector<int> SelectedRows(QListWidget* list) {
    return RowsWhere(list->count(), [list](int row) { return list->item(row)->isSelected(); });
}

class ListBoxAdapter : public ControlAdapter {
public:
    QWidget* Create(const ControlTemplate& control, QWidget* container, const Host&) const override {
        auto* list = new QListWidget(container);
        // Multiple selection is tested first and wins if a template sets both style bits.
        if (control.style & Style::kMultipleSel) {
            list->setSelectionMode(QAbstractItemView::MultiSelection);
        } else if (control.style & Style::kExtendedSel) {
            list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        } else {
            list->setSelectionMode(QAbstractItemView::SingleSelection);
        }
        // Rows run down and continue in a further column at the bottom edge; Adjust lays them out
        // again whenever the list is resized.
        if (control.style & Style::kMultiColumn) {
            list->setFlow(QListView::TopToBottom);
            list->setWrapping(true);
            list->setResizeMode(QListView::Adjust);
        }
        // A view does not own its delegate, so the list is made its parent and deletes it.
        // FillRows casts the list's delegate back to this type, so no other kind may be installed.
        list->setItemDelegate(new TabStopDelegate(list));
        return list;
    }

    void Sync(QWidget* widget, const ControlTemplate& control, const ControlState& state, unsigned changes,
              const Host& host) const override {
        auto* list = static_cast<QListWidget*>(widget);
        // Rows added, removed or unselected by the dialog leave the list where the user scrolled it, so
        // the row under the mouse stays the one the user sees; only a caret the dialog moved itself is
        // brought into view.
        const ScrollPosition scrolled(list);
        // Read before FillRows, because clearing the list also loses its current row.
        const int caretBefore = list->currentRow();
        if (changes & ControlChange::kRows) FillRows(list, control, state, host.units);
        if (changes & (ControlChange::kRows | ControlChange::kSelection)) {
            for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(state.rows[i].selected);
            // NoUpdate moves the caret alone; the default would change the selection just set row
            // by row. A current row of -1 leaves the list without a caret.
            list->setCurrentRow(state.current, QItemSelectionModel::NoUpdate);
            // Qt puts off the layout of new rows; doing it now gives the scroll bars their new
            // range, without which Restore would be clamped to an outdated one.
            if (changes & ControlChange::kRows) list->doItemsLayout();
            scrolled.Restore();
            // A caret going from row 3 to row 7 scrolls row 7 into view; one that stays at 3
            // leaves the restored position alone.
            if (state.current >= 0 && state.current != caretBefore) list->scrollToItem(list->currentItem());
        }
    }

    void Connect(QWidget* widget, const Link& link) const override {
        auto* list = static_cast<QListWidget*>(widget);
        // The whole selection is sent each time, as ascending row numbers along with the caret's
        // row, not just the row that changed. Naming the receiver ends the connection when that
        // object is destroyed.
        QObject::connect(list, &QListWidget::itemSelectionChanged, link.receiver, [link, list] {
            link.act([&](DialogDriver& d) { d.SetSelection(link.id, SelectedRows(list), list->currentRow()); });
        });
        QObject::connect(list, &QListWidget::itemDoubleClicked, link.receiver, [link, list](QListWidgetItem* item) {
            link.act([&](DialogDriver& d) { d.DoubleClick(link.id, list->row(item)); });
        });
    }

private:
    static void FillRows(QListWidget* list, const ControlTemplate& control, const ControlState& state,
                         const DialogBaseUnits& units) {
        list->clear();
        for (const ListRow& row : state.rows) list->addItem(row.text);
        QList<qreal> stops;
        for (int stop : state.tabStops) stops << HorizontalPixels(stop, units);
        for (int i = 1; stops.isEmpty() && i <= kDefaultTabStopCount; ++i) {
            stops << HorizontalPixels(kDefaultTabStop * i, units);
        }
        static_cast<TabStopDelegate*>(list->itemDelegate())->SetStops(stops);
        if ((control.style & Style::kMultiColumn) && state.columnWidth > 0) {
            // The dialog gives the column's width in pixels of the font it was drawn for; a larger font
            // widens it, so no row runs into the next column.
            int width = state.columnWidth;
            // With a column width of 100, a widest row of 120 gives 128, while one of 80 needs
            // only 88 and the column stays at 100.
            for (const ListRow& row : state.rows)
                width = std::max(width, TabbedWidth(list->fontMetrics(), row.text, stops) + kColumnPadding);
            list->setGridSize(QSize(width, list->fontMetrics().height() + 2));
        }
    }
};

// ---- ListView: rows with columns.

std::vector<int> SelectedRows(QTreeWidget* tree) {
    return RowsWhere(tree->topLevelItemCount(), [tree](int row) { return tree->topLevelItem(row)->isSelected(); });
}

// Shows a list view as a tree widget used flat: each row is a top-level item without children, so
// a top-level index is the row number in the state.
class ListViewAdapter : public ControlAdapter {
public:
    QWidget* Create(const ControlTemplate& control, QWidget* container, const Host&) const override {
        auto* tree = new QTreeWidget(container);
        tree->setRootIsDecorated(false);
        // Lets the view measure one row and use its height for the others, which holds as long as
        // rows do not differ in height.
        tree->setUniformRowHeights(true);
        tree->setAllColumnsShowFocus(true);
        tree->setSelectionMode((control.style & Style::kExtendedSel) ? QAbstractItemView::ExtendedSelection
                                                                     : QAbstractItemView::SingleSelection);
        return tree;
    }

    void Sync(QWidget* widget, const ControlTemplate&, const ControlState& state, unsigned changes,
              const Host&) const override {
        auto* tree = static_cast<QTreeWidget*>(widget);
        if (changes & ControlChange::kRows) FillRows(tree, state);
        if (changes & (ControlChange::kRows | ControlChange::kSelection)) {
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                tree->topLevelItem(i)->setSelected(state.rows[i].selected);
            // A null item clears the caret when the state has none, and NoUpdate keeps the
            // selection set in the loop above.
            tree->setCurrentItem(state.current >= 0 ? tree->topLevelItem(state.current) : nullptr, 0,
                                 QItemSelectionModel::NoUpdate);
        }
    }

    void Connect(QWidget* widget, const Link& link) const override {
        auto* tree = static_cast<QTreeWidget*>(widget);
        QObject::connect(tree, &QTreeWidget::itemSelectionChanged, link.receiver, [link, tree] {
            // No current item is reported as -1, the same value Sync understands as no caret.
            const int current = tree->currentItem() ? tree->indexOfTopLevelItem(tree->currentItem()) : -1;
            link.act([&](DialogDriver& d) { d.SetSelection(link.id, SelectedRows(tree), current); });
        });
        QObject::connect(
            tree, &QTreeWidget::itemDoubleClicked, link.receiver, [link, tree](QTreeWidgetItem* item, int) {
                link.act([&](DialogDriver& d) { d.DoubleClick(link.id, tree->indexOfTopLevelItem(item)); });
            });
    }

private:
    static void FillRows(QTreeWidget* tree, const ControlState& state) {
        tree->clear();
        QStringList headings;
        for (const ListColumn& column : state.columns) headings << column.heading;
        // At least one column remains even without headings, so that the row's own text has a
        // place to show.
        tree->setColumnCount(std::max<int>(1, static_cast<int>(headings.size())));
        tree->setHeaderLabels(headings);
        for (size_t c = 0; c < state.columns.size(); ++c)
            tree->setColumnWidth(static_cast<int>(c), state.columns[c].width);
        for (const ListRow& row : state.rows) {
            // The row's text goes into column 0 and its sub-items follow from column 1: text "a"
            // with sub-items "b" and "c" fills columns 0 to 2.
            auto* item = new QTreeWidgetItem(QStringList{row.text} + row.subItems);
            for (size_t c = 0; c < state.columns.size(); ++c)
                item->setTextAlignment(static_cast<int>(c), AlignmentOf(state.columns[c].align) | Qt::AlignVCenter);
            // The tree takes ownership of the item and deletes it at the next clear.
            tree->addTopLevelItem(item);
        }
    }
};

}  // namespace

// Built on the first call and shared by every list box afterwards, which works because the adapter
// is const and keeps nothing about a particular widget.
const ControlAdapter& TheListBoxAdapter() {
    static const ListBoxAdapter adapter;
    return adapter;
}

const ControlAdapter& TheListViewAdapter() {
    static const ListViewAdapter adapter;
    return adapter;
}
