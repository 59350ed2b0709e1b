#include "gl/GL_Camera.h"

#include <GL/glu.h>

void CGL_Camera::LookAt() const
{
    gluLookAt(eye.x, eye.y, eye.z, centre.x, centre.y, centre.z, up.x, up.y, up.z);
}
