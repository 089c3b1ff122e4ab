/*
 * Gives a test its own folder under the system's temporary directory and deletes it when the
 * object goes out of scope. The name joins the running test, the process id and a counter, so
 * tests running side by side do not share files.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

// A fresh empty folder for one test, removed with everything in it afterwards.
class ScratchDir {
public:
  ScratchDir() {
    static std::atomic<int> counter{0};
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "slots-";
    // There is no current test when the object is created outside one, and the name then goes
    // without it.
    if (test != nullptr) name += std::string(test->test_suite_name()) + "." + test->name() + "-";
    for (char& c : name) {
      // Parameterised tests have slashes in their names, which would otherwise create nested
      // folders.
      if (c == '/') c = '_';
    }
    name += std::to_string(::getpid()) + "-" + std::to_string(counter++);
    path_ = std::filesystem::temp_directory_path() / name;
    // A process id can be reused, so a crashed run may have left a folder of this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    // The overload with an error code does not throw, as a destructor must not.
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view relative) const { return path_ / relative; }

  static void WriteFile(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
  }
  // A file that cannot be opened reads as an empty string.
  static std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

private:
  std::filesystem::path path_;
};
