// The plot writer of a build without Qt: none.
#include "inspect/plot_writer.h"

namespace quorvane::inspect {

PlotWriter BuiltPlotWriter() {
  return nullptr;
}

}  // namespace quorvane::inspect
