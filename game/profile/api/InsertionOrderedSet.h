#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Game::Profile {

// A set of texts that enumerates in the order they were first added, as the saved records
// list them; adding a text already there changes nothing.
class InsertionOrderedSet {
public:
    InsertionOrderedSet() = default;
    InsertionOrderedSet(std::initializer_list<std::string> values) {
        for (const std::string& value : values) Add(value);
    }

    // False when the text was already there.
    bool Add(std::string value) {
        if (!_index.insert(value).second) return false;
        _order.push_back(std::move(value));
        return true;
    }
    bool Contains(const std::string& value) const { return _index.contains(value); }
    std::size_t size() const { return _order.size(); }
    bool empty() const { return _order.empty(); }
    auto begin() const { return _order.begin(); }
    auto end() const { return _order.end(); }
    const std::vector<std::string>& Values() const { return _order; }

    bool operator==(const InsertionOrderedSet& other) const { return _order == other._order; }

private:
    std::vector<std::string> _order;
    std::unordered_set<std::string> _index;
};

// An array of texts; a text repeated in the array is kept once, where it first stood.
template <typename BasicJson>
void to_json(BasicJson& json, const InsertionOrderedSet& set) {
    json = set.Values();
}

template <typename BasicJson>
void from_json(const BasicJson& json, InsertionOrderedSet& set) {
    set = InsertionOrderedSet();
    for (const auto& value : json.template get<std::vector<std::string>>()) set.Add(value);
}

}  // namespace Game::Profile
