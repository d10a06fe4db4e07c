/*
 * Matches names against a list of patterns such as "*.tmp;a*b", ignoring the case of ASCII
 * letters. The constructor splits the list at ";" and each pattern at "*", and stores the pieces
 * in lower case; a name then needs to match one pattern. Only "*" is special, and "?" stands for
 * itself.
 */
#include "platform/disk/patterns.h"

#include "platform/disk/ascii.h"

#include <algorithm>

namespace disk {
namespace {

std::vector<std::string> SplitInLowerCase(std::string_view text, char separator) {
    // Starting with one piece gives n + 1 pieces for n separators, so front and back exist even
    // for an empty text.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += LowerCase(c);
        }
    }
    return pieces;
}

constexpr auto SameLetter = [](char ofName, char ofPattern) {
    return LowerCase(ofName) == ofPattern;
};

bool Same(std::string_view ofName, std::string_view ofPattern) {
    return std::ranges::equal(ofName, ofPattern, SameLetter);
}

bool MatchesOne(std::string_view name, const std::vector<std::string>& pieces) {
    const std::string& head = pieces.front();
    const std::string& tail = pieces.back();
    if (pieces.size() == 1) {
        return Same(name, head);
    }
    // The length test keeps head and tail from sharing letters: "ab*ba" needs four, so "aba"
    // fails.
    if (name.size() < head.size() + tail.size() || !Same(name.substr(0, head.size()), head) ||
        !Same(name.substr(name.size() - tail.size()), tail)) {
        return false;
    }
    name = name.substr(head.size(), name.size() - head.size() - tail.size());
    for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        // Taking the leftmost find leaves the most text for the pieces that follow, so no retry is
        // needed.
        const auto found =
            std::search(name.begin(), name.end(), piece.begin(), piece.end(), SameLetter);
        // An empty piece, as in "a**b", is found at the start, which is also the end when nothing
        // is left; it must still pass.
        if (found == name.end() && !piece.empty()) {
            return false;
        }
        name = {found + piece.size(), name.end()};
    }
    return true;
}

} // namespace

PatternList::PatternList(std::string_view text) {
    for (const std::string& pattern : SplitInLowerCase(text, ';')) {
        auto pieces = SplitInLowerCase(pattern, '*');
        // The pieces are already in lower case, so "*.TMP;*.tmp" is stored once.
        if (std::ranges::count(patterns_, pieces) == 0) {
            patterns_.push_back(std::move(pieces));
        }
    }
}

bool PatternList::Matches(std::string_view name) const {
    return std::ranges::any_of(patterns_,
                               [name](const auto& pieces) { return MatchesOne(name, pieces); });
}

} // namespace disk
