#include "base/utils/EnumExtensions.h"

#include <mutex>
#include <unordered_map>

namespace Base::Utils {

namespace {

// A regular-expression word character; bytes of non-ASCII characters count as letters.
bool IsWordByte(char ch) {
    const unsigned char byte = static_cast<unsigned char>(ch);
    return byte >= 0x80 || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
           ch == '_';
}

bool IsWhite(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

std::string MakeFriendly(std::string_view name) {
    std::string spaced;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char ch = name[i];
        if (ch >= 'A' && ch <= 'Z' && i > 0 && IsWordByte(name[i - 1])) spaced.push_back(' ');
        spaced.push_back(ch);
    }
    std::size_t begin = 0;
    std::size_t end = spaced.size();
    while (begin < end && IsWhite(spaced[begin])) ++begin;
    while (end > begin && IsWhite(spaced[end - 1])) --end;
    std::string friendly = spaced.substr(begin, end - begin);
    for (char& c : friendly) {
        if (c == '_') c = ' ';
    }
    return friendly;
}

struct FriendlyNameCache {
    std::mutex Mutex;
    std::unordered_map<std::string, std::string> Names;
};

FriendlyNameCache& Cache() {
    static FriendlyNameCache cache;
    return cache;
}

}  // namespace

std::string EnumExtensions::GetFriendlyEnumName(std::string_view memberName) {
    FriendlyNameCache& cache = Cache();
    const std::lock_guard lock(cache.Mutex);
    const std::string key(memberName);
    const auto found = cache.Names.find(key);
    if (found != cache.Names.end()) return found->second;
    return cache.Names.emplace(key, MakeFriendly(memberName)).first->second;
}

}  // namespace Base::Utils
