// The settings file: its lines read through the resource-file reader, and the
// file written at quit.

#include "base/ReplaceFile.h"
#include "app/Viewer.h"
#include "app/Settings.h"
#include "g3d/G3DInterface.h"
#include "base/ExitStatus.h"

#include "common/ScratchDir.h"

#include <fcntl.h>
#include "common/EndedProcess.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The lines of text as a settings file holding it gives them, applied over settings.
void ApplyText(const std::string& text, CSettings& settings, std::vector<std::string>* faults = nullptr)
{
    std::vector<CTokenLine> lines;
    ReadTokenText(lines, "./", "settings.txt", text.data(), text.size());
    ApplySettingsLines(lines, settings, faults);
}

TEST(Settings, LinesSetLanguageAndBody)
{
    const int de = LANGUAGE_GERMAN;
    const int en = LANGUAGE_ENGLISH;
    const struct
    {
        const char* what;
        std::string text;
        int language;
        int bodyIndex;
    } cases[] = {
        {"no lines: defaults", "", de, 2},
        {"English and the Sun", "LANG\tEN\nPLNT\t8\n", en, 8},
        {"lines in reversed order", "PLNT\t8\nLANG\tEN\n", en, 8},
        {"CR LF line ends", "LANG\tEN\r\nPLNT\t8\r\n", en, 8},
        {"last valid line wins", "LANG\tEN\nLANG\tDE\nPLNT\t3\nPLNT\t5\n", de, 5},
        {"lower-case de is ignored", "LANG\tEN\nLANG\tde\n", en, 2},
        {"EN with a trailing blank is ignored", "LANG\tEN \n", de, 2},
        {"keys are case-sensitive", "lang\tEN\nplnt\t8\n", de, 2},
        {"blanks instead of a TAB", "LANG EN\nPLNT 8\n", de, 2},
        {"number ends at the first non-digit", "PLNT\t5abc\n", de, 5},
        {"no number keeps the earlier value", "PLNT\t4\nPLNT\tx\n", de, 4},
        {"leading blank and sign", "PLNT\t +7\n", de, 7},
        {"index above the bodies", "PLNT\t4\nPLNT\t9\n", de, 4},
        {"negative index", "PLNT\t-1\n", de, 2},
        {"index beyond int", "PLNT\t99999999999\n", de, 2},
        {"one trailing TAB still two tokens", "PLNT\t3\t\n", de, 3},
        {"three tokens are skipped", "PLNT\t3\t\t\nLANG\tEN\tx\n", de, 2},
        {"one token is skipped", "LANG\n", de, 2},
        {"comment lines are skipped", "# LANG\tEN\nPLNT\t1\n", de, 1},
        {"text before # joins the next line", "LANG\tEN#x\nPLNT\t8\n", de, 2},
        {"French", "LANG\tFR\n", LANGUAGE_FRENCH, 2},
        {"Spanish and Saturn", "PLNT\t5\nLANG\tES\n", LANGUAGE_SPANISH, 5},
        {"lower-case fr is ignored", "LANG\tES\nLANG\tfr\n", LANGUAGE_SPANISH, 2},
        {"a language word of no file", "LANG\tFR\nLANG\tIT\n", LANGUAGE_FRENCH, 2},
        {"French after English, last wins", "LANG\tEN\nLANG\tFR\n", LANGUAGE_FRENCH, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CSettings settings;
        ApplyText(c.text, settings);
        EXPECT_EQ(settings.language, c.language);
        EXPECT_EQ(settings.bodyIndex, c.bodyIndex);
    }
}

// Each language and body the program can show comes back as it was written, and
// the written word is the one a resource file uses for the language.
TEST(Settings, EveryLanguageSurvivesTheRoundTrip)
{
    const struct
    {
        int language;
        const char* word;
        int bodyIndex;
    } cases[] = {
        {LANGUAGE_GERMAN, "DE", 0},
        {LANGUAGE_ENGLISH, "EN", 8},
        {LANGUAGE_SPANISH, "ES", 5},
        {LANGUAGE_FRENCH, "FR", 7},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.word);
        CSettings written;
        written.language = c.language;
        written.bodyIndex = c.bodyIndex;
        const std::string text = FormatSettings(written);
        EXPECT_EQ(text.substr(0, 8), std::string("LANG\t") + c.word + "\n");
        CSettings read;
        read.language = c.language == LANGUAGE_GERMAN ? LANGUAGE_ENGLISH : LANGUAGE_GERMAN; // not the default by chance
        read.bodyIndex = 2;
        ApplyText(text, read);
        EXPECT_EQ(read.language, c.language);
        EXPECT_EQ(read.bodyIndex, c.bodyIndex);
    }
}

