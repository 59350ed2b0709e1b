#include "gl/GL_EllipsoidPatched.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include "gl/GL_CurrentMatrix.h"
#include "gl/GL_PatchMesh.h"

void CGL_EllipsoidPatched::SetPatches(int aXPatches, int aYPatches)
{
    xPatches = aXPatches;
    yPatches = aYPatches;
    // PatchCount depends on the grid alone, so zero slices and stacks do here. A grid with a side
    // of 0 or less gives 0, and the drawing loops then do nothing.
    patchCount = CGL_PatchLayout(0, 0, xPatches, yPatches).PatchCount();
}

void CGL_EllipsoidPatched::SetPatchTextures(unsigned int* names, int aXPatches, int aYPatches, bool eightBit)
{
    patchTextures = names;
    SetPatches(aXPatches, aYPatches);
    textureBitsPerPixel = eightBit ? 8 : 24;
}

void CGL_EllipsoidPatched::SetAnimation(int frame, int textures, int ticksPerTexture)
{
    currentTexture = frame;
    animationTextures = textures;
    framesPerTexture = ticksPerTexture;
    frameCounter = 0;
}

CGL_PatchLayout CGL_EllipsoidPatched::Layout() const
{
    return CGL_PatchLayout(slices, stacks, xPatches, yPatches);
}

void CGL_EllipsoidPatched::Create()
{
    // Render multiplies a turn onto the object matrix, so without this reset a second Create would
    // add its turn to the first.
    IdentityFromGL(*this);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    Render();
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

void CGL_EllipsoidPatched::Render()
{
    const CGL_PatchLayout layout = Layout();
    if (layout.PatchCount() == 0)
        return;
    const EGL_PatchMapping mapping = animationTextures > 0 ? EGL_PatchMapping::Tiled : EGL_PatchMapping::Normal;
    displayList = glGenLists(layout.PatchCount());
    // The early return above guarantees that yPatches is not 0. With 4 rows the turn is 45
    // degrees; it goes into the object matrix in software and is not recorded in the lists.
    halfPatchAngle = static_cast<float>(180.0 / yPatches);
    RotateY(halfPatchAngle);
    longitudeSpan = layout.lonSpan;
    latitudeSpan = layout.latSpan;

    unsigned int list = displayList;
    // ListSpans runs row by row, so the n-th list name goes to patch n, the same index that
    // patchTextures uses.
    for (const CGL_PatchSpan& span : layout.ListSpans())
    {
        const CGL_PatchMesh mesh(span, mapping, radiusXZ, radiusY);
        glNewList(list++, GL_COMPILE);
        EmitStrips(mesh);
        glEndList();
    }
}

void CGL_EllipsoidPatched::Draw()
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    for (int n = 0; n < patchCount; ++n)
    {
        glBindTexture(GL_TEXTURE_2D, patchTextures ? patchTextures[n] : 0);
        BuildPatch(n);
    }
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

void CGL_EllipsoidPatched::BuildPatch(int n)
{
    const CGL_PatchLayout layout = Layout();
    const CGL_PatchSpan span = layout.DirectSpan(n);
    startLongitude = span.lonStart;
    startLatitude = span.latStart;
    EmitStrips(CGL_PatchMesh(span, EGL_PatchMapping::Normal, radiusXZ, radiusY));
}

void CGL_EllipsoidPatched::DrawPatches()
{
    if (!HasTextures() || displayList == 0)
        return;
    glEnable(GL_TEXTURE_2D);
    if (animationTextures > 0)
    {
        // The array holds animationTextures names; an index set out of range
        // by hand shows the first.
        const bool inRange = currentTexture >= 0 && currentTexture < animationTextures;
        glBindTexture(GL_TEXTURE_2D, patchTextures[inRange ? currentTexture : 0]);
        for (int n = 0; n < patchCount; ++n)
            glCallList(displayList + n);
    }
    else
    {
        for (int n = 0; n < patchCount; ++n)
            DrawPatch(n, patchTextures[n], 0.0f);
    }
    glDisable(GL_TEXTURE_2D);
}

void CGL_EllipsoidPatched::DrawPatchesWith(unsigned int texture)
{
    if (texture == 0 || displayList == 0)
        return;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    for (int n = 0; n < patchCount; ++n)
        glCallList(displayList + n);
    glDisable(GL_TEXTURE_2D);
}

void CGL_EllipsoidPatched::DrawPatch(int n, unsigned int texture, float anisotropy)
{
    // Without lists, displayList + n would name another object's list.
    if (texture == 0 || displayList == 0)
        return;
    glBindTexture(GL_TEXTURE_2D, texture);
    // The parameter belongs to the bound texture, so the bind has to come first, and the value
    // stays set after this call.
    if (anisotropy > 0.0f)
        glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy);
    glCallList(displayList + n);
}

void CGL_EllipsoidPatched::NextTextureFrame()
{
    // Compared with >= rather than == so that a count lowered while running (or
    // 0, with the animation off) brings the index back in range instead of
    // letting it climb past the array.
    ++frameCounter;
    // With framesPerTexture 3 and two textures, the third call moves the index to 1 and the sixth
    // moves it back to 0.
    if (frameCounter >= framesPerTexture)
    {
        frameCounter = 0;
        ++currentTexture;
        if (currentTexture >= animationTextures)
            currentTexture = 0;
    }
}

void CGL_EllipsoidPatched::Release()
{
    if (patchTextures == nullptr)
        return;
    if (patchCount > 0)
    {
        glDeleteTextures(patchCount, patchTextures);
        for (int n = 0; n < patchCount; ++n)
            patchTextures[n] = 0;
    }
    if (displayList != 0)
    {
        // patchCount must still be the count the lists were built with, since it decides how many
        // names are freed.
        glDeleteLists(displayList, patchCount);
        displayList = 0;
    }
}
