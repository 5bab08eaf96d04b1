/*
 * Matches a path against the two picture suffixes; when neither fits, the caller's `format` keeps
 * its value.
 */
#include "inspect/plot_format.h"

#include "inspect/output_file.h"

namespace quorvane::inspect {

bool PlotFormatOf(const std::string& path, PlotFormat& format) {
  const auto named =
      FormatOfSuffix<PlotFormat>(path, {{".svg", PlotFormat::kSvg}, {".png", PlotFormat::kPng}});
  if (named) format = *named;
  return named.has_value();
}

}  // namespace quorvane::inspect
