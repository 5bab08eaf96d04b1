// Qt's JSON writer is the oracle: the programs' JSON must read as it writes it, number for
// number and character for character, apart from a leading byte-order mark, which Qt's UTF-8
// decoder drops and ours keeps.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "text/json_number.h"
#include "text/json_text.h"
#include "text/utf8.h"

namespace quorvane::text {
namespace {

// The one value's JSON as Qt writes it in a compact array.
std::string QtJson(const QJsonValue& value) {
  const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return array.mid(1, array.size() - 2).toStdString();
}

// A name as a JSON text the way a QString holds it: UTF-8 runs decoded, each other byte as
// the lone surrogate U+DC00 + byte.
QString QtName(std::string_view name) {
  QString text;
  while (!name.empty()) {
    const std::size_t length = text::Utf8CharacterLength(name);
    if (length == 0) {
      text += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(name[0])));
      name.remove_prefix(1);
    } else {
      text += QString::fromUtf8(name.data(), static_cast<qsizetype>(length));
      name.remove_prefix(length);
    }
  }
  return text;
}

// The double nearest to a decimal text, or nothing for one out of range.
std::optional<double> Parsed(const std::string& text) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

TEST(JsonQtAgreement, NumbersOfEveryShape) {
  std::mt19937_64 random(20'260'101);
  int differences = 0;
  const auto check = [&differences](double value) {
    const std::string expected = QtJson(value);
    if (JsonNumber(value) != expected && ++differences <= 10) {
      ADD_FAILURE() << "Qt writes " << expected << ", we write " << JsonNumber(value);
    }
  };
  // Any bit pattern: huge, tiny, subnormal, NaN.
  for (int i = 0; i < 40'000; ++i) {
    const std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    check(value);
  }
  // Short decimals around the points where the notation changes.
  std::uniform_int_distribution<int> exponent(-25, 25);
  std::uniform_int_distribution<int> length(1, 17);
  for (int i = 0; i < 40'000; ++i) {
    std::string digits(static_cast<std::size_t>(length(random)), '0');
    for (char& digit : digits) digit = static_cast<char>('0' + random() % 10);
    digits[0] = static_cast<char>('1' + random() % 9);
    const double value = *Parsed(digits + "e" + std::to_string(exponent(random)));
    check(value);
    check(-value);
  }
  for (int power = -330; power <= 310; ++power) {
    for (int digit = 1; digit <= 9; ++digit) {
      if (const auto value = Parsed(std::to_string(digit) + "e" + std::to_string(power))) {
        check(*value);
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

TEST(JsonQtAgreement, TextsAndNamesOfAnyBytes) {
  std::mt19937_64 random(19);
  int differences = 0;
  for (int i = 0; i < 20'000; ++i) {
    std::string bytes(random() % 12, '\0');
    for (char& byte : bytes) {
      switch (random() % 4) {
        case 0:
          byte = static_cast<char>(random() % 0x20);  // controls
          break;
        case 1:
          byte = static_cast<char>(0x80 + random() % 0x80);  // beyond ASCII
          break;
        case 2:
          byte = static_cast<char>(0x20 + random() % 0x60);
          break;
        default:
          byte = static_cast<char>(random() % 0x100);
      }
    }
    if (bytes.find("\xEF\xBB\xBF") != std::string::npos) continue;
    const std::string text = QtJson(QString::fromStdString(bytes));
    const std::string name = QtJson(QtName(bytes));
    if ((JsonString(bytes) != text || JsonNameString(bytes) != name) && ++differences <= 10) {
      ADD_FAILURE() << "Qt writes " << text << " and " << name << ", we write " << JsonString(bytes)
                    << " and " << JsonNameString(bytes);
    }
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace quorvane::text
