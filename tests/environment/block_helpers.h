#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "environment/environ.h"

namespace quorvane::environment::testing {

// An environment block holding `texts`, each ended by a zero byte, then one more zero.
std::string MakeBlock(std::initializer_list<std::string_view> texts);

// The texts of a block up to the empty text that ends it.
std::vector<std::string> BlockTexts(const char* block);

// The bytes GetBlock builds, exactly BlockSize() of them.
std::string BuiltBlock(const TEnvironment& environment);

// The texts of the block GetBlock builds: the entries as "name=value", in order.
std::vector<std::string> EntryTexts(const TEnvironment& environment);

// The block size that the entries of `environment` call for: 1 plus, per entry, its text
// and its zero byte, measured on a built block.
int MeasuredBlockSize(const TEnvironment& environment);

// The index of the first entry whose name is exactly `name`, or -1.
int IndexOfName(const TEnvironment& environment, std::string_view name);

}  // namespace quorvane::environment::testing
