#include "platform/process/allocator_settings.h"

namespace quorvane::platform {

// Nothing to set: the Windows heap keeps freed blocks of a conversion's size for reuse by
// itself and has no thresholds that a program tunes.
void KeepFreedMemoryForReuse() {}

}  // namespace quorvane::platform
