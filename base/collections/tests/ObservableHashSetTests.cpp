/*
 * Checks the set by writing its notifications down as text and comparing whole sequences, so that
 * their order, number and content are tested together. A Recorder subscribes to the three
 * notifications of one set, and Describe and Join turn a collection change into a line such as
 * "Replace [c] [b]", new items first. The bulk operations run as a table of cases on the set {a,
 * b}. Other tests cover a custom comparer, listeners that change the set or drop one another,
 * changes during an enumeration, and the reading methods.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "base/collections/ArgumentException.h"
#include "base/collections/ObservableHashSet.h"

namespace Base::Collections {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using Strings = std::vector<std::string>;
using StringSet = ObservableHashSet<std::string>;

// A null list gives "null" and an empty one "[]", which keeps an action that carries no such list
// apart from a bulk change that added or removed nothing. A copy is sorted because the order of a
// hash set is not fixed: b, a gives "[a,b]".
std::string Join(const std::vector<std::string>* items) {
    if (!items) return "null";
    std::vector<std::string> sorted = *items;
    std::sort(sorted.begin(), sorted.end());
    std::string text = "[";
    // The text starts as "[", so a size above 1 means that an item is already there and a comma is
    // due.
    for (const std::string& item : sorted) text += (text.size() > 1 ? "," : "") + item;
    return text + "]";
}

std::string Describe(const NotifyCollectionChangedEventArgs<std::string>& args) {
    switch (args.Action()) {
        case NotifyCollectionChangedAction::Add:
            return "Add " + Join(args.NewItems()) + " " + Join(args.OldItems());
        case NotifyCollectionChangedAction::Remove:
            return "Remove " + Join(args.NewItems()) + " " + Join(args.OldItems());
        case NotifyCollectionChangedAction::Replace:
            return "Replace " + Join(args.NewItems()) + " " + Join(args.OldItems());
        // The set raises neither Move nor Reset, so an "other" line would make a comparison fail.
        default:
            return "other";
    }
}

// Writes every notification of a set down as one line.
template <typename Set>
class Recorder {
public:
    // The listeners hold this recorder's address, so it must not be copied or moved while they are
    // subscribed. Listeners run in the order they were added, so a recorder made after another
    // listener is called after it.
    explicit Recorder(Set& set)
        : _changing(set.SubscribePropertyChanging(
              [this](const PropertyChangingEventArgs& args) { Lines.push_back("changing " + args.PropertyName()); })),
          _collection(set.SubscribeCollectionChanged([this](const auto& args) {
              Lines.push_back(Describe(args));
              EXPECT_EQ(args.NewStartingIndex(), -1);
              EXPECT_EQ(args.OldStartingIndex(), -1);
          })),
          _changed(set.SubscribePropertyChanged(
              [this](const PropertyChangedEventArgs& args) { Lines.push_back("changed " + args.PropertyName()); })) {}

    // Declared before the subscriptions, so that it is built before a listener can write to it.
    Strings Lines;

private:
    Platform::Bus::Subscription _changing;
    Platform::Bus::Subscription _collection;
    Platform::Bus::Subscription _changed;
};

TEST(ObservableHashSet, AddAndRemoveTellOnlyRealChanges) {
    StringSet set{"a"};
    Recorder recorder(set);

    // Both calls return before "Count" changing is raised, since the contents would stay the same.
    EXPECT_FALSE(set.Add("a"));
    EXPECT_FALSE(set.Remove("z"));
    EXPECT_THAT(recorder.Lines, IsEmpty());

    EXPECT_TRUE(set.Add("b"));
    EXPECT_TRUE(set.Remove("a"));
    EXPECT_THAT(recorder.Lines, ElementsAre("changing Count", "Add [b] null", "changed Count", "changing Count",
                                            "Remove null [a]", "changed Count"));
    EXPECT_EQ(set.Count(), 1);
    EXPECT_TRUE(set.Contains("b"));
    EXPECT_FALSE(set.IsReadOnly());
}

TEST(ObservableHashSet, ClearReplacesEveryElementWithNoItems) {
    StringSet set{"a", "b"};
    Recorder recorder(set);

    set.Clear();
    // The second Clear finds the set empty and returns at once, hence three lines and not six.
    set.Clear();

    EXPECT_THAT(recorder.Lines, ElementsAre("changing Count", "Replace [] [a,b]", "changed Count"));
    EXPECT_EQ(set.Count(), 0);
}

struct BulkCase {
    const char* name;
    std::function<int(StringSet&)> change;  // returns RemoveWhere's count, else -1
    Strings lines;                          // empty: nothing raised
    Strings after;
};

class BulkChanges : public ::testing::TestWithParam<BulkCase> {};

// Runs once per case on a fresh set. A case without lines is one where the planned contents equal
// the current ones, so not even "Count" changing is raised. The result of the change is dropped
// here; the RemoveWhere cases check their count themselves.
TEST_P(BulkChanges, RaiseOneReplaceWithWhatWasAddedAndRemoved) {
    StringSet set{"a", "b"};
    Recorder recorder(set);
    (void)GetParam().change(set);
    EXPECT_EQ(recorder.Lines, GetParam().lines);
    EXPECT_TRUE(set.SetEquals(GetParam().after));
}

Strings Replaced(const char* line) { return {"changing Count", line, "changed Count"}; }

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    OnAB, BulkChanges,
    ::testing::Values(BulkCase{"UnionAddsOnlyNewElements",
                               [](StringSet& s) {
                                   // Only "c" is reported: the added items are those in the
                                   // planned set that the current one lacks, and "a" is in both.
                                   s.UnionWith(Strings{"a", "c"});
                                   return -1;
                               },
                               Replaced("Replace [c] []"),
                               {"a", "b", "c"}},
                      BulkCase{"UnionOfPresentElements",
                               [](StringSet& s) {
                                   s.UnionWith(Strings{"a"});
                                   return -1;
                               },
                               {},
                               {"a", "b"}},
                      BulkCase{"IntersectRemovesTheOthers",
                               [](StringSet& s) {
                                   s.IntersectWith(Strings{"a"});
                                   return -1;
                               },
                               Replaced("Replace [] [b]"),
                               {"a"}},
                      BulkCase{"IntersectWithASuperset",
                               [](StringSet& s) {
                                   s.IntersectWith(Strings{"a", "b", "c"});
                                   return -1;
                               },
                               {},
                               {"a", "b"}},
                      BulkCase{"ExceptWithNothing",
                               [](StringSet& s) {
                                   s.ExceptWith(Strings{});
                                   return -1;
                               },
                               {},
                               {"a", "b"}},
                      BulkCase{"ExceptWithRepeats",
                               [](StringSet& s) {
                                   // The first "a" erases the element; the second "a" and "z" find
                                   // nothing to erase.
                                   s.ExceptWith(Strings{"a", "a", "z"});
                                   return -1;
                               },
                               Replaced("Replace [] [a]"),
                               {"b"}},
                      // The count stays 2, and still both Count notifications come.
                      BulkCase{"SymmetricExceptSwaps",
                               [](StringSet& s) {
                                   s.SymmetricExceptWith(Strings{"b", "c"});
                                   return -1;
                               },
                               Replaced("Replace [c] [b]"),
                               {"a", "c"}},
                      BulkCase{"SymmetricExceptCountsRepeatsOnce",
                               [](StringSet& s) {
                                   // The argument is made into a set first. Toggling the raw list
                                   // would add "c" and take it out again, and nothing would be
                                   // raised.
                                   s.SymmetricExceptWith(Strings{"c", "c"});
                                   return -1;
                               },
                               Replaced("Replace [c] []"),
                               {"a", "b", "c"}},
                      BulkCase{"SymmetricExceptWithNothing",
                               [](StringSet& s) {
                                   s.SymmetricExceptWith(Strings{});
                                   return -1;
                               },
                               {},
                               {"a", "b"}},
                      BulkCase{"RemoveWhereMatchingNothing",
                               [](StringSet& s) {
                                   EXPECT_EQ(s.RemoveWhere([](const std::string& item) { return item == "z"; }), 0);
                                   return 0;
                               },
                               {},
                               {"a", "b"}},
                      BulkCase{"RemoveWhereMatchingAll",
                               [](StringSet& s) {
                                   // The count is the size of the removed list, here "a" and "b".
                                   EXPECT_EQ(s.RemoveWhere([](const std::string&) { return true; }), 2);
                                   return 2;
                               },
                               Replaced("Replace [] [a,b]"),
                               {}}),
    [](const ::testing::TestParamInfo<BulkCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Must agree with IgnoreCaseEqual: strings that it calls equal need the same hash, or "A" and "a"
// could both be stored.
struct IgnoreCaseHash {
    std::size_t operator()(const std::string& text) const {
        std::string lower = text;
        // std::tolower is undefined for negative values other than EOF, which a plain char can
        // hold, hence the cast to unsigned char.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return std::hash<std::string>()(lower);
    }
};
struct IgnoreCaseEqual {
    bool operator()(const std::string& a, const std::string& b) const {
        // The sizes are compared first because std::equal reads as many characters from b as a
        // has.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    }
};

TEST(ObservableHashSet, TheComparerDecidesMembershipInEveryOperation) {
    // "a" equals the stored "A" and is not inserted, so the set holds "A" and "B".
    ObservableHashSet<std::string, IgnoreCaseHash, IgnoreCaseEqual> set(Strings{"A", "a", "B"});
    Recorder recorder(set);
    EXPECT_EQ(set.Count(), 2);

    EXPECT_FALSE(set.Add("b"));
    set.UnionWith(Strings{"a", "b"});
    // The elements to keep are looked up with the set's own comparer; with plain string equality
    // "A" and "B" would both be removed.
    set.IntersectWith(Strings{"a", "b"});
    EXPECT_THAT(recorder.Lines, IsEmpty());
    EXPECT_TRUE(set.Contains("a"));

    set.ExceptWith(Strings{"b"});
    EXPECT_TRUE(set.Remove("a"));
    // The lines show the stored spellings "B" and "A", not the "b" and "a" passed in.
    EXPECT_THAT(recorder.Lines, ElementsAre("changing Count", "Replace [] [B]", "changed Count", "changing Count",
                                            "Remove null [A]", "changed Count"));
    EXPECT_TRUE(set.Comparer()("x", "X"));
}

TEST(ObservableHashSet, AListenerMayChangeTheSetFromInsideANotification) {
    StringSet set;
    // Every "x" is taken straight out again, and each removal adds a marker.
    auto listener = set.SubscribeCollectionChanged([&set](const NotifyCollectionChangedEventArgs<std::string>& args) {
        if (args.Action() == NotifyCollectionChangedAction::Add && args.NewItems()->front() == "x") set.Remove("x");
        if (args.Action() == NotifyCollectionChangedAction::Remove) set.Add("removed " + args.OldItems()->front());
    });
    Recorder recorder(set);

    // True although "x" is gone by the time Add returns: the result tells that this call inserted
    // it.
    EXPECT_TRUE(set.Add("x"));

    EXPECT_THAT(set, UnorderedElementsAre("removed x"));
    // The nested changes finish first. The recorder was added after the changing listener, so it
    // hears "Add [x]" only when that listener has removed "x" and added the marker; the change
    // made first is therefore written last.
    EXPECT_THAT(recorder.Lines,
                ElementsAre("changing Count", "changing Count", "changing Count", "Add [removed x] null",
                            "changed Count", "Remove null [x]", "changed Count", "Add [x] null", "changed Count"));
}

TEST(ObservableHashSet, AChangeMadeWhileCountIsChangingIsNotLost) {
    StringSet set{"a"};
    bool added = false;
    auto listener = set.SubscribePropertyChanging([&](const PropertyChangingEventArgs&) {
        // The flag is set before Add is called, because Add raises "Count" changing again before
        // it inserts; without the flag the listener would call itself without end.
        if (!std::exchange(added, true)) set.Add("late");
    });
    Recorder recorder(set);

    // The first plan adds "b" and "late". The listener's Add raises the version, so the union is
    // planned again on {a, late}.
    set.UnionWith(Strings{"b", "late"});

    EXPECT_THAT(set, UnorderedElementsAre("a", "b", "late"));
    // The listener's own change told about "late"; the union then added only "b".
    EXPECT_THAT(recorder.Lines, ElementsAre("changing Count", "Add [late] null", "changed Count", "changing Count",
                                            "Replace [b] []", "changed Count"));
}

TEST(ObservableHashSet, AnEnumerationGoesOnOverTheContentsItStartedWith) {
    StringSet set{"a", "b", "c"};
    Strings seen;
    // The loop's iterators share the inner set, so the first change works on a copy and `item`
    // still refers to the old contents.
    for (const std::string& item : set) {
        seen.push_back(item);
        set.Add(item + "+");  // would rehash a plain set under the enumeration
        // In the first round this removes an element other than the current one. RemoveWhere then
        // takes out the remaining single letters, so later rounds find nothing to remove here.
        set.Remove("c" == item ? "a" : "c");
        set.RemoveWhere([](const std::string& element) { return element.size() == 1; });
    }
    EXPECT_THAT(seen, UnorderedElementsAre("a", "b", "c"));
    EXPECT_THAT(set, UnorderedElementsAre("a+", "b+", "c+"));

    auto before = set.begin();
    // Clear puts a new empty set in place of the shared one, so `before` can still be read.
    set.Clear();
    EXPECT_THAT(*before, ::testing::AnyOf("a+", "b+", "c+"));
}

TEST(ObservableHashSet, AListenerRemovedDuringANotificationIsNotCalled) {
    StringSet set;
    Strings calls;
    // Declared before the first listener, which captures it by reference, and filled only once
    // that listener is registered.
    Platform::Bus::Subscription second;
    auto first = set.SubscribeCollectionChanged([&](const auto&) {
        calls.push_back("first");
        // The second listener is still in the snapshot that this raise walks, but it is no longer
        // marked as listed, so Raise skips it.
        second.Dispose();
    });
    second = set.SubscribeCollectionChanged([&](const auto&) { calls.push_back("second"); });

    set.Add("a");
    first.Dispose();
    set.Add("b");

    EXPECT_THAT(calls, ElementsAre("first"));
}

TEST(ObservableHashSet, ReadsRelationsAndCopiesLikeAHashSet) {
    const StringSet set{"a", "b"};
    EXPECT_TRUE(set.IsSubsetOf(Strings{"a", "b"}));
    // Repeats do not count: the argument has two distinct elements, no more than the set, so the
    // subset is not a proper one.
    EXPECT_FALSE(set.IsProperSubsetOf(Strings{"b", "a", "a"}));
    EXPECT_TRUE(set.IsProperSubsetOf(Strings{"a", "b", "c"}));
    EXPECT_TRUE(set.IsSupersetOf(Strings{"a"}));
    EXPECT_TRUE(set.IsProperSupersetOf(Strings{"a", "a"}));
    EXPECT_FALSE(set.IsProperSupersetOf(Strings{"a", "b"}));
    EXPECT_TRUE(set.Overlaps(Strings{"z", "b"}));
    EXPECT_FALSE(set.Overlaps(Strings{}));
    EXPECT_TRUE(set.SetEquals(Strings{"b", "a", "b"}));
    EXPECT_FALSE(set.SetEquals(Strings{"a"}));

    std::array<std::string, 4> array{"-", "-", "-", "-"};
    // Fills places 1 and 2, in whichever order the set enumerates its elements.
    set.CopyTo(array, 1);
    EXPECT_EQ(array[0], "-");
    EXPECT_THAT((Strings{array[1], array[2]}), UnorderedElementsAre("a", "b"));
    set.CopyTo(array, 3, 1);
    EXPECT_THROW(set.CopyTo(array, -1), ArgumentOutOfRangeException);
    EXPECT_THROW(set.CopyTo(array, 0, -1), ArgumentOutOfRangeException);
    // Both elements are asked for, but from place 3 only 4 - 3 = 1 place is left, so the call
    // throws before it copies.
    EXPECT_THROW(set.CopyTo(array, 3), ArgumentException);
}

}  // namespace
}  // namespace Base::Collections
