#pragma once

#include "support/record_builder.h"

namespace quorvane::testing {

// A measurement that converts and shows every kind of field: three lines, parameters, mode 2
// with its fields, a comma list, four short texts (one with a letter of the ANSI code pages'
// upper half, 0xE1: "á" in 1252, "α" in 1253) and a small picture.
MeasurementRecordBuilder GoodMeasurement();

}  // namespace quorvane::testing
