// The key p: the frame as shown saved as a PNG in the pictures folder, and the notice
// that says where it went or why it could not be saved.
#include "app/SolarSystem.h"

#include "sky/CivilMoment.h"
#include "app/GL_Window.h"
#include "app/PictureFolder.h"
#include "app/ResourceNames.h"
#include "app/SavedPicture.h"
#include "g3d/G3DInterface.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResourceBox.h"
#include "g3d/resources/G3DResourceRoot.h"

#include <cstdio>
#include <cstdlib>

namespace {

const double kNoticeSeconds = 3.0;

} // namespace

void CSolarSystem::TakePictures()
{
    const int wanted = picturesWanted;
    picturesWanted = 0;
    const std::vector<unsigned char> pixels = window->ReadFrame();
    const std::string home = HomeFolder(std::getenv("HOME"));
    const std::string folder = PicturesFolder(home, std::getenv("XDG_CONFIG_HOME"));
    // The pictures of one frame are of one moment, however long writing them takes: they
    // share its name, the later ones with -2, -3 and so on. The calendar of date time
    // names it, whose seconds are 64-bit also in the i386 program.
    const double now = PresentJulianDay();
    const CCivilMoment moment = LocalMomentOf(now, ZoneAt(now));
    for (int i = 0; i < wanted; ++i)
    {
        const CSavedPicture picture = SavePicture(folder, moment, pixels.data(), window->width, window->height);
        if (!picture.saved)
        {
            std::printf("***** cannot save the picture %s: %s\n", picture.path.c_str(), picture.reason.c_str());
            std::fflush(stdout);
        }
        lastPicture = picture;
        lastPictureShownPath = Latin1OfUtf8(ShownPath(picture.path, home));
    }
    noticeUntil = MonotonicSeconds() + kNoticeSeconds;
    noticeLanguage = -1;
}

// The notice's box is never shown in the tree (so that the interface's own pass, which the
// picture holds, never draws it): it is placed and drawn here alone, with or without the
// interface. Its text is written when a picture or a language switch changes it, not in
// every frame it shows.
void CSolarSystem::DrawPictureNotice()
{
    if (noticeUntil <= 0.0 || MonotonicSeconds() >= noticeUntil)
        return;
    CG3DResourceList* list = CG3DInterface::ResourceList();
    CG3DResChild* link =
        list != nullptr && list->root != nullptr ? list->SearchChild(guiname::kPictureNotice) : nullptr;
    if (link == nullptr || link->child == nullptr || link->child->type != ERES_BOX)
        return;
    if (noticeLanguage != globals->language)
    {
        noticeLanguage = globals->language;
        const CSavedPicture& p = lastPicture;
        const std::string line = PictureNotice(ListWords(guiname::kPictureMessages, noticeLanguage), p.saved,
                                               p.saved ? lastPictureShownPath : p.reason, p.error);
        SetStringText(guiname::kPictureNoticeText, line.c_str());
        static_cast<CG3DResourceBox*>(link->child)->FitWidthToFirstChild();
    }
    // As in the interface's own pass, each resource sets and clears the state it draws with.
    link->DrawChild(list->root->pos);
}
