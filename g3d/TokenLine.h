#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One logical line of a resource file (or of the settings file): TAB-separated
// tokens, taken byte for byte. A token never holds TAB, CR, LF, NUL or "#"; it may
// hold blanks and it may be empty.
struct CTokenLine
{
    std::vector<std::string> tokens; // never empty; tokens[0] is the keyword
    int line = 0;                    // line number in its own file, the first line is 1
    std::string file;                // the name handed to the reader, without the directory
};

// What the reader does with an $INCLUDE line that does not name exactly one file,
// after printing "***** $INCLUDE needs exactly one file name" with the file name
// and line number: stop reading (a resource file), or skip the line and read on
// (the optional settings file).
enum class EBadInclude
{
    Stop,
    Skip
};

// Reads directory + fileName (plain concatenation: directory is empty or ends in "/")
// and appends its logical lines to list, following $INCLUDE lines: an included name
// is always taken relative to directory, and its lines are inserted where the
// $INCLUDE line stood. A file that cannot be opened (or is a directory) prints
// "***** cannot open " and the path, and the lines read so far stay. An $INCLUDE of
// a file that is already being read, or one nested more than 100 files deep, is
// reported and skipped. A $INCLUDE line without exactly one name is reported; with
// Stop it ends the program through ReportEnd after the report.
// Returns the number of lines in list.
int ReadTokenFile(std::vector<CTokenLine>& list, const std::string& directory, const std::string& fileName,
                  EBadInclude onBadInclude = EBadInclude::Stop);

// As ReadTokenFile, but a reading stopped by a bad $INCLUDE line is handed back
// instead of ending the process: the lines appended before it stay in list, and the
// result is false.
bool ReadTokenFileChecked(std::vector<CTokenLine>& list, const std::string& directory, const std::string& fileName,
                          EBadInclude onBadInclude = EBadInclude::Stop);

// Reads size bytes of text as if they were the content of directory + fileName;
// included files are read from disk. Result as for ReadTokenFileChecked.
bool ReadTokenText(std::vector<CTokenLine>& list, const std::string& directory, const std::string& fileName,
                   const char* text, std::size_t size, EBadInclude onBadInclude = EBadInclude::Stop);

// Decimal integer in the manner of a stream extraction: leading blanks (and \f, \v)
// skipped, an optional sign, digits up to the first other byte, which ends the number
// ("12px" gives 12, "0x1F" gives 0). A token that does not begin with a number gives
// 0; a number beyond the int range gives INT_MAX or INT_MIN.
int ParseInt(const std::string& token);

// As ParseInt, but reports whether a number was there; value is left alone if not.
bool TryParseInt(const std::string& token, int& value);

// Decimal floating-point number read the same way: digits, an optional point and
// fraction, an optional exponent (taken only when digits follow the "e"). No
// hexadecimal, infinity or NaN forms. No number gives 0; a magnitude beyond the
// float range gives +-FLT_MAX, one too small for it gives 0 (or a denormal).
float ParseFloat(const std::string& token);
