#pragma once

#include "platform/exception.h"

namespace quorvane {

// A picture file that is not a bitmap the program can show.
class EInvalidGraphic : public Exception {
 public:
  EInvalidGraphic() : Exception("Bitmap image is not valid") {}
};

}  // namespace quorvane