// The interface scale the user picked has a line of its own; a file without it (every
// file of earlier versions) leaves the choice automatic, and it is written only once
// the user has picked one.
TEST(Settings, TheInterfaceScaleLineRoundTripsAndIsOptional)
{
    const struct
    {
        const char* what;
        const char* text;
        int scaleHalves; // as read
        const char* written;
    } cases[] = {
        {"no line: automatic", "LANG\tEN\nPLNT\t5\n", 0, "LANG\tEN\nPLNT\t5\n"},
        {"scale 1", "LANG\tEN\nPLNT\t5\nSCAL\t1\n", 2, "LANG\tEN\nPLNT\t5\nSCAL\t1\n"},
        {"scale 1.5", "SCAL\t1.5\nLANG\tDE\nPLNT\t2\n", 3, "LANG\tDE\nPLNT\t2\nSCAL\t1.5\n"},
        {"scale 2.5", "LANG\tDE\nPLNT\t2\nSCAL\t2.5\n", 5, "LANG\tDE\nPLNT\t2\nSCAL\t2.5\n"},
        {"scale 3", "LANG\tDE\nPLNT\t2\nSCAL\t3\n", 6, "LANG\tDE\nPLNT\t2\nSCAL\t3\n"},
        {"a scale of no step", "LANG\tDE\nPLNT\t2\nSCAL\t1.25\n", 0, "LANG\tDE\nPLNT\t2\n"},
        {"beyond 3", "LANG\tDE\nPLNT\t2\nSCAL\t4\n", 0, "LANG\tDE\nPLNT\t2\n"},
        {"last valid line wins", "SCAL\t2\nSCAL\tx\nLANG\tDE\nPLNT\t2\n", 4, "LANG\tDE\nPLNT\t2\nSCAL\t2\n"},
    };
    for (const auto& c : cases)
    {
        CSettings read;
        ApplyText(c.text, read);
        EXPECT_EQ(read.scaleHalves, c.scaleHalves) << c.what;
        EXPECT_EQ(FormatSettings(read), c.written) << c.what;
    }
}

// The kind of time has a line of its own once the user switched it: a file without it
// (every earlier file) runs on model time as before and gains no line.
TEST(Settings, TheTimeLineRoundTripsAndIsOptional)
{
    const struct
    {
        const char* what;
        const char* text;
        ETimeKind kind; // as read
        const char* written;
    } cases[] = {
        {"no line: model time, unchosen", "LANG\tEN\nPLNT\t5\n", ETimeKind::Unchosen, "LANG\tEN\nPLNT\t5\n"},
        {"date time", "LANG\tEN\nPLNT\t5\nTIME\tDATE\n", ETimeKind::Date, "LANG\tEN\nPLNT\t5\nTIME\tDATE\n"},
        {"model time chosen", "TIME\tMODEL\nLANG\tDE\nPLNT\t2\n", ETimeKind::Model, "LANG\tDE\nPLNT\t2\nTIME\tMODEL\n"},
        {"after the scale", "LANG\tDE\nPLNT\t2\nSCAL\t2\nTIME\tDATE\n", ETimeKind::Date,
         "LANG\tDE\nPLNT\t2\nSCAL\t2\nTIME\tDATE\n"},
        {"a word in lower case", "LANG\tDE\nPLNT\t2\nTIME\tdate\n", ETimeKind::Unchosen, "LANG\tDE\nPLNT\t2\n"},
        {"last valid line wins", "TIME\tDATE\nTIME\tMODEL\nTIME\tNOW\nLANG\tDE\nPLNT\t2\n", ETimeKind::Model,
         "LANG\tDE\nPLNT\t2\nTIME\tMODEL\n"},
    };
    for (const auto& c : cases)
    {
        CSettings read;
        ApplyText(c.text, read);
        EXPECT_EQ(read.timeKind, c.kind) << c.what;
        EXPECT_EQ(FormatSettings(read), c.written) << c.what;
    }
}

