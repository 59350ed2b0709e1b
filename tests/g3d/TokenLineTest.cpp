// Reading resource files into logical lines, following includes, and the number
// conversions of their tokens.

#include "g3d/TokenLine.h"
#include "base/ExitStatus.h"

#include "common/ScratchDir.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The expected counterpart of one CTokenLine, compared field by field in ExpectLines.
struct CExpectedLine
{
    std::vector<std::string> tokens;
    int line;
    // The name as spelt in the call or in the $INCLUDE, without the directory: "sub/mid.r3d", not
    // the full path.
    std::string file;
};

std::string Describe(const std::vector<CTokenLine>& lines)
{
    std::ostringstream out;
    for (const CTokenLine& line : lines)
    {
        out << line.file << ":" << line.line << ":";
        for (const std::string& token : line.tokens)
            out << " [" << token << "]";
        out << "\n";
    }
    return out.str();
}

// Compares count, tokens, line number and file name in order. The ASSERT needs a void function and
// leaves only this one, so a caller's loop goes on with its next case.
void ExpectLines(const std::vector<CTokenLine>& lines, const std::vector<CExpectedLine>& expected)
{
    // Must come before the loop, which indexes both lists by the size of the first.
    ASSERT_EQ(lines.size(), expected.size()) << Describe(lines);
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        EXPECT_EQ(lines[i].tokens, expected[i].tokens) << "line " << i << "\n" << Describe(lines);
        EXPECT_EQ(lines[i].line, expected[i].line) << "line " << i << "\n" << Describe(lines);
        EXPECT_EQ(lines[i].file, expected[i].file) << "line " << i << "\n" << Describe(lines);
    }
}

using testfiles::ScratchDir;

// ---------------------------------------------------------------- bytes to lines

struct CTextCase
{
    const char* what;
    // A std::string and not a char pointer, because one case contains a NUL byte and needs its
    // length kept.
    std::string text;
    std::vector<CExpectedLine> lines; // all from the file "t.r3d"
};

// Builds expected lines from pairs of tokens and line number. The file name filled in here has to
// match the one SplitsBytesIntoLogicalLines hands to the reader.
std::vector<CExpectedLine> Lines(std::initializer_list<std::pair<std::vector<std::string>, int>> lines)
{
    std::vector<CExpectedLine> expected;
    for (const auto& line : lines)
        expected.push_back({line.first, line.second, "t.r3d"});
    return expected;
}

