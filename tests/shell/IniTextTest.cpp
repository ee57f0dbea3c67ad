/*
 * Table-driven tests of the INI text layer, with each row named through RowName(). ParseIniInteger
 * rows cover decimal and `$`/`0x` hexadecimal text, signs and the 32-bit limits. IniText read rows
 * show how a section and key are found and how a value is unquoted. Write rows apply SetValue
 * calls in order to starting bytes and compare the whole byte result, so each row proves that only
 * the targeted line changes. A last test shows that values which would split a line are refused
 * and leave the bytes untouched.
 */
#include "shell/IniText.h"
#include "NamedRows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
// `expected` is nullopt where the text must be refused as an integer, not read as 0.
struct IntegerRow {
    std::string name;
    std::string text;
    std::optional<int32_t> expected;
};

class IniInteger : public testing::TestWithParam<IntegerRow> {};

// The optional results are compared as a whole, so a refused text passes only when the parser
// gives nullopt.
TEST_P(IniInteger, Parses)
{
    EXPECT_EQ(ParseIniInteger(GetParam().text), GetParam().expected);
}

// Hexadecimal is read as a 32-bit pattern, so `$FFFFFFFF` gives -1, while `$100000000` needs 33
// bits and is refused. Decimal must fit the signed range, so `2147483648` (one past the largest)
// and `-2147483649` fail. Any text left after the digits, such as `12abc`, `1 2` or `1.5`, refuses
// the whole value.
INSTANTIATE_TEST_SUITE_P(
    Rows, IniInteger,
    testing::Values(
        IntegerRow{"Decimal", "12", 12}, IntegerRow{"Negative", "-3", -3}, IntegerRow{"Plus", "+7", 7},
        IntegerRow{"LeadingZeros", "007", 7}, IntegerRow{"DollarHex", "$10", 16},
        IntegerRow{"ZeroXHex", "0x2", 2}, IntegerRow{"UpperZeroXHex", "0X1f", 31},
        IntegerRow{"NegativeHex", "-$10", -16}, IntegerRow{"HexIsABitPattern", "$FFFFFFFF", -1},
        IntegerRow{"Largest", "2147483647", 2147483647}, IntegerRow{"Smallest", "-2147483648", INT32_MIN},
        IntegerRow{"DecimalOverflow", "2147483648", std::nullopt},
        IntegerRow{"NegativeOverflow", "-2147483649", std::nullopt},
        IntegerRow{"HexOverflow", "$100000000", std::nullopt}, IntegerRow{"Empty", "", std::nullopt},
        IntegerRow{"SignOnly", "-", std::nullopt}, IntegerRow{"DollarOnly", "$", std::nullopt},
        IntegerRow{"ZeroXOnly", "0x", std::nullopt}, IntegerRow{"Fraction", "1.5", std::nullopt},
        IntegerRow{"TrailingText", "12abc", std::nullopt},
        IntegerRow{"HexDigitsWithoutPrefix", "1f", std::nullopt},
        IntegerRow{"SignAfterPrefix", "0x-5", std::nullopt}, IntegerRow{"InnerBlank", "1 2", std::nullopt},
        IntegerRow{"Word", "true", std::nullopt}),
    RowName());

// `expected` is nullopt where the key is not found at all, which differs from a key with an empty
// value ("").
struct ReadRow {
    std::string name;
    std::string file;
    std::string section;
    std::string key;
    std::optional<std::string> expected;
};

class IniRead : public testing::TestWithParam<ReadRow> {};

TEST_P(IniRead, FindsTheValue)
{
    // Each row builds a fresh IniText from the file bytes and asks once, so no earlier write
    // affects the lookup.
    EXPECT_EQ(IniText(GetParam().file).Value(GetParam().section, GetParam().key), GetParam().expected);
}

