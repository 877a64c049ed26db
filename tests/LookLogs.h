#pragma once

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/SharedWorldFixture.h"

namespace App::Testing {

// What a peer of the shared world logs of the looks it applies, the hand items a look left
// a copy carrying, and its minimap's entries, read back from its log.

// The whole lines: a line still being written (read up to no line break yet) is left out.
inline std::vector<std::string> LinesOf(const std::string& log) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (auto end = log.find('\n'); end != std::string::npos; end = log.find('\n', from)) {
        lines.push_back(log.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

inline bool IsLookLine(const std::string& line, const std::string& player) {
    if (line.find("AvatarSync: applies look ") == std::string::npos) return false;
    const std::string tail = " on Player:" + player;
    const auto at = line.rfind(tail);
    if (at == std::string::npos) return false;
    // Its end: Player:1 is not Player:12, and a look put on again says so after the player.
    return at + tail.size() == line.size();
}

// The looks the peer applied on the player's character, each its summary line, in order.
inline std::vector<std::string> LooksOn(const SharedWorldProgram& program, const std::string& player) {
    std::vector<std::string> looks;
    for (const std::string& line : LinesOf(program.Output())) {
        if (IsLookLine(line, player)) looks.push_back(line);
    }
    return looks;
}

// Whether the line holds every one of the texts.
inline bool HoldsAll(const std::string& line, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        if (line.find(text) == std::string::npos) return false;
    }
    return true;
}

// How many of the player's applied looks hold every one of the texts.
inline std::size_t LooksHolding(const SharedWorldProgram& program, const std::string& player,
                                const std::vector<std::string>& texts) {
    std::size_t count = 0;
    for (const std::string& look : LooksOn(program, player)) count += HoldsAll(look, texts) ? 1 : 0;
    return count;
}

// How often the peer put the player's look on again, its student's items having arrived
// (on the peer that decides what characters carry).
inline std::size_t LooksAgainOn(const SharedWorldProgram& program, const std::string& player) {
    return program.Occurrences(" again on Player:" + player + ": its student's items arrived");
}

// What each look the peer applied on the player's character left its copy holding, in
// order: "sword x1, shield x1", "nothing". Said right after the look is put on (or on again),
// so where no look is put on again the n-th of these belongs to the n-th look (the last may
// not have been read yet).
inline std::vector<std::string> HoldingsOn(const SharedWorldProgram& program, const std::string& player) {
    std::vector<std::string> holdings;
    const std::string said = "AvatarSync: Player:" + player + " holds ";
    for (const std::string& line : LinesOf(program.Output())) {
        const auto at = line.find(said);
        if (at != std::string::npos) holdings.push_back(line.substr(at + said.size()));
    }
    return holdings;
}

// The items of a holding ("sword x1, shield x1"): each item's id and amount.
struct HeldItem {
    std::string Id;
    int Amount = 0;
};
inline std::vector<HeldItem> HeldItemsOf(const std::string& holding) {
    std::vector<HeldItem> items;
    static const std::regex entry("([^,\\s]+) x(\\d+)");
    for (auto it = std::sregex_iterator(holding.begin(), holding.end(), entry); it != std::sregex_iterator(); ++it) {
        items.push_back({(*it)[1].str(), std::stoi((*it)[2].str())});
    }
    return items;
}

// The player number a program's log gives the student's character.
inline std::optional<std::string> PlayerNumberOf(const SharedWorldProgram& program, const SharedWorldAccount& account) {
    const std::regex line("NetworkPlayerInfo: Player:(\\d+) is student " + account.StudentId + " ");
    std::smatch match;
    const std::string log = program.Log();
    if (!std::regex_search(log, match, line)) return std::nullopt;
    return match[1].str();
}

// The network object id of the player's character as the program spawned it, and where in
// its log that stands.
struct SpawnedCharacter {
    std::string Id;
    std::size_t At = 0;
};
inline std::optional<SpawnedCharacter> CharacterOf(const SharedWorldProgram& program, const std::string& player) {
    const std::regex line(": Spawned NetworkPlayer (\\d+) of Player:" + player + " ");
    std::smatch match;
    const std::string& log = program.Output();
    if (!std::regex_search(log, match, line)) return std::nullopt;
    return SpawnedCharacter{match[1].str(), static_cast<std::size_t>(match.position(0))};
}

// One entry of a minimap line: "Minimap entries (2): 12 500 560 180 local; 14 520 560 180".
struct MinimapEntry {
    std::string Id;
    float X = 0.0F;
    float Z = 0.0F;
    bool Local = false;
};
// The entries of each minimap line the program logged, in order.
inline std::vector<std::vector<MinimapEntry>> MinimapLinesOf(const SharedWorldProgram& program) {
    std::vector<std::vector<MinimapEntry>> lines;
    static const std::regex entry("(\\d+) (-?\\d+) (-?\\d+) (-?\\d+)( local)?");
    for (const std::string& line : LinesOf(program.Output())) {
        const auto at = line.find("Minimap entries (");
        if (at == std::string::npos) continue;
        const auto colon = line.find("):", at);
        if (colon == std::string::npos) continue;
        const std::string rest = line.substr(colon + 2);
        std::vector<MinimapEntry> entries;
        for (auto it = std::sregex_iterator(rest.begin(), rest.end(), entry); it != std::sregex_iterator(); ++it) {
            entries.push_back({(*it)[1].str(), std::stof((*it)[2].str()), std::stof((*it)[3].str()), (*it)[5].matched});
        }
        lines.push_back(std::move(entries));
    }
    return lines;
}

// Where the program last saw the player's remote copy: "RemotePositions: tick T Player:n at
// (x, y, z)".
struct SeenAt {
    float X = 0.0F;
    float Z = 0.0F;
};
inline std::optional<SeenAt> LastSeenAt(const SharedWorldProgram& program, const std::string& player) {
    const std::regex line("RemotePositions: tick \\d+ Player:" + player +
                          " at \\((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\\)");
    std::optional<SeenAt> last;
    const std::string& log = program.Output();
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
        last = SeenAt{std::stof((*it)[1].str()), std::stof((*it)[3].str())};
    }
    return last;
}

}  // namespace App::Testing
