#include "apps/orbelia/large_page_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace orbelia {

void PreferLargePagesForHeap(std::size_t bytes) {
  constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
  // Big blocks come from the heap rather than from mappings of their own, so that they land in
  // the advised range, and the heap is neither grown in small steps nor handed back.
  mallopt(M_MMAP_THRESHOLD, int(bytes / 2));
  mallopt(M_TRIM_THRESHOLD, int(bytes));
  mallopt(M_TOP_PAD, int(bytes));
  // One block past the heap's free top makes malloc grow it now, by the padding too.
  const auto begin = reinterpret_cast<std::uintptr_t>(sbrk(0));
  void* volatile grow = std::malloc(kLargePage);  // volatile: the pair must not be optimised away
  std::free(grow);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t from = (begin + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t to = end & ~(kLargePage - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
  // Later growth keeps its ordinary step.
  mallopt(M_TOP_PAD, 128 * 1024);
}

void ReturnHeapToNormal() {
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);
  malloc_trim(0);
}

}  // namespace orbelia
