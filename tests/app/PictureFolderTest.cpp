// Under which name the key p puts a picture: the names of pictures of one second, the
// path as shown, the notice; and writing them without overwriting.

#include "app/PictureFolder.h"
#include "app/SavedPicture.h"
#include "common/ScratchDir.h"

#include <cerrno>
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

} // namespace
