#pragma once

#include <string_view>

namespace quorvane::environment {

// Root of the object classes: every object can tell the name of its class.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  virtual std::string_view ClassName() const { return "TObject"; }
};

// An object that can copy its contents from another through Assign. The copy is
// negotiated: a target that does not know the source asks the source to copy itself
// into the target (AssignTo); when neither knows the other, EConvertError
// "Cannot assign a <source> to a <target>" is raised and the target stays as it was.
class TPersistent : public TObject {
 public:
  std::string_view ClassName() const override { return "TPersistent"; }

  // `source` may be null, which can never be copied ("nil" in the error text).
  virtual void Assign(const TPersistent* source);

 protected:
  virtual void AssignTo(TPersistent* target) const;

  // Raises the copy failure with this object as the target.
  [[noreturn]] void AssignError(const TPersistent* source) const;
};

}  // namespace quorvane::environment
