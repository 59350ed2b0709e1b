#pragma once

#include <vector>

class CGraflib;

// An OpenGL texture made from image files, and the loaders that make it.
//
// The loaders choose the codec by file extension, bring the pixels into red,
// green, blue order (optionally grey, optionally with alpha from a second file),
// upload them as GL_UNSIGNED_BYTE with GL_MODULATE as texture environment and
// leave the new texture bound. Image row 0, the picture's top row, becomes
// texture row t = 0. A failed load leaves the record unchanged and creates no
// texture. The GL texture is freed only by DeleteTexture.
class CGL_Texture
{
public:
    unsigned int textureName = 0;     // GL texture name, 0 = none
    int textureWidth = 0;             // texels
    int textureHeight = 0;            // texels
    int textureBitsPerPixel = 0;      // 32 RGBA, 24 RGB, 8 luminance
    unsigned int meanTextureName = 0; // LoadSplitTextures: the picture's mean colour, 0 = none

    // Process-wide: while set, the loaders read, decode and check their files as
    // always and record size and depth, but make no GL call and create no texture
    // (the name stays 0). For checking data files without a window or GL context.
    static bool windowFree;

    // The codec for path's extension (".tga", ".TGA", ".jpg" or ".JPG" exactly)
    // after its Read; TGA pixels come back as red, green, blue. Null for any other
    // extension. The object is returned also when no pixels could be read; the
    // caller owns it and its pixel buffer. A JPEG that cannot be read throws
    // CGraflibException out of here.
    // With padColour a colour JPEG comes as red, green, blue and 255 where the
    // library can (CGraflibJpeg::padded tells).
    static CGraflib* LoadImageFile(const char* path, bool padColour = false);

    // Cuts the image at path into xPatches x yPatches RGB textures, row-major,
    // row 0 at the top of the picture; leftover columns at the right and rows at
    // the bottom are not used. An 8-bit image is taken as grey. Returns a new[]
    // array that the caller owns; its entries are 0 where no texture could be made
    // (no pixels, a depth other than 8 or 24 bits, patches smaller than a texel),
    // and each such fault is reported, as is a damaged picture that is still cut.
    // Null for an unknown extension or a grid without patches. Does not change
    // this record. JPEG read failures throw as in LoadImageFile.
    // Also makes meanTextureName, one texel of the picture's mean colour (0 when no textures
    // were made), which the caller owns like the array's names.
    unsigned int* LoadSplitTextures(const char* path, int xPatches, int yPatches, bool grey);

    // One RGBA texture from a 24-bit colour TGA and an 8-bit alpha TGA of the
    // same size; clamped at the edges. False, with the fault reported, when either
    // has no pixels or they do not match.
    bool LoadTextureTga2D(const char* colourFile, const char* alphaFile, bool mipmap, bool grey);
    // One RGB texture from a 24-bit TGA; repeated without mipmaps, clamped with.
    // Faults are reported.
    bool LoadTextureTgaRgb2D(const char* file, bool mipmap);
    // One luminance texture from an 8-bit TGA, repeated; prints an error line
    // when the file cannot be opened, and reports other faults (no pixels, another
    // depth than 8 bits).
    bool LoadTextureTga8Bit2D(const char* file);

    // Frees the GL texture, if any; the name becomes 0.
    void DeleteTexture();

    // The alpha of the bound 2D texture's level 0 as drawing samples it: width x
    // height bytes, row 0 first, no padding; width and height are set to the
    // level's size. Empty for a texture without size.
    static std::vector<unsigned char> BoundTextureAlpha(int& width, int& height);

    // Tells the user why an image file cannot serve (fully) as a texture: reports
    // "***** <path>: <reason>", once per path and reason within one load (see
    // CGL_TextureLoad) and anew on every load, so that an author who breaks a file
    // again after mending it hears of it again. The loaders above call it for
    // every texture they cannot make and for damaged pictures they still show;
    // callers use it for faults they find themselves.
    static void ReportFault(const char* path, const char* reason);
};

// One load of the program's textures: the start, a body switch, a reload of the
// interface. While one is open, a file's fault is reported once however often the
// load reads the file; loads opened inside it belong to it. Without an open load
// every fault is reported.
class CGL_TextureLoad
{
public:
    CGL_TextureLoad();
    ~CGL_TextureLoad();
    CGL_TextureLoad(const CGL_TextureLoad&) = delete;
    CGL_TextureLoad& operator=(const CGL_TextureLoad&) = delete;

private:
    bool outermost;
};
