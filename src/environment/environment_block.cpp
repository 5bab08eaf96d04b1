/*
 * Gives an environment block back through the platform's process heap call.
 */
#include "environment/environment_block.h"

#include "platform/process/process_heap.h"

namespace quorvane::environment {

void FreeEnvironmentBlock(char* block) {
  platform::ProcessHeapFree(block);
}

}  // namespace quorvane::environment
