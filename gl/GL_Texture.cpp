// Texture loaders.
//
// Sections: image files and their codecs; upload helpers; split textures;
// single textures.
#include "gl/GL_Texture.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "graflib/GraflibJpeg.h"
#include "graflib/GraflibTga.h"
#include "graflib/ImageBuffers.h"
#include "base/ReportSink.h"

bool CGL_Texture::windowFree = false;

// ---- Image files and their codecs -----------------------------------------------

namespace {

enum class ECodec
{
    None,
    Tga,
    Jpeg
};

// Only these four spellings count: ".Tga", ".jpeg" or ".Jpg" are not images here.
ECodec CodecFor(const char* path)
{
    const char* dot = path ? std::strrchr(path, '.') : nullptr;
    if (dot == nullptr)
        return ECodec::None;
    if (std::strcmp(dot, ".tga") == 0 || std::strcmp(dot, ".TGA") == 0)
        return ECodec::Tga;
    if (std::strcmp(dot, ".jpg") == 0 || std::strcmp(dot, ".JPG") == 0)
        return ECodec::Jpeg;
    return ECodec::None;
}

// TGA stores blue, green, red; textures want red, green, blue.
void ToRgbOrder(CGraflib& image)
{
    if (image.pixels != nullptr && image.bitsPerPixel == 24)
        image.SwapRedBlue();
}

// Checks of a decoded image; each reports what makes the image unusable.
bool HasPixels(const CGraflib& image, const char* path)
{
    if (image.pixels != nullptr)
        return true;
    CGL_Texture::ReportFault(path, image.fault != nullptr ? image.fault : "no pixels");
    return false;
}

bool HasDepth(const CGraflib& image, const char* path, int bitsPerPixel)
{
    if (image.bitsPerPixel == bitsPerPixel)
        return true;
    const char* reason = bitsPerPixel == 8 ? "not an 8-bit image" : "not a 24-bit image";
    CGL_Texture::ReportFault(path, reason);
    return false;
}

// Only a 24-bit colour image and an 8-bit alpha image of the same size merge into
// the 4 bytes per pixel that the upload reads.
bool UsablePair(const CGraflib& colour, const char* colourFile, const CGraflib& alpha, const char* alphaFile)
{
    const bool colourOk = HasPixels(colour, colourFile) && HasDepth(colour, colourFile, 24);
    const bool alphaOk = HasPixels(alpha, alphaFile) && HasDepth(alpha, alphaFile, 8);
    if (!colourOk || !alphaOk)
        return false;
    if (colour.width == alpha.width && colour.height == alpha.height)
        return true;
    CGL_Texture::ReportFault(alphaFile, "alpha image of another size than its colour image");
    return false;
}

// ---- Upload helpers -------------------------------------------------------------

// A new texture name, bound, with GL_MODULATE as texture environment. It stays
// bound for the caller. Window-free: none (0), and no GL call.
GLuint NewTexture()
{
    GLuint name = 0;
    if (CGL_Texture::windowFree)
        return name;
    glGenTextures(1, &name);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, name);
    return name;
}

