#pragma once

// The clock of date time: the moment shown (a Julian Day, UT) and the rate at which it
// moves on with the wall clock. Pure: the caller passes the wall-clock seconds that passed
// and the present moment, so the rules are tested without waiting.
//
// Rates form one signed ladder of rungs: one year (365.25 days), one month (30 days),
// one week, one day, one hour, one minute and one second per second backwards; paused;
// the same seven forwards.
class CSkyClock
{
public:
    static const int kRungCount = 15;
    static const int kPausedRung = 7;
    static const int kRealTimeRung = 8; // one second per second forwards

    // Why the clock stands still at an end of the shown range.
    enum EEnd
    {
        END_NONE,
        END_FIRST, // reached 1000-01-01 00:00 UT going backwards
        END_LAST,  // reached the end of 2999-12-31 UT going forwards
    };

    // Days of date per second of wall clock at a rung, signed; 0 for the paused rung.
    static double RungRate(int rung);

    // The present moment at real time, released.
    void Start(double presentJulianDay);
    // Moves the moment on by wallSeconds at the current rate (nothing while held). At an
    // end of the range the moment stops there and the clock holds.
    void Advance(double wallSeconds);
    // l: one rung up (towards faster forwards), j: one rung down; from a hold they step
    // from the held rung and release. The ends of the ladder stay where they are.
    void Faster();
    void Slower();
    // k: holds the clock, or releases it at the rung it had.
    void ToggleHold();
    // n: the present moment at real time, released.
    void JumpToPresent(double presentJulianDay);
    // A typed moment: jumps there (kept inside the range) and holds.
    void JumpTo(double julianDay);

    double Moment() const { return moment; }
    int Rung() const { return rung; }
    bool Held() const { return held; }
    EEnd End() const { return end; }
    // The rate now in days per wall-clock second: 0 while held or paused.
    double Rate() const;

private:
    double moment = 0.0;
    int rung = kRealTimeRung;
    bool held = false;
    EEnd end = END_NONE;
};
