/*
 * A copy starts at the target's Assign, passes to the source's AssignTo and, unless a class
 * overrides one of them, comes back to the target's AssignError, which throws.
 */
#include "environment/persistent.h"

#include "environment/rtl_errors.h"

namespace quorvane::environment {

void TPersistent::Assign(const TPersistent* source) {
  if (source == nullptr) AssignError(nullptr);
  source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* target) const {
  target->AssignError(this);
}

void TPersistent::AssignError(const TPersistent* source) const {
  const std::string_view source_class = source != nullptr ? source->ClassName() : "nil";
  throw EConvertError(AssignErrorText(source_class, ClassName()));
}

}  // namespace quorvane::environment
