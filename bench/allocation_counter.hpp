#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made by this process so far. Every benchmark links the counting replacements
// of the global allocation functions, so a figure can sit next to each timing.
std::uint64_t Allocations();

}  // namespace bench
