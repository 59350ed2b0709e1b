// JPEG codec on libjpeg (6b API, version 62).
//   Error exit          - libjpeg's errors jump back into the function that armed them
//   Guarded library calls - every libjpeg call that can fail, each behind its own setjmp
//   CJpegCodec          - files and libjpeg objects of one open image
//   CGraflibJpeg        - the codec interface, throwing CGraflibException
//
// libjpeg's error exit must not return. Here it prints the library's message and
// longjmps back to the setjmp of the guarded function that made the failing
// call. Those functions hold only plain C data between setjmp and longjmp (no
// object with a destructor, no local changed after setjmp), and no C++
// exception ever passes through libjpeg's frames: failures come back as
// false, and only CGraflibJpeg turns them into exceptions.

#include "graflib/GraflibJpeg.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

struct CJpegError
{
    jpeg_error_mgr pub; // first, so the library's pointer is also ours
    jmp_buf jump;
};

struct CJpegState
{
    jpeg_decompress_struct decompress;
    jpeg_compress_struct compress;
    CJpegError error;
    unsigned char* data; // new[] copy of the file being read, or null when reading caller's bytes
    FILE* out;
    bool decompressing; // decompress exists and is started
    bool compressing;   // compress exists and is started
    size_t rowLength;   // bytes of one output row when reading
    int width;          // of the image being written
    int height;
};