void SetSampling(GLint minFilter, GLint wrap)
{
    if (CGL_Texture::windowFree)
        return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Uploads tightly packed rows into the bound texture (all mipmap levels with
// mipmap). The rows carry no padding, so the unpack alignment is 1 for the upload
// whatever their length; the caller's alignment is restored afterwards.
void Upload(GLenum format, int components, int width, int height, const unsigned char* pixels, bool mipmap)
{
    if (CGL_Texture::windowFree)
        return;
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (mipmap)
        gluBuild2DMipmaps(GL_TEXTURE_2D, components, width, height, format, GL_UNSIGNED_BYTE, pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

// Fills the texture record after an upload: the new name, the image's size, the depth.
void Record(CGL_Texture& texture, GLuint name, const CDataRect& image, int bitsPerPixel)
{
    texture.textureName = name;
    texture.textureWidth = image.width;
    texture.textureHeight = image.height;
    texture.textureBitsPerPixel = bitsPerPixel;
}

// ---- Split textures -------------------------------------------------------------

// Most patches a grid may have; far beyond any body (6 x 3).
const int64_t kMaxPatches = 1 << 16;

// One patch of a 24-bit image as RGBA rows with alpha 255, into rgba.
void ExpandPatch(const CDataRect& image, int left, int top, int width, int height, unsigned char* rgba)
{
    for (int y = 0; y < height; ++y)
    {
        const unsigned char* src = image.pixels + ((static_cast<size_t>(top) + y) * image.width + left) * 3;
        // Four bytes at a time, the fourth made opaque; the row's last pixel is
        // copied bytewise, as its fourth byte may lie past the image.
        for (int x = 0; x + 1 < width; ++x, src += 3, rgba += 4)
        {
            uint32_t texel;
            std::memcpy(&texel, src, 4);
            std::memcpy(rgba, &texel, 4);
            rgba[3] = 255;
        }
        rgba[0] = src[0];
        rgba[1] = src[1];
        rgba[2] = src[2];
        rgba[3] = 255;
        rgba += 4;
    }
}

// Makes one texture per patch of the image into names (row-major). GL stores
// RGBA and luminance rows as they come, where RGB rows would be converted texel
// by texel; under GL_MODULATE an opaque RGBA texture gives the fragments an RGB
// one gives, and luminance is spread over red, green and blue when sampled. A
// grey or padded image (red, green, blue, 255) goes up straight out of the image,
// each patch selected by the unpack row length and skips; a 24-bit image goes up
// patch by patch through an RGBA copy.
void MakePatchTextures(const CDataRect& image, bool padded, int xPatches, int yPatches, unsigned int* names)
{
    const int patchWidth = image.width / xPatches;   // leftover columns at the right are dropped
    const int patchHeight = image.height / yPatches; // leftover rows at the bottom are dropped
    if (patchWidth <= 0 || patchHeight <= 0)
        return;
    const bool expand = image.bitsPerPixel == 24;
    const GLenum format = padded ? GL_RGBA : GL_LUMINANCE;
    const GLint internalFormat = padded ? GL_RGBA8 : GL_LUMINANCE8;
    const bool upload = !CGL_Texture::windowFree;
    std::vector<unsigned char> rgba;
    if (upload)
    {
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, expand ? 0 : image.width);
        if (expand)
            rgba.resize(static_cast<size_t>(patchWidth) * patchHeight * 4);
    }
    for (int row = 0; row < yPatches; ++row)
    {
        for (int column = 0; column < xPatches; ++column)
        {
            names[row * xPatches + column] = NewTexture();
            SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
            if (!upload)
                continue;
            if (!expand)
            {
                glPixelStorei(GL_UNPACK_SKIP_PIXELS, column * patchWidth);
                glPixelStorei(GL_UNPACK_SKIP_ROWS, row * patchHeight);
                glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, patchWidth, patchHeight, 0, format, GL_UNSIGNED_BYTE,
                             image.pixels);
                continue;
            }
            ExpandPatch(image, column * patchWidth, row * patchHeight, patchWidth, patchHeight, rgba.data());
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, patchWidth, patchHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         rgba.data());
        }
    }
    if (upload)
        glPopClientAttrib();
}

} // namespace

CGraflib* CGL_Texture::LoadImageFile(const char* path, bool padColour)
{
    switch (CodecFor(path))
    {
    // Until the object is handed out only it needs freeing: a codec that throws
    // has set no pixels.
    case ECodec::Tga:
    {
        std::unique_ptr<CGraflib> image(new CGraflibTga);
        image->Read(path);
        ToRgbOrder(*image);
        return image.release();
    }
    case ECodec::Jpeg:
    {
        std::unique_ptr<CGraflibJpeg> image(new CGraflibJpeg);
        image->padColour = padColour;
        image->Read(path); // throws CGraflibException when the file cannot be read
        return image.release();
    }
    case ECodec::None: break;
    }
    return nullptr;
}

// One texel of the picture's mean colour: what a body too small to show its map is drawn with.
static GLuint MakeMeanTexture(const CGraflib& image)
{
    unsigned char rgba[4] = {255, 255, 255, 255};
    if (!image.MeanColour(rgba))
        return 0;
    const GLuint name = NewTexture();
    SetSampling(GL_NEAREST, GL_REPEAT);
    if (name != 0)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return name;
}

