// korvo-layoutcheck <root>: checks every project include under the repository root against
// the layering rules. Prints one line per violation and exits 1 when there is any, prints a
// one-line summary and exits 0 when there is none, and exits 2 on bad arguments or a root
// without sources.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "tools/layoutcheck/LayoutRules.h"

int main(int argc, char** argv) {
    std::error_code error;
    if (argc != 2 || !std::filesystem::is_directory(argv[1], error)) {
        std::cerr << "usage: korvo-layoutcheck <repository root>\n";
        if (argc == 2) std::cerr << "korvo-layoutcheck: not a folder: " << argv[1] << "\n";
        return 2;
    }
    const auto report = Tools::LayoutCheck::ScanLayout(argv[1]);
    // A root with no source in the project's folders is the wrong root, not a clean tree.
    if (report.filesScanned == 0) {
        std::cerr << "korvo-layoutcheck: no source files under platform, base, game, app, tools or tests in " << argv[1]
                  << "\n";
        return 2;
    }
    for (const auto& violation : report.violations) {
        if (violation.include.empty()) std::cout << violation.file << ": " << violation.rule << "\n";
        else
            std::cout << violation.file << ":" << violation.line << ": includes \"" << violation.include
                      << "\": " << violation.rule << "\n";
    }
    if (!report.violations.empty()) {
        std::cerr << "korvo-layoutcheck: " << report.violations.size() << " violation(s) in " << report.filesScanned
                  << " files\n";
        return 1;
    }
    std::cout << "korvo-layoutcheck: " << report.filesScanned << " files, " << report.includesChecked
              << " project includes, no forbidden arrow\n";
    return 0;
}