// A TAB closes a token even if it is empty, while a line end closes only a token that has bytes:
// "Ok", TAB, TAB gives "Ok" and one empty token. Lines without tokens are left out but still
// counted. A comment swallows the line end after it, so the logical line stays open and goes on in
// the next physical line.
TEST(TokenText, SplitsBytesIntoLogicalLines)
{
    const CTextCase cases[] = {
        {"empty file", "", {}},
        {"comments only", "# one\n#two\n", {}},
        {"only line ends", "\n\r\n\n", {}},
        {"one trailing TAB adds no token", "NAME\tBUTTON\tOk\t\n", Lines({{{"NAME", "BUTTON", "Ok"}, 1}})},
        {"two trailing TABs add one empty token", "NAME\tBUTTON\tOk\t\t\n", Lines({{{"NAME", "BUTTON", "Ok", ""}, 1}})},
        {"leading TAB gives an empty keyword", "\tBUTTON\n", Lines({{{"", "BUTTON"}, 1}})},
        {"blanks are token bytes", "A\t \t b \n", Lines({{{"A", " ", " b "}, 1}})},
        {"a line of blanks is one token", "   \n", Lines({{{"   "}, 1}})},
        {"empty lines are counted", "\n\nA\n", Lines({{{"A"}, 3}})},
        {"last line without line end", "A\nB\tC", Lines({{{"A"}, 1}, {{"B", "C"}, 2}})},
        {"last line ending in a comment is dropped", "A\nB\tC#x", Lines({{{"A"}, 1}})},
        {"file ending in a bare #", "A\nB#", Lines({{{"A"}, 1}})},
        {"CR LF: the n-th line is 2n-1", "A\r\nB\r\nC\r\n", Lines({{{"A"}, 1}, {{"B"}, 3}, {{"C"}, 5}})},
        {"CR LF after a comment", "# c\r\nA\r\n", Lines({{{"A"}, 3}})},
        {"CR, LF and NUL each end a line", std::string("A\rB\0C\nD", 7),
         Lines({{{"A"}, 1}, {{"B"}, 2}, {{"C"}, 3}, {{"D"}, 4}})},
        {"text before # joins the next line", "TEXT\tDE\tHallo #1\nNAME\tKNOT\tA\nB\n",
         Lines({{{"TEXT", "DE", "Hallo NAME", "KNOT", "A"}, 2}, {{"B"}, 3}})},
        {"an unfinished token continues after a comment", "AB#x\nCD\n", Lines({{{"ABCD"}, 2}})},
        {"comment swallows a CR only", "A#x\r\rB\n", Lines({{{"A"}, 2}, {{"B"}, 3}})},
        {"block comment", "/*\tdropped too\nNAME\tX\n*/\tmore\nNAME\tY\n", Lines({{{"NAME", "Y"}, 4}})},
        {"block comments do not nest", "/*\n/*\n*/\nA\n*/\n", Lines({{{"A"}, 4}, {{"*/"}, 5}})},
        {"keywords are whole tokens", "/*x\n/* words\n*/ \n", Lines({{{"/*x"}, 1}, {{"/* words"}, 2}, {{"*/ "}, 3}})},
        {"*/ outside a block is a line", "*/\nA\n", Lines({{{"*/"}, 1}, {{"A"}, 2}})},
        {"an open block ends with the file", "A\n/*\nB\n", Lines({{{"A"}, 1}})},
        {"bad $INCLUDE inside a block is ignored", "/*\n$INCLUDE\n$INCLUDE\ta\tb\n*/\nA\n", Lines({{{"A"}, 5}})},
        {"keywords are case-sensitive", "$include\tx\n", Lines({{{"$include", "x"}, 1}})},
    };
    for (const CTextCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<CTokenLine> lines;
        // The folder can be empty because no case follows an include: the $INCLUDE lines stand
        // inside a block comment, and the lower-case one is ordinary text. Passing the size lets
        // the NUL case arrive whole.
        EXPECT_TRUE(ReadTokenText(lines, "", "t.r3d", c.text.data(), c.text.size()));
        ExpectLines(lines, c.lines);
    }
}

// ---------------------------------------------------------------- files and includes

// A top file to read from a scratch folder, with the reports and lines it gives.
struct CReadCase
{
    const char* what;
    std::string fileName;
    // The exact text expected on stdout, so an extra or missing report fails the case too.
    std::string output;
    std::vector<CExpectedLine> lines;
};

// Reads each case's file from dir and checks what it printed and the lines.
template<std::size_t N> void ExpectReads(const ScratchDir& dir, const CReadCase (&cases)[N])
{
    for (const CReadCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<CTokenLine> lines;
        // Capturing has to start before the read and be fetched before the next case, since
        // googletest allows one stdout capture at a time.
        testing::internal::CaptureStdout();
        ReadTokenFile(lines, dir.Path(), c.fileName);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.output);
        ExpectLines(lines, c.lines);
    }
}

