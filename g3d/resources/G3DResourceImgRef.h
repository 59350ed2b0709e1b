#pragma once

#include "g3d/resources/G3DResource.h"

class CG3DResourceImage;

// Base of the resources that show one rectangle of an image: buttons, dialogs,
// text fields. Its size is that of image rectangle `imageIndex`, or -1 by -1
// without an image.
class CG3DResourceImgRef : public CG3DResource
{
public:
    CG3DResourceImage* image = nullptr; // not owned
    int imageIndex = 0;                 // rectangle giving the size, 0 to 2

    CG3DResourceImgRef() = default;
    explicit CG3DResourceImgRef(int typeCode) : CG3DResource(typeCode) {}

    int UnscaledWidth() const override;
    int UnscaledHeight() const override;
    bool HasImage() const override { return image != nullptr; }
};
