#include "graflib/GraflibTga.h"

bool CGraflibTga::Read(const char*, CGraflibSource*) { return false; }
int64_t CGraflibTga::Write(const char*, bool, CGraflibFile*) { return 0; }
bool CGraflibTga::OpenRead(const char*) { return false; }
bool CGraflibTga::ReadLine(unsigned char*) { return false; }
void CGraflibTga::CloseRead() {}
bool CGraflibTga::OpenWrite(const char*) { return false; }
bool CGraflibTga::WriteLine(const unsigned char*) { return false; }
void CGraflibTga::CloseWrite() {}
bool CGraflibTga::Decode(const unsigned char*, size_t, unsigned char*, size_t) { return false; }