TEST(TokenFile, NestedIncludesLandInPlaceWithTheirOwnNamesAndNumbers)
{
    ScratchDir dir;
    dir.Write("top.r3d", "NAME\tT1\n"
                         "$INCLUDE\tsub/mid.r3d\n"
                         "NAME\tT3\n");
    // The block comment opened at the end must not reach back into top.r3d, or T3 would be lost
    // and the count would be 4 instead of 5.
    dir.Write("sub/mid.r3d", "# mid\n"
                             "NAME\tM2\n"
                             "$INCLUDE\tdeep.r3d\n"
                             "NAME\tM4\n"
                             "/*\n"
                             "NAME\tHidden\n"); // the open block ends with this file
    // Names are relative to the top file's directory, not to the including file's.
    dir.Write("deep.r3d", "\r\nNAME\tD3\r\n");
    // A decoy: if names were resolved against the including file's folder, this token would show
    // up in place of D3.
    dir.Write("sub/deep.r3d", "NAME\tWrongDirectory\n");

    std::vector<CTokenLine> lines;
    testing::internal::CaptureStdout();
    EXPECT_EQ(ReadTokenFile(lines, dir.Path(), "top.r3d"), 5);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ExpectLines(lines, {{{"NAME", "T1"}, 1, "top.r3d"},
                        {{"NAME", "M2"}, 2, "sub/mid.r3d"},
                        {{"NAME", "D3"}, 3, "deep.r3d"},
                        {{"NAME", "M4"}, 4, "sub/mid.r3d"},
                        {{"NAME", "T3"}, 3, "top.r3d"}});
}

TEST(TokenFile, ReturnsTheCountOfTheWholeList)
{
    ScratchDir dir;
    dir.Write("a.r3d", "A\nB\n");
    // One entry is already in the list. Reading appends two lines to it, so the result is 1 + 2 =
    // 3 and not the number of lines read by this call.
    std::vector<CTokenLine> lines(1);
    EXPECT_EQ(ReadTokenFile(lines, dir.Path(), "a.r3d"), 3);
}

TEST(TokenFile, UnopenableFilesAreReportedAndReadingGoesOn)
{
    ScratchDir dir;
    dir.Write("top.r3d", "A\n$INCLUDE\tmissing.r3d\nB\n$INCLUDE\tsub\nC\n");
    // Written only so that "sub" exists as a directory, which must be refused like a missing file.
    dir.Write("sub/x.r3d", "X\n");
    const CReadCase cases[] = {
        {"missing top file", "nothing.r3d", "***** cannot open " + dir.Path() + "nothing.r3d\n", {}},
        {"directory as top file", "sub", "***** cannot open " + dir.Path() + "sub\n", {}},
        {"missing or directory includes",
         "top.r3d",
         "***** cannot open " + dir.Path() + "missing.r3d\n***** cannot open " + dir.Path() + "sub\n",
         {{{"A"}, 1, "top.r3d"}, {{"B"}, 3, "top.r3d"}, {{"C"}, 5, "top.r3d"}}},
    };
    ExpectReads(dir, cases);
}

// Only the include that closes the circle is skipped. The files still open are then read to their
// ends from the inside out, which is why B3 comes before A3.
TEST(TokenFile, IncludeCyclesAreReportedAndSkipped)
{
    ScratchDir dir;
    dir.Write("self.r3d", "S1\n$INCLUDE\tself.r3d\nS3\n");
    dir.Write("a.r3d", "A1\n$INCLUDE\tb.r3d\nA3\n");
    // "./a.r3d" is another spelling of the open file a.r3d, so comparing the names as plain text
    // would not find this cycle. The report keeps the spelling used here.
    dir.Write("b.r3d", "B1\n$INCLUDE\t./a.r3d\nB3\n");
    const CReadCase cases[] = {
        {"file including itself",
         "self.r3d",
         "***** include cycle: self.r3d -> self.r3d\n",
         {{{"S1"}, 1, "self.r3d"}, {{"S3"}, 3, "self.r3d"}}},
        {"cycle through another file, spelt differently",
         "a.r3d",
         "***** include cycle: a.r3d -> b.r3d -> ./a.r3d\n",
         {{{"A1"}, 1, "a.r3d"}, {{"B1"}, 1, "b.r3d"}, {{"B3"}, 3, "b.r3d"}, {{"A3"}, 3, "a.r3d"}}},
    };
    ExpectReads(dir, cases);
}

