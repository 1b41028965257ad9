#pragma once

#include <string_view>

// Small values by name that last from launch to launch. A value is stored before its setter returns.
class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual int GetInt(std::string_view key, int whenAbsent = 0) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;

  // A flag is stored as 1 or 0.
  bool GetFlag(std::string_view key) const { return GetInt(key) == 1; }
  void SetFlag(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
};
