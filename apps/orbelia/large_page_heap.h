// The start touches some 25 MB of fresh memory (window pictures, their backing stores, the
// board's surfaces). Where the kernel makes every 4 KB page fault expensive, as on many virtual
// machines, that alone costs a third of the start; the same memory in 2 MB pages costs almost
// nothing. This asks for large pages for the heap that the program's big pictures come from.
#pragma once

#include <cstddef>

namespace orbelia {

// Call first thing in main, before any large allocation. Reserves `bytes` of heap up front and
// asks the kernel to back it with transparent huge pages where it offers them ("madvise" mode);
// pages are still only taken when touched. Does nothing harmful where huge pages are off.
void PreferLargePagesForHeap(std::size_t bytes);

// Once the start is over: big blocks get mappings of their own again, and the heap's free pages
// go back to the system, so that what the start only borrowed is not kept.
void ReturnHeapToNormal();

}  // namespace orbelia
