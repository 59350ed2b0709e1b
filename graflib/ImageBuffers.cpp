/*
 * Hands the duty to free an image's two buffers from one holder to another, and does the freeing.
 */
#include "graflib/ImageBuffers.h"

#include "graflib/Graflib.h"

CImageBuffers::CImageBuffers(CImageBuffers&& other) noexcept : image(other.image)
{
    other.image = nullptr;
}

CImageBuffers& CImageBuffers::operator=(CImageBuffers&& other) noexcept
{
    if (this != &other)
    {
        // The buffers of the image held so far go first; once the pointer is overwritten, this
        // holder can no longer reach them.
        Free();
        image = other.image;
        other.image = nullptr;
    }
    return *this;
}

void CImageBuffers::Free()
{
    if (image == nullptr)
        return;
    delete[] image->pixels;
    delete[] image->colorMap;
    image->pixels = nullptr;
    image->colorMap = nullptr;
}
