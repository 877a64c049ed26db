#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tools::LayoutCheck {

// One forbidden arrow, or a misplaced file. `file` is relative to the scanned root with
// '/' separators; `line` is 1-based, or 0 for a rule about the file itself (then `include`
// is empty).
struct LayoutViolation {
    std::string file;
    int line = 0;
    std::string include;
    std::string rule;

    bool operator==(const LayoutViolation&) const = default;
};

struct LayoutReport {
    std::vector<LayoutViolation> violations;
    int filesScanned = 0;
    int includesChecked = 0;  // the quoted includes whose first folder is one of the project's
};

// Scans every *.h, *.hpp, *.cpp and *.inl file under the root's platform, base, game, app,
// tools and tests folders (skipping folders named build* and hidden ones) and checks each
// quoted include whose first component is one of those folders against the layering rules:
// - platform includes only platform;
// - base includes base and platform, test code of either only from base's own test code;
// - an area's api includes platform, base and the areas' api, none of their test code;
//   its api/testing may include test code of platform, base and the areas' api as well;
// - an area's implementation includes platform, base, the areas' api and its own area,
//   no test code;
// - an area's tests include platform, base, the areas' api and api/testing, their own
//   area and the whole-program tests' helpers;
// - test code of every kind (platform's, base's, api/testing, an area's tests) may include
//   the stand-in under tools;
// - tools include platform, base and tools;
// - app includes anything but an area's tests; app/tests and tests include anything.
// Platform's test code is any folder named testing, tests or benchmarks under platform/;
// base's any folder named tests or testing; an area's its tests/, benchmarks/ and api/testing/. A file named Fake*
// under game/ must sit in an area's api/testing. An include that names no file under the root is reported instead of
// its arrow, so a stale path cannot hide one. The violations are sorted by file, then line.
LayoutReport ScanLayout(const std::filesystem::path& root);

std::vector<LayoutViolation> CheckLayout(const std::filesystem::path& root);

}  // namespace Tools::LayoutCheck
