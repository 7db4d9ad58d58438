/*
 * Reads and replaces the store file on POSIX systems. Update() takes the lock, passes the result
 * of Read() to the caller's merge function, and gives the merged text to WriteReplacing(), which
 * swaps it in by rename. Leftover temporary files are swept while the lock is still held, and the
 * lock ends when its descriptor goes out of scope. KeepAside() moves a file that is no usable
 * store to a free name and takes no lock itself.
 */
#include "engine/io/FileStoreBackend.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

namespace vellura {
namespace fs = std::filesystem;
namespace {

constexpr const char* kTempMark = ".tmp-";

// Reads errno, so it has to run before another system call can overwrite it.
std::string Why(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Closes a descriptor when it goes out of scope (and so drops an flock).
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, reporting a failed close (a write the disk refused late).
  bool Close() {
    const int fd = fd_;
    // Given up before the close, so the destructor does not close the same number again, even when
    // this close fails.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// write() may accept only part of the text: if it takes 4096 of 10000 bytes, the next round
// continues at offset 4096. An interrupted call is repeated from the same offset.
bool WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// A name no other instance or earlier run uses: process, a counter and the clock.
std::string TempName(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return path + kTempMark + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
         std::to_string(now & 0xffffff);
}

}  // namespace

StoredText FileStoreBackend::Read() {
  StoredText out;
  // O_NONBLOCK: a FIFO in the store's place must not hang the start.
  Fd fd(::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    // A missing file is not an error: the default StoredText goes back with no message.
    if (errno == ENOENT) return out;
    // open() gives ENXIO for a socket, for example, which is not a store. Other failures count as
    // unreadable, a difference that matters to the caller: Store moves the first kind aside and
    // leaves the second in place.
    out.state = errno == ENXIO ? StoredText::State::kNotAStore : StoredText::State::kUnreadable;
    out.error = Why("cannot read", path_);
    return out;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    out.state = StoredText::State::kUnreadable;
    out.error = Why("cannot read", path_);
    return out;
  }
  // Looks at the opened descriptor and not at the path, so the check holds for the very file read
  // below. A size of exactly 1048576 bytes is accepted, 1048577 is not.
  if (!S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > kMaxBytes) {
    out.state = StoredText::State::kNotAStore;
    out.error = path_ + (S_ISREG(st.st_mode) ? " is larger than " + std::to_string(kMaxBytes) + " bytes"
                                             : " is not a regular file");
    return out;
  }
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.state = StoredText::State::kUnreadable;
      out.error = Why("cannot read", path_);
      out.text.clear();
      return out;
    }
    if (n == 0) break;
    out.text.append(buffer, static_cast<size_t>(n));
    if (out.text.size() > kMaxBytes) {  // grew while it was read
      out.state = StoredText::State::kNotAStore;
      out.error = path_ + " is larger than " + std::to_string(kMaxBytes) + " bytes";
      out.text.clear();
      return out;
    }
  }
  out.state = StoredText::State::kText;
  return out;
}

bool FileStoreBackend::Update(const Merge& merge, std::string& error) {
  std::error_code ec;
  const fs::path target(path_);
  // The error code is not looked at: if the folder is still missing, opening the lock file fails
  // and reports it.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string lock_path = path_ + ".lock";
  Fd lock(::open(lock_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (lock.get() < 0) {
    error = Why("cannot lock", lock_path);
    return false;
  }
  while (::flock(lock.get(), LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    error = Why("cannot lock", lock_path);
    return false;
  }
  // The read happens under the lock, so the merge sees the last finished save and no other
  // instance using this lock can write in between. An empty result means the merge chose not to
  // write; that returns true, so the caller must remember a refusal itself.
  const std::optional<std::string> text = merge(Read());
  if (!text) return true;
  if (!WriteReplacing(*text, error)) return false;
  RemoveStaleTemps();
  return true;
}

bool FileStoreBackend::WriteReplacing(const std::string& text, std::string& error) {
  std::string temp;
  int raw = -1;
  // Only a name already taken is worth another try, with a fresh name and at most eight times;
  // other errors end the loop with errno intact for the message.
  for (int attempt = 0; raw < 0 && attempt < 8; ++attempt) {
    temp = TempName(path_);
    raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (raw < 0 && errno != EEXIST) break;
  }
  Fd fd(raw);
  if (fd.get() < 0) {
    error = Why("cannot write", temp);
    return false;
  }
  // Flushed before the rename, or after a power cut the store's name could point at a file whose
  // contents never reached the disk.
  const bool written = WriteAll(fd.get(), text) && ::fsync(fd.get()) == 0;
  if (!written || !fd.Close()) {
    error = Why("cannot write", temp);
    ::unlink(temp.c_str());
    return false;
  }
  // The temporary file sits in the store's own folder, so the rename stays within that folder and
  // replaces the store in one step.
  if (::rename(temp.c_str(), path_.c_str()) != 0) {
    error = Why("cannot replace", path_);
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself lives in the folder: flush it too, or a power cut may undo it.
  const std::string folder = fs::path(path_).has_parent_path() ? fs::path(path_).parent_path().string() : ".";
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The result does not affect the return value, since the new text is already in place under the
  // store's name.
  if (dir.get() >= 0) ::fsync(dir.get());
  return true;
}

// Under the lock no other save is writing, so any temporary file left is one that a
// killed instance never renamed.
void FileStoreBackend::RemoveStaleTemps() const {
  const fs::path target(path_);
  // For "saves/a.json" the folder is "saves" and the prefix "a.json.tmp-", so the lock file and
  // copies kept aside are not matched.
  const std::string prefix = target.filename().string() + kTempMark;
  std::error_code ec;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind(prefix, 0) == 0) fs::remove(it->path(), ec);
}

std::string FileStoreBackend::KeepAside() {
  // The name carries the time in seconds, and a counter when it is taken:
  // "a.json.damaged-1700000000", then "a.json.damaged-1700000000-1". The check does not follow
  // links, so a dangling link also counts as taken.
  const auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::string aside = path_ + ".damaged-" + std::to_string(stamp);
  std::error_code ec;
  for (int i = 1; fs::symlink_status(aside, ec).type() != fs::file_type::not_found; ++i)
    aside = path_ + ".damaged-" + std::to_string(stamp) + "-" + std::to_string(i);
  fs::rename(path_, aside, ec);
  // An empty string tells the caller that the file could not be moved.
  return ec ? std::string() : aside;
}

}  // namespace vellura