// Each file of a chain includes the next; reading carries on in the deepest file
// read once the chain is too long.
TEST(TokenFile, IncludeChainsEndAtAHundredOpenFiles)
{
    ScratchDir dir;
    // More than the limit of 100, so that the limit ends the chain and not a missing file. f0 to
    // f99 are open when f100 is refused, and each has given one line by then, hence 100 lines.
    const int files = 120;
    for (int i = 0; i < files; ++i)
        dir.Write("f" + std::to_string(i), "L\n$INCLUDE\tf" + std::to_string(i + 1) + "\n");
    std::vector<CTokenLine> lines;
    testing::internal::CaptureStdout();
    ReadTokenFile(lines, dir.Path(), "f0");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "***** includes nested deeper than 100 files: f100\n");
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.back().file, "f99");
}

// Only files that are still open count for the cycle check. A check against every file read so far
// would refuse the second include here.
TEST(TokenFile, AFileMayBeIncludedAgainOnceItIsClosed)
{
    ScratchDir dir;
    dir.Write("top.r3d", "$INCLUDE\tpart.r3d\n$INCLUDE\tpart.r3d\n");
    dir.Write("part.r3d", "P\n");
    std::vector<CTokenLine> lines;
    testing::internal::CaptureStdout();
    ReadTokenFile(lines, dir.Path(), "top.r3d");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ExpectLines(lines, {{{"P"}, 1, "part.r3d"}, {{"P"}, 1, "part.r3d"}});
}

// ---------------------------------------------------------------- malformed $INCLUDE

const char* const kBadIncludes[] = {
    "$INCLUDE\n", "$INCLUDE\ta.r3d\tb.r3d\n",
    "$INCLUDE\ta.r3d\t\t\n", // the second TAB makes an empty third token
};

// Reads top.r3d, whose included file has the malformed include on its second line;
// returns what the reader printed, and its result in complete.
std::string ReadPastBadInclude(ScratchDir& dir, const char* bad, EBadInclude mode, std::vector<CTokenLine>& lines,
                               bool& complete)
{
    dir.Write("inner.r3d", std::string("I1\n") + bad + "I3\n");
    dir.Write("top.r3d", "T1\n$INCLUDE\tinner.r3d\nT3\n");
    testing::internal::CaptureStdout();
    complete = ReadTokenFileChecked(lines, dir.Path(), "top.r3d", mode);
    return testing::internal::GetCapturedStdout();
}

// One report serves for the three malformed forms. It names the file that holds the include, not
// the file read first.
const char kBadIncludeReport[] = "***** $INCLUDE needs exactly one file name in file inner.r3d in line 2\n";

// Stopping must pass through the including file as well: neither I3 nor T3 may appear, while the
// lines read before the fault stay in the list.
TEST(TokenFile, MalformedIncludeIsReportedAndStopsAllReadingWhenChecked)
{
    ScratchDir dir;
    // Exists so that the forms naming a.r3d fail for their number of tokens and not for a missing
    // file.
    dir.Write("a.r3d", "A\n");
    for (const char* bad : kBadIncludes)
    {
        SCOPED_TRACE(bad);
        std::vector<CTokenLine> lines;
        // Starts as the opposite of what is expected, so a value left unset would fail the check
        // below.
        bool complete = true;
        EXPECT_EQ(ReadPastBadInclude(dir, bad, EBadInclude::Stop, lines, complete), kBadIncludeReport);
        EXPECT_FALSE(complete);
        ExpectLines(lines, {{{"T1"}, 1, "top.r3d"}, {{"I1"}, 1, "inner.r3d"}});
    }
}

// The settings file is optional: its reader reports the line and reads on.
TEST(TokenFile, MalformedIncludeIsReportedAndSkippedOnRequest)
{
    ScratchDir dir;
    dir.Write("a.r3d", "A\n");
    for (const char* bad : kBadIncludes)
    {
        SCOPED_TRACE(bad);
        std::vector<CTokenLine> lines;
        bool complete = false;
        EXPECT_EQ(ReadPastBadInclude(dir, bad, EBadInclude::Skip, lines, complete), kBadIncludeReport);
        EXPECT_TRUE(complete);
        ExpectLines(
            lines,
            {{{"T1"}, 1, "top.r3d"}, {{"I1"}, 1, "inner.r3d"}, {{"I3"}, 3, "inner.r3d"}, {{"T3"}, 3, "top.r3d"}});
    }
}