// The Sun view's sizes are kept once chosen; a file without the line reads as the enlarged
// bodies of earlier versions and writes none.
TEST(Settings, TheSizeLineRoundTripsAndIsOptional)
{
    const struct
    {
        const char* what;
        const char* text;
        ESizeChoice sizes; // as read
        const char* written;
    } cases[] = {
        {"no line: enlarged, unchosen", "LANG\tEN\nPLNT\t8\n", ESizeChoice::Unchosen, "LANG\tEN\nPLNT\t8\n"},
        {"to scale", "LANG\tEN\nPLNT\t8\nSIZE\tTRUE\n", ESizeChoice::True, "LANG\tEN\nPLNT\t8\nSIZE\tTRUE\n"},
        {"enlarged chosen, after the time", "SIZE\tENLARGED\nTIME\tDATE\nLANG\tDE\nPLNT\t2\n", ESizeChoice::Enlarged,
         "LANG\tDE\nPLNT\t2\nTIME\tDATE\nSIZE\tENLARGED\n"},
        {"a word in lower case", "LANG\tDE\nPLNT\t2\nSIZE\ttrue\n", ESizeChoice::Unchosen, "LANG\tDE\nPLNT\t2\n"},
        {"last valid line wins", "SIZE\tTRUE\nSIZE\tENLARGED\nSIZE\tHUGE\nLANG\tDE\nPLNT\t2\n", ESizeChoice::Enlarged,
         "LANG\tDE\nPLNT\t2\nSIZE\tENLARGED\n"},
    };
    for (const auto& c : cases)
    {
        CSettings read;
        ApplyText(c.text, read);
        EXPECT_EQ(read.sizes, c.sizes) << c.what;
        EXPECT_EQ(FormatSettings(read), c.written) << c.what;
    }
}

// The language of a first start: the locale's rule (base/LocaleLanguage) with the codes of the
// interface's languages, each naming its EG3DLanguage; anything else is German.
TEST(Settings, AFirstStartSpeaksTheLocalesLanguage)
{
    const struct
    {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        int language;
    } cases[] = {
        {nullptr, nullptr, "fr_FR.UTF-8", LANGUAGE_FRENCH},
        {nullptr, nullptr, "es_ES.UTF-8", LANGUAGE_SPANISH},
        {nullptr, nullptr, "en_GB.UTF-8", LANGUAGE_ENGLISH},
        {nullptr, nullptr, "de_AT.UTF-8", LANGUAGE_GERMAN},
        {nullptr, nullptr, "C", LANGUAGE_GERMAN},
        {nullptr, nullptr, "it_IT.UTF-8", LANGUAGE_GERMAN},
        {nullptr, nullptr, nullptr, LANGUAGE_GERMAN},
        {"es_MX.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8", LANGUAGE_SPANISH}, // LC_ALL first
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageOfLocale(c.lcAll, c.lcMessages, c.lang), c.language)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
}

// Every line a file passes over is named with what is wrong with it; the others still count.
TEST(Settings, EachLinePassedOverIsNamedWithItsFault)
{
    const std::string text = "LANG\tXX\nPLNT\nPLNT\t4\tx\nFOO\tbar\nSCAL\t1.25\nTIME\tnow\nPLNT\t9\nLANG\tES\n";
    CSettings read;
    std::vector<std::string> faults;
    ApplyText(text, read, &faults);
    const std::vector<std::string> expected = {
        "line 1: LANG takes DE, EN, ES or FR, not \"XX\"; the line is passed over",
        "line 2: PLNT takes one value, separated by one TAB; the line is passed over",
        "line 3: PLNT takes one value, separated by one TAB; the line is passed over",
        "line 4: no setting is called \"FOO\"; the line is passed over",
        "line 5: SCAL takes 1, 1.5, 2, 2.5, 3 or auto, not \"1.25\"; the line is passed over",
        "line 6: TIME takes MODEL or DATE, not \"now\"; the line is passed over",
        "line 7: PLNT takes a body number 0 to 8, not \"9\"; the line is passed over",
    };
    EXPECT_EQ(faults, expected);
    EXPECT_EQ(read.language, LANGUAGE_SPANISH);
    EXPECT_EQ(read.bodyIndex, 2);
}

