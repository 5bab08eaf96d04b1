#include "platform/process/allocator_settings.h"

// Any header of the C library says whether it is glibc's.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quorvane::platform {

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Blocks up to 64 MB come from the heap rather than from mappings of their own, and the
  // heap is trimmed only when 128 MB lie free at its top: far above the 10 MB a conversion
  // holds, so the resident set stays that of one conversion.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

}  // namespace quorvane::platform
