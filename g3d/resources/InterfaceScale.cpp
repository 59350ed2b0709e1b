#include "g3d/resources/InterfaceScale.h"

#include <algorithm>

namespace {

// a / b rounded down, for b > 0 and a of either sign.
long long FloorDivide(long long a, long long b)
{
    const long long q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

} // namespace

CInterfaceScale CInterfaceScale::FromHalves(int halves)
{
    return CInterfaceScale(std::clamp(halves, kLeastHalves, kMostHalves));
}

bool CInterfaceScale::FromWord(const std::string& word, CInterfaceScale& scale)
{
    for (const CInterfaceScale& candidate : All())
    {
        if (word == candidate.Word())
        {
            scale = candidate;
            return true;
        }
    }
    return false;
}

std::vector<CInterfaceScale> CInterfaceScale::All()
{
    std::vector<CInterfaceScale> scales;
    for (int h = kLeastHalves; h <= kMostHalves; ++h)
        scales.push_back(CInterfaceScale(h));
    return scales;
}

float CInterfaceScale::Factor() const
{
    return static_cast<float>(halves) / 2.0f;
}

std::string CInterfaceScale::Word() const
{
    return std::to_string(halves / 2) + (halves % 2 != 0 ? ".5" : "");
}

std::string CInterfaceScale::Suffix() const
{
    return IsOne() ? std::string() : "@" + Word() + "x";
}

std::string CInterfaceScale::FileName(const std::string& file) const
{
    const std::size_t slash = file.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = file.rfind('.');
    if (dot == std::string::npos || dot < base)
        dot = file.size();
    return file.substr(0, dot) + Suffix() + file.substr(dot);
}

// Window pixel x spans [x, x + 1); its centre x + 1/2 lies in logical pixel
// floor((x + 1/2) / (halves / 2)) = floor((2x + 1) / halves).
int CInterfaceScale::ToLogical(int windowPixel) const
{
    return static_cast<int>(FloorDivide(2LL * windowPixel + 1, halves));
}

// The first window pixel whose centre lies at or after x * halves / 2: the least w with
// 2w + 1 >= x * halves, which is floor(x * halves / 2) for whole x.
int CInterfaceScale::ToWindow(int logicalEdge) const
{
    return static_cast<int>(FloorDivide(static_cast<long long>(logicalEdge) * halves, 2));
}

// The logical pixel holding the first window pixel past the window is the first one
// not wholly inside it.
int CInterfaceScale::LogicalSize(int windowSize) const
{
    return ToLogical(windowSize);
}

long long CInterfaceScale::TexelsToLogical(long long texels) const
{
    return IsOne() ? texels : -FloorDivide(-2 * texels, halves);
}

CWindowSpan WindowSpan(const CInterfaceScale& scale, int from, int to)
{
    const int start = scale.ToWindow(from);
    return CWindowSpan{start, scale.ToWindow(to) - start};
}
