#pragma once

#include <string>
#include <string_view>

namespace quorvane::conversion {

// Why a converted record is never converted again, as the programs say it after its name.
inline constexpr std::string_view kConvertedRecordRefusal =
    "already a converted record; not converted again";

// A converted record's name: it ends in ".vxq" (in any case, as files copied from Windows
// may have it). Converting one would read its new layout as a measurement.
bool IsConvertedRecordName(const std::string& path);

}  // namespace quorvane::conversion
