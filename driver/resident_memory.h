#pragma once

#include <cstddef>

namespace driver {

// The resident memory of this process in kilobytes, or 0 where the system does not tell.
std::size_t residentKilobytes();

}  // namespace driver
