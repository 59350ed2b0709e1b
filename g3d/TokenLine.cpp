// Reader of TAB-separated resource files, and the number conversions for their tokens.
//
// Sections:
//   CTokenReader  - one top file with its includes: open-file chain, include cycles
//   CFileScanner  - byte-level state of one file: tokens, comments, line numbers
//   entry points  - ReadTokenFile, ReadTokenFileChecked, ReadTokenText
//   numbers       - ParseInt, TryParseInt, ParseFloat

#include "g3d/TokenLine.h"

#include "base/ReportSink.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <system_error>

namespace {

// Each open file holds a stream and a read buffer on the call stack; a chain of
// distinct files this long is no real resource file, and a longer one could run
// the stack out.
const std::size_t kMaxOpenFiles = 100;

// ---------------------------------------------------------------- CTokenReader

// Reads one top file and every file it includes into one list. Included names are
// taken relative to the top file's directory. The files being read form a chain
// (outermost first); an $INCLUDE of a file already in the chain would never end,
// so it is reported and skipped, as is one that would make the chain too long.
class CTokenReader
{
public:
    CTokenReader(std::vector<CTokenLine>& list, const std::string& directory, EBadInclude onBadInclude)
        : list(list), directory(directory), onBadInclude(onBadInclude)
    {
    }

    // Both return false once a malformed $INCLUDE has stopped all reading.
    bool ReadFile(const std::string& fileName);
    bool ReadText(const std::string& fileName, const char* text, std::size_t size);

    // Called by the scanner for each logical line outside block comments.
    void Include(const std::string& fileName);
    void BadInclude(const std::string& file, int line);
    void Append(std::vector<std::string>&& tokens, int line, const std::string& file);
    void Stop() { stopped = true; }
    bool Stopped() const { return stopped; }

private:
    struct COpenFile
    {
        std::string name; // as handed to the reader
        std::string key;  // normalised path, so "a.r3d" and "./a.r3d" are one file
    };

    std::string KeyOf(const std::string& path) const;
    bool IsOpen(const std::string& key) const;
    void ReportCycle(const std::string& fileName) const;
    bool Scan(const std::string& fileName, std::istream& in);

    std::vector<CTokenLine>& list;
    const std::string directory;
    const EBadInclude onBadInclude;
    std::vector<COpenFile> chain;
    bool stopped = false;
};

// ---------------------------------------------------------------- CFileScanner

// Byte-level state of one file. "#" drops bytes up to and including the next CR
// or LF; that swallowed line end is counted but does not end the pending line, so
// text in front of a "#" is joined to the next line. CR, LF and NUL each end a
// line and each count as one, so CR LF files number their n-th line 2n - 1.
class CFileScanner
{
public:
    CFileScanner(CTokenReader& reader, const std::string& fileName) : reader(reader), file(fileName) {}

    void Byte(char c);
    // End of the file: a last line without line end still counts, but a file that
    // ends inside a "#" comment drops whatever was pending.
    void Finish();

private:
    void EndOfLine();
    void HandleLine();
    void NextLineNumber()
    {
        if (line < INT_MAX)
            ++line;
    }

    CTokenReader& reader;
    const std::string& file;
    int line = 1;
    std::string token;                // bytes of the token being read
    std::vector<std::string> pending; // tokens of the logical line being read
    bool inComment = false;           // inside "#" up to the line end
    bool blockComment = false;        // between a "/*" line and a "*/" line
};

void CFileScanner::Byte(char c)
{
    if (inComment)
    {
        if (c == '\n' || c == '\r')
        {
            inComment = false;
            NextLineNumber();
        }
        return;
    }
    switch (c)
    {
    case '#': inComment = true; break;
    case '\n':
    case '\r':
    case '\0': EndOfLine(); break;
    case '\t':
        // Appended even when empty: two TABs make an empty token, a leading TAB an
        // empty keyword.
        pending.push_back(std::move(token));
        token.clear();
        break;
    default: token.push_back(c); break;
    }
}

void CFileScanner::Finish()
{
    if (!inComment)
        EndOfLine();
}

void CFileScanner::EndOfLine()
{
    // One trailing TAB before the line end adds no token, two add one empty token.
    if (!token.empty())
    {
        pending.push_back(std::move(token));
        token.clear();
    }
    if (!pending.empty())
    {
        HandleLine();
        pending.clear();
    }
    NextLineNumber();
}

// Keywords are whole tokens, case-sensitive. Block comments do not nest, and
// nothing inside one (not even $INCLUDE) has any effect.
void CFileScanner::HandleLine()
{
    const std::string& keyword = pending[0];
    if (blockComment)
    {
        if (keyword == "*/")
            blockComment = false;
    }
    else if (keyword == "/*")
    {
        blockComment = true;
    }
    else if (keyword == "$INCLUDE")
    {
        if (pending.size() != 2)
            reader.BadInclude(file, line);
        else
            reader.Include(pending[1]);
    }
    else
    {
        reader.Append(std::move(pending), line, file);
    }
}

// ---------------------------------------------------------------- CTokenReader, continued

std::string CTokenReader::KeyOf(const std::string& path) const
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    if (error)
        return std::filesystem::path(path).lexically_normal().string();
    return canonical.string();
}

bool CTokenReader::IsOpen(const std::string& key) const
{
    for (const COpenFile& open : chain)
        if (open.key == key)
            return true;
    return false;
}

void CTokenReader::ReportCycle(const std::string& fileName) const
{
    std::string text = "***** include cycle: ";
    for (const COpenFile& open : chain)
        text += open.name + " -> ";
    ReportLine(text + fileName);
}

