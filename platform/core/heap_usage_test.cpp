#include "platform/core/heap_usage.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace platform {
namespace {

TEST(HeapUsage, FollowsABlockFromItsAllocationToItsRelease) {
  // Large enough to stand out from whatever else the process does meanwhile, small and large
  // blocks alike (the C library maps large ones apart).
  for (const std::size_t size : {std::size_t{64} << 10, std::size_t{4} << 20}) {
    const std::size_t before = HeapBytesInUse();
    auto block = std::make_unique<char[]>(size);
    block[size - 1] = 1;
    const std::size_t held = HeapBytesInUse();
    EXPECT_GE(held, before + size) << size;
    block.reset();
    EXPECT_LT(HeapBytesInUse(), held - size / 2) << size;
  }
}

}  // namespace
}  // namespace platform
