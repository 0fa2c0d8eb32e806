/*
 * Tests the conversion between file-name bytes and UTF-16 text. nameText keeps the characters of
 * well-formed UTF-8 and turns each byte of an ill-formed part into 0xDC00 plus that byte;
 * nameBytes turns such escapes back into their bytes, so every name comes back byte for byte.
 * shownName reads each path component for display, and once a component is not well-formed UTF-8,
 * every byte of it is shown as its Windows-1252 character. A table checks all four functions per
 * case, and an exhaustive loop checks the round trip over every pair of bytes.
 */
#include "platform/text/file_name_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using platform::isWellFormedUtf8;
using platform::nameBytes;
using platform::nameText;
using platform::shownName;

namespace {

// `bytes` is the name as stored on disk; `wellFormed` is what isWellFormedUtf8 must answer for it.
struct NameCase {
    const char* what;
    std::string bytes;
    bool wellFormed;
    std::u16string text;   // nameText: what the programs hold
    std::u16string shown;  // shownName: what the user sees
};

// Text and shown name can differ for the same bytes: "\xc3\xa4\xff" holds "ä" plus one escape as
// text, yet is shown as "Ã¤ÿ", because the whole name is read as Windows-1252 once any byte in it
// is ill-formed.
const NameCase kNames[] = {
    {"plain ASCII", "level1.lvl", true, u"level1.lvl", u"level1.lvl"},
    {"UTF-8 umlauts", "br\xc3\xbc" "cke.lvl", true, u"brücke.lvl", u"brücke.lvl"},
    {"a character beyond the BMP", "\xf0\x9f\x9a\x97.lvl", true, u"\U0001F697.lvl", u"\U0001F697.lvl"},
    {"Latin-1 from an old archive", "lat\xe4\xf6.lvl", false, u"lat\xdce4\xdcf6.lvl", u"latäö.lvl"},
    {"the bytes ff fe", "\xff\xfe.lvl", false, u"\xdcff\xdcfe.lvl", u"ÿþ.lvl"},
    {"Windows-1252's own bytes", "\x80\x99.lvl", false, u"\xdc80\xdc99.lvl", u"€™.lvl"},
    {"an unassigned Windows-1252 byte", "\x81.lvl", false, u"\xdc81.lvl", u"\u0081.lvl"},
    {"a sequence cut short", "a\xc3", false, u"a\xdcc3", u"aÃ"},
    {"a lead byte before ASCII", "\xc3(x", false, u"\xdcc3(x", u"Ã(x"},
    {"an overlong slash", "\xc0\xaf", false, u"\xdcc0\xdcaf", u"À¯"},
    {"an overlong three-byte form", "\xe0\x80\xaf", false, u"\xdce0\xdc80\xdcaf", u"à€¯"},
    {"an encoded surrogate", "\xed\xa0\x80", false, u"\xdced\xdca0\xdc80", u"í\u00a0€"},
    {"past U+10FFFF", "\xf4\x90\x80\x80", false, u"\xdcf4\xdc90\xdc80\xdc80", u"ô\u0090€€"},
    {"a lone continuation byte", "\xbf", false, u"\xdcbf", u"¿"},
    // Valid UTF-8 and a stray byte in one name: the valid part keeps its character.
    {"UTF-8 beside a stray byte", "\xc3\xa4\xff", false, u"ä\xdcff", u"Ã¤ÿ"},
    {"an empty name", "", true, u"", u""},
};

class FileNameText : public testing::TestWithParam<NameCase> {};

TEST_P(FileNameText, ReadsShowsAndGivesBackEveryByte) {
    const NameCase& c = GetParam();
    EXPECT_EQ(isWellFormedUtf8(c.bytes), c.wellFormed);
    EXPECT_EQ(nameText(c.bytes), c.text);
    // The round trip must give back the exact bytes, even for names that are not UTF-8.
    EXPECT_EQ(nameBytes(nameText(c.bytes)), c.bytes);
    EXPECT_EQ(shownName(c.bytes), c.shown);
}

// Parameter names may only hold letters, digits and underscores, so every other character becomes
// '_': "plain ASCII" gives "plain_ASCII".
std::string caseName(const testing::TestParamInfo<NameCase>& info) {
    std::string name;
    for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Names, FileNameText, testing::ValuesIn(kNames), caseName);

// 65,536 names; the trailing 'x' means that a lead byte in either position is also tried followed
// by ASCII.
TEST(FileNameTextRoundTrip, EveryByteAndEveryPairOfBytesComesBack) {
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const std::string bytes{static_cast<char>(first), static_cast<char>(second), 'x'};
            ASSERT_EQ(nameBytes(nameText(bytes)), bytes) << std::hex << first << ' ' << second;
        }
    }
}

// Text that no name was read into: written as UTF-8, a surrogate without its
// partner as U+FFFD, so that no two such texts meet an escape's byte by chance.
TEST(FileNameTextRoundTrip, OtherTextIsWrittenAsUtf8) {
    EXPECT_EQ(nameBytes(u"brücke"), "br\xc3\xbc" "cke");
    EXPECT_EQ(nameBytes(u"\U0001F697"), "\xf0\x9f\x9a\x97");
    // A high surrogate without its partner is written as U+FFFD, the bytes EF BF BD.
    EXPECT_EQ(nameBytes(u"a\xd800" "b"), "a\xef\xbf\xbd" "b");
    EXPECT_EQ(nameBytes(u"\xdc7f"), "\xef\xbf\xbd");  // below the escapes: an ASCII byte is never escaped
    EXPECT_EQ(nameBytes(u"\xdd00"), "\xef\xbf\xbd");
}

// Separators are kept as they are, empty components between slashes included, and only the
// components that are not valid UTF-8 are shown as Windows-1252.
TEST(FileNameTextShown, EachPartOfAPathIsReadOnItsOwn) {
    EXPECT_EQ(shownName("/home/j\xc3\xbcrgen/lvlneu/lat\xe4\xf6.lvl"), u"/home/jürgen/lvlneu/latäö.lvl");
    EXPECT_EQ(shownName("/alt\xe9/br\xc3\xbc" "cke.lvl"), u"/alté/brücke.lvl");
    EXPECT_EQ(shownName("/"), u"/");
    EXPECT_EQ(shownName("a//b/"), u"a//b/");
}

}  // namespace
