// The pictures feature through its interface: a press gives a file, the notice says where
// it went in the language shown, for three seconds.
#include "app/Pictures.h"

#include "app/ResourceNames.h"
#include "common/RecordedTexts.h"
#include "common/ScratchDir.h"
#include "sky/CivilMoment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Pictures go to the home folder when the configuration names no pictures folder.
class Pictures : public testing::Test
{
protected:
    void SetUp() override
    {
        setenv("HOME", home.Path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home.Path() + "no-config").c_str(), 1);
        texts.words[guiname::kPictureMessages][0] = {"Bild gespeichert: {0}", "Bild nicht gespeichert: {0}"};
        texts.words[guiname::kPictureMessages][1] = {"Picture saved: {0}", "Picture not saved: {0}"};
    }

    std::size_t FilesAtHome() const
    {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(home.Path()))
            count += entry.path().extension() == ".png" ? 1 : 0;
        return count;
    }

    testfiles::ScratchDir home;
    CRecordedTexts texts;
    CPictures pictures;
    const std::vector<unsigned char> pixels = std::vector<unsigned char>(2 * 2 * 3, 128); // 2 x 2 grey
};

} // namespace

TEST_F(Pictures, EachPressBeforeAFrameGivesAFileOfThatFrame)
{
    EXPECT_FALSE(pictures.Wanted());
    pictures.Press();
    pictures.Press();
    ASSERT_TRUE(pictures.Wanted());
    pictures.Take(pixels, 2, 2, PresentJulianDay(), 100.0);
    EXPECT_FALSE(pictures.Wanted()) << "the presses are taken";
    EXPECT_EQ(FilesAtHome(), 2u);
}

TEST_F(Pictures, TheNoticeShowsForThreeSecondsInTheLanguageShown)
{
    EXPECT_FALSE(pictures.NoticeShows(100.0)) << "no picture yet";
    pictures.Press();
    pictures.Take(pixels, 2, 2, PresentJulianDay(), 100.0);
    EXPECT_TRUE(pictures.NoticeShows(100.0));
    EXPECT_TRUE(pictures.NoticeShows(102.9));
    EXPECT_FALSE(pictures.NoticeShows(103.0));

    std::string line;
    ASSERT_TRUE(pictures.NoticeLine(texts, 0, line));
    EXPECT_EQ(line.rfind("Bild gespeichert: ~/Die-Astrulen-", 0), 0u) << line;
    EXPECT_FALSE(pictures.NoticeLine(texts, 0, line)) << "written once, not in every frame";
    ASSERT_TRUE(pictures.NoticeLine(texts, 1, line)) << "a language switch writes it anew";
    EXPECT_EQ(line.rfind("Picture saved: ~/Die-Astrulen-", 0), 0u) << line;
    pictures.Rewrite();
    EXPECT_TRUE(pictures.NoticeLine(texts, 1, line)) << "a new tree or scale writes it anew";
}

TEST_F(Pictures, AFolderThatCannotBeWrittenIsSaidInTheNotice)
{
    setenv("HOME", (home.Path() + "missing").c_str(), 1);
    pictures.Press();
    testing::internal::CaptureStdout();
    pictures.Take(pixels, 2, 2, PresentJulianDay(), 100.0);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.rfind("***** cannot save the picture ", 0), 0u) << output;
    std::string line;
    ASSERT_TRUE(pictures.NoticeLine(texts, 0, line));
    EXPECT_EQ(line.rfind("Bild nicht gespeichert: ", 0), 0u) << line;
}