// Only the first section with a matching name is searched: in FirstSectionWins, `K` sits in a
// second `[S]` and is not found. Quotes are dropped only when both ends hold the same kind, so
// `"x'` stays as it is. Value bytes come back as the file held them.
INSTANTIATE_TEST_SUITE_P(
    Rows, IniRead,
    testing::Values(ReadRow{"Plain", "[Settings]\nLanguage=2\n", "Settings", "Language", "2"},
                    ReadRow{"NamesIgnoreCase", "[SETTINGS]\nlanguage=2\n", "Settings", "Language", "2"},
                    ReadRow{"BlanksTrimmed", "  [ Settings ]  \n  Language  =  2  \n", "Settings", "Language",
                            "2"},
                    ReadRow{"EmptyValue", "[Settings]\nCommPort=\n", "Settings", "CommPort", ""},
                    ReadRow{"DoubleQuotesDropped", "[S]\nK=\" a \"\n", "S", "K", " a "},
                    ReadRow{"SingleQuotesDropped", "[S]\nK='x'\n", "S", "K", "x"},
                    ReadRow{"UnmatchedQuotesKept", "[S]\nK=\"x'\n", "S", "K", "\"x'"},
                    ReadRow{"OnlyTheFirstEqualsSplits", "[S]\nK=a=b\n", "S", "K", "a=b"},
                    ReadRow{"FirstKeyWins", "[S]\nK=1\nK=2\n", "S", "K", "1"},
                    ReadRow{"FirstSectionWins", "[S]\nA=1\n[S]\nK=2\n", "S", "K", std::nullopt},
                    ReadRow{"KeyInAnotherSection", "[S]\nA=1\n[T]\nK=2\n", "S", "K", std::nullopt},
                    ReadRow{"KeyBeforeAnySection", "K=1\n[S]\n", "S", "K", std::nullopt},
                    ReadRow{"CommentIsNoKey", "[S]\n;K=1\n", "S", "K", std::nullopt},
                    ReadRow{"CarriageReturnLineEnds", "[S]\r\nK=1\r\n", "S", "K", "1"},
                    ReadRow{"ByteOrderMark", "\xEF\xBB\xBF[S]\nK=1\n", "S", "K", "1"},
                    ReadRow{"NoFinalLineEnd", "[S]\nK=1", "S", "K", "1"},
                    ReadRow{"UnclosedHeaderIsNoSection", "[S\nK=1\n", "S", "K", std::nullopt},
                    ReadRow{"BytesKeptAsTheyAre", "[S]\nK=\xC3\xBC\xFF\x01\n", "S", "K", "\xC3\xBC\xFF\x01"},
                    ReadRow{"NoFile", "", "S", "K", std::nullopt},
                    ReadRow{"Binary", std::string("\0\x01[\xFF]=\n\0=\0", 11), "S", "K", std::nullopt}),
    RowName());

// One SetValue call, applied in the row's order.
struct Write {
    std::string section;
    std::string key;
    std::string value;
};

// `after` is the exact byte content expected once every write has been applied to `before`.
struct WriteRow {
    std::string name;
    std::string before;
    std::vector<Write> writes;
    std::string after;
};

class IniWrite : public testing::TestWithParam<WriteRow> {};

TEST_P(IniWrite, ReplacesOneLineAndKeepsTheRest)
{
    IniText text(GetParam().before);
    // Each write must succeed and read back at once, so later writes in the row see earlier ones,
    // just as Bytes does at the end.
    for (const Write& write : GetParam().writes) {
        ASSERT_TRUE(text.SetValue(write.section, write.key, write.value));
        EXPECT_EQ(text.Value(write.section, write.key), write.value);
    }
    EXPECT_EQ(text.Bytes(), GetParam().after);
}

