#include "tools/WindowFreeLoad.h"

#include "g3d/ErrorMessage.h"
#include "g3d/G3DGlobals.h"
#include "g3d/G3DResourceList.h"
#include "g3d/G3DResourceLoader.h"
#include "g3d/TokenLine.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResource.h"
#include "gl/GL_Texture.h"
#include "base/ReportSink.h"

namespace {

// Collects the reports of the program's code while it lives, each line with its line
// end, as the viewer would print them.
class CReportCapture : public CReportRelay
{
public:
    void Line(const std::string& line) override { text += line + "\n"; }
    void Flush() override {}
    const std::string& Text() const { return text; }

private:
    std::string text;
};

} // namespace

CWindowFreeLoad::CWindowFreeLoad(const std::string& path, int width, int height, CInterfaceScale scale)
    : globals(new CG3DGlobals), previousGlobals(gG3DGlobals), previousLineCount(CG3DResourceLoader::lineCounter),
      list(new CG3DResourceList)
{
    globals->screenWidth = width;
    globals->screenHeight = height;
    globals->scale = scale;
    gG3DGlobals = globals.get();
    // Placements of an earlier load must not take part in this one.
    CG3DResChild::LastObject = nullptr;
    CG3DResChild::LastReference = nullptr;
    // LINE objects are numbered as in the viewer's first load.
    CG3DResourceLoader::lineCounter = 0;
    const bool windowFree = CGL_Texture::windowFree;
    CGL_Texture::windowFree = true;
    CReportCapture capture;
    CLoadListener listener;
    listener.fault = [](const CErrorMessage& error) { error.Print(); };
    listener.notice = [](const CTokenLine& line, const std::string& text) {
        ReportLine("***** " + line.file + " line " + std::to_string(line.line) + ": " + text);
    };
    ok = list->LoadListingFaults(path, listener);
    output = capture.Text();
    CGL_Texture::windowFree = windowFree;
}

CWindowFreeLoad::~CWindowFreeLoad()
{
    CG3DResChild::LastObject = nullptr;
    CG3DResChild::LastReference = nullptr;
    list.reset();
    gG3DGlobals = previousGlobals;
    CG3DResourceLoader::lineCounter = previousLineCount;
}
