/*
 * Chains every field onto one builder and returns it by value, so each caller can alter its own
 * copy; \xE1 puts that exact byte in the text.
 */
#include "good_measurement.h"

namespace quorvane::testing {

MeasurementRecordBuilder GoodMeasurement() {
  MeasurementRecordBuilder builder;
  builder.Lines({"100 2", "200 8", "300 4"})
      .F2(1.5)
      .Parameters(10, 20, 30, 40, 0.25, 0.5, 2)
      .Mode(2, 3)
      .YesNoFlag(1)
      .CommaList("1,2")
      .ShortText(3, "Sample 24 of the long series")
      .ShortText(4, "s4 \xE1")
      .ShortText(5, "s5")
      .ShortText(6, "s6")
      .Picture(SmallBitmap(4, 3, 0x20, 0x40, 0x80));
  return builder;
}

}  // namespace quorvane::testing
