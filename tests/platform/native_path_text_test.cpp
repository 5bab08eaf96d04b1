// File names are shown as Qt showed them: the program's own decoding is checked against Qt's,
// which stays the reference on POSIX systems.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <random>
#include <string>

#include "platform/locale/text_encoding.h"

namespace quorvane::platform {
namespace {

std::string QtDecoding(const std::string& bytes) {
  return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())))
      .toStdString();
}

// Names pieced together from well-formed characters of every length, parts of them, and
// bytes that never belong to UTF-8, so that every kind of fault meets every other.
std::string RandomName(std::mt19937& random) {
  static const std::string kPieces[] = {
      "a",
      "/",
      "\xC3\xA9",
      "\xCE\xB1",
      "\xE2\x82\xAC",
      "\xF0\x9F\x98\x80",
      "\xEF\xBB\xBF",
      "\xC3",
      "\xE2\x82",
      "\xF0\x9F",
      "\x80",
      "\xBF",
      "\xC0",
      "\xC1",
      "\xF5",
      "\xFF",
      "\xED\xA0\x80",
      "\xED\x9F\xBF",
      "\xE0\x9F\xBF",
      "\xE0\xA0\x80",
      "\xF0\x8F\xBF\xBF",
      "\xF0\x90\x80\x80",
      "\xF4\x8F\xBF\xBF",
      "\xF4\x90\x80\x80",
      "\xEF\xBF\xBE",
  };
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<int> count(0, 8);
  std::string name;
  for (int n = count(random); n > 0; --n) name += kPieces[piece(random)];
  return name;
}

TEST(NativePathText, DecodesNamesAsQtDoes) {
  std::mt19937 random(19);
  for (int round = 0; round < 20000; ++round) {
    const std::string name = RandomName(random);
    ASSERT_EQ(NativePathToUtf8(name), QtDecoding(name)) << ::testing::PrintToString(name);
  }
}

TEST(NativePathText, DecodesEveryShortByteStringAsQtDoes) {
  for (unsigned first = 0x01; first <= 0xFF; ++first) {
    for (unsigned second = 0x01; second <= 0xFF; ++second) {
      const std::string name{static_cast<char>(first), static_cast<char>(second)};
      ASSERT_EQ(NativePathToUtf8(name), QtDecoding(name)) << first << ' ' << second;
    }
  }
}

}  // namespace
}  // namespace quorvane::platform
