/*
 * Tests a list and a grid that make row objects just for what is in view. Each fixture is itself
 * the adapter: the list asks it to create a row and later to fill it, and filling writes the
 * item's text into the row object's name, where the tests read it back. Items and filters go in
 * through a FilterableItems object, which passes changes on to the list or grid.
 */
#include <memory>
#include <string>
#include <vector>

#include "Platform/Ui/FilterableItems.h"
#include "Platform/Ui/VirtualizedGrid.h"
#include "Platform/Ui/VirtualizedList.h"
#include "UiFixture.h"

namespace Platform::Ui::Testing {
namespace {

// Rows 10 high in a 25-high view: three rows in view at most.
class VirtualizedListTest : public UiTest, public IVirtualizedListAdapter {
protected:
    // Members are built in the order of their declaration, which matters here: the list takes
    // `content` and the items take the list.
    VirtualizedListTest()
        : content(UIObjects::Create(*scene, "Content")), list(*this, content, 10.0f, 25.0f), items(list) {}

    // The item index is ignored because a row is reused for other items; what depends on the item
    // belongs in FillRow.
    std::unique_ptr<VirtualizedListRow> CreateRow(int, RectTransform& parent) override {
        auto row = std::make_unique<VirtualizedListRow>();
        row->Root = &UIObjects::Create("Row", parent).GetGameObject();
        ++created;
        return row;
    }
    // ItemIndex counts the items the filter keeps, and so does the index of `items`.
    void FillRow(VirtualizedListRow& row) override { row.Root.Get()->SetName(items[row.ItemIndex]); }
    void OnBeforeRowDestroyed(VirtualizedListRow&) override { ++destroyed; }

    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& row : list.VisibleRows()) names.push_back(row->Root.Get()->GetName());
        return names;
    }

    int created = 0;
    int destroyed = 0;
    RectTransform& content;
    VirtualizedList list;
    FilterableItems<std::string> items;
};

TEST_F(VirtualizedListTest, MakesRowsOnlyForTheItemsInViewAndReusesThemWhenScrolled) {
    items.ResetItems({"a", "b", "c", "d", "e", "f", "g"});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(created, 3);
    // Seven items of 10 each.
    EXPECT_FLOAT_EQ(content.GetSizeDelta().y, 70.0f) << "the content covers every item";

    // Item 4 starts at 4 * 10 = 40, so the view covers 40 to 65 and touches rows 4, 5 and 6.
    list.ScrollTo(4);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"e", "f", "g"}));
    EXPECT_EQ(created, 3) << "rows that scrolled out were reused";
    // Rows are placed downwards from the top, hence the minus sign.
    EXPECT_FLOAT_EQ(list.VisibleRows()[0]->Root.Get()->GetComponent<RectTransform>()->GetAnchoredPosition().y, -40.0f);

    list.ScrollTo(100);
    // 70 of content less 25 of view is 45.
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 45.0f) << "clamped to the last full view";
}

TEST_F(VirtualizedListTest, AFilterShowsTheKeptItemsAndShorterListsKeepTheirRowsForLater) {
    items.ResetItems({"apple", "banana", "cherry", "avocado"});
    items.SetFilter([](const std::string& item) { return item.front() == 'a'; });
    EXPECT_EQ(Shown(), (std::vector<std::string>{"apple", "avocado"}));
    // Three rows were made and two are needed, so one waits for reuse.
    EXPECT_EQ(list.RecycledRowCount(), 1);
    items.SetFilter([](const std::string& item) { return item == "none"; });
    EXPECT_TRUE(Shown().empty());
    // An empty function removes the filter. The fourth item starts at 30, below the view.
    items.SetFilter({});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"apple", "banana", "cherry"}));
    EXPECT_EQ(created, 3);

    list.Clear();
    EXPECT_EQ(destroyed, 3) << "the adapter hears of every row before it goes";
}

// Rows of three cells, 10 high, in a 15-high view: two rows in view at most.
class VirtualizedGridTest : public UiTest, public IVirtualizedListAdapter {
protected:
    VirtualizedGridTest()
        : content(UIObjects::Create(*scene, "Content")), grid(*this, content, 3, 10.0f, 15.0f), items(grid) {}

    std::unique_ptr<VirtualizedListRow> CreateRow(int, RectTransform& parent) override {
        auto row = std::make_unique<VirtualizedListRow>();
        row->Root = &UIObjects::Create("Row", parent).GetGameObject();
        return row;
    }
    // The row's name lists its cells' items, "-" for a cell past the last.
    void FillRow(VirtualizedListRow& row) override {
        std::string cells;
        for (int cell = 0; cell < grid.CellsPerRow(); ++cell) {
            // In the last row the cells stand for items 6, 7 and 8 of seven, so the last two get a
            // negative index, which must be tested before `items` is read.
            const int index = grid.ItemIndexOf(row, cell);
            cells += index < 0 ? "-" : items[index];
        }
        row.Root.Get()->SetName(cells);
    }
    void OnBeforeRowDestroyed(VirtualizedListRow&) override {}

    std::vector<std::string> Shown() const {
        std::vector<std::string> rows;
        for (const auto& row : grid.Rows().VisibleRows()) rows.push_back(row->Root.Get()->GetName());
        return rows;
    }

    RectTransform& content;
    VirtualizedGrid grid;
    FilterableItems<std::string, VirtualizedGrid> items;
};

TEST_F(VirtualizedGridTest, RowsHoldTheirCellsItemsAndTheLastRowShowsOnlyWhatIsLeft) {
    items.ResetItems({"a", "b", "c", "d", "e", "f", "g"});
    EXPECT_EQ(grid.Rows().ItemCount(), 3) << "seven items make three rows of three";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"abc", "def"}));
    // Item 6 is in row 2, which starts at 20, but the furthest offset is 30 - 15 = 15. Rows 1 and
    // 2 are then in view.
    grid.ScrollTo(6);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"def", "g--"})) << "clamped to the last full view";

    // Six items are left in two rows, 20 high. The offset of 15 can no longer stand, as 20 - 15
    // allows 5 at most.
    items.SetFilter([](const std::string& item) { return item != "b"; });
    EXPECT_EQ(Shown(), (std::vector<std::string>{"acd", "efg"}));
    items.SetFilter([](const std::string&) { return false; });
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(grid.ItemCount(), 0);
}

}  // namespace
}  // namespace Platform::Ui::Testing
