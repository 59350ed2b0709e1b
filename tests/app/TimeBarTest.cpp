// Date time's time bar through the feature's own interface: what it writes, and when.
#include "app/DateTime.h"

#include "app/ResourceNames.h"
#include "common/RecordedTexts.h"
#include "sky/CivilMoment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

const double kSecond = 1.0 / 86400.0;

class TimeBar : public testing::Test
{
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
        texts.words[guiname::kTimePattern][-1] = {"{yyyy}-{d} {month} {hh}:{mm} {zone}"};
        texts.words[guiname::kTimeMonths][-1] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        std::vector<std::string> rates;
        for (int i = 0; i < CSkyClock::kRungCount + 3; ++i)
            rates.push_back("rate " + std::to_string(i));
        texts.words[guiname::kTimeRates][-1] = rates;
        texts.words[guiname::kTimeFieldErrors][-1] = {"malformed", "no such day", "out of range"};
        time.SetKind(ETimeKind::Date);
        time.Start(present);
        time.ShowTimeBar(texts);
    }

    // One frame `seconds` after the last, both clocks moved on alike.
    void Frame(double seconds)
    {
        monotonic += seconds;
        present += seconds * kSecond;
        time.Frame(CSkyView(), monotonic, present);
        time.UpdateTimeBar(texts, 0, monotonic);
    }

    CRecordedTexts texts;
    CDateTime time;
    double monotonic = 1000.0;
    double present = 2461410.5 + 0.25; // 2027-01-05 06:00 UT
};

} // namespace

TEST_F(TimeBar, ShowsInDateTimeWithItsButtonMarked)
{
    EXPECT_TRUE(texts.shown[guiname::kTimeBar]);
    EXPECT_TRUE(texts.buttons[guiname::kTimeKind]);
    time.SetKind(ETimeKind::Model);
    time.ShowTimeBar(texts);
    EXPECT_FALSE(texts.shown[guiname::kTimeBar]);
    EXPECT_FALSE(texts.buttons[guiname::kTimeKind]);
}

// At real time the moment's text changes once a minute: it is made and written again only
// when the second of UT changes, not in every frame.
TEST_F(TimeBar, WritesTheMomentOnlyWhenItsTextMayChange)
{
    Frame(0.0);
    EXPECT_EQ(texts.texts[guiname::kTimeMoment], "2027-5 Jan 06:00 UTC");
    EXPECT_EQ(texts.texts[guiname::kTimeRate], "rate 8");
    const int writes = texts.writes;
    for (int i = 0; i < 50; ++i)
        Frame(0.01);
    EXPECT_EQ(texts.writes, writes) << "half a second of frames at real time writes nothing";
    Frame(60.0);
    EXPECT_EQ(texts.texts[guiname::kTimeMoment], "2027-5 Jan 06:01 UTC");
    EXPECT_EQ(texts.writes, writes + 1);
    time.UpdateTimeBar(texts, 1, monotonic);
    EXPECT_EQ(texts.writes, writes + 3) << "another language writes the moment and the rate anew";
}

TEST_F(TimeBar, ARefusedMomentStandsWhereTheRateIsForFiveSeconds)
{
    EXPECT_FALSE(time.SubmitField("2023-02-29 10:00", monotonic));
    Frame(0.0);
    EXPECT_EQ(texts.texts[guiname::kTimeRate], "no such day");
    Frame(4.9);
    EXPECT_EQ(texts.texts[guiname::kTimeRate], "no such day");
    Frame(0.2);
    EXPECT_EQ(texts.texts[guiname::kTimeRate], "rate 8");

    EXPECT_TRUE(time.SubmitField("1610-01-13 17:00", monotonic));
    Frame(1.0);
    EXPECT_EQ(texts.texts[guiname::kTimeMoment], "1610-13 Jan 17:00 UTC");
    EXPECT_EQ(texts.texts[guiname::kTimeRate], "rate 15") << "held";
}

TEST_F(TimeBar, TheClocksActionsNameTheirRate)
{
    for (const auto& step : {std::pair<EAction, const char*>{EAction::ClockFaster, "rate 9"},
                             {EAction::ClockHold, "rate 15"},
                             {EAction::ClockSlower, "rate 8"},
                             {EAction::ClockPresent, "rate 8"}})
    {
        EXPECT_TRUE(time.ClockAction(step.first, present));
        Frame(0.01);
        EXPECT_EQ(texts.texts[guiname::kTimeRate], step.second) << ActionName(step.first);
    }
    EXPECT_FALSE(time.ClockAction(EAction::ZoomIn, present)) << "not the clock's";
}