TEST(Settings, FileTextIsExact)
{
    const struct
    {
        int language;
        int bodyIndex;
        const char* text;
    } cases[] = {
        {LANGUAGE_GERMAN, 2, "LANG\tDE\nPLNT\t2\n"},
        {LANGUAGE_ENGLISH, 8, "LANG\tEN\nPLNT\t8\n"},
        {LANGUAGE_GERMAN, 0, "LANG\tDE\nPLNT\t0\n"},
        {LANGUAGE_FRENCH, 5, "LANG\tFR\nPLNT\t5\n"},
        {LANGUAGE_SPANISH, 4, "LANG\tES\nPLNT\t4\n"},
        {LANGUAGE_COUNT, 5, "LANG\tDE\nPLNT\t5\n"}, // a language the program has no texts for falls back to German
        {-1, 3, "LANG\tDE\nPLNT\t3\n"},
    };
    for (const auto& c : cases)
    {
        CSettings settings;
        settings.language = c.language;
        settings.bodyIndex = c.bodyIndex;
        EXPECT_EQ(FormatSettings(settings), c.text) << c.language << " " << c.bodyIndex;
    }
}

// Runs each test in a fresh working directory, since the file is "./settings.txt".
class SettingsFile : public testing::Test
{
protected:
    void SetUp() override
    {
        previous = fs::current_path();
        fs::current_path(scratch.Path());
    }
    void TearDown() override { fs::current_path(previous); }
    void WriteFile(const std::string& bytes) { scratch.Write("settings.txt", bytes); }
    static std::string ReadFile(const char* path = "settings.txt")
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The names in folder, sorted; with its subfolders' entries too when deep.
    static std::vector<std::string> Names(const std::string& folder, bool deep = false)
    {
        std::vector<std::string> names;
        for (fs::recursive_directory_iterator at(folder), end; at != end; ++at)
        {
            names.push_back(at->path().lexically_relative(folder).string());
            if (!deep)
                at.disable_recursion_pending();
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Reads the settings and checks what that printed and the values it set.
    void ExpectRead(const std::string& output, int bodyIndex, int language)
    {
        testing::internal::CaptureStdout();
        settings = ReadSettingsFiles();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), output);
        EXPECT_EQ(settings.bodyIndex, bodyIndex);
        EXPECT_EQ(settings.language, language);
    }

    testfiles::ScratchDir scratch;
    fs::path previous;
    CSettings settings;
};

TEST_F(SettingsFile, MissingFileIsReportedAndDefaultsAreSet)
{
    settings.bodyIndex = 6;
    settings.language = LANGUAGE_ENGLISH;
    ExpectRead("***** cannot open ./settings.txt\n", 2, LANGUAGE_GERMAN);
}

TEST_F(SettingsFile, ReadsTheFileInTheWorkingDirectory)
{
    WriteFile("PLNT\t8\nLANG\tEN");
    ExpectRead("", 8, LANGUAGE_ENGLISH);
}

// The settings are optional: a broken include in them must not keep the viewer from starting.
TEST_F(SettingsFile, MalformedIncludeIsReportedAndSkipped)
{
    WriteFile("LANG\tEN\n$INCLUDE\ta.txt\tb.txt\nPLNT\t8\n");
    testing::internal::CaptureStdout();
    settings = ReadSettingsFiles();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "***** $INCLUDE needs exactly one file name in file settings.txt in line 2\n");
    EXPECT_EQ(settings.bodyIndex, 8);
    EXPECT_EQ(settings.language, 1);
}

TEST_F(SettingsFile, WritesExactBytesOverAnEarlierFile)
{
    WriteFile("LANG\tDE\nPLNT\t2\n# a longer earlier file that must not survive\n");
    settings.bodyIndex = 5;
    settings.language = LANGUAGE_ENGLISH;
    WriteSettingsFile(settings);
    EXPECT_EQ(ReadFile(), "LANG\tEN\nPLNT\t5\n");

    settings.bodyIndex = 0;
    settings.language = LANGUAGE_GERMAN;
    ExpectRead("", 5, LANGUAGE_ENGLISH);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1) << "a temporary file is left";
}

// q and Escape stand for the Quit button: the settings are written, then the
// program ends with the status of an ordinary end.
TEST_F(SettingsFile, QuitKeysWriteTheSettingsAndEndWithStatusZero)
{
    CG3DInterface gui; // nothing loaded: no text field takes the key
    CG3DGlobals globals;
    CViewer viewer; // before the first reshape, showing body 0
    viewer.Attach(nullptr, &globals, &gui);
    globals.language = LANGUAGE_ENGLISH;
    for (char key : {'q', '\x1b'})
    {
        std::remove("settings.txt");
        EXPECT_EXIT(viewer.OnKey(key), testing::ExitedWithCode(exitstatus::kDone), "") << "key " << int(key);
        EXPECT_EQ(ReadFile(), "LANG\tEN\nPLNT\t0\n") << "key " << int(key);
    }
}

