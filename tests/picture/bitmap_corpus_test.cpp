#include <gtest/gtest.h>

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "picture/bitmap_file.h"
#include "picture/bitmap_fixtures.h"
#include "picture/bmp_corpus.h"
#include "picture/picture_errors.h"
#include "support/record_builder.h"
#include "support/temp_drive.h"

namespace quorvane::picture {
namespace {

namespace fs = std::filesystem;

enum class Expect {
  kShown,           // must load and save back the same pixels
  kShownOrRefused,  // may be refused; when shown, the same pixels come back
};

struct CorpusFolder {
  std::string name;
  Expect expect;
};

// Doubtful files that, when shown, must look exactly like a plain image of the same picture:
// the header quirk they carry changes nothing about the pixels.
const std::map<std::string, std::string> kSamePictureAs = {
    {"pal8offs.bmp", "good/pal8.bmp"},        {"pal8os2-hs.bmp", "good/pal8.bmp"},
    {"pal8os2-sz.bmp", "good/pal8.bmp"},      {"pal8os2v2.bmp", "good/pal8.bmp"},
    {"pal8os2v2-40sz.bmp", "good/pal8.bmp"},  {"pal8os2v2-sz.bmp", "good/pal8.bmp"},
    {"pal8oversizepal.bmp", "good/pal8.bmp"}, {"pal8os2sp.bmp", "good/pal8.bmp"},
    {"rgb16faketrns.bmp", "good/rgb16.bmp"},  {"rgba16-5551.bmp", "good/rgb16.bmp"},
    {"rgb24largepal.bmp", "good/rgb24.bmp"},  {"rgb32-xbgr.bmp", "good/rgb24.bmp"},
    {"rgb32fakealpha.bmp", "good/rgb24.bmp"}, {"rgb32h52.bmp", "good/rgb24.bmp"},
    {"badbitssize.bmp", "good/pal1.bmp"},     {"baddens1.bmp", "good/pal1.bmp"},
    {"baddens2.bmp", "good/pal1.bmp"},        {"badfilesize.bmp", "good/pal1.bmp"},
    {"pal8rle.bmp", "good/pal8.bmp"},         {"pal4rle.bmp", "good/pal4.bmp"},
};

// Run-length encoded files whose streams skip pixels (with moves, early ends of line or an
// early end of bitmap), which show those pixels in palette entry 0. SHA-256 of the pixels,
// top row first, three bytes (red, green, blue) a pixel, as ImageMagick decodes them:
//   convert FILE -depth 8 rgb:- | sha256sum
const std::map<std::string, std::string> kPixelChecksums = {
    {"pal8rlecut.bmp", "f767ef24f1b4f788a36d8cd8594fb2859b120f7945e28d0189a4ec59a5e08c09"},
    {"pal8rletrns.bmp", "c37e483b96ea753561d587d8a4788b18d4917132f3bb0be8ee953bbba8a5f7e5"},
    {"pal4rlecut.bmp", "c2b10ee32d45775c23524fde26fc7255e12495b2674e1811728ad5db0a9c5015"},
    {"pal4rletrns.bmp", "8f6688a49f354e9ee8c13396923231af22720298b5f61d7a060ff2ed4fc04d37"},
};

// Files that the decoder would show with wrong colours (channels narrower than five or wider
// than eight bits), with run-length data made for another size (runs past the row padding,
// moves out of the picture), from beyond their end, or not at all sensibly (broken sizes,
// planes, bit counts).
const std::set<std::string> kMustBeRefused = {
    "rgb16-231.bmp",    "rgb16-3103.bmp",  "rgb32-111110.bmp",   "rgb32-7187.bmp",
    "rgba16-4444.bmp",  "rgba16-1924.bmp", "rgba32-1010102.bmp", "rgba32-61754.bmp",
    "rgba32-81284.bmp", "badbitcount.bmp", "badheadersize.bmp",  "badpalettesize.bmp",
    "badplanes.bmp",    "badrle.bmp",      "badrle4.bmp",        "badrle4bis.bmp",
    "badrle4ter.bmp",   "badrlebis.bmp",   "badrleter.bmp",      "badwidth.bmp",
    "reallybig.bmp",    "rgb16-880.bmp",   "rletopdown.bmp",     "shortfile.bmp",
};

std::string PixelChecksum(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (int y = 0; y < rgb.height(); ++y) {
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)),
                                qsizetype{3} * rgb.width()));
  }
  return hash.result().toHex().toStdString();
}

