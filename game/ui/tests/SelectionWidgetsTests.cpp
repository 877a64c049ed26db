/*
 * Checks a button list that reuses its rows, and a search box that shows its matches in such a
 * list. MakeList wires up a list with a row factory that counts what it makes; the search fixture
 * inherits it and builds a field, a button and the selector around the list. A keyword filters the
 * entries into the list, and a click on a row passes from the list to the selector, which writes
 * the field and raises its own event. Leaving the field without a pick restores the last committed
 * value a frame later.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Ui/Button.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "game/ui/Selection/UIButtonCollectors.h"
#include "game/ui/Selection/UISearchSelector.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::UI {
namespace {

using Game::UI::Testing::PresentationProgram;
using Platform::Engine::GameObject;
using Platform::Ui::RectTransform;
using Platform::Ui::UIObjects;

class SelectionWidgetsTest : public ::testing::Test {
protected:
    // A list whose rows are buttons with a label, 30 high, with 5 + 5 insets and spacing 2.
    UIButtonCollectors& MakeList(RectTransform& parent) {
        RectTransform& rect = UIObjects::Create("Results", parent);
        // Inactive until content, row height and factory are set, so the list does not wake up
        // half wired.
        rect.GetGameObject().SetActive(false);
        RectTransform& rows = UIObjects::Create("Rows", rect);
        auto* layout = rows.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
        Platform::Ui::RectOffset padding;
        padding.top = 5;
        padding.bottom = 5;
        layout->SetPadding(padding);
        layout->SetSpacing(2.0f);
        auto* list = rect.GetGameObject().AddComponent<UIButtonCollectors>();
        list->content = &rows;
        list->itemHeight = 30.0f;
        // Called when the list needs a row and has no spare one, so made tells new rows from
        // reused ones. A row needs the Button for clicks and the Label for its text. The lambda
        // captures this and is valid only while the fixture lives.
        list->item = [this](Platform::Engine::Transform& at) -> GameObject& {
            ++made;
            RectTransform& row = UIObjects::Create("Row", *at.GetGameObject().GetComponent<RectTransform>());
            row.GetGameObject().AddComponent<Platform::Ui::Image>();
            row.GetGameObject().AddComponent<Platform::Ui::Button>();
            UIObjects::Create("Text", row).GetGameObject().AddComponent<Platform::Ui::Label>();
            return row.GetGameObject();
        };
        rect.GetGameObject().SetActive(true);
        return *list;
    }
    static std::vector<std::string> Shown(UIButtonCollectors& list) {
        std::vector<std::string> texts;
        Platform::Engine::Transform& rows = list.content.Get()->GetGameObject().GetTransform();
        for (int i = 0; i < rows.ChildCount(); ++i) {
            GameObject& row = rows.GetChild(i)->GetGameObject();
            // Spare rows stay in the hierarchy, so inactive ones are skipped here. The search for
            // the label includes inactive objects, which lets it work while the list itself is
            // hidden.
            if (row.IsActiveSelf()) texts.push_back(row.GetComponentInChildren<Platform::Ui::Label>(true)->GetText());
        }
        return texts;
    }
    // The row is a child index, so inactive rows count as well. The click goes straight to the
    // button without a raycast, which lets a test reach a row beyond the list's visible height.
    static void ClickRow(UIButtonCollectors& list, int row) {
        auto* button = list.content.Get()
                           ->GetGameObject()
                           .GetTransform()
                           .GetChild(row)
                           ->GetGameObject()
                           .GetComponent<Platform::Ui::Button>();
        Platform::Ui::PointerEventData data(nullptr);
        button->OnPointerClick(data);
    }

    PresentationProgram program;
    int made = 0;
};

// Five entries make five rows, three entries keep all five with two of them inactive, and eight
// entries need only 8 - 5 = 3 new ones.
TEST_F(SelectionWidgetsTest, AButtonListReusesItsRowsAndSizesToItsVisibleCount) {
    UIButtonCollectors& list = MakeList(*program.canvasRect);
    const std::vector<std::string> five = {"a", "b", "c", "d", "e"};
    list.Refresh(std::span<const std::string>(five));
    EXPECT_EQ(made, 5);
    const std::vector<std::string> three = {"x", "y", "z"};
    list.Refresh(std::span<const std::string>(three));
    EXPECT_EQ(Shown(list), three) << "rows 3 and 4 are kept, inactive";
    EXPECT_EQ(made, 5);
    const std::vector<std::string> eight = {"1", "2", "3", "4", "5", "6", "7", "8"};
    list.Refresh(std::span<const std::string>(eight));
    EXPECT_EQ(made, 8);
    EXPECT_EQ(Shown(list), eight);
    // Insets of 5 + 5 = 10, seven gaps of 2 = 14 and eight rows of 30 = 240 make the content 264
    // high.
    EXPECT_FLOAT_EQ(list.content.Get()->GetRect().height, 10 + 14 + 240.0f);
    // The list itself stops at five rows of 30 = 150 but still adds the insets and the spacing of
    // all seven gaps, which makes 174.
    EXPECT_FLOAT_EQ(list.RectTransform()->GetRect().height, 10 + 14 + 150.0f);

    std::vector<std::pair<int, std::string>> clicks;
    (void)list.OnItemClickEvent.AddListener([&clicks](int i, const std::string& t) { clicks.emplace_back(i, t); });
    ClickRow(list, 6);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, std::string>>{{6, "7"}})) << "one listener per row, rebound";
    // With no entries at all the height drops to 0, without even the insets.
    list.Refresh(std::nullopt);
    EXPECT_TRUE(Shown(list).empty());
    EXPECT_FLOAT_EQ(list.RectTransform()->GetRect().height, 0.0f);
}

class SearchSelectorTest : public SelectionWidgetsTest {
protected:
    // The base fixture and the member initializers are done before this body runs, so the program
    // exists and entries is filled when Refresh needs them.
    SearchSelectorTest() {
        RectTransform& root = UIObjects::Create("Search", *program.canvasRect);
        root.GetGameObject().SetActive(false);
        RectTransform& fieldRect = UIObjects::Create("Keyword", root);
        fieldRect.GetGameObject().AddComponent<Platform::Ui::Image>();
        field = fieldRect.GetGameObject().AddComponent<Platform::Ui::InputField>();
        caption = UIObjects::Create("Caption", fieldRect).GetGameObject().AddComponent<Platform::Ui::Label>();
        RectTransform& buttonRect = UIObjects::Create("SearchButton", root);
        buttonRect.GetGameObject().AddComponent<Platform::Ui::Image>();
        auto* button = buttonRect.GetGameObject().AddComponent<Platform::Ui::Button>();
        buttonLabel = UIObjects::Create("Text", buttonRect).GetGameObject().AddComponent<Platform::Ui::Label>();
        list = &MakeList(root);
        // MakeList leaves the list active; hiding it here makes ResultsShown() start out false.
        list->ToggleActive(false);
        selector = root.GetGameObject().AddComponent<UISearchSelector>();
        selector->ipt_Keyword = field;
        selector->btn_Search = button;
        selector->coll_Search = list;
        selector->opn_Search = {"Search", nullptr};
        selector->opn_Clear = {"Clear", nullptr};
        // The selector wakes only now, with field, button, list and both button captions in place.
        root.GetGameObject().SetActive(true);
        (void)selector->OnSelectEvent.AddListener(
            [this](int index, const std::string& text) { picked.emplace_back(index, text); });
        // Index 0 puts "Apple" into the field. The listener is already attached, so a refresh that
        // raised the pick event would leave an entry in picked.
        selector->Refresh(std::span<const std::string>(entries), 0, "Fruit");
    }
    bool ResultsShown() const { return list->GetGameObject().IsActiveSelf(); }

    // Only "Banana" and "anchor" contain "an", one in the middle and one at the start, so a match
    // is not tied to the beginning of the text. A span over this member stays valid for the whole
    // test body.
    const std::vector<std::string> entries = {"Apple", "Banana", "anchor", "Cherry"};
    Platform::Ui::InputField* field = nullptr;
    Platform::Ui::Label* caption = nullptr;
    Platform::Ui::Label* buttonLabel = nullptr;
    UIButtonCollectors* list = nullptr;
    UISearchSelector* selector = nullptr;
    std::vector<std::pair<int, std::string>> picked;
};

TEST_F(SearchSelectorTest, MatchesIgnoringLetterCaseAndShowsOnlyWhatMatches) {
    EXPECT_EQ(field->GetText(), "Apple");
    EXPECT_EQ(caption->GetText(), "Fruit");
    EXPECT_FALSE(ResultsShown()) << "a refresh sets the value without searching";
    // The matches come back in the order of the entries, and the capital keyword finds lower-case
    // text.
    EXPECT_EQ(selector->SearchDataItems("AN"), (std::vector<std::string>{"Banana", "anchor"}));
    EXPECT_TRUE(selector->SearchDataItems("").empty());
    selector->emptyMatchAll = true;
    EXPECT_EQ(selector->SearchDataItems(""), entries);

    selector->Keyword("an");
    EXPECT_TRUE(ResultsShown());
    EXPECT_EQ(Shown(*list), (std::vector<std::string>{"Banana", "anchor"}));
    EXPECT_EQ(buttonLabel->GetText(), "Clear");
    // No entry contains "zz", and the result list is hidden instead of being shown empty.
    selector->Keyword("zz");
    EXPECT_FALSE(ResultsShown());
}

TEST_F(SearchSelectorTest, APickReportsTheRowOfTheResultListAndCommitsIt) {
    selector->Keyword("an");
    // Row 1 of the matches Banana and anchor is "anchor", which has index 2 in entries; the
    // expected 1 tells the two countings apart.
    ClickRow(*list, 1);
    EXPECT_EQ(picked, (std::vector<std::pair<int, std::string>>{{1, "anchor"}}))
        << "the index is the row among the matches, not the entry's place in the list";
    EXPECT_EQ(field->GetText(), "anchor");
    EXPECT_EQ(selector->LastSelect(), "anchor");
    EXPECT_FALSE(ResultsShown());
}

TEST_F(SearchSelectorTest, LeavingTheFieldPutsTheLastCommittedValueBack) {
    // Selects the field first, so that clearing the selection further down really is a departure
    // from it.
    field->Select();
    selector->Keyword("Ban");
    ASSERT_TRUE(ResultsShown());
    // Keyword has written "Ban" into the field, and clearing the selection starts the restore.
    // Restoring at once would hide the results before a click on a row could arrive.
    program.eventSystem->SetSelectedGameObject(nullptr);
    EXPECT_EQ(field->GetText(), "Ban") << "the restore waits a frame for a click on the results";
    program.engine.Step();
    EXPECT_EQ(field->GetText(), "Apple");
    EXPECT_FALSE(ResultsShown());
    EXPECT_TRUE(picked.empty());

    // The four entries have the indices 0 to 3, so 4 is the first one past the end.
    selector->Refresh(std::span<const std::string>(entries), 4, "Fruit");
    EXPECT_EQ(field->GetText(), "") << "a selection past the end leaves the field empty";
}

}  // namespace
}  // namespace Game::UI
