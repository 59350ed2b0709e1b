#pragma once

#include <string>
#include <vector>

// How much larger than its layout the interface is drawn: 1 to 3 in steps of one half,
// kept as a count of halves (2 to 6) so that steps compare exactly.
//
// The overlay is laid out in logical pixels, each Factor() window pixels wide, from the
// same corner as the window (GUI y downwards). A window pixel belongs to the logical
// pixel that holds its centre, as the overlay's drawing covers it; a logical edge lies
// before the first window pixel whose centre it reaches. Both round down, so a pointer
// at window x = -1 is outside the window at every scale, and the conversions are exact
// inverses of each other at the edges.
//
// Fonts and pictures come in one file per scale: the variant of a file for scale s
// carries "@<s>x" after its base name ("fonts/sans14" -> "fonts/sans14@1.5x",
// "gui/A_bodies.tga" -> "gui/A_bodies@2x.tga"); scale 1 is the file itself.
class CInterfaceScale
{
public:
    static constexpr int kLeastHalves = 2; // scale 1
    static constexpr int kMostHalves = 6;  // scale 3

    CInterfaceScale() = default; // scale 1
    // Halves outside kLeastHalves..kMostHalves are held to them.
    static CInterfaceScale FromHalves(int halves);
    // The scale a settings word or report names ("1", "1.5", ... "3"); false for any
    // other text, scale left as it was.
    static bool FromWord(const std::string& word, CInterfaceScale& scale);
    // Every scale, from 1 up.
    static std::vector<CInterfaceScale> All();

    int Halves() const { return halves; }
    bool IsOne() const { return halves == kLeastHalves; }
    float Factor() const; // window pixels per logical pixel, and texels per logical pixel of a file made for it

    std::string Word() const;   // "1", "1.5", ... "3": the settings file's and the checker's words
    std::string Suffix() const; // "@1.5x", ... "@3x"; empty for scale 1
    // file with the suffix inserted before the extension of its last path component.
    std::string FileName(const std::string& file) const;

    // The logical pixel holding window pixel x (either axis, GUI or GL, from the
    // window's edge).
    int ToLogical(int windowPixel) const;
    // The window pixel at which logical edge x starts: ToLogical(ToWindow(x)) == x, and
    // ToLogical(ToWindow(x) - 1) == x - 1.
    int ToWindow(int logicalEdge) const;
    // The logical size of a window of windowSize pixels: the logical pixels whose window
    // pixels all lie inside it.
    int LogicalSize(int windowSize) const;
    // n texels of a file made for the scale, in logical pixels, rounded up.
    long long TexelsToLogical(long long texels) const;

    bool operator==(const CInterfaceScale& other) const { return halves == other.halves; }
    bool operator!=(const CInterfaceScale& other) const { return halves != other.halves; }

private:
    explicit CInterfaceScale(int h) : halves(h) {}

    int halves = kLeastHalves;
};

// A rectangle in window pixels: start and size, as glScissor takes it.
struct CWindowSpan
{
    int start, size;
};
// The window pixels of the logical span [from, to): each edge converted on its own,
// so that adjacent spans stay adjacent.
CWindowSpan WindowSpan(const CInterfaceScale& scale, int from, int to);
