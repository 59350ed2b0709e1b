#include "gl/GL_Object.h"

#include <GL/gl.h>

void CGL_Object::Draw()
{
    // GL answers glCallList(0) with GL_INVALID_VALUE; without a list there is
    // nothing to draw anyway.
    if (displayList != 0)
        glCallList(displayList);
}

void CGL_Object::CreateList()
{
    displayList = glGenLists(1);
    glNewList(displayList, GL_COMPILE);
    Render();
    glEndList();
}

void CGL_Object::DeleteList()
{
    if (displayList != 0)
    {
        glDeleteLists(displayList, 1);
        displayList = 0;
    }
}
