/*
 * Drives a student list and the friend picker around it through their real components. The fixture
 * wires search field, list adapter and popup together; students handed over come out sorted and
 * filtered, and rows exist for those in view. A click on a row's button ends in the picker's
 * OnFriendPicked. The picker answers first and closes its window afterwards, with a null student
 * standing for a cancelled pick.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Ui/Button.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/UIObjects.h"
#include "game/ui/Students/PickFriendPopup.h"
#include "game/ui/Students/StudentListAdapter.h"
#include "game/ui/Students/StudentUserComponent.h"
#include "game/ui/api/RichTextEscaping.h"
#include "game/ui/api/testing/PopupFixture.h"

namespace Game::UI {
namespace {

using Game::PlatformData::LumenspireStudent;
using Platform::Engine::GameObject;
using Platform::Ui::Label;
using Platform::Ui::RectTransform;
using Platform::Ui::UIObjects;
using StudentPtr = std::shared_ptr<const LumenspireStudent>;

// Names are optional because the displayed one falls back: a blank preferred name gives first and
// last, so Student("", "Ana", "Lee") reads "Ana Lee". Without a last name the field keeps its
// default.
StudentPtr Student(std::optional<std::string> preferred, std::optional<std::string> first = std::nullopt,
                   std::optional<std::string> last = std::nullopt) {
    auto student = std::make_shared<LumenspireStudent>();
    student->PreferredName = std::move(preferred);
    student->FirstName = std::move(first);
    if (last) student->LastName = *last;
    return student;
}

// A student list of rows 50 high in a 200-high view, each row a student component with
// a name label and an action button with its label; a search field above it; and the
// friend picker around it.
class StudentListTest : public Testing::PopupTest {
protected:
    StudentListTest() {
        RectTransform& root = UIObjects::Create("Friends", *program.canvasRect);
        // Kept inactive until the adapter's fields are set, so that the components don't wake up
        // half wired.
        root.GetGameObject().SetActive(false);
        search = UIObjects::Create("Search", root).GetGameObject().AddComponent<Platform::Ui::InputField>();
        RectTransform& content = UIObjects::Create("Content", root);
        adapter = root.GetGameObject().AddComponent<StudentListAdapter>();
        adapter->searchField = search;
        adapter->Parameters.Content = &content;
        adapter->Parameters.ItemHeight = 50.0f;
        adapter->Parameters.ViewportHeight = 200.0f;
        // Builds one row on demand under the given parent. The row is inactive while its component
        // gets its label and button, and is switched on once they are in place.
        adapter->Parameters.ItemPrefab = [](Platform::Engine::Transform& parent) -> GameObject& {
            RectTransform& row = UIObjects::Create("Row", *parent.GetGameObject().GetComponent<RectTransform>());
            row.GetGameObject().SetActive(false);
            auto* component = row.GetGameObject().AddComponent<StudentUserComponent>();
            component->studentNameLabel = UIObjects::Create("Name", row).GetGameObject().AddComponent<Label>();
            RectTransform& button = UIObjects::Create("Action", row);
            component->actionButton = button.GetGameObject().AddComponent<Platform::Ui::Button>();
            component->actionButtonLabel = UIObjects::Create("Text", button).GetGameObject().AddComponent<Label>();
            row.GetGameObject().SetActive(true);
            return row.GetGameObject();
        };
        window = &MakePopup("Picker");
        picker = window->GetGameObject().AddComponent<PickFriendPopup>();
        picker->popup = window;
        picker->studentListAdapter = adapter;
        picker->contentView = &root.GetGameObject();
        picker->loadingView = &UIObjects::Create("Loading", *program.canvasRect).GetGameObject();
        root.GetGameObject().SetActive(true);
        picker->Construct(*program.container);
    }

    // The whole filtered list in its sorted order, including students scrolled out of view.
    std::vector<std::string> Names() const {
        std::vector<std::string> kept;
        for (const StudentPtr& student : adapter->FilteredStudents()) kept.push_back(student->GetFullName());
        return kept;
    }
    // Reads the labels of the rows that exist, so it covers the view alone and gives escaped text
    // where Names gives the raw name.
    std::vector<std::string> ShownRows() const {
        std::vector<std::string> shown;
        for (const auto& row : adapter->List()->VisibleRows()) {
            shown.push_back(row->Root.Get()->GetComponent<StudentUserComponent>()->studentNameLabel.Get()->GetText());
        }
        return shown;
    }
    // The index is a place among the visible rows, not among the students as passed to SetData;
    // after sorting, the two can differ.
    StudentUserComponent& Row(int index) const {
        return *adapter->List()
                    ->VisibleRows()[static_cast<std::size_t>(index)]
                    ->Root.Get()
                    ->GetComponent<StudentUserComponent>();
    }

    // Each answer of the picker, and whether the window was still open when it came.
    void RecordAnswers(std::vector<std::string>& answers) {
        (void)picker->OnFriendPicked.AddListener([this, &answers](StudentPtr student) {
            // A cancelled pick arrives as null, so the name is read only after the check. Each
            // answer adds two entries, such as "Sam" then "open".
            answers.push_back(student ? student->GetFullName() : "none");
            answers.push_back(window->IsVisible() ? "open" : "closed");
        });
    }

    Platform::Ui::InputField* search = nullptr;
    StudentListAdapter* adapter = nullptr;
    UIPopup* window = nullptr;
    PickFriendPopup* picker = nullptr;
};

TEST_F(StudentListTest, SortsBlankNamesFirstThenByNameAndPaintsTheRowsInView) {
    // Seven entries with one null leave six: two blank names and four others. The view of 200
    // holds four rows of 50, so two students have no row.
    adapter->SetData({Student("Zed"), Student(" "), Student("", "Ana", "Lee"), nullptr, Student("Sam"),
                      Student(std::nullopt), Student("Bea")});
    const std::vector<std::string> sorted = Names();
    ASSERT_EQ(sorted.size(), 6u) << "a missing student has no row";
    EXPECT_EQ(std::vector<std::string>(sorted.begin() + 2, sorted.end()),
              (std::vector<std::string>{"Ana Lee", "Bea", "Sam", "Zed"}));
    EXPECT_TRUE(sorted[0] == " " || sorted[0].empty()) << "blank names come first";
    EXPECT_TRUE(sorted[1] == " " || sorted[1].empty());
    EXPECT_EQ(ShownRows().size(), 4u) << "rows only for the four students in view";
    EXPECT_EQ(Row(2).actionButtonLabel.Get()->GetText(), "Challenge");
}

TEST_F(StudentListTest, SearchKeepsStudentsWhoseFullNameContainsTheTextInAnyCase) {
    // Neither name below contains an x, so both of them remaining proves that this earlier text
    // isn't applied.
    search->SetText("x");
    adapter->SetData({Student("Sam"), Student("", "Ana", "Lee")});
    EXPECT_EQ(Names().size(), 2u) << "text typed before the first list filters nothing";
    search->SetText("LEE");
    EXPECT_EQ(Names(), std::vector<std::string>{"Ana Lee"});
    // Kathleen matches LEE in the middle of the name: the search isn't bound to the start of a
    // word.
    adapter->SetData({Student("Sam"), Student("", "Ana", "Lee"), Student("Kathleen")});
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ana Lee", "Kathleen"})) << "the search stays on a new list";
    // Spans the space between first and last name, which works because the joined full name is
    // searched.
    search->SetText("ana l");
    EXPECT_EQ(Names(), std::vector<std::string>{"Ana Lee"});
    EXPECT_EQ(ShownRows(), std::vector<std::string>{"Ana Lee"});
    search->SetText("");
    EXPECT_EQ(Names().size(), 3u);
}

TEST_F(StudentListTest, AStudentsOwnNameIsShownWithItsTagsEscaped) {
    adapter->SetData({Student("<b>Max</b>")});
    const std::string shown = Row(0).studentNameLabel.Get()->GetText();
    EXPECT_EQ(shown, RichTextEscaping::Escape("<b>Max</b>"));
    EXPECT_NE(shown, "<b>Max</b>");
    EXPECT_EQ(Row(0).studentNameLabel.Get()->GetParsedText().plain, U"<b>Max</b>") << "drawn as typed";
}

TEST_F(StudentListTest, PickingAStudentAnswersWithItAndClosesThePicker) {
    std::vector<std::string> answers;
    RecordAnswers(answers);
    picker->Show(true);
    EXPECT_TRUE(picker->loadingView.Get()->IsActiveSelf());
    EXPECT_FALSE(picker->contentView.Get()->IsActiveSelf());
    // Sorting puts Bea before Sam, so Row(1) below is Sam although it was passed first.
    picker->Repaint({Student("Sam"), Student("Bea")});
    EXPECT_FALSE(picker->loadingView.Get()->IsActiveSelf());
    Settle();

    Row(1).actionButton.Get()->GetOnClick().Invoke();
    // Open inside the callback but hidden right after the click: the listeners are called before
    // the close.
    EXPECT_EQ(answers, (std::vector<std::string>{"Sam", "open"}));
    EXPECT_FALSE(window->IsVisible());
}

TEST_F(StudentListTest, CancellingThePickerAnswersWithNoStudentBeforeItCloses) {
    std::vector<std::string> answers;
    RecordAnswers(answers);
    picker->Show(false);
    Settle();
    picker->CancelFriendPick();
    EXPECT_EQ(answers, (std::vector<std::string>{"none", "open"}));
    EXPECT_FALSE(window->IsVisible());
}

TEST_F(StudentListTest, ARowDestroyedWithTheListNoLongerPicks) {
    adapter->SetData({Student("Sam")});
    int picks = 0;
    (void)adapter->OnFriendPicked.AddListener([&](StudentPtr) { ++picks; });
    // Taken before Clear, as the visible rows, and with them Row(0), are gone afterwards.
    Platform::Ui::Button* button = Row(0).actionButton.Get();
    Row(0).actionButton.Get()->GetOnClick().Invoke();
    adapter->List()->Clear();
    button->GetOnClick().Invoke();
    // One pick from the first click; the second comes from a cleared row and reaches no listener.
    EXPECT_EQ(picks, 1);
}

}  // namespace
}  // namespace Game::UI
