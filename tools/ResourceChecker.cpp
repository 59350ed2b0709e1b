// The checker's entry points. Its parts: CheckReport (the findings and their words),
// ResourceLocations (where each resource is defined), WindowFreeLoad (the viewer's
// load without a window), ObjectChecks, ScaleVariantChecks, CheckedView (the views the
// viewer shows), LayoutWalk (what the draw pass places) and LayoutCheck.
#include "tools/ResourceChecker.h"

#include "app/ScaleChoice.h"
#include "g3d/G3DGlobals.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceFont.h"
#include "g3d/resources/G3DResourceRoot.h"
#include "g3d/resources/G3DResourceTableau.h"
#include "g3d/resources/InterfaceScale.h"
#include "tools/CheckReport.h"
#include "tools/CheckedView.h"
#include "tools/LayoutCheck.h"
#include "tools/LayoutWalk.h"
#include "tools/ObjectChecks.h"
#include "tools/ResourceLocations.h"
#include "tools/ScaleVariantChecks.h"

#include <cstdio>
#include <set>
#include <sstream>
#include <utility>

namespace {

// The trailing %c in the format catches leftovers: "800x600" converts three fields and passes,
// "800x600p" converts four and "800x" only two, so both fail. Zero or negative sides fail too, and
// size is written only on success.
bool ParseSize(const std::string& text, std::pair<int, int>& size)
{
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w <= 0 || h <= 0)
        return false;
    size = {w, h};
    return true;
}

// Lines of a report that the viewer's own code printed, marked as errors.
bool HasReport(const std::string& text)
{
    // Five stars count only at the start of the text or right after a line break, so stars in the
    // middle of a line are not taken for a report.
    return text.rfind("*****", 0) == 0 || text.find("\n*****") != std::string::npos;
}

// Walks depth first and writes a link before the links of its child. An object that several links
// share is written again under each of them, and a link without a child gets "-" as its type. The
// links must form no cycle, as nothing else ends the recursion.
void DescribeLinks(const CG3DResource& r, int depth, std::ostringstream& out)
{
    for (const CG3DResChild& link : r.children)
    {
        const std::string name = link.name.rfind("_LN_", 0) == 0 ? std::string("_LN_") : link.name;
        out << depth << "\t" << name << "\t" << (link.child ? TypeWord(*link.child) : std::string("-")) << "\t"
            << link.status << "\t" << link.pos.x << "\t" << link.pos.y << "\t" << link.pos.width << "\t"
            << link.pos.height << "\n";
        if (link.child != nullptr)
            DescribeLinks(*link.child, depth + 1, out);
    }
}

} // namespace

std::string DumpView(const std::string& path, int w, int h, const CViewState& view, int language)
{
    CWindowFreeLoad load(path, w, h);
    CG3DResourceList& list = load.List();
    // The root is dereferenced below, so a load that succeeds without one also ends here with an
    // empty text.
    if (!load.ok || list.root == nullptr)
        return std::string();
    ApplyStart(list);
    ApplyView(list, load.Globals(), CCheckedView{view, language});
    return CLayoutWalk(*list.root).DumpLines();
}

bool ParseCheckArguments(int argc, const char* const* argv, CCheckOptions& options, std::string& message)
{
    // Set before any argument is read, so the usage text is in message on success as well; the
    // return value alone tells the two apart.
    message = "usage: dieastrulen-check [--size WxH]... [--dump] FILE.r3d\n";
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        std::pair<int, int> size;
        // A --size with a missing or malformed value matches no branch, since the file branch
        // refuses a leading "--", and so ends in false. A second file name fails the same way
        // because options.file is already filled.
        if (arg == "--dump")
            options.dump = true;
        else if (arg == "--size" && i + 1 < argc && ParseSize(argv[i + 1], size))
            options.sizes.push_back(size), ++i;
        else if (arg.rfind("--", 0) != 0 && options.file.empty())
            options.file = arg;
        else
            return false;
    }
    return !options.file.empty();
}

int CheckResourceFiles(const CCheckOptions& options, std::string& out)
{
    std::vector<std::pair<int, int>> sizes = options.sizes;
    if (sizes.empty())
        sizes = {{800, 600}, {1024, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
    CCheckReport report;
    bool loaded = false, clean = false;
    {
        // The inner block destroys this load before DumpView below makes its own. The first size
        // also serves for the object checks.
        CWindowFreeLoad load(options.file, sizes[0].first, sizes[0].second);
        out += load.output;
        // Layout needs a tree without faults; reports that the viewer goes on from
        // leave it whole.
        loaded = load.ok;
        // Kept apart from loaded: a load that succeeds but printed a report still gets its layout
        // checked, yet the exit status becomes 1.
        clean = load.ok && !HasReport(load.output);
        const CResourceLocations where(load.List());
        CheckObjects(load.List(), where, report);
        std::set<std::string> missingFiles;
        if (options.everyScale)
            missingFiles = CheckScaleVariants(load.List(), where, report);
        if (loaded)
        {
            // Every scale the window allows, as the viewer may show it.
            CLayoutCheck layout(options.file, where, report, load.output, std::move(missingFiles));
            for (const auto& [w, h] : sizes)
            {
                // Without everyScale the default scale is the upper limit, and the loop skips
                // every scale with more halves than that.
                const CInterfaceScale most = options.everyScale ? CScaleChoice::Largest(w, h) : CInterfaceScale();
                for (const CInterfaceScale& scale : CInterfaceScale::All())
                {
                    if (scale.Halves() <= most.Halves())
                        layout.Check(w, h, scale);
                }
            }
        }
    }
    // Added only now, after the layout checks had their chance to add findings; the load's own
    // output already stands before it.
    out += report.Text();
    if (options.dump && loaded)
        out += DumpView(options.file, sizes[0].first, sizes[0].second, StartView(), LANGUAGE_GERMAN);
    // The dump has no influence on the status, even when it comes back empty.
    return clean && report.count == 0 ? 0 : 1;
}

std::string DescribeTree(const CG3DResourceList& list)
{
    std::ostringstream out;
    if (list.root != nullptr)
        DescribeLinks(*list.root, 0, out);
    // The pictures and glyph images as decoded: their sizes, never their GL names.
    for (const CG3DResource* r : list.resources)
    {
        // Stays null for every other type, which skips the object below. The casts rely on the
        // type field naming the object's real class.
        const CGL_Texture* texture = nullptr;
        if (r->type == ERES_TABLEAU)
            texture = static_cast<const CG3DResourceTableau*>(r);
        else if (r->type == ERES_FONT)
            texture = static_cast<const CG3DResourceFont*>(r);
        if (texture != nullptr)
            out << r->name << "\t" << TypeWord(*r) << "\t" << texture->textureWidth << "\t" << texture->textureHeight
                << "\t" << texture->textureBitsPerPixel << "\n";
    }
    return out.str();
}
