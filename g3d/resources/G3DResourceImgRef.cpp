/*
 * Reports the size of one selected image rectangle.
 */
#include "g3d/resources/G3DResourceImgRef.h"

#include "g3d/resources/G3DResourceImage.h"

namespace {

// Null stands for a missing image or an index out of range; both size methods turn it into -1.
const CG3DRect* SizeRect(const CG3DResourceImage* image, int index)
{
    if (!image || index < 0 || index >= CG3DResourceImage::kRectCount)
        return nullptr;
    return &image->irect[index];
}

} // namespace

int CG3DResourceImgRef::UnscaledWidth() const
{
    const CG3DRect* r = SizeRect(image, imageIndex);
    return r ? r->Width() : -1;
}

int CG3DResourceImgRef::UnscaledHeight() const
{
    const CG3DRect* r = SizeRect(image, imageIndex);
    return r ? r->Height() : -1;
}