std::vector<fs::path> BitmapsIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".bmp") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

void PrintTo(const CorpusFolder& folder, std::ostream* out) {
  *out << folder.name;
}

class BitmapCorpus : public ::testing::TestWithParam<CorpusFolder> {};

// Each image is loaded and saved back as the window does it: reading outside the file would
// stop the run under the address sanitizer.
TEST_P(BitmapCorpus, ImagesLoadAndSaveBackOrAreRefused) {
  const testing::BmpCorpus found = testing::FindBmpCorpus();
  if (found.state == testing::BmpCorpus::State::kLeftOut) GTEST_SKIP() << found.note;
  ASSERT_EQ(found.state, testing::BmpCorpus::State::kFound) << found.note;
  const fs::path corpus = found.folder;
  ASSERT_TRUE(fs::is_directory(corpus / GetParam().name))
      << "the BMP corpus folder " << (corpus / GetParam().name) << " is missing";
  const auto files = BitmapsIn(corpus / GetParam().name);
  ASSERT_FALSE(files.empty());

  const PictureDecoding decoding = InProcessDecoding();
  int shown_count = 0;
  for (const fs::path& source : files) {
    const std::string name = source.filename().string();
    SCOPED_TRACE(name);
    const std::vector<std::uint8_t> file = testing::ReadFileBytes(source.string());
    QImage loaded;
    std::vector<std::uint8_t> saved_bytes;
    try {
      ResavedBitmap(file, decoding, saved_bytes);
      loaded = DecodeBitmap(file);
    } catch (const EInvalidGraphic&) {
      EXPECT_NE(GetParam().expect, Expect::kShown) << "refused";
      EXPECT_EQ(kPixelChecksums.count(name), 0u) << "refused";
      continue;
    }
    ++shown_count;
    EXPECT_EQ(kMustBeRefused.count(name), 0u) << "shown although its pixels cannot be right";
    ASSERT_FALSE(loaded.isNull());
    EXPECT_FALSE(loaded.hasAlphaChannel());
    const QImage saved =
        QImage::fromData(saved_bytes.data(), static_cast<int>(saved_bytes.size()), "BMP");
    ASSERT_FALSE(saved.isNull()) << "saved file is not a bitmap";
    EXPECT_EQ(testing::AsArgb32(saved), testing::AsArgb32(loaded)) << "pixels changed on saving";
    // The window shows the picture as saved.
    const QImage shown = DecodeBitmap(saved_bytes);
    EXPECT_EQ(testing::AsArgb32(shown), testing::AsArgb32(loaded)) << "shown other than loaded";
    if (const auto reference = kSamePictureAs.find(name); reference != kSamePictureAs.end()) {
      const QImage expected(QString::fromStdString((corpus / reference->second).string()), "BMP");
      EXPECT_EQ(testing::AsArgb32(shown), testing::AsArgb32(expected)) << "wrong picture";
    }
    if (const auto checksum = kPixelChecksums.find(name); checksum != kPixelChecksums.end()) {
      EXPECT_EQ(PixelChecksum(shown), checksum->second) << "wrong pixels";
    }
  }
  if (GetParam().expect == Expect::kShown) {
    EXPECT_EQ(shown_count, static_cast<int>(files.size()));
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, BitmapCorpus,
                         ::testing::Values(CorpusFolder{"good", Expect::kShown},
                                           CorpusFolder{"questionable", Expect::kShownOrRefused},
                                           CorpusFolder{"bad", Expect::kShownOrRefused}),
                         [](const auto& case_info) { return case_info.param.name; });

// A clone on its own has no corpus: its tests are left out there and say how to add it; CI,
// which always has it, fails without it. "off" leaves it out everywhere.
TEST(BmpCorpusFolder, AMissingCorpusIsLeftOutExceptWhereCiIsSet) {
  using State = testing::BmpCorpus::State;
  const fs::path present = fs::temp_directory_path();
  const fs::path absent = present / "quorvane-no-such-corpus";
  const struct {
    const char* variable;
    const char* ci;
    fs::path configured;
    State state;
    fs::path folder;
    std::string note_part;
  } cases[] = {
      {nullptr, nullptr, present, State::kFound, present, ""},
      {"", "1", present, State::kFound, present, ""},
      {absent.c_str(), nullptr, present, State::kLeftOut, absent, "QUORVANE_BMP_CORPUS to a copy"},
      {nullptr, nullptr, absent, State::kLeftOut, absent, "real BMP images are left out"},
      {nullptr, "", absent, State::kLeftOut, absent, absent.string()},
      {nullptr, "true", absent, State::kMissing, absent, "CI is set"},
      {absent.c_str(), "1", present, State::kMissing, absent, absent.string()},
      {present.c_str(), "1", absent, State::kFound, present, ""},
      {"off", "1", present, State::kLeftOut, fs::path(), "QUORVANE_BMP_CORPUS=off"},
      {nullptr, "1", "off", State::kLeftOut, fs::path(), "QUORVANE_BMP_CORPUS=off"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.variable ? c.variable : "(unset)") +
                 " CI=" + (c.ci ? c.ci : "(unset)") + " configured " + c.configured.string());
    const testing::BmpCorpus corpus = testing::BmpCorpusFor(c.variable, c.ci, c.configured);
    EXPECT_EQ(corpus.state, c.state);
    EXPECT_EQ(corpus.folder, c.folder);
    EXPECT_NE(corpus.note.find(c.note_part), std::string::npos) << corpus.note;
  }
}

