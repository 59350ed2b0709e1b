#pragma once

#include "gl/GL_Texture.h"

// Base of everything the 3D scene draws: a texture record and one display list.
// A derived class supplies the immediate-mode drawing (Render); CreateList
// compiles it once, Draw replays the list every frame. Destroying a drawable
// frees no GL resource: owners call DeleteList (and the texture deleters) first.
// Copies share the GL names of the original.
class CGL_Object : public CGL_Texture
{
public:
    static const unsigned int kNoTexture = 0xFFFFFFFFu; // texture name before any load

    unsigned int displayList = 0; // GL display-list name, 0 = none

    CGL_Object() { textureName = kNoTexture; }
    virtual ~CGL_Object() = default;

    virtual void Render() {}
    // Calls the display list; with no list (0) nothing is drawn and no GL error raised.
    virtual void Draw();

    // Compiles Render into a new list. A list held before is not deleted: call
    // DeleteList first.
    void CreateList();
    // Deletes the list, if any; a second call does nothing.
    void DeleteList();
};
