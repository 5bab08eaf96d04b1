#pragma once

#include "support/record_builder.h"

namespace quorvane::testing {

// A record that converts: three lines, a factor of 1, mode 2 with sub-mode 3 and its yes/no
// flag set, and a small picture (SmallBitmap's 4 x 3 pixels of one colour).
MeasurementRecordBuilder GoodRecord();

// A good record that shows every kind of field: parameters, a comma list and four short texts
// (the third longer than its field shows, one with a letter of the ANSI code pages' upper half,
// 0xE1: "á" in 1252, "α" in 1253), with a factor of 1.5.
MeasurementRecordBuilder GoodMeasurement();

}  // namespace quorvane::testing