// Pictures that once were saved back different from what was shown (found by fuzzing), each
// with what must become of it: shown and saved back as shown, or refused as invalid.
enum class Outcome { kShown, kRefused };

const std::map<std::string, Outcome> kRegressions = {
    {"crash-pal8-low-nibble-index.bmp", Outcome::kShown},
    {"crash-pal8-one-colour.bmp", Outcome::kShown},
    {"pal8-index-beyond-palette.bmp", Outcome::kShown},
    {"rle4-header-52.bmp", Outcome::kShown},
};

TEST(BitmapRegressions, EachPictureIsSavedBackAsShownOrRefusedAsItsRowSays) {
  const auto files = BitmapsIn(fs::path(QUORVANE_BITMAP_REGRESSIONS));
  std::set<std::string> names;
  for (const fs::path& source : files) names.insert(source.filename().string());
  std::set<std::string> rows;
  for (const auto& [name, outcome] : kRegressions) rows.insert(name);
  ASSERT_EQ(names, rows) << "every picture of the folder has its row, and every row its picture";

  const PictureDecoding decoding = InProcessDecoding();
  for (const fs::path& source : files) {
    const std::string name = source.filename().string();
    SCOPED_TRACE(name);
    const std::vector<std::uint8_t> file = testing::ReadFileBytes(source.string());
    std::vector<std::uint8_t> saved_bytes;
    if (kRegressions.at(name) == Outcome::kRefused) {
      EXPECT_THROW(ResavedBitmap(file, decoding, saved_bytes), EInvalidGraphic);
      EXPECT_THROW(DecodeBitmap(file), EInvalidGraphic);
      continue;
    }
    QImage shown;
    try {
      ResavedBitmap(file, decoding, saved_bytes);
      shown = DecodeBitmap(file);
    } catch (const EInvalidGraphic&) {
      ADD_FAILURE() << "refused, but its row says it is shown";
      continue;
    }
    const QImage saved =
        QImage::fromData(saved_bytes.data(), static_cast<int>(saved_bytes.size()), "BMP");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(testing::AsArgb32(saved), testing::AsArgb32(shown));
  }
}

}  // namespace
}  // namespace quorvane::picture