void CTokenReader::Include(const std::string& fileName)
{
    if (IsOpen(KeyOf(directory + fileName)))
        ReportCycle(fileName);
    else if (chain.size() >= kMaxOpenFiles)
        ReportLine("***** includes nested deeper than " + std::to_string(kMaxOpenFiles) + " files: " + fileName);
    else
        ReadFile(fileName);
}

// The report names the file and line; with Stop no further line is read.
void CTokenReader::BadInclude(const std::string& file, int line)
{
    ReportLine("***** $INCLUDE needs exactly one file name in file " + file + " in line " + std::to_string(line));
    if (onBadInclude == EBadInclude::Stop)
        Stop();
}

void CTokenReader::Append(std::vector<std::string>&& tokens, int line, const std::string& file)
{
    CTokenLine tokenLine;
    tokenLine.tokens = std::move(tokens);
    tokenLine.line = line;
    tokenLine.file = file;
    list.push_back(std::move(tokenLine));
}

// A directory opens as a stream on Linux but has no bytes to give, so it is
// refused like a missing file.
bool CTokenReader::ReadFile(const std::string& fileName)
{
    const std::string path = directory + fileName;
    std::error_code error;
    std::ifstream in;
    if (!std::filesystem::is_directory(path, error))
        in.open(path, std::ios::binary);
    if (!in.is_open())
    {
        ReportLine("***** cannot open " + path);
        return !stopped;
    }
    return Scan(fileName, in);
}

bool CTokenReader::ReadText(const std::string& fileName, const char* text, std::size_t size)
{
    std::istringstream in(std::string(text, size), std::ios::binary);
    return Scan(fileName, in);
}

bool CTokenReader::Scan(const std::string& fileName, std::istream& in)
{
    chain.push_back({fileName, KeyOf(directory + fileName)});
    CFileScanner scanner(*this, fileName);
    char buffer[4096];
    while (!stopped)
    {
        in.read(buffer, sizeof buffer);
        const std::streamsize count = in.gcount();
        if (count <= 0)
            break;
        for (std::streamsize i = 0; i < count && !stopped; ++i)
            scanner.Byte(buffer[i]);
    }
    if (!stopped)
        scanner.Finish();
    chain.pop_back();
    return !stopped;
}

} // namespace

// ---------------------------------------------------------------- entry points

int ReadTokenFile(std::vector<CTokenLine>& list, const std::string& directory, const std::string& fileName,
                  EBadInclude onBadInclude)
{
    if (!ReadTokenFileChecked(list, directory, fileName, onBadInclude))
        ReportEnd();
    return static_cast<int>(list.size());
}

bool ReadTokenFileChecked(std::vector<CTokenLine>& list, const std::string& directory, const std::string& fileName,
                          EBadInclude onBadInclude)
{
    CTokenReader reader(list, directory, onBadInclude);
    return reader.ReadFile(fileName);
}

bool ReadTokenText(std::vector<CTokenLine>& list, const std::string& directory, const std::string& fileName,
                   const char* text, std::size_t size, EBadInclude onBadInclude)
{
    CTokenReader reader(list, directory, onBadInclude);
    return reader.ReadText(fileName, text, size);
}

// ---------------------------------------------------------------- numbers

namespace {

// The white space a stream extraction skips; TAB, CR and LF never reach a token.
bool IsNumberSpace(char c)
{
    return c == ' ' || c == '\f' || c == '\v' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(const std::string& text, std::size_t i)
{
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

std::size_t SkipSign(const std::string& text, std::size_t i)
{
    return i < text.size() && (text[i] == '+' || text[i] == '-') ? i + 1 : i;
}

} // namespace

bool TryParseInt(const std::string& token, int& value)
{
    std::size_t i = 0;
    while (i < token.size() && IsNumberSpace(token[i]))
        ++i;
    const bool negative = i < token.size() && token[i] == '-';
    i = SkipSign(token, i);
    if (i >= token.size() || !IsDigit(token[i]))
        return false;
    // The magnitude saturates at the limit of its sign and never leaves long long.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    for (; i < token.size() && IsDigit(token[i]); ++i)
    {
        magnitude = magnitude * 10 + (token[i] - '0');
        if (magnitude > limit)
            magnitude = limit;
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

int ParseInt(const std::string& token)
{
    int value = 0;
    TryParseInt(token, value);
    return value;
}

// The longest prefix that is a decimal number is cut out first, so the conversion
// sees only digits, sign, point and exponent: "1e" gives 1, "0x1F" gives 0.
// Converting through a stream in the classic locale keeps "." the decimal point
// whatever the C locale is, and stores +-FLT_MAX for a value out of range.
float ParseFloat(const std::string& token)
{
    std::size_t start = 0;
    while (start < token.size() && IsNumberSpace(token[start]))
        ++start;
    std::size_t i = SkipSign(token, start);
    const std::size_t integerEnd = SkipDigits(token, i);
    bool anyDigit = integerEnd > i;
    i = integerEnd;
    if (i < token.size() && token[i] == '.')
    {
        const std::size_t fractionEnd = SkipDigits(token, i + 1);
        anyDigit = anyDigit || fractionEnd > i + 1;
        i = fractionEnd;
    }
    if (!anyDigit)
        return 0.0f;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E'))
    {
        const std::size_t exponentStart = SkipSign(token, i + 1);
        const std::size_t exponentEnd = SkipDigits(token, exponentStart);
        if (exponentEnd > exponentStart)
            i = exponentEnd;
    }
    std::istringstream in(token.substr(start, i - start));
    in.imbue(std::locale::classic());
    float value = 0.0f;
    in >> value;
    return value;
}
