#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Platform::Di::Testing {

// What the test objects did, in order; registered as an instance and resolved by them.
struct Journal {
    std::vector<std::string> Lines;
    void Add(std::string line) { Lines.push_back(std::move(line)); }
};

}  // namespace Platform::Di::Testing
