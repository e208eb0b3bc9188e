#pragma once
// Whole-file reads with the real reason when they fail, for loaders that must name it.
#include <string>

namespace engine {

class Files {
 public:
  // The whole file into text; false with problem set ("is a directory", "Permission denied", ...)
  // when it cannot be read.
  static bool Read(const std::string& path, std::string& text, std::string& problem);
  // Replaces path with data so that a crash leaves the old file or the new one, never a torn one:
  // written beside it, synced, renamed over it. Makes the folder when missing. False with problem
  // set ("cannot create <path>.tmp: Permission denied") when it could not.
  static bool WriteAtomically(const std::string& path, const std::string& data, std::string& problem);
  // All of data to an open descriptor, through short writes and interruptions.
  static bool WriteAll(int fd, const std::string& data);
};

}  // namespace engine
