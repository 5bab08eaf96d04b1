#pragma once

#include <memory>
#include <string>

#include "records/measurement_record.h"

namespace quorvane::sample {

// Size of the picture stored in the sample record, in pixels.
constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 420;

// A measurement record as the lab's acquisition software writes one: the polystyrene
// spectrum as its lines, a chart of it as the picture, and the run's parameters and texts.
// Drawing the picture's texts needs a QGuiApplication.
std::unique_ptr<records::TMeasurementRecord> SampleMeasurementRecord();

// Writes the sample record as a measurement file, replacing FILE only once it is complete.
// Returns the error text, empty on success.
std::string WriteSampleMeasurementFile(const std::string& path);

}  // namespace quorvane::sample
