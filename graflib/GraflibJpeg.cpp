#include "graflib/GraflibJpeg.h"

struct CJpegState {};
CJpegCodec::CJpegCodec() : state(new CJpegState()) {}
CJpegCodec::~CJpegCodec() { delete state; }
bool CJpegCodec::OpenRead(const char*, int&, int&, int&) { return false; }
bool CJpegCodec::ReadLine(unsigned char*) { return false; }
void CJpegCodec::CloseRead() {}
unsigned char* CJpegCodec::ReadImage(const char*, int&, int&, int&) { return nullptr; }
bool CJpegCodec::OpenWrite(const char*, int, int, int) { return false; }
bool CJpegCodec::WriteLine(const unsigned char*) { return false; }
bool CJpegCodec::CloseWrite() { return false; }
bool CJpegCodec::WriteImage(const char*, const unsigned char*, int, int, int) { return false; }
CGraflibJpeg::~CGraflibJpeg() { delete codec; }
bool CGraflibJpeg::Read(const char* path, CGraflibSource*) { throw CGraflibException(1, path); }
int64_t CGraflibJpeg::Write(const char* path, bool, CGraflibFile*) { throw CGraflibException(2, path); }
bool CGraflibJpeg::OpenRead(const char* path) { throw CGraflibException(1, path); }
bool CGraflibJpeg::ReadLine(unsigned char*) { return false; }
void CGraflibJpeg::CloseRead() {}
bool CGraflibJpeg::OpenWrite(const char* path) { throw CGraflibException(2, path); }
bool CGraflibJpeg::WriteLine(const unsigned char*) { return false; }
void CGraflibJpeg::CloseWrite() {}
void CGraflibJpeg::SetAppend(bool) {}
