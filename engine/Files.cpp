/*
 * Moves whole files between disk and strings through raw POSIX descriptors, with failure reasons
 * taken mostly from errno. Reading appends chunks until end of file. Replacing writes a sibling
 * temporary through WriteAll, syncs it, renames it over the target and then syncs the folder. The
 * sync has to come before the rename, or a crash could leave the target's name on incomplete
 * contents.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

bool Files::WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // A short write only moves the start: if 4 of 10 bytes are accepted, the next call offers 6
    // from offset 4.
    done += size_t(n);
  }
  return true;
}

bool Files::Read(const std::string& path, std::string& text, std::string& problem) {
  text.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    problem = std::strerror(errno);
    return false;
  }
  struct stat st {};
  // Opening a folder read-only succeeds, so the type is checked here to give a plain reason before
  // any read is tried.
  if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
    problem = S_ISDIR(st.st_mode) ? "is a directory, not a file" : "is not a regular file";
    ::close(fd);
    return false;
  }
  // The size is only a hint for the allocation; the loop below trusts read() alone to find the
  // end.
  if (st.st_size > 0) text.reserve(size_t(st.st_size));
  char buf[1 << 16];
  while (true) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      problem = std::strerror(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    text.append(buf, size_t(n));
  }
  ::close(fd);
  return true;
}

}  // namespace engine

namespace engine {

bool Files::WriteAtomically(const std::string& path, const std::string& data, std::string& problem) {
  namespace fs = std::filesystem;
  fs::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string tmp = path + ".tmp";
  auto fail = [&](const std::string& what) {
    problem = what + ": " + std::strerror(errno);
    return false;
  };
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create " + tmp);
  if (!WriteAll(fd, data) || ::fsync(fd) != 0) {
    // close() and unlink() may overwrite errno, which fail() reads for its message.
    int err = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    errno = err;
    return fail("cannot write " + tmp);
  }
  ::close(fd);
  // Rename over the old file only once the new one is safely on disk.
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    errno = err;
    return fail("cannot move " + tmp + " over it");
  }
  // The rename is an entry in the folder, so the folder is synced as well. The new contents are
  // already in place, so the result stays true even if it cannot be opened.
  const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
  int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

}  // namespace engine
