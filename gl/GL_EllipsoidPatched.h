#pragma once

#include "gl/GL_Ellipsoid.h"

class CGL_PatchLayout;

// An ellipsoid whose surface is cut into xPatches x yPatches patches (columns
// around the body, rows from the north pole down), each with its own texture
// and its own display list. The lists are one contiguous range: displayList
// holds the first name, patch n uses displayList + n.
//
// In animated mode (animationTextures > 0: the Sun) every patch shows the same
// texture, patchTextures[currentTexture], tiled once per 10 x 10 quads, and the
// texture changes every framesPerTexture ticks; the array then holds the
// animationTextures names of the frames. The mode is fixed when the lists
// are built: setting the animation after Create keeps normal-mapped lists.
//
// Calling order: SetShape, SetPatchTextures, Create; DrawPatches every frame;
// Release before the textures are reloaded.
class CGL_EllipsoidPatched : public CGL_Ellipsoid
{
public:
    // Texture names, row-major (n = row * xPatches + column; row 0 at the north
    // pole, column 0 at the left edge of the body's image). Not owned: the array
    // comes from the texture loader and the body never frees it.
    unsigned int* patchTextures = nullptr;
    float halfPatchAngle = 0.0f; // 180 / yPatches degrees, set by the list builder
    int currentTexture = 0;      // index into patchTextures in animated mode
    int animationTextures = 0;   // > 0 switches the animated mode on
    int frameCounter = 0;        // ticks since the texture last changed
    int framesPerTexture = 0;
    int xPatches = 0;
    int yPatches = 0;
    int patchCount = 0;
    float startLongitude = 0.0f; // radians, of the patch last emitted by BuildPatch
    float startLatitude = 0.0f;  // radians, 0 at the top row of patches, negative below
    float longitudeSpan = 0.0f;  // radians per patch column, set by the list builder
    float latitudeSpan = 0.0f;   // radians per patch row, set by the list builder

    void SetPatches(int aXPatches, int aYPatches);
    // Stores the texture array and its grid; the record's depth becomes 24 (8
    // with eightBit, for luminance textures).
    void SetPatchTextures(unsigned int* names, int aXPatches, int aYPatches, bool eightBit = false);
    // Sets the animation: current texture index, number of animation textures
    // (0 switches the animated mode off) and ticks per texture; the tick counter
    // starts again.
    void SetAnimation(int frame, int textures, int ticksPerTexture);

    // Resets the object matrix and builds the patch display lists.
    void Create();
    // Builds the patch display lists (called by Create with the client arrays on).
    void Render() override;
    // Draws every patch in immediate mode without the lists.
    void Draw() override;

    // Per-frame drawing through the lists, with GL_TEXTURE_2D on for the call.
    void DrawPatches();
    // The map's longitude (degrees east, the map running from -180 at its left edge to 180)
    // that lies on the body's own +x axis: column 0 of the patches starts there and runs
    // towards -z, so each longitude lies at the turn angle (about +y, as glRotate turns)
    // of itself plus this. 0 without patches.
    float MapLongitudeAtX() const { return xPatches > 0 ? 360.0f / xPatches - 180.0f : 0.0f; }
    // Every patch with the one texture (a body seen too small for its map); nothing
    // when texture is 0 or no lists exist.
    void DrawPatchesWith(unsigned int texture);
    // Draws patch n with texture; nothing when texture is 0 or no lists exist.
    // An anisotropy above 0 is set on the texture first.
    void DrawPatch(int n, unsigned int texture, float anisotropy);
    // Emits patch n in immediate mode, normal-mapped whatever the mode.
    void BuildPatch(int n);

    // One animation tick: the texture advances every framesPerTexture ticks and
    // wraps to the first after the last.
    void NextTextureFrame();

    // Deletes the patch textures and lists. The names in the array become 0 and
    // displayList 0, so a second Release deletes nothing that may since have
    // been handed to another object. Nothing happens without a texture array.
    void Release();

private:
    CGL_PatchLayout Layout() const;
    bool HasTextures() const { return patchTextures != nullptr && patchCount > 0; }
};
