/*
 * Checks that blocks from BlockPool are aligned and do not overlap, by filling each with a mark
 * byte and looking for the marks later. Half the blocks are freed and replaced in between, so
 * reused memory is tested beside blocks that stayed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/BlockPool.h"

namespace vellura::test {
namespace {

struct Block {
  void* at;
  size_t size;
  uint8_t mark;
};

void Fill(const Block& b) { std::memset(b.at, b.mark, b.size); }

bool Intact(const Block& b) {
  const auto* bytes = static_cast<const uint8_t*>(b.at);
  for (size_t i = 0; i < b.size; ++i)
    if (bytes[i] != b.mark) return false;
  return true;
}

// Thousands of blocks of several sizes, half of them freed and made again in
// another order: no block may overlap another, whatever its size.
TEST(BlockPoolTest, BlocksOfEverySizeKeepTheirOwnBytesThroughFreeingAndReuse) {
  const size_t sizes[] = {8, 24, 64, 72, 168, 250, 300};
  std::vector<Block> blocks;
  for (int i = 0; i < 3000; ++i) {
    const size_t size = sizes[static_cast<size_t>(i) % std::size(sizes)];
    // Marks run from 1 to 251 and then repeat, so neighbours differ and zeroed memory never
    // passes.
    blocks.push_back({BlockPool::Allocate(size), size, static_cast<uint8_t>(i % 251 + 1)});
    EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks.back().at) % BlockPool::kAlignment, 0u);
    Fill(blocks.back());
  }
  for (size_t i = 0; i < blocks.size(); i += 2) BlockPool::Free(blocks[i].at, blocks[i].size);
  // Walks the even slots backwards with shifted sizes: slot 2998 held 64 bytes and gets 24. The
  // index is unsigned, so the loop must break at 0 before subtracting.
  for (size_t i = blocks.size() - 2;; i -= 2) {
    const size_t size = sizes[(i / 2) % std::size(sizes)];
    blocks[i] = {BlockPool::Allocate(size), size, static_cast<uint8_t>(255 - i % 200)};
    Fill(blocks[i]);
    if (i == 0) break;
  }
  size_t broken = 0;
  for (const Block& b : blocks) broken += Intact(b) ? 0 : 1;
  EXPECT_EQ(broken, 0u);
  for (const Block& b : blocks) BlockPool::Free(b.at, b.size);
}

}  // namespace
}  // namespace vellura::test
