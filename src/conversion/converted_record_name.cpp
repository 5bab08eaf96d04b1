#include "conversion/converted_record_name.h"

#include <algorithm>
#include <cctype>

namespace quorvane::conversion {

bool IsConvertedRecordName(const std::string& path) {
  constexpr std::string_view kExtension = ".vxq";
  const std::string_view name = std::string_view(path).substr(path.find_last_of('/') + 1);
  if (name.size() < kExtension.size()) return false;
  return std::equal(kExtension.begin(), kExtension.end(), name.end() - kExtension.size(),
                    [](char expected, char given) {
                      return expected == std::tolower(static_cast<unsigned char>(given));
                    });
}

}  // namespace quorvane::conversion
