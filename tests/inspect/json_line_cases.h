/*
 * Renders ordinary and deliberately awkward records to JSON and pairs each line with the fixture
 * file it has to equal. The two builder functions start from the shared samples and replace fields
 * with extreme numbers or texts; JsonLineCases adds the plain samples, a Greek record and two
 * error lines. Rendering happens inside that call, so a test only has to compare strings.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "inspect/record_json.h"
#include "inspect_fixtures.h"
#include "platform/locale/text_encoding.h"

namespace quorvane::inspect {

using namespace std::string_literals;

// One JSON line of the inspector, and the fixture file that holds the line as it must be.
struct JsonLineCase {
  std::string fixture;
  std::string line;
};

// A converted record whose numbers take every form a JSON number can have: whole and
// fractional, huge and tiny, negative zero, subnormal, not finite.
inline RecordFile ConvertedWithUnusualNumbers() {
  auto builder = SampleMeasurement();
  // The limits of a 32-bit integer come first; 5e-324 is the smallest subnormal double.
  builder.Parameters(std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max(), 0, -1, -0.0, 5e-324, 1e300);
  builder.F2(1e16);
  // 9007199254740993 is 2^53 + 1, which no double can hold; the nearest is 9007199254740992. The
  // last line is not a point.
  builder.Lines({"1e5 0.00012", "-0 1e-5", "9007199254740993 1e22", "123456789012345678 3",
                 "0.1 0.3333333333333333", "1e-300 -1e300", "  7  8  ", "2.5e-7 9.0072e15",
                 "1.7976931348623157e308 2.2250738585072014e-308", "12,5 7"});
  RecordFile file = SampleConvertedFile();
  // Only the separate measurement gets the unusual values. The measurement part inside
  // file.converted keeps the sample's.
  std::copy(builder.Record().Bytes().begin(), builder.Record().Bytes().end(),
            file.measurement->Bytes().begin());
  file.converted->SetNormFactor(0.0001);
  file.converted->SetDate(1, std::numeric_limits<double>::quiet_NaN());
  file.converted->SetDate(2, 1e300);
  file.converted->SetDate(3, -693'593.5);
  file.converted->SetLanguageId(-1);
  // 4503599627370495.5 is 2^52 - 0.5, the largest double that still has a fraction.
  const char* unscaled[] = {"1000000 65535", "4503599627370495.5 1e15", "1e16 1e-4", "x"};
  for (std::size_t k = 1; k <= 4; ++k) {
    records::StoreCountedString<50>(file.converted->UnscaledLineField(k), unscaled[k - 1]);
  }
  return file;
}

// A measurement whose texts hold control characters, quotes and every byte of the upper half
// of the code page.
inline RecordFile MeasurementWithUnusualTexts() {
  std::string upper_half;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
  // never end.
  for (int byte = 0x80; byte <= 0xFF; ++byte) upper_half += static_cast<char>(byte);
  auto builder = SampleMeasurement();
  // The 128 bytes are shared out, 100 here and the remaining 28 in the first short text. The s
  // suffix on later literals keeps their full length, so "nul\0byte" stays eight characters.
  builder.CommaList(upper_half.substr(0, 100))
      .ShortText(1, upper_half.substr(100))
      .ShortText(2, "\x01\x1F\x7F\t\n\r\b\f"s)
      .ShortText(3, "\"quoted\" back\\slash /")
      .ShortText(4, "nul\0byte"s)
      .Lines({"\t100\t2\t", "200 8\x1B[2J", "\"300\" 4"});
  RecordFile file;
  file.measurement = builder.Build();
  return file;
}

inline std::vector<JsonLineCase> JsonLineCases() {
  const platform::TextEncoding western("C");
  const platform::TextEncoding greek("el_GR.UTF-8");
  std::string greek_bytes;
  // 63 bytes, C0 to FE: all go into the comma list, the first 30 also into a short text.
  for (int byte = 0xC0; byte <= 0xFE; ++byte) greek_bytes += static_cast<char>(byte);
  RecordFile greek_file = SampleConvertedFile();
  greek_file.measurement->SetShortText(1, greek_bytes.substr(0, 30));
  greek_file.measurement->SetCommaList(greek_bytes);
  // Only the second copy changes; the first and third keep the sample's bytes, now read as Greek.
  greek_file.converted->SetStampedName(records::TConvertedRecord::Name::kUser, 2,
                                       "\xC3\xE9\xE1\xED\xED\xE7\xF2");

  return {
      {"measurement.json", RecordFileJson("dir/a \"b\".dat", MeasurementFile(), western)},
      {"converted.json", RecordFileJson("/lab/c.dat.vxq", SampleConvertedFile(), western)},
      {"unusual-numbers.json",
       RecordFileJson("numbers.vxq", ConvertedWithUnusualNumbers(), western)},
      {"unusual-texts.json",
       RecordFileJson("dir/\xFF\xFE \x01.dat", MeasurementWithUnusualTexts(), western)},
      {"greek.json", RecordFileJson("greek.vxq", greek_file, greek)},
      {"error.json", ErrorJson("short.dat",
                               "Too short for a record: 1000 bytes, at least "
                               "3054544")},
      {"error-unusual-texts.json",
       ErrorJson("a\xFF.dat", "Cannot open: \"x\"\t\\ \xC3 \x01 \0 end"s)},
  };
}

}  // namespace quorvane::inspect
