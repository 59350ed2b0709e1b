#include "tools/LayoutCheck.h"

#include "g3d/G3DResourceList.h"
#include "g3d/resources/ScaleVariant.h"
#include "tools/CheckReport.h"
#include "tools/CheckedView.h"
#include "tools/LayoutWalk.h"
#include "tools/ResourceLocations.h"
#include "tools/WindowFreeLoad.h"

#include <set>
#include <vector>

namespace {

// Reports each fault of a size once, with the first view that shows it.
class CLayoutFaults
{
public:
    // w x h: the window in logical pixels; size: how a finding names the window.
    CLayoutFaults(const CResourceLocations& where, CCheckReport& report, int w, int h, const std::string& size)
        : where(where), report(report), w(w), h(h), size(size)
    {
    }

    void Check(const CLayoutWalk& walk, const CCheckedView& view)
    {
        const CPlacedRect window{0, 0, float(w), float(h)};
        std::vector<const CPlaced*> items;
        for (const CPlaced& p : walk.placed)
        {
            if (p.checked)
                items.push_back(&p);
        }
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            const CPlaced& a = *items[i];
            if (!a.rect.Inside(window))
                Fault(a, "", "lies outside the window", view);
            else if (!a.container.empty() && !a.rect.Inside(a.containerRect))
                Fault(a, a.container,
                      "lies outside its " + std::string(a.labelOf.empty() ? "panel " : "button ") + a.container + " " +
                          a.containerRect.Text(),
                      view);
            for (std::size_t j = i + 1; j < items.size(); ++j)
            {
                const CPlaced& b = *items[j];
                if (a.labelOf == b.name || b.labelOf == a.name || !a.rect.Overlaps(b.rect))
                    continue;
                Fault(a, b.name, "lies over " + b.type + " " + b.name + " " + b.rect.Text(), view);
            }
        }
    }

private:
    const CResourceLocations& where;
    CCheckReport& report;
    int w, h;
    std::string size;
    std::set<std::string> seen;

    void Fault(const CPlaced& p, const std::string& other, const std::string& text, const CCheckedView& view)
    {
        const std::string key = p.name + "\n" + other + "\n" + text.substr(0, 12);
        if (!seen.insert(key).second)
            return;
        report.Line(where.Of(p.name), "at " + size + " (" + view.Describe() + "): " + p.type + " " + p.name + " " +
                                          p.rect.Text() + " " + text);
    }
};

} // namespace

void CheckLayout(const std::string& path, int w, int h, int halves, const CResourceLocations& where,
                 CCheckReport& report)
{
    const int logicalW = w * 2 / halves;
    const int logicalH = h * 2 / halves;
    CWindowFreeLoad load(path, logicalW, logicalH, halves);
    CG3DResourceList& list = load.List();
    if (!load.ok || list.root == nullptr)
        return;
    ApplyStart(list);
    const std::string size = halves == kScaleOneHalves ? SizeText(w, h)
                                                       : SizeText(w, h) + " at scale " + ScaleText(halves) + " (" +
                                                             SizeText(logicalW, logicalH) + " logical pixels)";
    CLayoutFaults faults(where, report, logicalW, logicalH, size);
    for (const CCheckedView& view : CheckedViews())
    {
        ApplyView(list, load.Globals(), view);
        faults.Check(CLayoutWalk(*list.root), view);
    }
}