namespace {

// Larger images are refused before any pixel buffer is allocated.
const uint64_t kMaxPixels = 16384ull * 16384ull;
const int kMaxWriteSide = 32767;         // width and height are taken as signed 16-bit values
const JDIMENSION kRowBatch = 16;         // rows handed to libjpeg per call
const size_t kMaxFileBytes = 512u << 20; // far above any picture of kMaxPixels

// ---------------------------------------------------------------------------
// Error exit
// ---------------------------------------------------------------------------

extern "C" void JumpBack(j_common_ptr info)
{
    (*info->err->output_message)(info);
    longjmp(reinterpret_cast<CJpegError*>(info->err)->jump, 1);
}

void InstallErrorExit(CJpegState& s)
{
    jpeg_std_error(&s.error.pub);
    s.error.pub.error_exit = JumpBack;
}

void CloseFile(FILE*& file)
{
    if (file)
        std::fclose(file);
    file = nullptr;
}

// Destroys every libjpeg object, frees the bytes of a file being read and closes the
// output file; the state is then as new.
void Release(CJpegState& s)
{
    if (s.decompress.err)
        jpeg_destroy_decompress(&s.decompress);
    if (s.compress.err)
        jpeg_destroy_compress(&s.compress);
    delete[] s.data;
    CloseFile(s.out);
    std::memset(static_cast<void*>(&s), 0, sizeof s);
}

// ---------------------------------------------------------------------------
// Guarded library calls: each returns false after a library error, with every
// libjpeg object destroyed, the input bytes freed and the output file closed.
// ---------------------------------------------------------------------------

// Decompression reads from size bytes at data, which must stay in place until the
// state is released.
bool StartDecompress(CJpegState& s, const unsigned char* data, size_t size, bool padColour)
{
    jpeg_decompress_struct* d = &s.decompress;
    InstallErrorExit(s);
    if (setjmp(s.error.jump))
    {
        Release(s);
        return false;
    }
    d->err = &s.error.pub;
    jpeg_CreateDecompress(d, JPEG_LIB_VERSION, sizeof(jpeg_decompress_struct));
    jpeg_mem_src(d, data, static_cast<unsigned long>(size)); // an empty input is the library's error
    jpeg_read_header(d, TRUE);
#ifdef JCS_EXTENSIONS
    if (padColour && d->out_color_space == JCS_RGB)
        d->out_color_space = JCS_EXT_RGBX;
#else
    (void)padColour;
#endif
    if (static_cast<uint64_t>(d->image_width) * d->image_height > kMaxPixels)
        ERREXIT1(d, JERR_IMAGE_TOO_BIG, 16384);
    jpeg_start_decompress(d);
    s.rowLength = static_cast<size_t>(d->output_width) * d->output_components;
    s.decompressing = true;
    return true;
}

// Decodes count rows into dest, rowLength bytes apart, straight from the
// library into the destination in batches.
bool ReadRows(CJpegState& s, unsigned char* dest, JDIMENSION count)
{
    jpeg_decompress_struct* d = &s.decompress;
    if (setjmp(s.error.jump))
    {
        Release(s);
        return false;
    }
    JDIMENSION done = 0;
    while (done < count)
    {
        JSAMPROW rows[kRowBatch];
        const JDIMENSION n = count - done < kRowBatch ? count - done : kRowBatch;
        for (JDIMENSION k = 0; k < n; ++k)
            rows[k] = dest + (done + k) * s.rowLength;
        const JDIMENSION got = jpeg_read_scanlines(d, rows, n);
        if (got == 0)
            ERREXIT(d, JERR_INPUT_EOF);
        done += got;
    }
    return true;
}

bool FinishDecompress(CJpegState& s)
{
    if (setjmp(s.error.jump))
    {
        Release(s);
        return false;
    }
    jpeg_finish_decompress(&s.decompress);
    return true;
}

bool StartCompress(CJpegState& s, int quality)
{
    jpeg_compress_struct* c = &s.compress;
    InstallErrorExit(s);
    if (setjmp(s.error.jump))
    {
        Release(s);
        return false;
    }
    c->err = &s.error.pub;
    jpeg_CreateCompress(c, JPEG_LIB_VERSION, sizeof(jpeg_compress_struct));
    jpeg_stdio_dest(c, s.out);
    c->image_width = static_cast<JDIMENSION>(s.width);
    c->image_height = static_cast<JDIMENSION>(s.height);
    c->input_components = 3;
    c->in_color_space = JCS_RGB;
    jpeg_set_defaults(c);
    jpeg_set_quality(c, quality, TRUE); // baseline tables
    jpeg_start_compress(c, TRUE);
    s.compressing = true;
    return true;
}

// Encodes count RGB rows of width x 3 bytes each, starting at source.
bool WriteRows(CJpegState& s, const unsigned char* source, JDIMENSION count)
{
    jpeg_compress_struct* c = &s.compress;
    if (setjmp(s.error.jump))
    {
        Release(s);
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(s.width) * 3;
    JDIMENSION done = 0;
    while (done < count)
    {
        JSAMPROW rows[kRowBatch];
        const JDIMENSION n = count - done < kRowBatch ? count - done : kRowBatch;
        for (JDIMENSION k = 0; k < n; ++k)
            rows[k] = const_cast<JSAMPROW>(source + (done + k) * rowBytes); // libjpeg only reads them
        const JDIMENSION written = jpeg_write_scanlines(c, rows, n);
        if (written == 0)
            ERREXIT(c, JERR_TOO_LITTLE_DATA);
        done += written;
    }
    return true;
}

bool FinishCompress(CJpegState& s)
{
    if (setjmp(s.error.jump))
    {
        Release(s);
        return false;
    }
    jpeg_finish_compress(&s.compress);
    return true;
}

// The bytes of the file at path as a new[] block (at least one byte long), or null
// when it cannot be opened or memory runs out. Reading stops at the first error, and
// after kMaxFileBytes: a stream that never ends (a device) is taken as cut there.
unsigned char* ReadWholeFile(const char* path, size_t& size)
{
    size = 0;
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return nullptr;
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    size_t n = 0;
    while (bytes.size() < kMaxFileBytes && (n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(file);
    unsigned char* data = new (std::nothrow) unsigned char[bytes.empty() ? 1 : bytes.size()];
    if (data && !bytes.empty())
        std::memcpy(data, bytes.data(), bytes.size());
    size = data ? bytes.size() : 0;
    return data;
}

} // namespace

// ---------------------------------------------------------------------------
// CJpegCodec
// ---------------------------------------------------------------------------

CJpegCodec::CJpegCodec() : state(new CJpegState()) {}

CJpegCodec::~CJpegCodec()
{
    Release(*state);
    delete state;
}

// The whole file is read into memory and decoded from there, like bytes handed to
// OpenMemory. A path that opens but gives no bytes (a folder) is an empty input,
// which the library reports as such.
bool CJpegCodec::OpenRead(const char* path, int& width, int& height, int& components)
{
    Release(*state);
    width = height = components = 0;
    size_t size = 0;
    unsigned char* data = ReadWholeFile(path, size);
    if (!data)
        return false;
    if (!OpenMemory(data, size, width, height, components))
    {
        delete[] data;
        return false;
    }
    state->data = data;
    return true;
}

bool CJpegCodec::OpenMemory(const unsigned char* data, size_t size, int& width, int& height, int& components)
{
    Release(*state);
    width = height = components = 0;
    padded = false;
    if (!StartDecompress(*state, data, size, padColour))
        return false;
    width = static_cast<int>(state->decompress.output_width);
    height = static_cast<int>(state->decompress.output_height);
    components = state->decompress.output_components;
#ifdef JCS_EXTENSIONS
    padded = state->decompress.out_color_space == JCS_EXT_RGBX;
#endif
    return true;
}

bool CJpegCodec::ReadLine(unsigned char* buffer)
{
    if (!state->decompressing || !buffer)
        return false;
    if (state->decompress.output_scanline >= state->decompress.output_height)
        return false;
    return ReadRows(*state, buffer, 1);
}

// Rows not yet read are dropped; destroying the decompressor needs no finish.
void CJpegCodec::CloseRead()
{
    Release(*state);
}

unsigned char* CJpegCodec::ReadImage(const char* path, int& width, int& height, int& components)
{
    readWarnings = 0;
    if (!OpenRead(path, width, height, components))
        return nullptr;
    return DecodeOpened();
}

unsigned char* CJpegCodec::DecodeImage(const unsigned char* data, size_t size, int& width, int& height, int& components)
{
    if (!OpenMemory(data, size, width, height, components))
        return nullptr;
    return DecodeOpened();
}

unsigned char* CJpegCodec::DecodeOpened()
{
    const JDIMENSION rows = state->decompress.output_height;
    unsigned char* pixels = new (std::nothrow) unsigned char[state->rowLength * rows];
    if (!pixels)
    {
        Release(*state);
        return nullptr;
    }
    if (!ReadRows(*state, pixels, rows) || !FinishDecompress(*state))
    {
        delete[] pixels;
        return nullptr;
    }
    readWarnings = state->error.pub.num_warnings;
    Release(*state);
    return pixels;
}

bool CJpegCodec::OpenWrite(const char* path, int width, int height, int quality)
{
    Release(*state);
    state->out = std::fopen(path, append ? "ab+" : "wb");
    if (!state->out)
        return false;
    state->width = width;
    state->height = height;
    return StartCompress(*state, quality);
}

bool CJpegCodec::WriteLine(const unsigned char* row)
{
    if (!state->compressing || !row)
        return false;
    return WriteRows(*state, row, 1);
}

bool CJpegCodec::CloseWrite()
{
    if (!state->compressing)
        return true;
    const bool finished = FinishCompress(*state);
    if (!finished)
        return false;
    const bool flushed = std::fflush(state->out) == 0 && !std::ferror(state->out);
    Release(*state);
    return flushed;
}

bool CJpegCodec::WriteImage(const char* path, const unsigned char* pixels, int width, int height, int quality)
{
    if (!OpenWrite(path, width, height, quality))
        return false;
    if (!WriteRows(*state, pixels, static_cast<JDIMENSION>(height)))
        return false;
    return CloseWrite();
}

// ---------------------------------------------------------------------------
// CGraflibJpeg
// ---------------------------------------------------------------------------

namespace {

bool WritableSize(int width, int height)
{
    return width >= 1 && width <= kMaxWriteSide && height >= 1 && height <= kMaxWriteSide;
}

} // namespace

CGraflibJpeg::~CGraflibJpeg()
{
    delete codec;
}

bool CGraflibJpeg::Read(const char* path, CGraflibSource*)
{
    CJpegCodec temp;
    temp.padColour = padColour;
    int w = 0, h = 0, components = 0;
    unsigned char* image = temp.ReadImage(path, w, h, components);
    if (!image)
        throw CGraflibException(CGraflibException::kReadFailed, path);
    pixels = image;
    width = w;
    height = h;
    bitsPerPixel = components * 8;
    padded = temp.padded;
    fault = temp.readWarnings > 0 ? "damaged or truncated JPEG data; the missing part is grey" : nullptr;
    return true;
}

int64_t CGraflibJpeg::Write(const char* path, bool, CGraflibFile*)
{
    if (!pixels || !WritableSize(width, height))
        throw CGraflibException(CGraflibException::kWriteFailed, path);
    CJpegCodec temp;
    if (!temp.WriteImage(path, pixels, width, height, quality))
        throw CGraflibException(CGraflibException::kWriteFailed, path);
    return 1;
}

bool CGraflibJpeg::OpenRead(const char* path)
{
    delete codec;
    codec = new CJpegCodec();
    int w = 0, h = 0, components = 0;
    const bool opened = codec->OpenRead(path, w, h, components);
    width = w;
    height = h;
    bitsPerPixel = components * 8;
    if (!opened)
        throw CGraflibException(CGraflibException::kReadFailed, path);
    return true;
}

bool CGraflibJpeg::ReadLine(unsigned char* buffer)
{
    return codec && codec->ReadLine(buffer);
}

void CGraflibJpeg::CloseRead()
{
    if (codec)
        codec->CloseRead();
}

bool CGraflibJpeg::OpenWrite(const char* path)
{
    if (!WritableSize(width, height))
        throw CGraflibException(CGraflibException::kWriteFailed, path);
    if (!codec)
        codec = new CJpegCodec();
    if (!codec->OpenWrite(path, width, height, quality))
        throw CGraflibException(CGraflibException::kWriteFailed, path);
    writePath = path;
    return true;
}

bool CGraflibJpeg::WriteLine(const unsigned char* buffer)
{
    return codec && codec->WriteLine(buffer);
}

// Finishing flushes the last data: a failure here (a full disk) is a failed write.
void CGraflibJpeg::CloseWrite()
{
    if (codec && !codec->CloseWrite())
        throw CGraflibException(CGraflibException::kWriteFailed, writePath.c_str());
}

void CGraflibJpeg::SetAppend(bool flag)
{
    if (!codec)
        codec = new CJpegCodec();
    codec->append = flag;
}
