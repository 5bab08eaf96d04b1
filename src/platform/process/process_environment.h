#pragma once

#include <string>

#include "platform/locale/text_encoding.h"

namespace quorvane::platform {

// The process's current environment as a block: 8-bit texts "name=value" in the ANSI
// code page of `encoding`, each ended by a zero byte, the whole ended by one more zero byte.
// Characters that the code page cannot hold become Windows' best-fit look-alikes, or "?".
// Null if there is no environment to hand over. Release the block with
// FreeProcessEnvironmentBlock.
//
// Windows hands its own block over (GetEnvironmentStringsA), in the system's ANSI code page;
// elsewhere the block is built from the variables, which are in the locale's character set.
char* GetProcessEnvironmentBlock(const TextEncoding& encoding);
void FreeProcessEnvironmentBlock(char* block);

// Removes a variable from the process's environment. `name` is in the ANSI code page of
// `encoding`, as a block gives it. Failure is not reported: the caller has nothing to do about it.
void RemoveProcessEnvironmentVariable(const std::string& name, const TextEncoding& encoding);

}  // namespace quorvane::platform
