#pragma once

#include "gl/GL_MatObject.h"
#include "gl/GL_Object.h"

// A drawable with its own 4 x 4 object matrix (the CGL_MatObject base). Render
// draws nothing of its own; Draw calls the display list.
class CGL_Patch : public CGL_Object, public CGL_MatObject
{
};
