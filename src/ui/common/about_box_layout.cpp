/*
 * A constant table describes the About box's items, and callers get a view of it that stays valid
 * for the whole run.
 */
#include "ui/common/about_box_layout.h"

namespace quorvane::ui::common {
namespace {

using enum AboutItemKind;

// Panel1 stands before the items that name it as parent, so one pass in order meets the parent
// first.
constexpr AboutItem kAboutBoxItems[] = {
    {"Panel1", kSunkenPanel, "", {8, 8, 281, 161}, ""},
    {"ProgramIcon", kProgramIcon, "Panel1", {8, 8, 57, 49}, ""},
    {"ProductName", kLabel, "Panel1", {88, 16, 86, 13}, "Quorvane"},
    {"Version", kLabel, "Panel1", {72, 40, 197, 13}, "Only for internal use of spectroscopy team"},
    {"Copyright", kLabel, "Panel1", {8, 80, 95, 13}, "Release 1.0, 2026"},
    {"Comments", kWrappedLabel, "Panel1", {8, 104, 90, 13}, "Spectroscopy team, internal support"},
    {"OKButton", kOkButton, "", {120, 178, 65, 33}, "OK"},
};

}  // namespace

std::span<const AboutItem> AboutBoxItems() {
  return kAboutBoxItems;
}

}  // namespace quorvane::ui::common
