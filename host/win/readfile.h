#pragma once
// Reading a file whole, as the host reads the small files it takes in at once
// (the alias file, slides). It never throws, and it never waits: only a
// regular file is read; a folder, a pipe or a device in the file's place is
// refused, as are a file without read permission and a read that fails.
#include <string>

// The file's bytes into `bytes`; 0 when it was read whole, else the errno
// value that says why not (ENOENT: no such file, EISDIR: a folder, EACCES: no
// read permission, EINVAL: neither file nor folder), `bytes` then empty.
int korvelReadFile(const std::string& path, std::string& bytes);
