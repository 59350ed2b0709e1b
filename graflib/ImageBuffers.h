#pragma once

class CDataRect;

// The owner of one image's decoded buffers. The codecs allocate the pixel buffer and
// the colour map of a CDataRect with new[] and never free them: whoever receives them
// owns them. A receiver keeps them through this holder: whatever the two pointers of
// the image hold when the holder ends (a buffer InterleaveAlpha replaced included) is
// freed with delete[], and the pointers become null.
//
// The image object itself (usually a codec) is not owned and must outlive the holder:
// declare the holder after it, so that it ends first. Move-only, so that exactly one
// holder frees the buffers.
class CImageBuffers
{
public:
    explicit CImageBuffers(CDataRect& image) : image(&image) {}
    ~CImageBuffers() { Free(); }

    CImageBuffers(CImageBuffers&& other) noexcept;
    CImageBuffers& operator=(CImageBuffers&& other) noexcept;
    CImageBuffers(const CImageBuffers&) = delete;
    CImageBuffers& operator=(const CImageBuffers&) = delete;

    // Frees both buffers now; the holder keeps watching the image, so buffers decoded
    // into it later are freed as well.
    void Free();

private:
    CDataRect* image; // null only in a holder that was moved from
};
