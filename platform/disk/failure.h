// The one way in which the platform layer reports that an operation did not happen.
#pragma once

#include <cerrno>
#include <system_error>

namespace disk {

class Failure : public std::system_error {
public:
    explicit Failure(int number = errno) : std::system_error(number, std::generic_category()) {}
};

} // namespace disk
