/*
 * Builds the messages about the ZOKA folders by joining fixed sentences with the paths and reason
 * exactly as passed in; it looks at no folder itself.
 */
#include "ui/common/window_texts.h"

namespace quorvane::ui::common {

std::string CreateZokaFoldersQuestion(std::string_view missing, std::string_view zoka,
                                      std::string_view zoka_temp) {
  // `missing` appears only in the first sentence. Both folders are named after it even when one
  // exists, because the question covers the pair.
  return "The folder " + std::string(missing) +
         " does not exist.\n\nQuorvane exports each file's picture to " + std::string(zoka) +
         " and passes its spectrum through " + std::string(zoka_temp) +
         " (C:\\ZOKA and C:\\ZOKA\\TEMP in its messages). Nothing is converted without them.\n\n"
         "Create both folders now?";
}

std::string ZokaFolderIsOtherText(std::string_view path) {
  return std::string(path) + " is not a folder; ZOKA and ZOKA/TEMP must be folders";
}

std::string CannotCreateZokaFolderText(std::string_view path, std::string_view reason) {
  return "Cannot create folder " + std::string(path) + ": " + std::string(reason);
}

}  // namespace quorvane::ui::common
