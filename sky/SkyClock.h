#pragma once

// The clock of date time: the moment shown (a Julian Day, UT) and the rate at which it
// moves on with the system clock. Pure: the caller passes the system clock's present
// (PresentJulianDay), so the rules are tested without waiting.
//
// The moment is never summed frame by frame: it is the moment at which the rate was last
// set (the anchor) moved on by the rate times the present's distance from the anchor's
// present. At real time the clock shows the system clock's present, to its last bit, also
// after a suspend or a change of the system's time.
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

    // Why the clock stands still at an end of the shown range (CivilMoment.h).
    enum EEnd
    {
        END_NONE,
        END_FIRST, // reached local 1000-01-01 00:00 going backwards
        END_LAST,  // reached local 2999-12-31 23:59 going forwards
    };

    // Days of date per second of wall clock at a rung, signed; 0 for the paused rung.
    static double RungRate(int rung);

    // The present moment at real time, released.
    void Start(double presentJulianDay);
    // The moment at the system clock's present (nothing while held). At an end of the
    // range the moment stops there and the clock holds.
    void Update(double presentJulianDay);
    // l: one rung up (towards faster forwards), j: one rung down; from a hold they step
    // from the held rung and release. The ends of the ladder stay where they are.
    void Faster(double presentJulianDay);
    void Slower(double presentJulianDay);
    // k: holds the clock, or releases it at the rung it had.
    void ToggleHold(double presentJulianDay);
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
    // The moment goes on from here: the anchor is the moment and the present now.
    void Anchor(double presentJulianDay);
    void Step(int rungs, double presentJulianDay);
    // Places the moment inside the range and tells which end, if any, it lies on.
    void PlaceInRange();

    double moment = 0.0;
    double anchorMoment = 0.0;
    double anchorPresent = 0.0;
    int rung = kRealTimeRung;
    bool held = false;
    EEnd end = END_NONE;
};
