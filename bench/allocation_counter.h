#pragma once

#include <cstddef>

// Heap allocations made by this process so far (every operator new of the benchmark binary).
std::size_t allocationCount();
