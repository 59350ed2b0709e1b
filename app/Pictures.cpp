// The key p: the frame as shown saved as a PNG in the pictures folder, and the notice
// that says where it went or why it could not be saved.
#include "app/Pictures.h"

#include "app/InterfaceTexts.h"
#include "app/PictureFolder.h"
#include "app/ResourceNames.h"
#include "sky/CivilMoment.h"

#include <cstdio>
#include <cstdlib>

namespace {

const double kNoticeSeconds = 3.0;

} // namespace

void CPictures::Take(const std::vector<unsigned char>& pixels, int width, int height, double present,
                     double monotonicNow)
{
    const int count = wanted;
    wanted = 0;
    const std::string home = HomeFolder(std::getenv("HOME"));
    const std::string folder = PicturesFolder(home, std::getenv("XDG_CONFIG_HOME"));
    // The pictures of one frame are of one moment, however long writing them takes: they
    // share its name, the later ones with -2, -3 and so on. The calendar of date time
    // names it, whose seconds are 64-bit also in the i386 program.
    const CCivilMoment moment = LocalMomentOf(present, ZoneAt(present));
    for (int i = 0; i < count; ++i)
    {
        const CSavedPicture picture = SavePicture(folder, moment, pixels.data(), width, height);
        if (!picture.saved)
        {
            std::printf("***** cannot save the picture %s: %s\n", picture.path.c_str(), picture.reason.c_str());
            std::fflush(stdout);
        }
        last = picture;
        lastShownPath = Latin1OfUtf8(ShownPath(picture.path, home));
    }
    noticeUntil = monotonicNow + kNoticeSeconds;
    noticeLanguage = -1;
}

bool CPictures::NoticeShows(double monotonicNow) const
{
    return noticeUntil > 0.0 && monotonicNow < noticeUntil;
}

bool CPictures::NoticeLine(const CInterfaceTexts& texts, int language, std::string& line)
{
    if (noticeLanguage == language)
        return false;
    noticeLanguage = language;
    line = PictureNotice(texts.Words(guiname::kPictureMessages, language), last.saved,
                         last.saved ? lastShownPath : last.reason, last.error);
    return true;
}
