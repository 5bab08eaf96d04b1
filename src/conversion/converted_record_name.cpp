/*
 * Recognises converted records by the end of the file name alone, without opening the file.
 */
#include "conversion/converted_record_name.h"

#include <algorithm>
#include <cctype>

#include "platform/files/path_parts.h"

namespace quorvane::conversion {

bool IsConvertedRecordName(const std::string& path) {
  constexpr std::string_view kExtension = ".vxq";
  const std::string name = platform::SplitPath(path).name;
  // Keeps the iterator subtraction below inside the name: "a.c" has three characters, the
  // extension four.
  if (name.size() < kExtension.size()) return false;
  return std::equal(kExtension.begin(), kExtension.end(), name.end() - kExtension.size(),
                    [](char expected, char given) {
                      return expected == std::tolower(static_cast<unsigned char>(given));
                    });
}

}  // namespace quorvane::conversion
