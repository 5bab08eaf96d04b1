#pragma once

#include <string>
#include <string_view>

namespace quorvane::ui::common {

// The texts of the window's boxes about the ZOKA folders, from native paths in UTF-8.

// The question whether to make ZOKA and ZOKA/TEMP, when `missing` (one of them) is absent.
std::string CreateZokaFoldersQuestion(std::string_view missing, std::string_view zoka,
                                      std::string_view zoka_temp);
// Something other than a folder stands where ZOKA or ZOKA/TEMP should be.
std::string ZokaFolderIsOtherText(std::string_view path);
// A folder could not be made, for the system's `reason`.
std::string CannotCreateZokaFolderText(std::string_view path, std::string_view reason);

// The caption of the question box's button that makes the folders; the other is Cancel.
inline constexpr std::string_view kCreateButtonCaption = "&Create";

}  // namespace quorvane::ui::common
