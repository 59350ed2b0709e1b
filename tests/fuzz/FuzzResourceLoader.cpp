// libFuzzer target for the resource loader and the interface it builds, driven as the
// program drives it: load, lay out at 1024 x 768 and at 1 x 1, hover until tooltips
// show, click, type into the focused text field, show every panel, draw (also a moon
// label), then reload into the same list and do it again.
//
// Input: the top resource file, optionally followed by sections that put files beside
// it; each section starts with a line "@@FILE<TAB>name" and holds the bytes up to the
// next such line. A name of letters, digits and "_.-/" (no "..") replaces or adds that
// file of the resource folder for this input: a font's metrics or glyph image, a
// picture sheet, an included resource file. The folder starts as the shipped resource
// files, small generated fonts under the shipped font names (fonts/sans12 ...) and a
// small picture sheet gui/bodies.tga; a file an input changes is restored after it.
//
// The loader ends the program after reporting a fault in its files (through the report
// sink's End): here each input runs under a sink whose End throws instead, so the input
// ends at its report and the fuzzer goes on. Every other exit, abort or sanitizer
// report ends the fuzzer as a finding.
// Needs an X display (xvfb-run) for its GL context; GL textures an input made are
// deleted after it, as the end of the process would.
//
// Seeds: tests/fuzz/seeds/loader (every resource type) and data/Resource; dictionary
// tests/fuzz/loader.dict. FUZZ_LOADER_VERBOSE=1 shows the program's output.

#include "g3d/G3DCommand.h"
#include "g3d/G3DGlobals.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/FaultEnd.h"
#include "g3d/resources/G3DResChild.h"
#include "g3d/resources/G3DResource.h"
#include "g3d/resources/G3DResourceKnot.h"
#include "g3d/resources/G3DResourceString.h"
#include "common/TestGlWindow.h"
#include "g3d/resources/G3DResourceTextfield.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#ifndef FUZZ_RESOURCE_DIR
#error "FUZZ_RESOURCE_DIR must name the shipped resource folder"
#endif

