/*
 * Draws a panel from up to two linked backgrounds and then its children. SetReference sorts each
 * linked resource by its type tag, and the draw and size methods test the resulting pointers, the
 * image taking precedence for the size.
 */
#include "g3d/resources/G3DResourceDialog.h"

#include "g3d/resources/G3DResourceBox.h"
#include "g3d/resources/G3DResourceImage.h"

void CG3DResourceDialog::SetReference(CG3DResource* ref)
{
    if (!ref)
        return;
    if (ref->type == ERES_IMAGE)
        image = static_cast<CG3DResourceImage*>(ref);
    else if (ref->type == ERES_BOX)
        box = static_cast<CG3DResourceBox*>(ref);
}

void CG3DResourceDialog::Draw(CG3DPos& pos)
{
    if (image)
        image->DrawRect(0, pos);
    if (box)
        box->Draw(pos);
    CG3DResource::Draw(pos);
}

int CG3DResourceDialog::UnscaledWidth() const
{
    // Guarded because the base size is -1 without an image, which would hide the box's size.
    if (image)
        return CG3DResourceImgRef::UnscaledWidth();
    return box ? box->UnscaledWidth() : 0;
}

int CG3DResourceDialog::UnscaledHeight() const
{
    if (image)
        return CG3DResourceImgRef::UnscaledHeight();
    return box ? box->UnscaledHeight() : 0;
}
