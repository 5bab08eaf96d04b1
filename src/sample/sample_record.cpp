#include "sample/sample_record.h"

#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <vector>

#include "sample/sample_spectrum.h"
#include "sample/spectrum_picture.h"

namespace quorvane::sample {

namespace {

using Layout = records::MeasurementLayout;

void StoreSpectrum(records::TMeasurementRecord& record, const std::vector<SpectrumPoint>& points) {
  const std::size_t count = std::min(points.size(), Layout::kLineCapacity);
  for (std::size_t k = 1; k <= count; ++k) record.SetLine(k, SpectrumLineText(points[k - 1]));
  record.SetLineCount(static_cast<std::int32_t>(count));
}

void StorePicture(records::TMeasurementRecord& record, const std::vector<std::uint8_t>& bitmap) {
  // The chart is far smaller than the field; a larger one would be a programming mistake.
  const std::size_t size = std::min(bitmap.size(), Layout::kPictureCapacity);
  std::copy_n(bitmap.begin(), size, record.PictureData().begin());
  record.SetPictureSize(static_cast<std::int32_t>(size));
}

// The acquisition parameters: the shift range and the chart's count range, the laser line
// and the end of the detector's window in nm, the exposure in seconds, and the height that
// normalisation gives the strongest band.
void StoreParameters(records::TMeasurementRecord& record) {
  record.SetX1(200);
  record.SetX2(3197);
  record.SetY1(0);
  record.SetY2(3500);
  record.SetL1(785.0);
  record.SetL2(1048.5);
  record.SetF1(10.0);
  record.SetF2(1.0);
}

void StoreTexts(records::TMeasurementRecord& record) {
  // Laser wavelength (nm), exposure (s), accumulations, laser power (mW).
  record.SetCommaList("785,10,3,45.5");
  record.SetMode(2);
  record.SetSubMode(3);
  record.SetYesNoFlag(1);
  record.SetShortText(1, "Raman 785 nm");
  record.SetShortText(2, "Sample 24");
  record.SetShortText(3, "Polystyrene film");
  record.SetShortText(4, "E. Papadopoulou");
  record.SetShortText(5, "21.5 C, 42 % RH");
  record.SetShortText(6, "Reference standard");
}

}  // namespace

std::unique_ptr<records::TMeasurementRecord> SampleMeasurementRecord() {
  auto record = std::make_unique<records::TMeasurementRecord>();
  const std::vector<SpectrumPoint> points = PolystyreneSpectrum();
  StoreSpectrum(*record, points);
  StorePicture(*record,
               BitmapFileBytes(DrawSpectrumPicture(points, kPictureWidth, kPictureHeight)));
  StoreParameters(*record);
  StoreTexts(*record);
  return record;
}

std::string WriteSampleMeasurementFile(const std::string& path) {
  const auto record = SampleMeasurementRecord();
  QSaveFile file(QString::fromLocal8Bit(path.c_str()));
  const auto bytes = record->Bytes();
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()) ||
      !file.commit()) {
    return file.errorString().toStdString();
  }
  return {};
}

}  // namespace quorvane::sample
