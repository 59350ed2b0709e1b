#pragma once

#include "app/SavedPicture.h"

#include <string>
#include <vector>

class CInterfaceTexts;

// The key p: the pictures wanted in the next frame (one per press: presses that come
// before one frame, as on a slow machine, still give a file each) and the notice of the
// last one, shown for a few seconds in the words of the language shown, so that it follows
// a language switch. It knows neither the viewer nor the window: the caller hands it the
// frame's pixels and the clocks.
class CPictures
{
public:
    void Press() { ++wanted; }
    bool Wanted() const { return wanted > 0; }
    // One picture per press of the frame's pixels (width x height RGB, rows top-down) in
    // the user's pictures folder, all named for the one moment `present` (a Julian Day of
    // the system clock); a failure prints one "*****" line each. The notice then shows
    // from monotonicNow on.
    void Take(const std::vector<unsigned char>& pixels, int width, int height, double present, double monotonicNow);
    // True while the notice shows.
    bool NoticeShows(double monotonicNow) const;
    // The notice's line in language when it must be written anew (after a picture, a
    // language switch or Rewrite), else false.
    bool NoticeLine(const CInterfaceTexts& texts, int language, std::string& line);
    // The notice's text is written again before it next shows (a new tree, a new scale).
    void Rewrite() { noticeLanguage = -1; }

private:
    int wanted = 0;
    CSavedPicture last;
    std::string lastShownPath; // its path as the notice shows it ("~/...", Latin-1)
    double noticeUntil = 0.0;  // monotonic seconds
    int noticeLanguage = -1;   // the language the notice was written in; -1: to be written
};