// The user chose to leave: settings that cannot be written are reported, and the end
// is still an ordinary one. The report is looked for on standard error, where the
// child sends its standard output.
TEST_F(SettingsFile, QuitEndsWithStatusZeroAlsoWhenTheSettingsCannotBeWritten)
{
    CG3DInterface gui;
    CG3DGlobals globals;
    CViewer viewer;
    viewer.Attach(nullptr, &globals, &gui);
    scratch.Write("settings.txt/kept", "earlier bytes");
    EXPECT_EXIT(
        {
            std::fflush(stdout);
            dup2(2, 1);
            viewer.OnKey('q');
        },
        testing::ExitedWithCode(exitstatus::kDone), "^\\*\\*\\*\\*\\* cannot write settings.txt: Is a directory\n$");
}

// A file from a French session starts the next one in French, and quitting keeps it.
TEST_F(SettingsFile, FrenchAndSpanishFilesAreReadAndWrittenBack)
{
    for (const char* word : {"FR", "ES"})
    {
        SCOPED_TRACE(word);
        const std::string text = std::string("LANG\t") + word + "\nPLNT\t6\n";
        WriteFile(text);
        ExpectRead("", 6, word == std::string("FR") ? LANGUAGE_FRENCH : LANGUAGE_SPANISH);
        std::remove("settings.txt");
        WriteSettingsFile(settings);
        EXPECT_EQ(ReadFile(), text);
    }
}

// A settings.txt that cannot be replaced (a folder of that name: the tests run as root, whom a
// read-only folder does not stop) is reported in one line, stays as it was, and no temporary
// file is left beside it.
TEST_F(SettingsFile, UnreplaceableFileIsReportedAndKept)
{
    scratch.Write("settings.txt/kept", "earlier bytes");
    settings.bodyIndex = 5;
    testing::internal::CaptureStdout();
    WriteSettingsFile(settings);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "***** cannot write settings.txt: Is a directory\n");
    EXPECT_EQ(ReadFile("settings.txt/kept"), "earlier bytes");
    EXPECT_EQ(Names("."), std::vector<std::string>{"settings.txt"});
}

// A settings.txt that is a symbolic link (to a file the user keeps elsewhere) stays a
// link: the file at the end of its links is replaced, its temporary file written beside
// that file. A link to nothing yet makes the file it names. "@" in a target stands for
// the case's folder.
TEST_F(SettingsFile, ALinkStaysALinkAndTheFileItLeadsToIsReplaced)
{
    const struct
    {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links; // link, target
        const char* written;                                    // the file that gets the settings, or null
        const char* report;
    } cases[] = {
        {"a file beside it", {{"settings.txt", "real.txt"}}, "real.txt", ""},
        {"a file in a subfolder", {{"settings.txt", "data/real.txt"}}, "data/real.txt", ""},
        {"an absolute link", {{"settings.txt", "@data/real.txt"}}, "data/real.txt", ""},
        {"a chain, each target taken from its link's folder",
         {{"data/link", "real.txt"}, {"settings.txt", "data/link"}},
         "data/real.txt",
         ""},
        {"a file that is not there yet", {{"settings.txt", "data/new.txt"}}, "data/new.txt", ""},
        {"a folder that is not there",
         {{"settings.txt", "gone/new.txt"}},
         nullptr,
         "***** cannot write settings.txt: No such file or directory\n"},
        {"a loop",
         {{"settings.txt", "settings.txt"}},
         nullptr,
         "***** cannot write settings.txt: Too many levels of symbolic links\n"},
    };
    settings.bodyIndex = 5;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        testfiles::ScratchDir folder;
        fs::current_path(folder.Path());
        folder.Write("real.txt", "earlier bytes");
        folder.Write("data/real.txt", "earlier bytes");
        for (const auto& link : c.links)
            fs::create_symlink(link.second[0] == '@' ? folder.Path() + link.second.substr(1) : link.second, link.first);
        testing::internal::CaptureStdout();
        WriteSettingsFile(settings);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.report);
        for (const auto& link : c.links)
            EXPECT_TRUE(fs::is_symlink(link.first)) << link.first << " is no longer a link";
        if (c.written != nullptr)
        {
            EXPECT_EQ(ReadFile(c.written), "LANG\tDE\nPLNT\t5\n");
        }
        for (const std::string& name : Names(".", true))
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << "left: " << name;
    }
}

