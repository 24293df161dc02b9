#pragma once
// A kernel setting (a file under /proc/sys) that a test changes for its
// length: the value before is put back when the guard goes, whichever way
// the test ends (an assertion that returns early included).
#include <fstream>
#include <string>

namespace quoravel::testing {

class KernelSetting {
 public:
  // Sets `file` to `value`; changed() tells whether that took.
  KernelSetting(std::string file, const std::string& value) : file_(std::move(file)) {
    std::ifstream(file_) >> before_;
    if (before_.empty()) return;
    std::ofstream(file_) << value << '\n';
    std::string now;
    std::ifstream(file_) >> now;
    changed_ = now == value;
  }
  ~KernelSetting() {
    if (!before_.empty()) std::ofstream(file_) << before_ << '\n';
  }
  KernelSetting(const KernelSetting&) = delete;
  KernelSetting& operator=(const KernelSetting&) = delete;

  bool changed() const { return changed_; }

 private:
  std::string file_;
  std::string before_;
  bool changed_ = false;
};

}  // namespace quoravel::testing