// A replaced line is rewritten as `Key=value` in the caller's spelling, so `  LANGUAGE = 4 `
// becomes `Language=2`. A new key goes right after the last key of its section, ahead of trailing
// comments and blank lines. A new section goes at the end after a blank line, and a missing final
// line end is added first. In EveryLineKeepsItsEnding the unended `C=3` and the new `D=4` both get
// `\r\n`. Values with blanks at the ends, or that look quoted, are written inside double quotes. A
// value like `[FrmMain]` does not count as a header, so a later write to FrmMain still appends a
// new section.
INSTANTIATE_TEST_SUITE_P(
    Rows, IniWrite,
    testing::Values(
        WriteRow{"NewFile",
                 "",
                 {{"Settings", "Language", "0"}, {"Settings", "Directory", "/home/u"}},
                 "[Settings]\nLanguage=0\nDirectory=/home/u\n"},
        WriteRow{"ReplaceKeepsEverythingElse",
                 "; mine\n[Settings]\nForeign=1\n  LANGUAGE = 4 \n; note\nDebug=1\n\n[Other]\nX=y\n",
                 {{"Settings", "Language", "2"}},
                 "; mine\n[Settings]\nForeign=1\nLanguage=2\n; note\nDebug=1\n\n[Other]\nX=y\n"},
        WriteRow{"NewKeyAfterTheLastKeyOfItsSection",
                 "[Settings]\nA=1\n; about Other\n\n[Other]\nX=y\n",
                 {{"settings", "B", "2"}},
                 "[Settings]\nA=1\nB=2\n; about Other\n\n[Other]\nX=y\n"},
        WriteRow{"NewKeyInAnEmptySection",
                 "[FrmMain]\n[Other]\n",
                 {{"FrmMain", "Top", "5"}},
                 "[FrmMain]\nTop=5\n[Other]\n"},
        WriteRow{"NewSectionAtTheEndAfterABlankLine",
                 "[Settings]\nA=1",
                 {{"FrmMain", "Top", "5"}},
                 "[Settings]\nA=1\n\n[FrmMain]\nTop=5\n"},
        WriteRow{"CarriageReturnsAndByteOrderMarkKept",
                 "\xEF\xBB\xBF[S]\r\nA=1\r\n",
                 {{"S", "A", "2"}, {"S", "B", "3"}},
                 "\xEF\xBB\xBF[S]\r\nA=2\r\nB=3\r\n"},
        WriteRow{"EveryLineKeepsItsEnding",
                 "[S]\r\nA=1\nB=2\r\r\nC=3",
                 {{"S", "A", "5"}, {"S", "D", "4"}},
                 "[S]\r\nA=5\nB=2\r\r\nC=3\r\nD=4\r\n"},
        WriteRow{"BlanksAtTheEndsQuoted", "", {{"S", "Directory", " /a b "}}, "[S]\nDirectory=\" /a b \"\n"},
        WriteRow{"QuotedLookingValueQuoted", "", {{"S", "K", "'x'"}}, "[S]\nK=\"'x'\"\n"},
        WriteRow{"InnerQuotesAndBlanksPlain", "", {{"S", "K", "a \"b\" c"}}, "[S]\nK=a \"b\" c\n"},
        WriteRow{"HeaderLookingValueStaysAValue",
                 "",
                 {{"S", "K", "[FrmMain]"}, {"FrmMain", "Top", "1"}},
                 "[S]\nK=[FrmMain]\n\n[FrmMain]\nTop=1\n"}),
    RowName());

TEST(IniText, RefusesValuesThatWouldBreakTheLine)
{
    // Each value is tried both on an existing key and on a new one, and the bytes must stay
    // exactly `before`.
    const std::string before = "[S]\nK=old\n";
    // The NUL case is built with an explicit length of 3, because a plain C string would end at
    // the NUL.
    for (const std::string& value : {std::string("a\nb"), std::string("a\rb"), std::string("a\0b", 3)}) {
        IniText text(before);
        EXPECT_FALSE(text.SetValue("S", "K", value));
        EXPECT_FALSE(text.SetValue("S", "New", value));
        EXPECT_EQ(text.Bytes(), before);
    }
}
} // namespace