void MakeOld(const std::string& path, int seconds)
{
    const timespec times[2] = {{std::time(nullptr) - seconds, 0}, {std::time(nullptr) - seconds, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// A writer killed while writing leaves its temporary file. The next write removes it once
// it is older than a minute and no process of this machine runs under its id; a file of a
// writer that still runs, or of another machine sharing the folder, stays.
TEST_F(SettingsFile, TemporaryFilesOfWritersThatDiedHereAreRemoved)
{
    const long died = EndedProcessId();
    const long diedToo = EndedProcessId();
    const std::string host = ThisHostForTemporaryNames();
    const struct
    {
        const char* what;
        std::string name;
        int ageSeconds;
        bool removed;
    } cases[] = {
        {"a writer that died here two minutes ago", TemporaryName("settings.txt", died, host), 120, true},
        {"a writer that died here moments ago", TemporaryName("settings.txt", diedToo, host), 10, false},
        {"a writer that still runs", TemporaryName("settings.txt", getppid(), host), 120, false},
        {"a writer on another machine", TemporaryName("settings.txt", died, host + "x"), 120, false},
        {"a name without its machine", ".settings.txt." + std::to_string(died) + ".tmp", 120, false},
        {"the temporary file of another file", TemporaryName("other.txt", died, host), 120, false},
    };
    for (const auto& c : cases)
        MakeOld(scratch.Write(c.name, "LANG\tEN\n"), c.ageSeconds);
    settings.bodyIndex = 5;
    WriteSettingsFile(settings);
    const std::vector<std::string> left = Names(".");
    for (const auto& c : cases)
    {
        const bool kept = std::find(left.begin(), left.end(), c.name) != left.end();
        EXPECT_EQ(kept, !c.removed) << c.what;
    }
    EXPECT_EQ(ReadFile(), "LANG\tDE\nPLNT\t5\n");
}

// The temporary files looked at are those beside the file that is replaced.
TEST_F(SettingsFile, AbandonedTemporaryFilesBesideALinksTargetAreRemoved)
{
    const std::string abandoned = "data/" + TemporaryName("real.txt", EndedProcessId(), ThisHostForTemporaryNames());
    MakeOld(scratch.Write(abandoned, ""), 120);
    fs::create_symlink("data/real.txt", "settings.txt");
    WriteSettingsFile(settings);
    EXPECT_EQ(Names("data"), std::vector<std::string>{"real.txt"});
}

TEST(TemporaryName, CarriesTheWritersProcessAndMachine)
{
    const struct
    {
        const char* file;
        bool parsed;
        long pid;
        const char* host;
    } cases[] = {
        {".settings.txt.123.atlas.tmp", true, 123, "atlas"},
        {".settings.txt.123.atlas.example.org.tmp", true, 123, "atlas.example.org"}, // a host with dots
        {".settings.txt.123.tmp", true, 123, ""},                                    // earlier versions
        {".settings.txt.2147483647.h.tmp", true, 2147483647, "h"},
        {".settings.txt.2147483648.h.tmp", false, 0, ""}, // beyond any pid
        {".settings.txt.0.h.tmp", false, 0, ""},
        {".settings.txt.12a.h.tmp", false, 0, ""},
        {".settings.txt..h.tmp", false, 0, ""},
        {".settings.txt.123..tmp", false, 0, ""},
        {".settings.txt.123.h", false, 0, ""},
        {"settings.txt.123.h.tmp", false, 0, ""},
        {".other.txt.123.h.tmp", false, 0, ""},
        {".settings.txt.tmp", false, 0, ""},
    };
    for (const auto& c : cases)
    {
        CTemporaryWriter writer;
        EXPECT_EQ(ParseTemporaryName(c.file, "settings.txt", writer), c.parsed) << c.file;
        EXPECT_EQ(writer.pid, c.pid) << c.file;
        EXPECT_EQ(writer.host, c.host) << c.file;
    }
    CTemporaryWriter writer;
    ASSERT_TRUE(
        ParseTemporaryName(TemporaryName("settings.txt", 77, ThisHostForTemporaryNames()), "settings.txt", writer));
    EXPECT_EQ(writer.pid, 77);
    EXPECT_EQ(writer.host, ThisHostForTemporaryNames());
}

} // namespace
