// File-name patterns joined by ";". "*" stands for any run of bytes, a leading dot included; all
// else stands for itself, without regard to ASCII letter case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace disk {

class PatternList {
public:
    explicit PatternList(std::string_view text);

    bool Matches(std::string_view name) const;

private:
    // Each pattern as the texts between its stars, in lower case.
    std::vector<std::vector<std::string>> patterns_;
};

} // namespace disk