unsigned int* CGL_Texture::LoadSplitTextures(const char* path, int xPatches, int yPatches, bool grey)
{
    const int64_t count = static_cast<int64_t>(xPatches) * yPatches;
    if (xPatches <= 0 || yPatches <= 0 || count > kMaxPatches)
        return nullptr;
    // A colour JPEG comes padded to RGBA, which goes up as it is; grey is made
    // from RGB.
    const std::unique_ptr<CGraflib> image(LoadImageFile(path, !grey));
    if (!image)
        return nullptr;
    const CImageBuffers buffers(*image);
    unsigned int* names = new unsigned int[count]();
    if (grey)
        image->ToGrey();
    const CGraflibJpeg* jpeg = dynamic_cast<const CGraflibJpeg*>(image.get());
    const bool padded = jpeg != nullptr && jpeg->padded && image->bitsPerPixel == 32;
    // 24-bit RGB, padded RGBA and 8-bit grey images are cut; other depths make no textures.
    const bool usable = image->bitsPerPixel == 24 || image->bitsPerPixel == 8 || padded;
    if (image->pixels == nullptr)
        ReportFault(path, image->fault != nullptr ? image->fault : "no pixels");
    else if (!usable)
        ReportFault(path, "neither an 8-bit nor a 24-bit image");
    else if (image->width < xPatches || image->height < yPatches)
        ReportFault(path, "smaller than its grid of patches");
    else
    {
        if (image->fault != nullptr)
            ReportFault(path, image->fault);
        MakePatchTextures(*image, padded, xPatches, yPatches, names);
        meanTextureName = MakeMeanTexture(*image);
    }
    return names;
}

// ---- Single textures ------------------------------------------------------------

bool CGL_Texture::LoadTextureTga2D(const char* colourFile, const char* alphaFile, bool mipmap, bool grey)
{
    CGraflibTga colour, alpha;
    const CImageBuffers colourBuffers(colour), alphaBuffers(alpha);
    colour.Read(colourFile);
    ToRgbOrder(colour);
    if (grey)
        colour.ToGrey();
    alpha.Read(alphaFile);
    if (!UsablePair(colour, colourFile, alpha, alphaFile) || !colour.InterleaveAlpha(alpha))
        return false;

    const GLuint name = NewTexture();
    SetSampling(mipmap ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_CLAMP_TO_EDGE);
    Upload(GL_RGBA, 4, colour.width, colour.height, colour.pixels, mipmap);
    Record(*this, name, colour, 32);
    return true;
}

bool CGL_Texture::LoadTextureTgaRgb2D(const char* file, bool mipmap)
{
    CGraflibTga image;
    const CImageBuffers buffers(image);
    image.Read(file);
    // The upload reads 3 bytes per pixel: other depths would be read past their end.
    if (!HasPixels(image, file) || !HasDepth(image, file, 24))
        return false;
    ToRgbOrder(image);

    const GLuint name = NewTexture();
    // Clamped with mipmaps, repeated without.
    SetSampling(mipmap ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, mipmap ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    Upload(GL_RGB, 3, image.width, image.height, image.pixels, mipmap);
    Record(*this, name, image, 24);
    return true;
}

bool CGL_Texture::LoadTextureTga8Bit2D(const char* file)
{
    CGraflibTga image;
    const CImageBuffers buffers(image);
    if (!image.Read(file))
    {
        ReportLine(std::string("***** CGL_Texture::LoadTextureTga8Bit2D Fehler: ") + (file ? file : ""));
        return false;
    }
    // The upload reads one byte per pixel: a deeper image would come out as stripes.
    if (!HasPixels(image, file) || !HasDepth(image, file, 8))
        return false;

    const GLuint name = NewTexture();
    SetSampling(GL_LINEAR, GL_REPEAT);
    Upload(GL_LUMINANCE, 1, image.width, image.height, image.pixels, false);
    Record(*this, name, image, 8);
    return true;
}

namespace {

// The faults reported in the load now open; null while none is.
std::set<std::string>* gLoadReports = nullptr;

} // namespace

CGL_TextureLoad::CGL_TextureLoad() : outermost(gLoadReports == nullptr)
{
    if (outermost)
        gLoadReports = new std::set<std::string>;
}

CGL_TextureLoad::~CGL_TextureLoad()
{
    if (!outermost)
        return;
    delete gLoadReports;
    gLoadReports = nullptr;
}

void CGL_Texture::ReportFault(const char* path, const char* reason)
{
    const std::string file = path != nullptr ? path : "";
    if (gLoadReports == nullptr || gLoadReports->insert(file + '\n' + reason).second)
        ReportLine("***** " + file + ": " + reason);
}

std::vector<unsigned char> CGL_Texture::BoundTextureAlpha(int& width, int& height)
{
    GLint w = 0;
    GLint h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    width = w > 0 && h > 0 ? w : 0;
    height = w > 0 && h > 0 ? h : 0;
    std::vector<unsigned char> alpha(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (alpha.empty())
        return alpha;
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
    glPopClientAttrib();
    return alpha;
}

void CGL_Texture::DeleteTexture()
{
    if (textureName != 0)
    {
        glDeleteTextures(1, &textureName);
        textureName = 0;
    }
}
