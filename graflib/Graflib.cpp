#include "graflib/Graflib.h"

#include <fstream>

CGraflibFile::~CGraflibFile() { Close(); }
bool CGraflibFile::OpenRead(const char*) { return false; }
bool CGraflibFile::OpenWrite(const char*) { return false; }
void CGraflibFile::Close() {}
bool CGraflibFile::Read(void*, size_t) { return false; }
bool CGraflibFile::Write(const void*, size_t) { return false; }
unsigned char* CGraflibFile::ReadAlloc(size_t) { return nullptr; }
int CGraflibFile::GetByte() { return -1; }
bool CGraflibFile::Seek(long) { return false; }
int32_t CGraflibFile::FileSize(const char*) { return -1; }
size_t CDataRect::RowBytes() const { return 0; }
size_t CDataRect::ImageBytes() const { return 0; }
bool CGraflib::InterleaveAlpha(const CDataRect&) { return false; }
void CGraflib::FlipVertical() {}
void CGraflib::SwapRedBlue() {}
void CGraflib::ToGrey() {}
