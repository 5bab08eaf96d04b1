/*
 * Fills in the builder for two ready-made records, the second made by starting from the first and
 * adding fields to it.
 */
#include "support/good_record.h"

namespace quorvane::testing {

MeasurementRecordBuilder GoodRecord() {
  MeasurementRecordBuilder builder;
  builder.Lines({"100 2", "200 8", "300 4"}).F2(1).Mode(2, 3).YesNoFlag(1).Picture(SmallBitmap());
  return builder;
}

MeasurementRecordBuilder GoodMeasurement() {
  MeasurementRecordBuilder builder = GoodRecord();
  // Replaces the factor of 1 that GoodRecord set.
  builder.F2(1.5)
      .Parameters(10, 20, 30, 40, 0.25, 0.5, 2)
      .CommaList("1,2")
      .ShortText(3, "Sample 24 of the long series")
      .ShortText(4, "s4 \xE1")
      .ShortText(5, "s5")
      .ShortText(6, "s6");
  return builder;
}

}  // namespace quorvane::testing
