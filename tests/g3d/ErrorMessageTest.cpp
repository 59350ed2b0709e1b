// The report of a resource-file error, byte for byte on standard output.

#include "g3d/ErrorMessage.h"
#include "g3d/TokenLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Captures standard output around a single Print and ends the capture before returning, because
// gtest allows only one stdout capture at a time. The returned text includes the final newline.
std::string Printed(const CErrorMessage& error)
{
    testing::internal::CaptureStdout();
    error.Print();
    return testing::internal::GetCapturedStdout();
}

TEST(ErrorMessage, PrintsOneReportInTheFixedFormat)
{
    const struct
    {
        const char* what;
        CErrorMessage error;
        const char* report;
    } cases[] = {
        {"with file and line", CErrorMessage(1, "FOO", "resource0.r3d", 12),
         "***** unknown keyword: FOO in file resource0.r3d\n in line 12\n"},
        {"without file and line", CErrorMessage(4, "from: Infobox to: Gone"),
         "***** reference not found: from: Infobox to: Gone\n"},
        {"empty text", CErrorMessage(1, "", "a.r3d", 3), "***** unknown keyword:  in file a.r3d\n in line 3\n"},
        {"line without file", CErrorMessage(8, "Ok", "", 7), "***** double name tag: Ok in line 7\n"},
        {"code above the table", CErrorMessage(9, "x"), "***** unspecific error: x\n"},
        {"negative code", CErrorMessage(-1, "x"), "***** unspecific error: x\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Printed(c.error), c.report) << c.what;
}

TEST(ErrorMessage, LeadTextsAreExact)
{
    const char* const leads[] = {
        "unspecific error: ",     "unknown keyword: ",     "unknown type: ",
        "not defined: ",          "reference not found: ", "wrong parameter count. ",
        "unsupported language: ", "unknown color name: ",  "double name tag: ",
    };
    // Codes 0 to 8 each have their own text. Code 9 and -1, printed in the test above, fall back
    // to the text of code 0, so a new lead text moves that upper bound too.
    for (int code = 0; code < 9; ++code)
        EXPECT_STREQ(CErrorMessage::LeadText(code), leads[code]) << "code " << code;
}

TEST(ErrorMessage, TakesFileAndLineFromTheOffendingLine)
{
    CTokenLine line;
    // The tokens do not show up in the expected report; only the file and line are taken from
    // here.
    line.tokens = {"NAME", "BUTTON"};
    line.line = 5;
    line.file = "menu.r3d";
    const CErrorMessage error(CErrorMessage::wrongParameterCount, "expected 3, got 2", line);
    EXPECT_EQ(Printed(error), "***** wrong parameter count. expected 3, got 2 in file menu.r3d\n in line 5\n");
}

} // namespace
