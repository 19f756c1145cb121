#pragma once
// A tab strip shown in rows, as a tab control with a number of tabs per row
// draws it: a strip too wide for one row neither scrolls nor shortens its
// captions.
//
// The control is the QTabBar `strip` (the binder mirrors the form's tabs
// onto it and hears its picks); it stays hidden. Each row is a tab bar of its
// own showing `perRow` of the strip's tabs; the row holding the current tab
// lies next to the pages and alone draws a tab chosen, and a pick in any row
// picks that tab of the strip.
// The pages, added with AddPage, follow the strip's current tab.
//
// The keyboard: each row is a stop of the focus chain, in the order the rows
// lie, before the pages. A row that holds the current tab shows the focus on
// it; another row shows it on the tab last chosen in it (its first at
// first), and Space picks that tab. Left and Right step from the tab the
// focus is on to the one beside it in the strip, across the rows, pick it and
// take the focus to its row.
//
//   auto* strip = Named<QTabBar>(parent, stripName);
//   auto* rows = new TabRows(strip, 8, parent);
//   rows->AddPage(page);                       // one per tab
//   connect(&binder, &FormBinder::synced, rows, &TabRows::Follow);
#include <QWidget>

#include <vector>

class QStackedWidget;
class QTabBar;
class QVBoxLayout;

namespace rp {

class TabRows : public QWidget {
    Q_OBJECT
public:
    TabRows(QTabBar* strip, int perRow, QWidget* parent = nullptr);

    // Adds a tab to the strip with `page` as its page.
    void AddPage(QWidget* page);
    // Shows the strip's captions, states and current tab in the rows.
    void Follow();

    QTabBar* Strip() const { return strip_; }
    const std::vector<QTabBar*>& Rows() const { return rows_; }

private:
    // The tab `offset` steps from the tab the focus is on in row `row`,
    // picked, with the focus on its row.
    void Step(std::size_t row, int offset);
    // Picks tab `index` of the strip (none when it cannot be picked).
    bool Pick(int index);
    // The rows in the focus chain as they lie, top down.
    void ChainRows();

    QTabBar* strip_;
    int perRow_;
    QVBoxLayout* rowLayout_;
    QStackedWidget* pages_;
    std::vector<QTabBar*> rows_;
    bool following_ = false;
};

}  // namespace rp
