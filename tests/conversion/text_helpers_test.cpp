/*
 * Pins down three text helpers by their exact results: the message for an I/O error code, the n-th
 * field of a comma-separated list, and a text with its commas turned into points. The tests share
 * no state and can run in any order.
 */
#include "conversion/text_helpers.h"

#include <gtest/gtest.h>

namespace quorvane::conversion {
namespace {

// Texts must match to the byte, including the blank that ends the one for code 5. Code 0 gets the
// unknown text too, not one for success.
TEST(IOErrorText, NamesKnownCodesAndCallsTheRestUnknown) {
  EXPECT_EQ(IOErrorText(2), "File not found");
  EXPECT_EQ(IOErrorText(3), "Path not found");
  EXPECT_EQ(IOErrorText(5), "File access denied ");
  EXPECT_EQ(IOErrorText(101), "Disk write error");
  EXPECT_EQ(IOErrorText(103), "File not open");
  EXPECT_EQ(IOErrorText(106), "Invalid numeric format");
  EXPECT_EQ(IOErrorText(214), "Collection overflow error");
  EXPECT_EQ(IOErrorText(0), "Uunknown error");
  EXPECT_EQ(IOErrorText(300), "Uunknown error");
  EXPECT_EQ(IOErrorText(-1), "Uunknown error");
}

struct ListFieldCase {
  const char* list;
  int n;
  const char* field;
};

class ListFieldTest : public ::testing::TestWithParam<ListFieldCase> {};

TEST_P(ListFieldTest, PicksTheField) {
  EXPECT_EQ(ListField(GetParam().list, GetParam().n), GetParam().field);
}

// Fields count from 1. A number past the last field gives the last one, so field 5 of "12.5,3,,7"
// is 7, but a list without a comma gives "0.0" from field 2 on. Fields are cut to 30 characters.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListFieldTest,
    ::testing::Values(ListFieldCase{"12.5,3,,7", 1, "12.5"}, ListFieldCase{"12.5,3,,7", 2, "3"},
                      ListFieldCase{"12.5,3,,7", 3, ""}, ListFieldCase{"12.5,3,,7", 4, "7"},
                      ListFieldCase{"12.5,3,,7", 5, "7"}, ListFieldCase{"42", 1, "42"},
                      ListFieldCase{"42", 2, "0.0"}, ListFieldCase{"", 1, ""},
                      ListFieldCase{"", 3, "0.0"}, ListFieldCase{"1,2", 3, "2"},
                      ListFieldCase{",", 1, ""}, ListFieldCase{",", 2, ""},
                      ListFieldCase{"a,b", 2147483647, "b"},
                      ListFieldCase{"0123456789012345678901234567890123,x", 1,
                                    "012345678901234567890123456789"},
                      ListFieldCase{"x,0123456789012345678901234567890123", 2,
                                    "012345678901234567890123456789"}));

TEST(ListField, LooksAtTheFirst200CharactersOnly) {
  // The comma is character 201, so it is not seen and the list counts as having no second field.
  const std::string list = std::string(200, 'a') + ",b";
  EXPECT_EQ(ListField(list, 2), "0.0");
}

TEST(CommaToPoint, ReplacesEveryComma) {
  EXPECT_EQ(CommaToPoint("1,5"), "1.5");
  EXPECT_EQ(CommaToPoint("1,2,3"), "1.2.3");
  EXPECT_EQ(CommaToPoint("1.5"), "1.5");
  EXPECT_EQ(CommaToPoint(""), "");
}

}  // namespace
}  // namespace quorvane::conversion
