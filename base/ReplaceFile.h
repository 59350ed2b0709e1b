#pragma once

#include <string>

// Replacing a small file whole or not at all: the new bytes go to a temporary file
// beside it, which is then renamed over it. No GL.
//
// A temporary file is named ".<name>.<pid>.<host>.tmp": the writer's process id and
// host name tell a later writer whether the file was left by a writer that has since
// died on this machine. Versions before the host was added wrote ".<name>.<pid>.tmp".

// Who wrote a temporary file.
struct CTemporaryWriter
{
    long pid = 0;
    std::string host; // empty for a name without a host (earlier versions)
};

// The temporary name for a file called name, written by process pid on host.
std::string TemporaryName(const std::string& name, long pid, const std::string& host);

// True when file (a name without directory) is a temporary name for name, in either
// form; its writer is then in writer. The pid is a positive decimal number.
bool ParseTemporaryName(const std::string& file, const std::string& name, CTemporaryWriter& writer);

// This machine's host name as temporary names carry it: characters that a file name
// or the name's parsing could take amiss become "_".
std::string ThisHostForTemporaryNames();

// Where a write to path goes: path, or, when path is a symbolic link, the end of its
// chain of links, as the last link names it (it need not exist). A relative target is
// taken from the folder of the link that names it. Returns 0, or ELOOP for a chain
// that does not end.
int ResolveLinks(const std::string& path, std::string& resolved);

// Replaces the file that path leads to (ResolveLinks: a link stays a link and the file
// it leads to is replaced) with text, so that it holds either its old bytes or all of the
// new ones. Temporary files beside it that were left more than a minute ago by a process
// of this machine that no longer runs are removed first. Returns the reason (errno's
// text) of the first failing step, or an empty string; on failure the file is as it was
// and no temporary file is left.
std::string ReplaceFile(const std::string& path, const std::string& text);