namespace {

namespace fs = std::filesystem;

const char kTopFile[] = "fuzz.r3d";
const char kSectionMark[] = "@@FILE\t";
const int kWindowWidth = 1024;
const int kWindowHeight = 768;
const int kGlWindowSide = 64;   // pixels of the GL window itself
const int kHoverGrid = 64;      // pixels between hovered points
const int kMaxHovered = 12;     // resources hovered until their tooltips show
const int kMaxHoverSteps = 300; // a longer tooltip delay is not waited for

std::string gDirectory;                        // scratch resource folder, ends in "/"
std::map<std::string, std::string> gBaseFiles; // the folder's files before any input
std::set<std::string> gChangedFiles;           // files the last input wrote
CG3DGlobals gGlobals;

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool WriteFile(const std::string& name, const std::string& bytes)
{
    std::error_code error;
    fs::create_directories(fs::path(gDirectory + name).parent_path(), error);
    std::ofstream out(gDirectory + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out.good();
}

void RemoveScratch()
{
    std::error_code error;
    fs::remove_all(gDirectory, error);
}

// ---- generated data files

void PutLE16(std::string& s, int v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

void PutLE32(std::string& s, int32_t v)
{
    for (int k = 0; k < 4; ++k)
        s += static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
}

// An uncompressed top-down TGA of width x height pixels of bytesPerPixel bytes
// (3: colour, type 2; 1: grey, type 3), filled with a pattern.
std::string Tga(int width, int height, int bytesPerPixel)
{
    std::string s(2, '\0');
    s += static_cast<char>(bytesPerPixel == 1 ? 3 : 2);
    s += std::string(9, '\0');
    PutLE16(s, width);
    PutLE16(s, height);
    s += static_cast<char>(8 * bytesPerPixel);
    s += static_cast<char>(0x20);
    for (int i = 0; i < width * height * bytesPerPixel; ++i)
        s += static_cast<char>((i * 37) & 0xFF);
    return s;
}

// A font of 16 x 16 glyph cells of 8 x 10 pixels in a 128 x 160 image.
void AddFont(const std::string& name)
{
    gBaseFiles["fonts/" + name + ".tga"] = Tga(128, 160, 3);
    gBaseFiles["fonts/A_" + name + ".tga"] = Tga(128, 160, 1);
    std::string metrics;
    for (int c = 0; c < 256; ++c)
    {
        const int x = 8 * (c % 16), y = 10 * (c / 16);
        PutLE32(metrics, x);
        PutLE32(metrics, y);
        PutLE32(metrics, x + 8 - (c % 3));
        PutLE32(metrics, y + 10);
    }
    gBaseFiles["fonts/R_" + name + ".bin"] = metrics;
}

void CollectBaseFiles()
{
    for (const fs::directory_entry& entry : fs::directory_iterator(FUZZ_RESOURCE_DIR))
    {
        if (entry.path().extension() != ".r3d")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        gBaseFiles[entry.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (const char* font : {"sans12", "sans14", "sansbold14", "sansbold18"})
        AddFont(font);
    gBaseFiles["gui/bodies.tga"] = Tga(64, 64, 3);
    gBaseFiles["gui/A_bodies.tga"] = Tga(64, 64, 1);
}

// ---- the input's files

bool SafeName(const std::string& name)
{
    if (name.empty() || name.size() > 64 || name[0] == '/' || name.find("..") != std::string::npos || name == kTopFile)
        return false;
    for (const char c : name)
    {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter && std::strchr("_.-/", c) == nullptr)
            return false;
    }
    return name.back() != '/';
}

// Puts the files of the last input back as they were before it.
void RestoreFiles()
{
    for (const std::string& name : gChangedFiles)
    {
        const auto base = gBaseFiles.find(name);
        if (base != gBaseFiles.end())
        {
            WriteFile(name, base->second);
        }
        else
        {
            std::error_code error;
            fs::remove(gDirectory + name, error);
        }
    }
    gChangedFiles.clear();
}

// Writes the top file and every section of the input; sections with names the
// format does not allow are dropped.
void WriteInputFiles(const std::string& input)
{
    const std::string mark = std::string("\n") + kSectionMark;
    std::size_t end = input.find(mark);
    WriteFile(kTopFile, input.substr(0, end));
    while (end != std::string::npos)
    {
        const std::size_t nameStart = end + mark.size();
        const std::size_t nameEnd = input.find('\n', nameStart);
        if (nameEnd == std::string::npos)
            break;
        end = input.find(mark, nameEnd);
        const std::string name = input.substr(nameStart, nameEnd - nameStart);
        if (!SafeName(name))
            continue;
        const std::size_t bytesEnd = end == std::string::npos ? input.size() : end;
        gChangedFiles.insert(name);
        WriteFile(name, input.substr(nameEnd + 1, bytesEnd - nameEnd - 1));
    }
}

// ---- GL

// The overlay's drawing state, as the program sets it before the interface draws;
// also undoes matrix pushes that an input ended at its report left behind.
void OverlayState(int width, int height)
{
    for (const GLenum mode : {GL_PROJECTION, GL_MODELVIEW, GL_TEXTURE})
    {
        glMatrixMode(mode);
        GLint depth = 1;
        glGetIntegerv(mode == GL_PROJECTION  ? GL_PROJECTION_STACK_DEPTH
                      : mode == GL_MODELVIEW ? GL_MODELVIEW_STACK_DEPTH
                                             : GL_TEXTURE_STACK_DEPTH,
                      &depth);
        for (; depth > 1; --depth)
            glPopMatrix();
        glLoadIdentity();
    }
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    gluOrtho2D(0, width, 0, height);
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Deletes every texture the input made, as the end of the program would.
void DeleteTextures()
{
    GLuint next = 0;
    glGenTextures(1, &next);
    for (GLuint name = 1; name <= next; ++name)
    {
        if (glIsTexture(name))
            glDeleteTextures(1, &name);
    }
    glDeleteTextures(1, &next);
    while (glGetError() != GL_NO_ERROR)
    {
    }
}

// ---- driving the interface

void LayOut(CG3DResourceList& list, int width, int height)
{
    gGlobals.screenWidth = width;
    gGlobals.screenHeight = height;
    list.Update();
}

void Draw(CG3DResourceList& list, int width, int height)
{
    OverlayState(width, height);
    list.Draw();
}

// As the program's show command: the link is drawn, and a knot of a group hides
// the other knots of its group.
void ShowEveryPanel(CG3DResourceList& list)
{
    for (CG3DResource* r : list.resources)
    {
        CG3DResChild* link = list.SearchChild(r->name);
        if (link == nullptr || link->child == nullptr)
            continue;
        link->status |= CG3DResChild::ACTIVE;
        if (link->child->type != ERES_KNOT)
            continue;
        const CG3DResourceKnot* knot = static_cast<const CG3DResourceKnot*>(link->child);
        if (knot->group >= 0 && knot->parent != nullptr)
            knot->parent->SelectKnot(knot);
    }
}

// The moon labels: the program draws them with the font of the STRING MondName.
void DrawLabels(CG3DResourceList& list)
{
    CG3DResChild* link = list.SearchChild("MondName");
    if (link == nullptr || link->child == nullptr || link->child->type != ERES_STRING)
        return;
    const CG3DResourceString* string = static_cast<const CG3DResourceString*>(link->child);
    string->DrawLabel("Io", 100.0f, 100.0f);
    string->DrawLabel("Europa \xe4", -5.0f, 767.0f);
}

// One point of every resource the grid finds under the mouse.
std::vector<std::pair<int, int>> HoverGrid(CG3DResourceList& list)
{
    std::vector<std::pair<int, int>> points;
    std::set<const CG3DResource*> seen;
    for (int y = kHoverGrid / 2; y < kWindowHeight; y += kHoverGrid)
        for (int x = kHoverGrid / 2; x < kWindowWidth; x += kHoverGrid)
        {
            list.MouseMove(x, y);
            if (list.hovered != nullptr && seen.insert(list.hovered).second &&
                static_cast<int>(points.size()) < kMaxHovered)
                points.emplace_back(x, y);
        }
    return points;
}

// Hovers until the tooltips show, draws them, clicks and types into a focused field.
void HoverAndClick(CG3DResourceList& list, int x, int y)
{
    const int delay = gGlobals.tooltipDelay < 0 ? 0 : gGlobals.tooltipDelay;
    // Compared before adding: a file may set the delay as high as an int goes.
    const int steps = delay < kMaxHoverSteps - 3 ? delay + 3 : kMaxHoverSteps;
    for (int i = 0; i < steps; ++i)
        list.MouseMove(x, y);
    Draw(list, kWindowWidth, kWindowHeight);
    CG3DCommand record;
    list.Click(record);
    if (list.focus != nullptr)
    {
        const unsigned char typed[] = {'a', '\b', 'Z', 0xE4, '\r', '\b', '\b', '7'};
        for (const unsigned char c : typed)
            list.focus->TypeChar(c);
    }
    Draw(list, kWindowWidth, kWindowHeight);
}

void Exercise(CG3DResourceList& list)
{
    LayOut(list, 1, 1);
    Draw(list, 1, 1);
    LayOut(list, kWindowWidth, kWindowHeight);
    Draw(list, kWindowWidth, kWindowHeight);
    for (const auto& point : HoverGrid(list))
        HoverAndClick(list, point.first, point.second);
    ShowEveryPanel(list);
    list.Update();
    Draw(list, kWindowWidth, kWindowHeight);
    DrawLabels(list);
    for (const int language : {LANGUAGE_ENGLISH, LANGUAGE_FRENCH, LANGUAGE_GERMAN})
    {
        gGlobals.language = language;
        list.Update();
        Draw(list, kWindowWidth, kWindowHeight);
    }
    list.Show();
}

void Drive()
{
    // A fresh program: no links placed yet, default settings.
    CG3DResChild::LastObject = nullptr;
    CG3DResChild::LastReference = nullptr;
    gGlobals = CG3DGlobals();
    gGlobals.screenWidth = kWindowWidth;
    gGlobals.screenHeight = kWindowHeight;
    gG3DGlobals = &gGlobals;
    CG3DResourceList list;
    list.Load(gDirectory + kTopFile);
    Exercise(list);
    list.Reload();
    Exercise(list);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string pattern = (fs::temp_directory_path() / "fuzz-loader-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        std::abort();
    gDirectory = pattern + "/";
    std::atexit(RemoveScratch);
    CollectBaseFiles();
    for (const auto& file : gBaseFiles)
        Check(WriteFile(file.first, file.second));
    // The interface is laid out and drawn for 1024 x 768 pixels; a small window
    // rasterises only its corner, which keeps every input fast.
    testwindow::Open("fuzz_resource_loader", kGlWindowSide, kGlWindowSide);
    // Reports and the diagnostic dump go to standard output; FUZZ_LOADER_VERBOSE=1
    // keeps them, to see what an input does.
    const char* verbose = std::getenv("FUZZ_LOADER_VERBOSE");
    if ((verbose == nullptr || std::strcmp(verbose, "1") != 0) && std::freopen("/dev/null", "w", stdout) == nullptr)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A name climbing out of the resource folder could reach a device such as
    // /dev/zero that never ends; the loader trusts its files, the fuzzer does not.
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (input.find("../") != std::string::npos)
        return 0;
    RestoreFiles();
    WriteInputFiles(input);
    CFaultEndThrows throwing;
    try
    {
        Drive();
    }
    catch (const CFaultStop&)
    {
    }
    DeleteTextures();
    return 0;
}
