// Under which name the key p puts a picture: the names of pictures of one second, the
// path as shown, the notice; and writing them without overwriting.

#include "app/PictureFolder.h"
#include "app/SavedPicture.h"
#include "common/ScratchDir.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using testfiles::ScratchDir;

TEST(PictureFolder, NamesAndShownPaths)
{
    const CCivilMoment local{2027, 1, 4, 9, 5, 7.0};
    EXPECT_EQ(PictureFileName(local, 1), "Die-Astrulen-2027-01-04-090507.png");
    EXPECT_EQ(PictureFileName(local, 2), "Die-Astrulen-2027-01-04-090507-2.png");
    EXPECT_EQ(PictureFileName(local, 12), "Die-Astrulen-2027-01-04-090507-12.png");
    // A moment's fraction of a second never carries into the name's second.
    EXPECT_EQ(PictureFileName(CCivilMoment{2027, 1, 4, 9, 5, 59.999}, 1), "Die-Astrulen-2027-01-04-090559.png");

    const struct
    {
        const char* path;
        const char* home;
        const char* shown;
    } cases[] = {
        {"/home/ada/Bilder/x.png", "/home/ada", "~/Bilder/x.png"},
        {"/home/ada/x.png", "/home/ada", "~/x.png"},
        {"/home/ada", "/home/ada", "~"},
        {"/home/adam/x.png", "/home/ada", "/home/adam/x.png"}, // another user's home
        {"/srv/p/x.png", "/home/ada", "/srv/p/x.png"},
        {"/x.png", "/", "/x.png"},
        {"/x.png", "", "/x.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownPath(c.path, c.home), c.shown) << c.path << " in " << c.home;
}

TEST(PictureFolder, NoticeLines)
{
    const std::vector<std::string> words = {
        "Bild gespeichert: {0}", "Bild nicht gespeichert: {0}", "nur lesbar", "voll", "keine Rechte", "kein Ordner"};
    const struct
    {
        bool saved;
        const char* what;
        int error;
        const char* line;
    } cases[] = {
        {true, "~/Bilder/a.png", 0, "Bild gespeichert: ~/Bilder/a.png"},
        // The reasons a user can act on, in the notice's language.
        {false, "Read-only file system", EROFS, "Bild nicht gespeichert: nur lesbar"},
        {false, "No space left on device", ENOSPC, "Bild nicht gespeichert: voll"},
        {false, "Disk quota exceeded", EDQUOT, "Bild nicht gespeichert: voll"},
        {false, "Permission denied", EACCES, "Bild nicht gespeichert: keine Rechte"},
        {false, "Operation not permitted", EPERM, "Bild nicht gespeichert: keine Rechte"},
        {false, "No such file or directory", ENOENT, "Bild nicht gespeichert: kein Ordner"},
        {false, "Not a directory", ENOTDIR, "Bild nicht gespeichert: kein Ordner"},
        // Any other, and libpng's own failures, in the words they came with.
        {false, "Input/output error", EIO, "Bild nicht gespeichert: Input/output error"},
        {false, "out of memory", 0, "Bild nicht gespeichert: out of memory"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureNotice(words, c.saved, c.what, c.error), c.line) << c.what;
    // A list that lacks an entry gives no line, or the system's words, rather than a wrong one.
    EXPECT_EQ(PictureNotice({"Bild gespeichert: {0}"}, false, "x"), "");
    EXPECT_EQ(PictureNotice({}, true, "x"), "");
    EXPECT_EQ(PictureNotice({"a {0}", "b {0}", "ro"}, false, "No space", ENOSPC), "b No space");
}

TEST(PictureFolder, PathsInTheInterfacesLatin1)
{
    const struct
    {
        const char* utf8;
        const char* latin1;
    } cases[] = {
        {"~/Bilder/x.png", "~/Bilder/x.png"},
        {"~/Im\xC3\xA1genes", "~/Im\xE1genes"}, // a Latin-1 letter: one byte
        {"~/\xE5\x9B\xBE\xE7\x89\x87", "~/??"}, // beyond Latin-1: one '?' each
        {"~/caf\xE9", "~/caf\xE9"},             // no UTF-8 (a Latin-1 name): as it is
        {"~/\xC3", "~/\xC3"},                   // a sequence cut short
        {"~/\xF0\x9F\x93\xB7.png", "~/?.png"},  // four bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(Latin1OfUtf8(c.utf8), c.latin1) << c.utf8;
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SavedPicture, PicturesOfOneSecondAreNumberedAndNothingIsOverwritten)
{
    const ScratchDir dir;
    const unsigned char pixels[2 * 3] = {10, 20, 30, 40, 50, 60};
    const CCivilMoment local{2027, 1, 4, 9, 5, 7.0};
    const std::string folder = dir.Path() + "Bilder";
    // A file of the third name is there already, made by someone else.
    const std::string taken = dir.Write("Bilder/" + PictureFileName(local, 3), "someone else's");

    const CSavedPicture first = SavePicture(folder, local, pixels, 2, 1);
    const CSavedPicture second = SavePicture(folder, local, pixels, 2, 1);
    const CSavedPicture fourth = SavePicture(folder, local, pixels, 2, 1);
    EXPECT_TRUE(first.saved) << first.reason;
    EXPECT_EQ(first.path, folder + "/" + PictureFileName(local, 1));
    EXPECT_EQ(second.path, folder + "/" + PictureFileName(local, 2));
    EXPECT_EQ(fourth.path, folder + "/" + PictureFileName(local, 4));
    EXPECT_EQ(FileText(taken), "someone else's");
    EXPECT_EQ(FileText(first.path).substr(1, 3), "PNG");
}

TEST(SavedPicture, FolderThatCannotBeWrittenGivesTheReason)
{
    const ScratchDir dir;
    const unsigned char pixels[3] = {1, 2, 3};
    const std::string file = dir.Write("a/file", "not a folder");
    const struct
    {
        std::string folder;
        const char* reason;
        int error;
        bool pathIsFolder; // no file name made: the folder stands for it
    } cases[] = {
        {file + "/below", "Not a directory", ENOTDIR, false},
        {dir.Path() + "missing", "No such file or directory", ENOENT, false},
        {"", "no home folder", ENOENT, true},
    };
    for (const auto& c : cases)
    {
        const CSavedPicture result = SavePicture(c.folder, CCivilMoment{2027, 1, 4, 9, 5, 7.0}, pixels, 1, 1);
        EXPECT_FALSE(result.saved) << c.folder;
        EXPECT_EQ(result.reason, c.reason) << c.folder;
        EXPECT_EQ(result.error, c.error) << c.folder;
        if (c.pathIsFolder)
            EXPECT_EQ(result.path, c.folder);
        else
            EXPECT_EQ(result.path.compare(0, c.folder.size() + 14, c.folder + "/Die-Astrulen-"), 0) << result.path;
    }
}

// The names in folder, hidden ones (".name") apart from the others; sorted.
struct CFolderNames
{
    std::vector<std::string> shown, hidden;
};

CFolderNames NamesIn(const std::string& folder)
{
    CFolderNames names;
    if (DIR* listing = opendir(folder.c_str()))
    {
        while (const dirent* entry = readdir(listing))
        {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                (name[0] == '.' ? names.hidden : names.shown).push_back(name);
        }
        closedir(listing);
    }
    std::sort(names.shown.begin(), names.shown.end());
    std::sort(names.hidden.begin(), names.hidden.end());
    return names;
}

// A PNG ends with its IEND chunk: a file that does not was cut short.
bool IsWholePng(const std::string& bytes)
{
    static const std::string kEnd("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    return bytes.compare(1, 3, "PNG") == 0 && bytes.size() > kEnd.size() &&
           bytes.compare(bytes.size() - kEnd.size(), kEnd.size(), kEnd) == 0;
}

// SavePicture with its steps stood in for; the steps are the program's again after each test.
class SavedPictureSteps : public testing::Test
{
protected:
    const ScratchDir dir;
    const std::string folder = dir.Path() + "Bilder";
    const unsigned char pixels[2 * 3] = {10, 20, 30, 40, 50, 60};
    const CCivilMoment local{2027, 1, 4, 9, 5, 7.0};

    // What the folder held when the picture was complete but not yet named.
    static std::string watched;
    static CFolderNames seen;
    static std::string temporary;
    static bool temporaryWhole;
    static int linkErrno;
    static int links;

    void SetUp() override
    {
        watched = folder;
        seen = CFolderNames();
        temporary.clear();
        temporaryWhole = false;
        links = 0;
        dir.Write("Bilder/" + PictureFileName(local, 1), "someone else's");
    }
    void TearDown() override { SavedPictureHooks() = CSavedPictureHooks(); }

    static void Look(const std::string& path)
    {
        seen = NamesIn(watched);
        temporary = path;
        temporaryWhole = IsWholePng(FileText(path));
    }
    static int Refuse(const char*, const char*)
    {
        ++links;
        errno = linkErrno;
        return -1;
    }
};

std::string SavedPictureSteps::watched;
CFolderNames SavedPictureSteps::seen;
std::string SavedPictureSteps::temporary;
bool SavedPictureSteps::temporaryWhole = false;
int SavedPictureSteps::linkErrno = 0;
int SavedPictureSteps::links = 0;

// Whoever watches the pictures folder (a file manager's preview, a test) sees no new name
// until the picture is complete: it is written under a hidden name and then named.
TEST_F(SavedPictureSteps, ThePicturesNameAppearsOnlyOnceItIsComplete)
{
    SavedPictureHooks().written = Look;
    const CSavedPicture saved = SavePicture(folder, local, pixels, 2, 1);
    ASSERT_TRUE(saved.saved) << saved.reason;
    EXPECT_EQ(saved.path, folder + "/" + PictureFileName(local, 2));
    EXPECT_EQ(seen.shown, std::vector<std::string>{PictureFileName(local, 1)}) << "a name shown before it was complete";
    EXPECT_EQ(temporary.compare(0, folder.size() + 2, folder + "/."), 0) << temporary;
    EXPECT_TRUE(temporaryWhole) << temporary;
    const CFolderNames after = NamesIn(folder);
    std::vector<std::string> both = {PictureFileName(local, 1), PictureFileName(local, 2)};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(after.shown, both);
    EXPECT_EQ(after.hidden, std::vector<std::string>()) << "the temporary name is left";
    EXPECT_TRUE(IsWholePng(FileText(saved.path)));
    EXPECT_EQ(FileText(folder + "/" + PictureFileName(local, 1)), "someone else's");
}

// A folder that refuses links (vfat and exFAT on a USB stick answer EPERM) gets its pictures
// by a rename that never replaces a file; any other refusal fails the picture, and nothing
// of it is left.
TEST_F(SavedPictureSteps, AFolderThatRefusesLinks)
{
    const struct
    {
        int error;
        bool saved;
        const char* reason;
    } cases[] = {
        {EPERM, true, ""},
        {EIO, false, "Input/output error"},
    };
    SavedPictureHooks().link = Refuse;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::strerror(c.error));
        linkErrno = c.error;
        links = 0;
        const CSavedPicture picture = SavePicture(folder, local, pixels, 2, 1);
        EXPECT_GE(links, 1);
        EXPECT_EQ(picture.saved, c.saved);
        EXPECT_EQ(picture.reason, c.reason);
        EXPECT_EQ(picture.error, c.saved ? 0 : c.error);
        EXPECT_EQ(picture.path, folder + "/" + PictureFileName(local, 2));
        EXPECT_EQ(NamesIn(folder).hidden, std::vector<std::string>()) << "the temporary name is left";
        EXPECT_EQ(FileText(folder + "/" + PictureFileName(local, 1)), "someone else's");
        if (c.saved)
        {
            EXPECT_TRUE(IsWholePng(FileText(picture.path)));
            std::remove(picture.path.c_str());
        }
        EXPECT_EQ(NamesIn(folder).shown, std::vector<std::string>{PictureFileName(local, 1)});
    }
}

} // namespace