// ReadTokenFile has no result for a malformed include; it ends the process, so it has to run in a
// child process. The DeathTest suffix makes googletest run this suite before the others.
TEST(TokenFileDeathTest, MalformedIncludeIsReportedAndEndsTheProgramWithTheFaultStatus)
{
    ScratchDir dir;
    // EXPECT_EXIT matches only the child's stderr, but the report goes to stdout. The child
    // therefore redirects stdout to this file, and the parent reads it after the child has ended.
    // Opening with "w" empties it for each case. If the redirect fails, the abort is not an exit
    // with kFault, so the test fails.
    const std::string output = dir.Path() + "stdout.txt";
    for (const char* bad : kBadIncludes)
    {
        SCOPED_TRACE(bad);
        dir.Write("top.r3d", std::string("A\n") + bad + "B\n");
        EXPECT_EXIT(
            {
                if (std::freopen(output.c_str(), "w", stdout) == nullptr)
                    std::abort();
                std::vector<CTokenLine> lines;
                ReadTokenFile(lines, dir.Path(), "top.r3d");
            },
            testing::ExitedWithCode(exitstatus::kFault), "");
        std::ifstream written(output, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "***** $INCLUDE needs exactly one file name in file top.r3d in line 2\n");
    }
}

// ---------------------------------------------------------------- numbers

TEST(ParseInt, ReadsALeadingDecimalNumber)
{
    // Leading white space and one sign are accepted, then digits up to the first other byte:
    // "0x1F" stops at the x and gives 0. The sign must touch the digits, so "- 5" gives 0. Values
    // out of range are held to the nearest limit: 2147483648 gives INT_MAX, as 2147483647 does.
    const struct
    {
        const char* token;
        int value;
    } cases[] = {
        {"12", 12},
        {"12px", 12},
        {"0x1F", 0},
        {" 7", 7},
        {"\f\v7", 7},
        {"-5", -5},
        {"+5", 5},
        {"007", 7},
        {"1.9", 1},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"- 5", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseInt(c.token), c.value) << "token [" << c.token << "]";
}

// ParseInt gives 0 both for "0" and for a token without a number; TryParseInt tells them apart. On
// failure the variable keeps its old value, here 42, so a caller can set a default beforehand.
TEST(ParseInt, TryParseTellsWhetherANumberWasThere)
{
    int value = 42;
    EXPECT_FALSE(TryParseInt("x", value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(TryParseInt("5abc", value));
    EXPECT_EQ(value, 5);
}

TEST(ParseFloat, ReadsALeadingDecimalNumber)
{
    // An exponent counts only if it has digits: "1e+" is 1. The decimal sign is the point, so
    // "1,5" stops at 1. The words inf and nan are not numbers here. Too large values are held to
    // FLT_MAX and too small ones become 0, so the results stay finite.
    const struct
    {
        const char* token;
        float value;
    } cases[] = {
        {"1.5", 1.5f},     {"-2.25e1", -22.5f},
        {"+.5", 0.5f},     {"5.", 5.0f},
        {" 3", 3.0f},      {"12px", 12.0f},
        {"1,5", 1.0f},     {"2E-1", 0.2f},
        {"1e", 1.0f},      {"1e+", 1.0f},
        {"1.5ex", 1.5f},   {"0x1F", 0.0f},
        {".", 0.0f},       {"-", 0.0f},
        {"", 0.0f},        {"x", 0.0f},
        {"inf", 0.0f},     {"nan", 0.0f},
        {"1e99", FLT_MAX}, {"-1e99", -FLT_MAX},
        {"1e-99", 0.0f},   {"1e999999999999", FLT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ParseFloat(c.token), c.value) << "token [" << c.token << "]";
}

} // namespace
